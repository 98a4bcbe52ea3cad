#pragma once
// The guest account export: the account on screen in the guest registry (30 lines and the total
// its caller has just computed) written to Conto.xls, to be adjusted and printed in a spreadsheet
// program.
#include "common/EsportaFoglio.h"
#include "platform/PrintDialogFrame.h"

class TfrmClienti;

class TfrmExpConto : public PrintDialogFrame {
    Q_OBJECT
public:
    explicit TfrmExpConto(QWidget* owner = nullptr);

    // "Esporta e stampa": the export; the window closes once the file is handed to the system to
    // be opened, and stays open otherwise.
    void btnStampaClick() override;
    EsitoFoglio esporta();
};

extern TfrmExpConto* frmExpConto;

// Conto.xls of the account on screen: the 30 lines as they stand (date and description on the
// left, amount on the right), then the TOTALE row. Read from the registry when written.
Foglio ContoFoglio(const TfrmClienti& registry);
