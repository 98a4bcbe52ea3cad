#pragma once
// The two-copy receipt sheet: which design each output uses and how its 82 text objects per
// copy are filled from the receipt editor's controls, as they are on screen.
#include "platform/report/Report.h"

#include <QImage>
#include <functional>

class QWidget;

namespace RicevutaSheet {

enum class Output { Print, Preview, Pdf };

// The design of each output: the print design alone has the cut line; the PDF design prints
// the number and the date in regular type.
QString designPath(Output output);

// The text of an editor control by name.
using ControlText = std::function<QString(const QString& control)>;
// The text of the named line edit, combo box or label among the editor's children.
QString controlText(const QWidget* editor, const QString& control);

// Gives both copies the logo and the editor's values. Objects that honour the bold tags get the
// values escaped, so that only the sheet's own <b> is markup.
void fill(Report& sheet, const QImage& logo, const ControlText& editor);

} // namespace RicevutaSheet
