#pragma once
#include "platform/FixedDialog.h"
// The numbering window: the start number of new receipts and whether the calendar year follows it.
// A dialog created by its caller, which writes the caller tag into lblMemory before showing it.
#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmNumerazione : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget* parent = nullptr);

    QLineEdit* txtInizio;
    QFrame* effInizio;
    QCheckBox* chkTipo;
    QPushButton* btnAnnulla;
    QPushButton* btnApplica;
    QLabel* lblMemory;

    void FormCreate();
    void FormShow();
    void txtInizioExit();
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool forReceipts() const;
};

extern TfrmNumerazione* frmNumerazione;
