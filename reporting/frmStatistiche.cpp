/*
 * Runs the statistics window, which shows one of two panels in a stacked widget: a year panel
 * where a four-digit year is typed, and a chart panel with the takings chart and its buttons. Apri
 * checks the year, builds the archive path, scans the monthly takings, writes each rounded month
 * to a hidden label and reads it back as the chart value, then turns to the chart panel. The pie
 * and bar buttons change only the kind drawn. Stampa paints the chart shown into a report design.
 * Each showing by the program resets to the year panel, and each close shows the start screen.
 */
#include "reporting/frmStatistiche.h"
#include "common/Dates.h"
#include "common/Numbers.h"
#include "platform/Pages.h"
#include "platform/Text.h"
#include "common/StartScreen.h"
#include "platform/Application.h"
#include "platform/Fields.h"
#include "platform/Icons.h"
#include "platform/Look.h"
#include "platform/Messages.h"
#include "platform/PictureButton.h"
#include "platform/report/Report.h"
#include "records/SchedaRicevuta.h"
#include "reporting/ReportingTopics.h"
#include "reporting/SummaryScan.h"
#include "common/frmGuida.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

TfrmStatistiche* frmStatistiche = nullptr;

namespace {
// These are the object names of the twelve hidden month labels, January first, so index m matches
// month m of ScanMonthTakings.
const char* const MonthLabels[12] = {"memGennaio", "memFebbraio", "memMarzo",     "memAprile",
                                     "memMaggio",  "memGiugno",   "memLuglio",    "memAgosto",
                                     "memSettembre", "memOttobre", "memNovembre", "memDicembre"};
// The resource path of the report design that Stampa loads.
const QString ChartDesign = QStringLiteral(":/forms/grafico_incassi.json");

// The number of copies answered: digits only, else 1; none (0) or more than a number holds is 1 too.
int CopiesAnswered(const QString& answer)
{
    // For example, blank gives 1 and "3" gives 3. "0" passes the number check but fails copies >=
    // 1, so it gives 1. "99999999999" overflows an int, so toInt leaves ok false and the result is
    // 1.
    if (Trim(answer).isEmpty() || !IsStrANumber(answer)) return 1;
    bool ok = false;
    const int copies = answer.toInt(&ok);
    return ok && copies >= 1 ? copies : 1;
}

} // namespace

