#pragma once
// The VAT-number check: 11 digits, their check digit and the office that issued them.
// Opened by its caller, which writes the trimmed text to check into txtPartitaIva first.
#include "codes/CheckDialog.h"

class TfrmPartitaIva : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* parent = nullptr);

    QLineEdit* txtPartitaIva;
    QFrame* effPartitaIva;

protected:
    CheckVerdict check(const QString& text) const override;
    void report(const CheckVerdict& verdict, const QString& text) const override;
};

extern TfrmPartitaIva* frmPartitaIva;
