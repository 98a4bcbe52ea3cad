/*
 * Binds record fields to window controls through one table that is checked once, at construction:
 * each pair must name a field of the layout and a control that carries text or is a check box, and
 * a failure stops the program. build and load then walk the same table in order. Check boxes go
 * through the flag coding, and every other control goes through Fields text access.
 */
#include "common/ScreenMapping.h"
#include "common/FieldCoding.h"
#include "platform/Fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
bool carriesText(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control)
        || qobject_cast<const QLabel*>(control);
}
} // namespace

ScreenMapping::ScreenMapping(const RecordLayout& layout, QList<ScreenField> fields)
    : lay(&layout), map(std::move(fields))
{
    // A wrong name or an unsupported control is a fault of the program: stop at once.
    for (const ScreenField& f : map) {
        if (layout.indexOf(f.field) < 0) qFatal("record field %s does not exist", qPrintable(f.field));
        if (!f.control || !(carriesText(f.control) || qobject_cast<QCheckBox*>(f.control)))
            qFatal("field %s has no control that can carry it", qPrintable(f.field));
    }
}

Record ScreenMapping::build() const
{
    Record record(*lay);
    for (const ScreenField& f : map) {
        // The check box is tested first because carriesText never matches it. Its checked state is
        // stored as the coded flag text.
        if (auto* check = qobject_cast<QCheckBox*>(f.control)) record.set(f.field, encodeFlagText(check->isChecked()));
        else record.set(f.field, Fields::text(f.control));
    }
    return record;
}

void ScreenMapping::load(const Record& record) const
{
    for (const ScreenField& f : map) {
        const QString text = record.get(f.field);
        if (auto* check = qobject_cast<QCheckBox*>(f.control)) {
            if (const std::optional<bool> on = decodeFlagText(text)) check->setChecked(*on);
        } else {
            Fields::setText(f.control, text);
        }
    }
}
