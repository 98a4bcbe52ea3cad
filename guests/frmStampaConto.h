#pragma once
// The guest account print: the account on screen in the guest registry (heading, 30 lines and
// the total its caller has just computed), saved or not, on one A4 portrait sheet.
#include "common/ScreenPrintDialog.h"

class TfrmClienti;

class TfrmStampaConto : public ScreenPrintDialog {
    Q_OBJECT
public:
    explicit TfrmStampaConto(QWidget* owner = nullptr);

protected:
    void fill(Report& report) override;
};

extern TfrmStampaConto* frmStampaConto;

extern const QString GuestAccountDesign;   // "Conto Cliente" under forms/

// The heading, the 30 lines in their rows (never compacted; a long text wraps whole in its row)
// and the total: the trimmed texts of the registry's controls. The deposit is not printed.
void FillGuestAccount(Report& report, const TfrmClienti& registry);
