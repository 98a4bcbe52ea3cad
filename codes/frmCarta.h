#pragma once
// The payment-card check: the Luhn digit and the card family.
// Opened by its caller, which writes the trimmed text to check into txtNumero first.
#include "codes/CheckDialog.h"

class TfrmCarta : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* parent = nullptr);

    QLineEdit* txtNumero;
    QFrame* effNumero;

protected:
    CheckVerdict check(const QString& text) const override;
    void report(const CheckVerdict& verdict, const QString& text) const override;
};

extern TfrmCarta* frmCarta;
