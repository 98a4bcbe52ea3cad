#pragma once
// The card print: the card on screen in the price list, saved or not, on one A4 portrait page.
#include "common/ScreenPrintDialog.h"

#include <QStringList>

class Report;

class TfrmStampaServizi : public ScreenPrintDialog {
    Q_OBJECT
public:
    explicit TfrmStampaServizi(QWidget* owner = nullptr);

protected:
    void fill(Report& report) override;
};

extern TfrmStampaServizi* frmStampaServizi;

extern const QString CardPrintDesign;   // repDocumento under forms/

// The fifteen values in the design's row order, as the print writes them; every value wraps
// inside its row, which grows to hold it.
void FillCardPrint(Report& report, const QStringList& values);
