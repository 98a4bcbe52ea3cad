#pragma once
// Prints the receipt on screen, two copies to an A4 landscape sheet, through the print dialog.
#include "reporting/RicevutaDialog.h"

class TfrmStampaRicevuta : public RicevutaDialog {
    Q_OBJECT
public:
    explicit TfrmStampaRicevuta(QWidget* owner = nullptr);
    void btnStampaClick() override;
};

extern TfrmStampaRicevuta* frmStampaRicevuta;
