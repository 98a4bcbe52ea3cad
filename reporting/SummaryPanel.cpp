/*
 * Builds and drives the result panel shared by the summary windows. The constructor places a
 * heading row over a ResultsPanel whose list carries a totals grid beneath it, and exposes that
 * panel's widgets as public fields. showScan replaces the list, totals and count with those of a
 * SummaryScan. printLines and btnStampaClick turn the current list and the totals on screen into a
 * printed listing. The order of the sums is set by SummaryScan::Sum, and TotalRows and every local
 * values array follow that same order.
 */
#include "reporting/SummaryPanel.h"
#include "common/ListPrint.h"
#include "common/ResultsPanel.h"
#include "platform/Text.h"
#include "platform/Icons.h"
#include "platform/Look.h"
#include "platform/PictureButton.h"
#include "reporting/ReportingTopics.h"
#include "common/frmGuida.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include "common/ResultList.h"
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The totals block and the print: the screen caption, the value label and the print caption
// (24 characters) of each sum, in the order of SummaryScan::Sum.
struct TotalRow {
    // Shown to the left of the value in the grid.
    const char* caption;
    const char* label;
    // Padded to 24 characters so the printed amounts line up; for example, "TOT. CORRISPETTIVI:"
    // is 19 characters plus 5 blanks.
    const char* printCaption;
};
// Fewer initialisers than SummaryScan::Sums would leave the trailing rows holding null pointers,
// so the rows must match the sums one for one.
constexpr TotalRow TotalRows[SummaryScan::Sums] = {
    {"TOTALE CORRISPETTIVI:", "lblTotImponibile", "TOT. CORRISPETTIVI:     "},
    {"Acconti:", "lblTotImposta", "Acconti:                "},
    {"Totale tassa soggiorno:", "lblTotEsente", "Tot. tassa soggiorno:   "},
    {"Totale saldato:", "lblTotale", "Totale saldato:         "},
};

// The text of every total until the first showScan.
const QString NoAmount = QStringLiteral("0,00");

} // namespace

