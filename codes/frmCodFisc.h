#pragma once
// The fiscal-code check: 16 characters and their check character.
// Opened by its caller, which writes the trimmed text to check into txtCodFisc first.
#include "codes/CheckDialog.h"

class TfrmCodFisc : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* parent = nullptr);

    QLineEdit* txtCodFisc;
    QFrame* effCodFisc;

protected:
    CheckVerdict check(const QString& text) const override;
    void report(const CheckVerdict& verdict, const QString& text) const override;
};

extern TfrmCodFisc* frmCodFisc;
