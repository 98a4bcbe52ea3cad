#pragma once
// Where a pick goes. The window that receives picks registers, when it is created, a target for
// each caller tag it answers; a picker hands the record it read to the target of its tag and
// never reaches into another subsystem's window. A target belongs to its record layout too, so a
// guest card can never land where a price-list card is expected. A tag without a live target
// writes nothing.
#include <QString>
#include <functional>

class QObject;
class QWidget;
class Record;
class RecordLayout;

namespace PickTargets {

using Target = std::function<void(const Record& record, int position)>;

// The target of `tag` for records of `layout`; it goes when `receiver` is destroyed. A later
// registration of the same tag and layout takes the place of the earlier one.
void add(QObject* receiver, const RecordLayout& layout, const QString& tag, Target target);

// Writes `record`, stored at `position`, into the target of its layout and `tag` (trimmed).
// False when there is none.
bool write(const QString& tag, const Record& record, int position);

// The code tables write a row's parts into named controls of the window registered for a tag.
void addWindow(QWidget* receiver, const QString& tag);
QWidget* window(const QString& tag);

} // namespace PickTargets
