#pragma once
// The yearly summary: every receipt of the archive open in the receipt editor issued in its year,
// listed as soon as the window is shown.
#include "reporting/SummaryDialog.h"

class TfrmRiepAnnuale : public SummaryDialog {
    Q_OBJECT
public:
    explicit TfrmRiepAnnuale(QWidget* owner = nullptr);

    void FormCreate() {}
    void FormShow() override;
};

extern TfrmRiepAnnuale* frmRiepAnnuale;

// The warnings of a yearly summary that a failure cut short.
QString IncompleteSummaryWarning(const SummaryScan& scan);
