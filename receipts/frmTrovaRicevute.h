#pragma once
// The receipt search: up to ten criteria, each looked for inside one field of every receipt of
// the year archive open in the editor; the matching receipts as a sorted list with their count;
// a double click shows one in the editor.
#include "common/CriteriaPanel.h"
#include "receipts/ReceiptListDialog.h"
#include <QList>

class QFrame;
class QWidget;

class TfrmTrovaRicevute : public ReceiptListDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaRicevute(QWidget* parent = nullptr);

    // Criteria panel.
    CriteriaPanel* panAvvio;
    QLineEdit *txtNumRic, *txtData, *txtCliente, *txtCittaCliente, *txtIvaCliente, *txtCodFiscCliente,
        *txtArrivo, *txtPartenza, *txtCamera, *txtNote;
    QList<QLineEdit*> criteria;     // in the order of the Return chain
    QList<QFrame*> highlights;      // effNumRic ... effNote
    QPushButton* btnCerca;
    QPushButton* btnAnnulla;
    QLabel* lblAttendere;
    QLabel* lblConta;
    QLabel* lblMemory;

    // Results panel: panContainer and its controls, lblTrovate with the count (ListDialog).

    void FormShow() override;
    void btnCercaClick();
    void btnAnnullaClick() { close(); }

protected:
    bool loadsIntoEditor() const override;
};

extern TfrmTrovaRicevute* frmTrovaRicevute;
