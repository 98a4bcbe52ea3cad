// The takings chart: the year typed, the month sums of that year's archive rounded to the euro,
// the twelve points with their labels and colours as bars or pie, the print with its copies, the
// hints, the help and the way in from the receipts menu and back to the start screen.
#include "receipts/EditorFixture.h"
#include "support/ReportCapture.h"
#include "support/Grab.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "receipts/frmMenuRicevute.h"
#include "reporting/frmStatistiche.h"
#include "shell/frmAvvio.h"
#include "shell/frmGuida.h"
#include "support/TestRegistry.h"

#include <QBarSet>
#include <QChart>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedBarSeries>
#include <QTest>
#include <QValueAxis>
#include <algorithm>

namespace {

const QString YearWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// The months as the chart must show them: label and ARGB colour, January first.
const QList<QPair<QString, QRgb>> Months = {
    {"Gennaio", 0xFFFF0000},   {"Febbraio", 0xFF0000FF}, {"Marzo", 0xFFFFE4C4},    {"Aprile", 0xFFFF00FF},
    {"Maggio", 0xFFC0DCC0},    {"Giugno", 0xFFFFFF00},   {"Luglio", 0xFF00FF00},   {"Agosto", 0xFFC0C0C0},
    {"Settembre", 0xFFF0FBFF}, {"Ottobre", 0xFF87CEEB},  {"Novembre", 0xFF800000}, {"Dicembre", 0xFF008000},
};

// "date=amount" pairs, one receipt each.
QList<Record> receipts(const QStringList& pairs)
{
    QList<Record> out;
    for (const QString& pair : pairs) {
        const QStringList parts = pair.split('=');
        out << EditorFixture::receipt({{"NumRic", QString::number(out.size() + 1)}, {"Data", parts[0]},
                                       {"Cliente", "Rossi Mario"}, {"TotCorrispettivi", parts[1]},
                                       {"Saldata", out.size() % 2 ? "No" : "Sì"}});
    }
    return out;
}

// The start screen and the chart window, as the application creates them, on a fresh folder.
struct ChartFixture {
    explicit ChartFixture(const QDateTime& now = QDateTime(QDate(2026, 12, 10), QTime(12, 0)))
        : env(now), start(std::make_unique<TfrmAvvio>()), chart(std::make_unique<TfrmStatistiche>())
    {
        frmAvvio = start.get();
        frmStatistiche = chart.get();
    }
    ~ChartFixture()
    {
        frmStatistiche = nullptr;
        frmAvvio = nullptr;
    }

    void store(const QList<Record>& records, const QString& fileName)
    {
        ArchiveFile archive(env.path(fileName), TSchedaRicevuta::Size);
        for (const Record& r : records) archive.append(r.bytes());
        archive.close();
    }
    // Shows the window, types the year as a user does and presses "Apri".
    void open(const QString& year)
    {
        if (!chart->isVisible()) chart->show();
        chart->txtAnno->selectAll();
        QTest::keyClick(chart->txtAnno, Qt::Key_Delete);
        QTest::keyClicks(chart->txtAnno, year);
        QTest::mouseClick(chart->btnApri, Qt::LeftButton);
    }
    bool onChart() const { return chart->panContainer->isVisible() && !chart->panAvvio->isVisible(); }
    bool onYear() const { return chart->panAvvio->isVisible() && !chart->panContainer->isVisible(); }
    QStringList monthLabels() const
    {
        QStringList out;
        for (QLabel* label : chart->mem) out << label->text();
        return out;
    }
    QList<double> points() const
    {
        QList<double> out;
        for (const ChartPoint& p : chart->ChartStats->points()) out << p.value;
        return out;
    }
    MessageRecorder& messages() { return env.messages(); }

    TestEnvironment env;
    std::unique_ptr<TfrmAvvio> start;
    std::unique_ptr<TfrmStatistiche> chart;
};

QList<double> zeros()
{
    return QList<double>(12, 0.0);
}

// Twelve values with `value` in `month` (1-12) and zero elsewhere.
QList<double> only(int month, double value)
{
    QList<double> v = zeros();
    v[month - 1] = value;
    return v;
}

QStringList asLabels(const QList<double>& values)
{
    QStringList out;
    for (double v : values) out << QString::number(v);
    return out;
}

// The pixels of one colour in an image.
int pixelsOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) count += (line[x] | 0xFF000000) == colour;
    }
    return count;
}

} // namespace

