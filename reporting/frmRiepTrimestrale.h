#pragma once
// The quarterly summary of the receipts issued.
#include "reporting/PeriodSummary.h"

class TfrmRiepTrimestrale : public PeriodSummaryDialog {
    Q_OBJECT
public:
    explicit TfrmRiepTrimestrale(QWidget* owner = nullptr);
};

extern TfrmRiepTrimestrale* frmRiepTrimestrale;
