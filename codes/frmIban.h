#pragma once
// The IBAN check: 27 characters and their check digits.
// Opened by its caller, which writes the trimmed text to check into txtIban first.
#include "codes/CheckDialog.h"

class TfrmIban : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* parent = nullptr);

    QLineEdit* txtIban;
    QFrame* effIban;

protected:
    CheckVerdict check(const QString& text) const override;
    void report(const CheckVerdict& verdict, const QString& text) const override;
};

extern TfrmIban* frmIban;