class TakingsChartTest : public QObject {
    Q_OBJECT
private slots:
    // Each month sums the TotCorrispettivi of its "dd/mm/yyyy" receipts of the year typed; the sum is
    // rounded to the euro as it reads in general form (2,4999... as a double reads 2,5 and gives 3).
    void monthSums_data()
    {
        QTest::addColumn<QStringList>("archive");
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("10,50 + 0,40 gives 11") << QStringList{"01/03/2024=10,50", "20/03/2024=0,40"} << only(3, 11);
        QTest::newRow("10,49 gives 10") << QStringList{"05/07/2024=10,49"} << only(7, 10);
        QTest::newRow("10,50 gives 11") << QStringList{"31/12/2024=10,50"} << only(12, 11);
        QTest::newRow("0,01 + 2,01 + 0,48 gives 3")
            << QStringList{"01/02/2024=0,01", "02/02/2024=2,01", "03/02/2024=0,48"} << only(2, 3);
        QTest::newRow("other years, other forms and no date count nowhere")
            << QStringList{"15/03/2023=100,00", "5/3/2024=100,00", "05/3/2024=100,00", "01/01/2025=100,00",
                           "=100,00",           "15/13/2024=100,00", "15/03/24=100,00", " 15/03/2024 =7,00"}
            << only(3, 7);
        QTest::newRow("every month, paid and unpaid alike")
            << QStringList{"01/01/2024=1", "01/02/2024=2",   "01/03/2024=3",  "01/04/2024=4",
                           "01/05/2024=5", "01/06/2024=6",   "01/07/2024=7",  "01/08/2024=8",
                           "01/09/2024=9", "01/10/2024=10",  "01/11/2024=11", "01/12/2024=1250,50",
                           "02/01/2024=1"}
            << QList<double>{2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1251};
        QTest::newRow("empty archive") << QStringList{} << zeros();
    }
    void monthSums()
    {
        QFETCH(QStringList, archive);
        QFETCH(QList<double>, values);
        ChartFixture f;
        f.store(receipts(archive), "2024.ric");
        f.open("2024");
        QVERIFY(f.onChart());
        QCOMPARE(f.monthLabels(), asLabels(values));
        QCOMPARE(f.points(), values);
        QCOMPARE(f.chart->lblFile->text(), QDir(f.env.folder()).filePath("2024.ric"));
        QCOMPARE(f.chart->lblTitolo->text(),
                 QStringLiteral("Rappresentazione grafica delle ricevute emesse nell'anno 2024."));
        QVERIFY(f.messages().isEmpty());
    }

    // A year without an archive gets an empty one, and twelve zeros.
    void missingArchive()
    {
        ChartFixture f;
        f.store(receipts({"01/03/2023=10,00"}), "2023.ric");
        f.open("2024");
        QVERIFY(f.onChart());
        QCOMPARE(f.points(), zeros());
        QCOMPARE(f.monthLabels(), asLabels(zeros()));
        QVERIFY(QFile::exists(f.env.path("2024.ric")));
        QCOMPARE(QFileInfo(f.env.path("2024.ric")).size(), 0);
    }

    // An amount that is not a number ends the opening silently: nothing new is shown.
    void amountNotANumber()
    {
        ChartFixture f;
        f.store(receipts({"01/03/2024=10,00", "02/03/2024=abc", "03/03/2024=5,00"}), "2024.ric");
        f.open("2024");
        QVERIFY(f.onYear());
        QVERIFY(f.messages().isEmpty());
        QVERIFY(f.chart->ChartStats->points().isEmpty());
        // A receipt dated in another year is passed over without reading its amount.
        f.store(receipts({"02/03/2024=abc", "03/03/2025=5,00"}), "2025.ric");
        f.open("2025");
        QVERIFY(f.onChart());
        QCOMPARE(f.points(), only(3, 5));
    }

