#pragma once
// The result panel that the monthly, quarterly and yearly summaries share: the heading, the find
// box, the list of receipts, the four totals, the count and the print of all that.
#include "platform/report/ReportDesign.h"
#include "reporting/SummaryScan.h"
#include <QFrame>

class PictureButton;
class QLabel;
class QLineEdit;
class ResultView;
class QPushButton;
class ResultsPanel;

class SummaryPanel : public QFrame {
    Q_OBJECT
public:
    // `initialHeading`: the text of titTipologia until a dated receipt has been read.
    SummaryPanel(const QString& initialHeading, QWidget* parent = nullptr);

    QLabel* lblTipologia;
    QLabel* titTipologia;
    PictureButton* imgGuida;
    ResultsPanel* results;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    ResultView* lstRecords;
    QLabel *lblTotImponibile, *lblTotImposta, *lblTotEsente, *lblTotale;
    QLabel* panInfo;
    QPushButton* btnStampa;
    QPushButton* btnEsci;

    // Shows a scan: its lines, totals and count; the heading becomes `heading` when the scan read
    // a dated receipt. The find box starts again from the first line.
    void showScan(const SummaryScan& scan, const QString& heading);
    void clear();   // empties the list

    void btnTrovaClick();
    void btnStampaClick();
    void imgGuidaClick();

    // The look of the summaries' own labels, for Look::style.
    static QString styleRules();

    // The lines of the print: every line of the list, 26 hyphens and the four totals.
    ReportLines printLines() const;
};