QString SummaryPanel::styleRules()
{
    // Each rule is keyed on the role property set through Look::setRole, so it reaches only the
    // labels given these summary roles.
    return QStringLiteral(R"(
QLabel[role="summaryHeading"] { font: bold 11pt "Verdana"; color: #8b1a1a; }
QLabel[role="summaryTotal"] { font: bold 12pt "Courier New"; color: #1b2733; }
QLabel[role="summaryAmount"] { font: bold 10pt "Courier New"; color: #1b2733; }
QLabel[role="summaryYear"] { font: bold 26pt "Verdana"; color: #1f4e79; }
)");
}

SummaryPanel::SummaryPanel(const QString& initialHeading, QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("panContainer"));

    lblTipologia = new QLabel(QStringLiteral("Tipologia riepilogo:"));
    lblTipologia->setObjectName(QStringLiteral("lblTipologia"));
    Look::setRole(lblTipologia, "heading");
    titTipologia = new QLabel(initialHeading);
    titTipologia->setObjectName(QStringLiteral("titTipologia"));
    Look::setRole(titTipologia, "summaryHeading");
    imgGuida = new PictureButton(QStringLiteral("Guida"), Icons::make(QStringLiteral("help"), QSize(32, 32)));
    imgGuida->setObjectName(QStringLiteral("imgGuida"));

    // The totals block, under the list.
    auto* totals = new QFrame;
    totals->setObjectName(QStringLiteral("panTotali"));
    Look::setRole(totals, "panel");
    auto* grid = new QGridLayout(totals);
    grid->setContentsMargins(14, 8, 14, 8);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    // Pointers to the member pointers, so the loop can create each label and store it in its own
    // named field.
    QLabel** values[SummaryScan::Sums] = {&lblTotImponibile, &lblTotImposta, &lblTotEsente, &lblTotale};
    for (int k = 0; k < SummaryScan::Sums; ++k) {
        auto* caption = new QLabel(QString::fromUtf8(TotalRows[k].caption));
        Look::setRole(caption, k == 0 ? "heading" : "note");
        *values[k] = new QLabel(NoAmount);
        (*values[k])->setObjectName(QString::fromLatin1(TotalRows[k].label));
        Look::setRole(*values[k], k == 0 ? "summaryTotal" : "summaryAmount");
        // Two rows with two groups of three columns each: k = 0, 1, 2, 3 place their captions at
        // (row 0, column 0), (1, 0), (0, 3) and (1, 3), with each value one column to the right.
        // Columns 2 and 5 take the stretch, so each caption and value pair stays packed to the
        // left.
        grid->addWidget(caption, k % 2, (k / 2) * 3, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(*values[k], k % 2, (k / 2) * 3 + 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(5, 1);

    ResultsPanel::Setup setup;
    // Insertion order keeps the receipts in the order the scan appended them, which is archive
    // order.
    setup.order = ResultList::Order::Insertion;
    setup.explanations = {
        QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere "
                       "il pulsante Trova."),
        QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo "
                       "clic su Trova."),
    };
    setup.countLine = true;
    setup.emptyListKind = Messages::Kind::Information;
    setup.returnToTrova = false;
    setup.underList = totals;
    // The print request comes back to this class, so the print includes the totals.
    setup.print = [this] { btnStampaClick(); };
    results = new ResultsPanel(setup);
    results->setObjectName(QStringLiteral("panRisultati"));
    // These fields alias the ResultsPanel's widgets, and SummaryDialog copies them again, so all
    // three levels point at the same objects.
    txtTrova = results->txtTrova;
    btnTrova = results->btnTrova;
    lstRecords = results->lstRecords;
    btnStampa = results->btnStampa;
    btnEsci = results->btnChiudi;
    btnStampa->setText(QStringLiteral("Stampa riepilogo"));
    btnEsci->setText(QStringLiteral("Esci"));
    // Renamed so the close button also answers to btnEsci by name.
    btnEsci->setObjectName(QStringLiteral("btnEsci"));
    panInfo = results->lblTrovate;
    panInfo->setObjectName(QStringLiteral("panInfo"));
    // Shows zero receipts until showScan sets the count.
    panInfo->setText(CountLine(0, CountRicevute));
    Look::setRole(panInfo, "status");
    // Direct children only, so the labels inside the totals frame keep their summary roles.
    for (QLabel* label : results->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label != panInfo) Look::setRole(label, "note");
    Look::setRole(txtTrova, "edit");
    for (QPushButton* b : {btnTrova, btnStampa, btnEsci}) {
        Look::setRole(b, "button");
        // No button becomes the dialog's default, so Enter does not fire Trova, print or close.
        b->setAutoDefault(false);
    }

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QHBoxLayout;
    heading->addWidget(lblTipologia);
    heading->addWidget(titTipologia, 1);
    heading->addWidget(imgGuida);
    root->addLayout(heading);
    root->addWidget(results, 1);

    // Tab goes from the find box to the list and the two commands; "Trova" is pressed, not tabbed to.
    btnTrova->setFocusPolicy(Qt::ClickFocus);
    setTabOrder(txtTrova, lstRecords);
    setTabOrder(lstRecords, btnStampa);
    setTabOrder(btnStampa, btnEsci);

    connect(imgGuida, &PictureButton::clicked, this, &SummaryPanel::imgGuidaClick);
}

void SummaryPanel::showScan(const SummaryScan& scan, const QString& heading)
{
    // Clearing before adding replaces the previous summary's lines instead of extending them.
    results->list().clear();
    results->list().add(scan.lines);
    results->finder().forget();
    txtTrova->clear();
    QLabel* values[SummaryScan::Sums] = {lblTotImponibile, lblTotImposta, lblTotEsente, lblTotale};
    // Each sum is shown as "€ " followed by the text that SummaryScan::total gives.
    for (int k = 0; k < SummaryScan::Sums; ++k)
        values[k]->setText(QStringLiteral("€ ") + scan.total(SummaryScan::Sum(k)));
    results->setCount(int(scan.lines.size()), CountRicevute);
    // With no dated record read, for example from an empty archive, the earlier heading, or the
    // initial one, stays.
    if (scan.datedSeen) titTipologia->setText(heading);
}

void SummaryPanel::clear()
{
    // Only the list is emptied; the totals, count and heading keep their texts until the next
    // showScan.
    results->list().clear();
}

void SummaryPanel::btnTrovaClick()
{
    results->btnTrovaClick();
}

ReportLines SummaryPanel::printLines() const
{
    QStringList totals{QString(26, QLatin1Char('-'))};
    const QLabel* values[SummaryScan::Sums] = {lblTotImponibile, lblTotImposta, lblTotEsente, lblTotale};
    for (int k = 0; k < SummaryScan::Sums; ++k)
        totals.append(QString::fromUtf8(TotalRows[k].printCaption) + Trim(values[k]->text()));
    return results->list().printLines(totals);
}

void SummaryPanel::btnStampaClick()
{
    // The print's title repeats the heading on screen, trimmed. window() makes the dialog, not the
    // panel, the parent of the print.
    PrintList(QStringLiteral("Tipologia riepilogo: ") + Trim(titTipologia->text()), printLines(), window());
}

void SummaryPanel::imgGuidaClick()
{
    // Uses the same topic for all three summaries.
    MostraGuida(window(), summariesHelpTopic());
}
