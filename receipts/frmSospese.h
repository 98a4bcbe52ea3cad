#pragma once
// The unpaid list: the receipts of the year archive open in the editor whose paid flag is "No",
// in archive order; a double click shows one in the editor.
#include "receipts/ReceiptListDialog.h"

class TfrmSospese : public ReceiptListDialog {
    Q_OBJECT
public:
    explicit TfrmSospese(QWidget* parent = nullptr);

    void FormShow() override;
};

extern TfrmSospese* frmSospese;
