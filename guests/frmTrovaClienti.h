#pragma once
// The guest search: ten criteria, each looked for inside one field of every guest card; the
// matching cards as a sorted list with their count; a double click hands the chosen card to the
// caller of the tag in lblMemory: the registry ("clienti") or the receipt editor
// ("ric_anagrafica", "ric_conto").
#include "common/CriteriaPanel.h"
#include "common/ListDialog.h"
#include <QList>

class QFrame;

class TfrmTrovaClienti : public ListDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget* parent = nullptr);

    // Criteria panel.
    CriteriaPanel* panAvvio;
    QLineEdit *txtCognome, *txtNome, *txtCodFisc, *txtIva, *txtTipologia, *txtFormula, *txtServizi,
        *txtSupplementi, *txtQuestioni, *txtNote;
    QList<QLineEdit*> criteria;     // in the order of the Return chain
    QList<QFrame*> highlights;      // effCognome ... effNote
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
    void pick(int position) override;
};

extern TfrmTrovaClienti* frmTrovaClienti;
