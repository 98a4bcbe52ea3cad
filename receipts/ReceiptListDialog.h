#pragma once
// What the receipt search and the unpaid list share beyond any list window: the editor's look,
// the year archive open in the editor, and the double click that shows the chosen receipt there.
#include "common/ListDialog.h"

class ReceiptListDialog : public ListDialog {
    Q_OBJECT
protected:
    ReceiptListDialog(const Setup& setup, QWidget* parent);

    // Whether a double click may load a receipt (the search checks its caller tag).
    virtual bool loadsIntoEditor() const { return true; }
    // The path of the year archive open in the editor.
    static QString archivePath();

    PickSource pickSource() const override;
    void pick(const Record& record, int position) override;
};
