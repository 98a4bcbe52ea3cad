#pragma once
// The guest card print: the card on screen in the guest registry, saved or not, on one A4
// portrait sheet of 30 rows.
#include "common/ScreenPrintDialog.h"

#include <QStringList>

class TfrmClienti;

class TfrmStampaClienti : public ScreenPrintDialog {
    Q_OBJECT
public:
    explicit TfrmStampaClienti(QWidget* owner = nullptr);

protected:
    void fill(Report& report) override;
};

extern TfrmStampaClienti* frmStampaClienti;

extern const QString GuestCardDesign;   // "Scheda Cliente" under forms/

// The 30 rows of the sheet in order, each named after its registry control and value object
// ("Cognome": txtCognome).
extern const QStringList GuestCardRows;

// The rows' values: the trimmed texts of the registry's controls, each wrapped whole in its row.
void FillGuestCard(Report& report, const TfrmClienti& registry);
