#pragma once
// The one mapping table between a record layout and a window's controls: (field name, control).
// Edits, editable combo boxes and labels carry text; a check box carries a yes/no flag.
#include "common/RecordLayout.h"
#include <QList>
#include <QString>

class QWidget;

struct ScreenField {
    QString field;
    QWidget* control;
};

class ScreenMapping {
public:
    ScreenMapping(const RecordLayout& layout, QList<ScreenField> fields);

    // Builds the whole record from the screen (texts trimmed and cut by the field coding).
    Record build() const;
    // Fills every mapped control from the record, in table order; a flag that is neither
    // "Sì" nor "No" leaves its check box as it was.
    void load(const Record& record) const;

    const RecordLayout& layout() const { return *lay; }
    const QList<ScreenField>& fields() const { return map; }

private:
    const RecordLayout* lay;
    QList<ScreenField> map;
};
