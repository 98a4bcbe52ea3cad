#pragma once
// The receipt search: up to ten criteria, each looked for inside one field of every receipt of
// the year archive open in the editor; the matching receipts as a sorted list with their count;
// a double click shows one in the editor.
#include "common/CriteriaPanel.h"
#include "receipts/ReceiptListDialog.h"
#include <QList>

class QWidget;

class TfrmTrovaRicevute : public ReceiptListDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaRicevute(QWidget* parent = nullptr);

    // Criteria panel (panAvvio, btnCerca, btnAnnulla, lblAttendere, lblConta: ListDialog).
    QLineEdit *txtNumRic, *txtData, *txtCliente, *txtCittaCliente, *txtIvaCliente, *txtCodFiscCliente,
        *txtArrivo, *txtPartenza, *txtCamera, *txtNote;
    QLabel* lblMemory;

    // Results panel: panContainer and its controls, lblTrovate with the count (ListDialog).

    void FormShow() override;
    void btnCercaClick();

protected:
    bool loadsIntoEditor() const override;
};

extern TfrmTrovaRicevute* frmTrovaRicevute;
