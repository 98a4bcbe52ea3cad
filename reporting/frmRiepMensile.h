#pragma once
// The monthly summary of the receipts issued.
#include "reporting/PeriodSummary.h"

class TfrmRiepMensile : public PeriodSummaryDialog {
    Q_OBJECT
public:
    explicit TfrmRiepMensile(QWidget* owner = nullptr);
};

extern TfrmRiepMensile* frmRiepMensile;
