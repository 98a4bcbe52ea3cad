#pragma once
// The price-list search and picker: up to ten criteria, each looked for inside one field of
// every card of Magazzino.pro; the matching cards as a sorted list with their count; a double
// click hands the chosen card to the caller its tag names (PickTargets).
#include "common/CriteriaPanel.h"
#include "common/ListDialog.h"
#include <QList>

class TfrmTrovaServizi : public ListDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaServizi(QWidget* parent = nullptr);

    // Criteria panel (panAvvio, btnCerca, btnAnnulla, lblAttendere, lblConta: ListDialog).
    QLineEdit *txtDescrizione, *txtTipologia, *txtTempi, *txtSupplementi, *txtPersonale, *txtNote, *txtMarca,
        *txtCollocazione, *txtFornitore, *txtOrdine;
    QLabel* lblMemory;            // the caller tag

    // Results panel: panContainer and its controls, lblTrovate with the count (ListDialog).

    void FormShow() override;
    void btnCercaClick();

protected:
    PickSource pickSource() const override;
    void pick(const Record& record, int position) override;
};

extern TfrmTrovaServizi* frmTrovaServizi;