    // Only four digits 0-9 open a year: the year becomes a file name, so anything else warns,
    // reads nothing and creates no file, typed or pasted.
    void yearRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typed");
        QTest::newRow("three digits typed") << "202" << true;
        QTest::newRow("letter typed (dropped)") << "20a4" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("pasted with a letter") << "20a4" << false;
        QTest::newRow("pasted blank first") << " 202" << false;
        QTest::newRow("pasted blank last") << "202 " << false;
        QTest::newRow("pasted path") << "../x" << false;
        QTest::newRow("pasted path of four") << "../1" << false;
        QTest::newRow("pasted five digits") << "20245" << false;
        QTest::newRow("pasted other digits") << QString::fromUtf8("２０２４") << false;
    }
    void yearRefused()
    {
        QFETCH(QString, text);
        QFETCH(bool, typed);
        ChartFixture f;
        f.chart->show();
        QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
        const QStringList before = QDir(f.env.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QString elsewhere = f.env.folder() + "/" + text + ".ric";
        const bool existedElsewhere = QFileInfo::exists(elsewhere);
        if (typed) {
            f.open(text);
        } else {
            f.chart->txtAnno->setText(text);
            QTest::mouseClick(f.chart->btnApri, Qt::LeftButton);
        }
        QCOMPARE(f.messages().size(), 1);
        QCOMPARE(f.messages().last().kind, Messages::Kind::Warning);
        QCOMPARE(f.messages().last().text, YearWarning);
        QVERIFY(f.onYear());
        QCOMPARE(QApplication::focusWidget(), f.chart->txtAnno);
        QCOMPARE(f.chart->lblFile->text(), QString());
        QCOMPARE(QDir(f.env.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        // Nor where the text would lead outside the folder.
        QCOMPARE(QFileInfo::exists(elsewhere), existedElsewhere);
    }

    // Typing takes digits only, four at most; Return moves to "Apri" without opening.
    void yearTyping()
    {
        ChartFixture f;
        f.chart->show();
        QVERIFY(QTest::qWaitForWindowActive(f.chart.get()));
        QCOMPARE(f.chart->txtAnno->text(), QStringLiteral("2026"));
        QCOMPARE(QApplication::focusWidget(), f.chart->txtAnno);
        f.chart->txtAnno->clear();
        QTest::keyClicks(f.chart->txtAnno, "2a0-2 4/5");
        QCOMPARE(f.chart->txtAnno->text(), QStringLiteral("2024"));
        QTest::keyClick(f.chart->txtAnno, Qt::Key_Left);
        QTest::keyClick(f.chart->txtAnno, Qt::Key_Backspace);
        QCOMPARE(f.chart->txtAnno->text(), QStringLiteral("204"));
        QTest::keyClick(f.chart->txtAnno, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.chart->btnApri);
        QVERIFY(f.onYear());
        QVERIFY(!QFile::exists(f.env.path("204.ric")));
        QVERIFY(f.messages().isEmpty());
    }

    // Twelve points in the months' order, each with its label and colour, every bar and slice
    // outlined; the pie keeps the points, and the bars come back.
    void pointsAndKinds()
    {
        ChartFixture f;
        f.store(receipts({"01/01/2024=100", "01/02/2024=200", "01/09/2024=900", "01/12/2024=1200"}), "2024.ric");
        f.open("2024");
        QVERIFY(f.onChart());
        QCOMPARE(f.chart->ChartStats->kind(), TakingsChart::Kind::Bars);
        const QList<double> values{100, 200, 0, 0, 0, 0, 0, 0, 900, 0, 0, 1200};
        if (qEnvironmentVariableIsSet("QUORVANI_GRAB_DIR")) {
            QTest::qWait(100);   // the chart view lays its chart out after the show
            QVERIFY(saveGrab(f.chart.get(), QStringLiteral("frmStatistiche_barre")));
        }
        for (int round = 0; round < 2; ++round) {
            QChart* chart = f.chart->ChartStats->chart();
            QCOMPARE(chart->title(), QStringLiteral("Statistiche incassi annuali"));
            QCOMPARE(chart->series().size(), 1);
            auto* bars = qobject_cast<QStackedBarSeries*>(chart->series().first());
            QVERIFY(bars);
            QVERIFY(bars->isLabelsVisible());
            QCOMPARE(bars->count(), 12);
            for (int m = 0; m < 12; ++m) {
                QBarSet* set = bars->barSets().at(m);
                QCOMPARE(set->label(), Months[m].first);
                QCOMPARE(set->color().rgba(), Months[m].second);
                QVERIFY(set->pen().style() != Qt::NoPen);
                QVERIFY(set->pen().color() != set->color());
                QCOMPARE(set->count(), 12);
                // Each month is its own set: non-zero only in its own column.
                for (int k = 0; k < 12; ++k) QCOMPARE(set->at(k), k == m ? values[m] : 0.0);
            }

            QTest::mouseClick(f.chart->btnTorta, Qt::LeftButton);
            QCOMPARE(f.chart->ChartStats->kind(), TakingsChart::Kind::Pie);
            chart = f.chart->ChartStats->chart();
            QCOMPARE(chart->series().size(), 1);
            auto* pie = qobject_cast<QPieSeries*>(chart->series().first());
            QVERIFY(pie);
            QCOMPARE(pie->count(), 12);
            if (round == 0) QVERIFY(saveGrab(f.chart.get(), QStringLiteral("frmStatistiche_torta")));
            for (int m = 0; m < 12; ++m) {
                QPieSlice* slice = pie->slices().at(m);
                QCOMPARE(slice->value(), values[m]);
                QCOMPARE(slice->color().rgba(), Months[m].second);
                QVERIFY(slice->pen().style() != Qt::NoPen);
                QVERIFY(slice->pen().color() != slice->color());
                // Whole euros on the slices that have takings.
                QCOMPARE(slice->isLabelVisible(), values[m] > 0);
                if (values[m] > 0) QCOMPARE(slice->label(), QString::number(values[m]));
            }
            QTest::mouseClick(f.chart->btnBarre, Qt::LeftButton);
            QCOMPARE(f.chart->ChartStats->kind(), TakingsChart::Kind::Bars);
        }
        QVERIFY(f.messages().isEmpty());
    }

    // The value axis holds every bar, a month below zero included.
    void valueAxis_data()
    {
        QTest::addColumn<QStringList>("archive");
        QTest::addColumn<bool>("belowZero");
        QTest::newRow("takings") << QStringList{"01/01/2024=100", "01/02/2024=8450"} << false;
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("a refund month") << QStringList{"01/01/2024=100", "01/02/2024=-250,40"} << true;
    }
    void valueAxis()
    {
        QFETCH(QStringList, archive);
        QFETCH(bool, belowZero);
        ChartFixture f;
        f.store(receipts(archive), "2024.ric");
        f.open("2024");
        QVERIFY(f.onChart());
        const auto axes = f.chart->ChartStats->chart()->axes(Qt::Vertical);
        QCOMPARE(axes.size(), 1);
        auto* axis = qobject_cast<QValueAxis*>(axes.first());
        QVERIFY(axis);
        const QList<double> values = f.points();
        QVERIFY(axis->max() > *std::max_element(values.begin(), values.end()));
        QVERIFY(axis->min() <= *std::min_element(values.begin(), values.end()));
        QCOMPARE(axis->min() < 0, belowZero);
    }

    // Showing again starts on the year panel with the clock's year and no points; the kind stays.
    void kindKeptAcrossShowings()
    {
        ChartFixture f;
        f.store(receipts({"01/05/2024=50"}), "2024.ric");
        f.open("2024");
        QTest::mouseClick(f.chart->btnTorta, Qt::LeftButton);
        QTest::mouseClick(f.chart->btnEsci, Qt::LeftButton);
        QVERIFY(!f.chart->isVisible());
        QVERIFY(f.start->isVisible());
        f.start->hide();

        f.chart->show();
        QVERIFY(f.onYear());
        QCOMPARE(f.chart->txtAnno->text(), QStringLiteral("2026"));
        QVERIFY(f.chart->ChartStats->points().isEmpty());
        QCOMPARE(f.chart->ChartStats->kind(), TakingsChart::Kind::Pie);
        f.open("2024");
        QVERIFY(f.onChart());
        QVERIFY(qobject_cast<QPieSeries*>(f.chart->ChartStats->chart()->series().first()));
        QCOMPARE(f.points(), only(5, 50));
    }

    // Yes, then the copies: digits only, else 1; one print job with that count, whatever the count.
    void printCopies_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("jobs");
        QTest::addColumn<int>("copies");
        QTest::newRow("3") << true << false << "3" << 1 << 3;
        QTest::newRow("12") << true << false << "12" << 1 << 12;
        QTest::newRow("1 proposed") << true << false << "1" << 1 << 1;
        QTest::newRow("empty") << true << false << "" << 1 << 1;
        QTest::newRow("letters") << true << false << "2a" << 1 << 1;
        QTest::newRow("blank first") << true << false << " 3" << 1 << 1;
        QTest::newRow("zero") << true << false << "0" << 1 << 1;
        QTest::newRow("too many for a number") << true << false << "99999999999" << 1 << 1;
        QTest::newRow("no") << false << false << "3" << 0 << 0;
        QTest::newRow("cancel") << true << true << "3" << 0 << 0;
    }
    void printCopies()
    {
        QFETCH(bool, yes);
        QFETCH(bool, cancel);
        QFETCH(QString, answer);
        QFETCH(int, jobs);
        ChartFixture f;
        f.store(receipts({"01/01/2024=100"}), "2024.ric");
        f.open("2024");
        f.messages().answerConfirm(yes);
        f.messages().answerInput(cancel ? std::nullopt : std::optional<QString>(answer));
        ReportCapture capture(40);
        QTest::mouseClick(f.chart->btnStampa, Qt::LeftButton);

        QCOMPARE(f.messages().entries.first().kind, Messages::Kind::Confirm);
        QCOMPARE(f.messages().entries.first().text, QStringLiteral("Si vuole stampare il presente grafico statistico?"));
        if (yes) {
            QCOMPARE(f.messages().size(), 2);
            QCOMPARE(f.messages().last().kind, Messages::Kind::Input);
            QCOMPARE(f.messages().last().title, QStringLiteral("Numero copie da stampare"));
            QCOMPARE(f.messages().last().text, QStringLiteral("Copie:"));
        } else {
            QCOMPARE(f.messages().size(), 1);
        }
        QCOMPARE(capture.outputs.size(), jobs);
        if (!jobs) return;
        const CapturedOutput& job = capture.outputs.first();
        QCOMPARE(job.kind, Report::Output::Print);
        QTEST(job.copies, "copies");
        // The chart once, on one landscape A4 sheet: the printer makes the copies.
        QCOMPARE(job.pages.size(), 1);
        QCOMPARE(job.pages.first().orientation, QPageLayout::Landscape);
        QCOMPARE(job.pages.first().size.toSize(), QSize(297, 210));
        QVERIFY(job.pages.first().find("imgGrafico"));
    }

    // The sheet shows the chart on screen: January's takings as a bar, then as the whole pie.
    void printedChart()
    {
        ChartFixture f;
        f.store(receipts({"01/01/2024=100"}), "2024.ric");
        f.open("2024");
        ReportCapture capture(60);
        f.messages().answerConfirm(true);
        f.messages().answerInput(QString("1"));
        QTest::mouseClick(f.chart->btnStampa, Qt::LeftButton);
        QTest::mouseClick(f.chart->btnTorta, Qt::LeftButton);
        f.messages().answerConfirm(true);
        f.messages().answerInput(QString("1"));
        QTest::mouseClick(f.chart->btnStampa, Qt::LeftButton);
        QCOMPARE(capture.outputs.size(), 2);
        const QImage bars = capture.outputs[0].pages.first().image;
        const QImage pie = capture.outputs[1].pages.first().image;
        QVERIFY(saveGrab(bars, QStringLiteral("statistiche_barre_stampa")));
        QVERIFY(saveGrab(pie, QStringLiteral("statistiche_torta_stampa")));
        const QRgb red = 0xFFFF0000, blue = 0xFF0000FF;
        // Every month has its legend box; only January has a bar or a slice, and the pie is all red.
        QVERIFY(pixelsOf(bars, red) > 10 * pixelsOf(bars, blue));
        QVERIFY(pixelsOf(pie, red) > 3 * pixelsOf(bars, red));
        QVERIFY(pixelsOf(bars, blue) > 0);
    }

    void hints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("pie") << "btnTorta"
                             << "Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale.";
        QTest::newRow("bars") << "btnBarre"
                              << "Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali.";
        QTest::newRow("print") << "btnStampa" << "Stampa il grafico corrente.";
        QTest::newRow("exit") << "btnEsci" << "Esci da questo ambiente di lavoro.";
        QTest::newRow("help") << "cmdGuida" << "Visualizza la pagina della guida sensibile al contesto.";
        for (const char* area : {"frmStatistiche", "panAvvio", "panContainer", "ChartStats"})
            QTest::newRow(area) << area << "";
    }
    void hints()
    {
        QFETCH(QString, control);
        ChartFixture f;
        QCOMPARE(f.chart->panInfo->text(), QStringLiteral("Grafico statistico degli incassi annuali."));
        QWidget* target = control == f.chart->objectName() ? f.chart.get() : f.chart->findChild<QWidget*>(control);
        QVERIFY(target);
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(target, &enter);
        QTEST(f.chart->panInfo->text(), "hint");
    }

    // One topic from the picture on the year panel and the icon on the chart panel.
    void helpTopic_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::newRow("year panel") << "imgGuida";
        QTest::newRow("chart panel") << "cmdGuida";
    }
    void helpTopic()
    {
        QFETCH(QString, picture);
        ChartFixture f;
        f.chart->show();
        if (picture == "cmdGuida") f.open("2024");
        QString title, text;
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            auto* help = qobject_cast<TfrmGuida*>(dialog);
            QVERIFY(help);
            title = help->lblTitolo->text();
            text = help->txtGuida->toPlainText();
        });
        f.chart->findChild<PictureButton*>(picture)->click();
        QCOMPARE(title, QStringLiteral("Grafici statistici incassi mensili."));
        const QStringList paragraphs = text.split("\n\n");   // the window shows each line break once
        QCOMPARE(paragraphs.size(), 4);
        QVERIFY(paragraphs[0].startsWith("L'applicazione Statistiche ricevute emesse consente"));
        QCOMPARE(paragraphs[3], QStringLiteral("Il pulsante Stampa grafico consente di ottenere su carta il grafico "
                                               "visualizzato in quel momento unitamente ai dati relativi alle "
                                               "entrate mensili."));
    }

    // The receipts menu leads to the chart; every way of closing the chart leads to the start screen.
    void fromTheMenu_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esci") << "btnEsci";
        QTest::newRow("exit picture on the year panel") << "imgEsci";
        QTest::newRow("window button") << "close";
    }
    void fromTheMenu()
    {
        QFETCH(QString, how);
        EditorFixture editor;
        auto start = std::make_unique<TfrmAvvio>();
        auto menu = std::make_unique<TfrmMenuRicevute>();
        auto chart = std::make_unique<TfrmStatistiche>();
        frmAvvio = start.get();
        frmMenuRicevute = menu.get();
        frmStatistiche = chart.get();
        auto reset = qScopeGuard([] {
            frmStatistiche = nullptr;
            frmMenuRicevute = nullptr;
            frmAvvio = nullptr;
        });
        start->show();
        start->imgRicevute->click();
        QVERIFY(QTest::qWaitForWindowActive(menu.get()));
        QTest::mouseClick(menu->btnApriRiepStats, Qt::LeftButton);
        QVERIFY(!menu->isVisible());
        QVERIFY(!start->isVisible());
        QVERIFY(chart->isVisible());
        QVERIFY(chart->windowState() & Qt::WindowMaximized);
        QCOMPARE(chart->windowTitle(), QStringLiteral(" Quorvani - Statistiche ricevute emesse"));
        QVERIFY(chart->panAvvio->isVisible());
        QCOMPARE(chart->txtAnno->text(), QStringLiteral("2026"));
        if (how == "btnEsci") {
            chart->txtAnno->setText("2024");
            chart->btnApri->click();
            QVERIFY(chart->panContainer->isVisible());
            QTest::mouseClick(chart->btnEsci, Qt::LeftButton);
        } else if (how == "imgEsci") {
            chart->imgEsci->click();
        } else {
            chart->close();
        }
        QVERIFY(!chart->isVisible());
        QVERIFY(start->isVisible());
        QVERIFY(!menu->isVisible());
        QVERIFY(!editor.editor->isVisible());
        QVERIFY(editor.env.messages().isEmpty());
    }
};

QUORVANI_TEST(TakingsChartTest)
#include "test_chart.moc"