TfrmStatistiche::TfrmStatistiche(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmStatistiche"));
    setWindowTitle(QStringLiteral(" Quorvani - Statistiche ricevute emesse"));
    setWindowState(Qt::WindowMaximized);

    // Year panel: a card in the middle of the window.
    panAvvio = new QWidget;
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    auto* card = new QFrame;
    Look::setRole(card, "panel");
    // The stretches on both sides centre the fixed-width card horizontally. The outer stretches, 1
    // above and 2 below, set it above the middle.
    card->setFixedWidth(560);
    auto* outer = new QVBoxLayout(panAvvio);
    outer->addStretch(1);
    auto* centre = new QHBoxLayout;
    centre->addStretch(1);
    centre->addWidget(card);
    centre->addStretch(1);
    outer->addLayout(centre);
    outer->addStretch(2);
    auto* cardTitle = new QLabel(QStringLiteral("Statistiche ricevute emesse"));
    Look::setRole(cardTitle, "panelTitle");
    auto* chartIcon = new QLabel;
    chartIcon->setPixmap(Icons::make(QStringLiteral("chart"), QSize(40, 40)));
    txtAnno = new QLineEdit;
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    txtAnno->setAlignment(Qt::AlignCenter);
    txtAnno->setFixedWidth(110);
    Look::setRole(txtAnno, "year");
    lblApri = new QLabel(QStringLiteral("Indicare l'anno solare e premere Apri."));
    lblApri->setObjectName(QStringLiteral("lblApri"));
    Look::setRole(lblApri, "note");
    btnApri = new QPushButton(QStringLiteral("Apri"));
    btnApri->setObjectName(QStringLiteral("btnApri"));
    Look::setRole(btnApri, "button");
    // On the year panel, a focused Apri presses with Return.
    btnApri->setAutoDefault(true);
    imgGuida = new PictureButton(QStringLiteral("Guida"), Icons::make(QStringLiteral("help"), QSize(32, 32)));
    imgGuida->setObjectName(QStringLiteral("imgGuida"));
    imgEsci = new PictureButton(QStringLiteral("Esci"), Icons::make(QStringLiteral("exit"), QSize(32, 32)));
    imgEsci->setObjectName(QStringLiteral("imgEsci"));
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(28, 18, 28, 16);
    v->setSpacing(14);
    v->addWidget(cardTitle);
    auto* yearRow = new QHBoxLayout;
    yearRow->setSpacing(14);
    yearRow->addWidget(chartIcon);
    yearRow->addWidget(lblApri, 1);
    yearRow->addWidget(txtAnno);
    yearRow->addWidget(btnApri);
    v->addLayout(yearRow);
    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(imgGuida);
    commands->addWidget(imgEsci);
    v->addLayout(commands);
    // Hidden working labels.
    lblFile = new QLabel(panAvvio);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->hide();
    for (int m = 0; m < 12; ++m) {
        mem[m] = new QLabel(panAvvio);
        mem[m]->setObjectName(QString::fromLatin1(MonthLabels[m]));
        mem[m]->hide();
    }

    // Chart panel.
    panContainer = new QWidget;
    panContainer->setObjectName(QStringLiteral("panContainer"));
    lblTitolo = new QLabel(QStringLiteral("Rappresentazione grafica delle ricevute emesse nell'anno solare."));
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    Look::setRole(lblTitolo, "chartTitle");
    auto* line1 = new QLabel(QStringLiteral("Il presente grafico statistico mostra gli incassi relativi a ciascun mese "
                                            "dell'anno in base alle ricevute emesse."));
    auto* line2 = new QLabel(QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di grafico "
                                            "desiderato e per mandarlo in stampa."));
    for (QLabel* l : {line1, line2}) Look::setRole(l, "note");
    cmdGuida = new PictureButton(QStringLiteral("Guida"), Icons::make(QStringLiteral("help"), QSize(32, 32)));
    cmdGuida->setObjectName(QStringLiteral("cmdGuida"));
    ChartStats = new TakingsChart;
    btnTorta = new QPushButton(QStringLiteral("Visualizza grafico a torta"));
    btnTorta->setObjectName(QStringLiteral("btnTorta"));
    btnBarre = new QPushButton(QStringLiteral("Visualizza grafico a barre"));
    btnBarre->setObjectName(QStringLiteral("btnBarre"));
    btnStampa = new QPushButton(QStringLiteral("Stampa grafico"));
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    btnEsci = new QPushButton(QStringLiteral("Esci"));
    btnEsci->setObjectName(QStringLiteral("btnEsci"));
    for (QPushButton* b : {btnTorta, btnBarre, btnStampa, btnEsci}) {
        Look::setRole(b, "button");
        // Auto-default is off on the chart panel, so Return does not press a chart button.
        b->setAutoDefault(false);
    }
    panInfo = new QLabel(QStringLiteral("Grafico statistico degli incassi annuali."));
    panInfo->setObjectName(QStringLiteral("panInfo"));
    Look::setRole(panInfo, "status");

    auto* c = new QVBoxLayout(panContainer);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(6);
    auto* head = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(lblTitolo);
    texts->addWidget(line1);
    texts->addWidget(line2);
    head->addLayout(texts, 1);
    head->addWidget(cmdGuida, 0, Qt::AlignTop);
    c->addLayout(head);
    auto* chartFrame = new QFrame;
    Look::setRole(chartFrame, "panel");
    auto* framed = new QVBoxLayout(chartFrame);
    framed->setContentsMargins(6, 6, 6, 6);
    framed->addWidget(ChartStats);
    c->addWidget(chartFrame, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnTorta);
    buttons->addWidget(btnBarre);
    buttons->addWidget(btnStampa);
    buttons->addStretch(1);
    buttons->addWidget(btnEsci);
    c->addLayout(buttons);
    c->addWidget(panInfo);

    // One panel at a time: a window manager would un-maximise a window whose two panels were
    // briefly shown together.
    pages = new QStackedWidget;
    // The year panel is added first and the chart panel second, and the code turns between them
    // with setCurrentWidget.
    addPage(pages, panAvvio);
    addPage(pages, panContainer);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(18, 14, 18, 12);
    root->addWidget(pages);
    Look::style(this, QStringLiteral(R"(QLabel[role="chartTitle"] { font: bold 13pt "Verdana"; color: #8b1a1a; })"));

    // The key filter lets only digits through, and FormCreate caps the text at four characters.
    Fields::setKeyFilter(txtAnno, Fields::KeyFilter::Digits);
    Fields::setReturnNext(txtAnno, btnApri);
    Fields::setHint(btnTorta, panInfo, QStringLiteral("Visualizza le statistiche degli incassi sotto forma di "
                                                      "grafico a torta tridimensionale."));
    Fields::setHint(btnBarre, panInfo, QStringLiteral("Visualizza le statistiche degli incassi sotto forma di "
                                                      "grafico a barre tridimensionali."));
    Fields::setHint(btnStampa, panInfo, QStringLiteral("Stampa il grafico corrente."));
    Fields::setHint(btnEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    Fields::setHint(cmdGuida, panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    for (QWidget* area : std::initializer_list<QWidget*>{this, panAvvio, panContainer, chartFrame, ChartStats})
        Fields::clearsHint(area, panInfo);

    connect(btnApri, &QPushButton::clicked, this, &TfrmStatistiche::btnApriClick);
    connect(btnBarre, &QPushButton::clicked, this, &TfrmStatistiche::btnBarreClick);
    connect(btnTorta, &QPushButton::clicked, this, &TfrmStatistiche::btnTortaClick);
    // Printing failures reach the general error report from the command itself.
    connect(btnStampa, &QPushButton::clicked, this, [this] { ErrorReport::guarded([this] { btnStampaClick(); }); });
    connect(btnEsci, &QPushButton::clicked, this, &TfrmStatistiche::btnEsciClick);
    connect(imgEsci, &PictureButton::clicked, this, &TfrmStatistiche::imgEsciClick);
    connect(imgGuida, &PictureButton::clicked, this, &TfrmStatistiche::imgGuidaClick);
    // Both help pictures, on the year panel and on the chart panel, open the same topic.
    connect(cmdGuida, &PictureButton::clicked, this, &TfrmStatistiche::imgGuidaClick);
    // FormCreate runs last, once txtAnno exists, because it sets that field's typing limit.
    FormCreate();
}

void TfrmStatistiche::FormCreate()
{
    Fields::setTypingLimit(txtAnno, 4);
}

void TfrmStatistiche::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Showings from the window system, such as restoring from minimised, are skipped, so FormShow
    // resets the year and the chart only when the program shows the window.
    if (event->spontaneous()) return;
    FormShow();
    // The look the first showing gives the controls widens the window's minimum: made final
    // before the window appears, not while the window manager maximises it.
    Look::keepMaximised(this);
}

