#pragma once
// The card print: the card on screen in the price list, saved or not, on one A4 portrait page.
#include "platform/PrintDialogFrame.h"

#include <QStringList>

class Report;

class TfrmStampaServizi : public PrintDialogFrame {
    Q_OBJECT
public:
    explicit TfrmStampaServizi(QWidget* owner = nullptr);

    void btnStampaClick() override;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TfrmStampaServizi* frmStampaServizi;

extern const QString CardPrintDesign;   // repDocumento under forms/

// The fifteen values in the design's row order, as the print writes them, and the footer;
// every value wraps inside its row, which grows to hold it.
void FillCardPrint(Report& report, const QStringList& values, const QString& footer);
