#pragma once
// The guest search: ten criteria, each looked for inside one field of every guest card; the
// matching cards as a sorted list with their count; a double click hands the chosen card to the
// caller of the tag in lblMemory: the registry ("clienti") or the receipt editor
// ("ric_anagrafica", "ric_conto").
#include "common/CriteriaPanel.h"
#include "common/ListDialog.h"
#include <QList>

class TfrmTrovaClienti : public ListDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget* parent = nullptr);

    // Criteria panel (panAvvio, btnCerca, btnAnnulla, lblAttendere, lblConta: ListDialog).
    QLineEdit *txtCognome, *txtNome, *txtCodFisc, *txtIva, *txtTipologia, *txtFormula, *txtServizi,
        *txtSupplementi, *txtQuestioni, *txtNote;
    QLabel* lblMemory;

    // Results panel: panContainer and its controls, lblTrovate with the count (ListDialog).

    void FormShow() override;
    void btnCercaClick();

protected:
    PickSource pickSource() const override;
    void pick(const Record& record, int position) override;
};

extern TfrmTrovaClienti* frmTrovaClienti;