void TfrmStatistiche::closeEvent(QCloseEvent* event)
{
    // Every close is accepted, and each one goes back to the start screen.
    FormClose();
    event->accept();
}

void TfrmStatistiche::FormShow()
{
    txtAnno->setText(CurrentYearText());
    // The previous chart is cleared so an earlier year's values do not appear before Apri is
    // pressed again.
    ChartStats->clear();
    pages->setCurrentWidget(panAvvio);
    txtAnno->setFocus();
}

void TfrmStatistiche::FormClose()
{
    StartScreen::show();
}

void TfrmStatistiche::btnApriClick()
{
    const QString year = txtAnno->text();
    // The year becomes part of a file path: only four digits pass, so nothing else creates a file.
    if (!IsYear(year)) {
        Messages::warning(YearRefused);
        txtAnno->setFocus();
        return;
    }
    // The path is built only after IsYear passes, and it is read back from the label for the scan.
    lblFile->setText(yearArchivePath(year));
    // The title changes even if the scan then fails.
    lblTitolo->setText(QStringLiteral("Rappresentazione grafica delle ricevute emesse nell'anno ") + year
                       + QLatin1Char('.'));
    // Every month label is reset to "0" before the scan, so a failure leaves zeros rather than the
    // previous year's figures.
    for (QLabel* label : mem) label->setText(QStringLiteral("0"));
    const std::optional<std::array<double, 12>> sums = ScanMonthTakings(lblFile->text(), year);
    // After a failure nothing new is shown: the window stays on the year panel.
    if (!sums) return;
    QList<double> values;
    for (int m = 0; m < 12; ++m) {
        // The month's sum is rounded to the euro by ChartValue, written in general form and read
        // back, and text that cannot be read counts as 0. For example, 0,01 + 2,01 + 0,48 gives
        // "3" and then 3.
        mem[m]->setText(GeneralForm(ChartValue((*sums)[m])));
        values << ReadNumber(mem[m]->text()).value_or(0);
    }
    // The chart panel is shown only after the values are set, so the first paint already has them.
    ChartStats->setValues(values);
    pages->setCurrentWidget(panContainer);
}

void TfrmStatistiche::btnBarreClick()
{
    ChartStats->setKind(TakingsChart::Kind::Bars);
}

void TfrmStatistiche::btnTortaClick()
{
    ChartStats->setKind(TakingsChart::Kind::Pie);
}

void TfrmStatistiche::btnStampaClick()
{
    // Refusing the confirmation or cancelling the copies prompt ends the command before any report
    // is made.
    if (!Messages::confirm(QStringLiteral("Si vuole stampare il presente grafico statistico?"))) return;
    const std::optional<QString> answer =
        Messages::input(QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), QStringLiteral("1"));
    if (!answer) return;
    // One job: the print dialog proposes the copies and the printer makes them.
    Report report(ChartDesign);
    // The chart shown, painted into the design's frame as lines and text.
    report.setDrawing(QStringLiteral("imgGrafico"),
                      [points = ChartStats->points(), kind = ChartStats->kind()](QPainter& painter, const QRectF& frame) {
                          // The lambda copies the points and the kind as they were when Stampa was
                          // pressed, and the frame is the design frame's rectangle in the
                          // printer's pixels.
                          TakingsChart::draw(painter, frame, points, kind);
                      });
    // The report is prepared before print so the drawing is placed into the design's frame.
    report.prepare();
    // The copies count from CopiesAnswered is always at least 1.
    report.print(this, CopiesAnswered(*answer));
}

void TfrmStatistiche::imgGuidaClick()
{
    // The topic is the chart one, whichever panel's help picture was pressed.
    MostraGuida(this, chartHelpTopic());
}
