#pragma once
// Writes the receipt on screen to Ricevuta.pdf in the program folder and offers to open it.
#include "reporting/RicevutaDialog.h"

class TfrmPDF_Ricevuta : public RicevutaDialog {
    Q_OBJECT
public:
    explicit TfrmPDF_Ricevuta(QWidget* owner = nullptr);
    void btnStampaClick() override;
};

extern TfrmPDF_Ricevuta* frmPDF_Ricevuta;
