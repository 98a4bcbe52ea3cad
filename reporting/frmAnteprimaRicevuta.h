#pragma once
// Shows the receipt on screen as it will print, in the preview window.
#include "reporting/RicevutaDialog.h"

class TfrmAnteprimaRicevuta : public RicevutaDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaRicevuta(QWidget* owner = nullptr);
    void btnStampaClick() override;
};

extern TfrmAnteprimaRicevuta* frmAnteprimaRicevuta;
