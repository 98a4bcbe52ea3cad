// The takings chart: the year typed, the month sums of that year's archive rounded to the euro,
// the twelve points with their labels and colours as blocks or a tilted pie, laid out and printed
// as lines and text, the print with its copies, the hints, the help and the way in from the
// receipts menu and back to the start screen.
#include "receipts/EditorFixture.h"
#include "support/PointerHints.h"
#include "support/ReportCapture.h"
#include "support/Grab.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "receipts/frmMenuRicevute.h"
#include "reporting/frmStatistiche.h"
#include "shell/frmAvvio.h"
#include "common/frmGuida.h"
#include "support/TestRegistry.h"
#include "platform/report/ReportFonts.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <poppler-qt6.h>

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

// Twelve chart points from values, with the months' labels and colours.
QList<ChartPoint> chartPoints(const QList<double>& values)
{
    QList<ChartPoint> points;
    for (int m = 0; m < 12; ++m) points << ChartPoint{Months[m].first, values[m], Months[m].second};
    return points;
}

// The first two boxes of a list that overlap, as a message; empty when none do.
QString overlapIn(const QList<ChartLayout::Text>& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        for (int k = i + 1; k < texts.size(); ++k)
            if (texts[i].rect.intersects(texts[k].rect)) return texts[i].text + " / " + texts[k].text;
    return {};
}

bool inside(const QRectF& r, QSizeF canvas)
{
    return QRectF(QPointF(0, 0), canvas).contains(r);
}

// Whether two segments have a point in common.
bool segmentsMeet(QPointF a, QPointF b, QPointF c, QPointF d)
{
    auto cross = [](QPointF o, QPointF p, QPointF q) { return (p.x() - o.x()) * (q.y() - o.y()) - (p.y() - o.y()) * (q.x() - o.x()); };
    auto within = [](QPointF p, QPointF q, QPointF r) {   // r on the line pq lies between them
        return qMin(p.x(), q.x()) <= r.x() && r.x() <= qMax(p.x(), q.x()) && qMin(p.y(), q.y()) <= r.y()
               && r.y() <= qMax(p.y(), q.y());
    };
    const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) || (d3 == 0 && within(a, b, c))
           || (d4 == 0 && within(a, b, d));
}

bool segmentMeetsRect(QPointF a, QPointF b, const QRectF& r)
{
    if (r.contains(a) || r.contains(b)) return true;
    const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    for (int i = 0; i < 4; ++i)
        if (segmentsMeet(a, b, corners[i], corners[(i + 1) % 4])) return true;
    return false;
}

// The angle, in degrees from three o'clock, of a point on the tilted disc's edge (its top
// ellipse, or the bottom one `drop` lower); NaN when the point is on neither.
double rimAngle(const ChartLayout& chart, QPointF p)
{
    const QPointF c = chart.disc.center();
    for (double drop : {0.0, chart.discDepth}) {
        const double dx = (p.x() - c.x()) / (chart.disc.width() / 2);
        const double dy = -(p.y() - drop - c.y()) / (chart.disc.height() / 2);
        // The top ellipse's back half and the bottom ellipse's front half are the visible rim.
        if (qAbs(std::hypot(dx, dy) - 1) < 1e-6 && (drop == 0 ? dy >= -1e-9 : dy <= 1e-9))
            return std::atan2(dy, dx) * 180 / std::numbers::pi;
    }
    return std::nan("");
}

// The chart's frame on the printed sheet: 277 x 190 mm, 10 mm from the corner; in 96-dpi units.
const QSizeF PrintedCanvas = QSizeF(277, 190) / 25.4 * 96;
// A point of the printed chart in PDF points from the sheet's corner.
QPointF onSheet(QPointF canvas)
{
    return QPointF(10, 10) / 25.4 * 72 + canvas * 0.75;
}

// A year with takings, empty months and a month whose refunds outweigh its takings.
const QList<double> MixedYear{1250, 830, 0, 415, 960, 2210, 3140, 2875, 1190, 0, -96, 640};
const QStringList MixedReceipts{"02/01/2024=1250", "03/02/2024=830",  "04/04/2024=415",  "05/05/2024=960",
                                "06/06/2024=2210", "07/07/2024=3140", "08/08/2024=2875", "09/09/2024=1190",
                                "10/11/2024=-96",  "11/12/2024=640"};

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

    // Twelve points in the months' order, each with its label, colour and value; the pie keeps
    // the points, and the bars come back.
    void pointsAndKinds()
    {
        ChartFixture f;
        f.store(receipts(MixedReceipts), "2024.ric");
        f.chart->setWindowState(Qt::WindowNoState);
        f.chart->resize(1366, 768);
        f.open("2024");
        QVERIFY(f.onChart());
        QCOMPARE(f.chart->ChartStats->kind(), TakingsChart::Kind::Bars);
        QVERIFY(checkGrab(f.chart.get(), QStringLiteral("frmStatistiche_barre")));
        for (int round = 0; round < 2; ++round) {
            const QList<ChartPoint>& points = f.chart->ChartStats->points();
            QCOMPARE(points.size(), 12);
            for (int m = 0; m < 12; ++m) {
                QCOMPARE(points[m].label, Months[m].first);
                QCOMPARE(points[m].colour, Months[m].second);
                QCOMPARE(points[m].value, MixedYear[m]);
            }
            QTest::mouseClick(f.chart->btnTorta, Qt::LeftButton);
            QCOMPARE(f.chart->ChartStats->kind(), TakingsChart::Kind::Pie);
            QCOMPARE(f.points(), MixedYear);
            if (round == 0) QVERIFY(checkGrab(f.chart.get(), QStringLiteral("frmStatistiche_torta")));
            QTest::mouseClick(f.chart->btnBarre, Qt::LeftButton);
            QCOMPARE(f.chart->ChartStats->kind(), TakingsChart::Kind::Bars);
            QCOMPARE(f.points(), MixedYear);
        }
        QVERIFY(f.messages().isEmpty());
    }

    // Twelve blocks in month order on one base, each as high as its value, a month under zero
    // hanging below the base; each block's value above it (below it under zero), "0" on an empty
    // month; an axis from the lowest to the highest value; no mark on another text.
    void barLayout_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QSizeF>("canvas");
        const QSizeF window(1330, 560);
        QTest::newRow("a month under zero, empty months") << MixedYear << window;
        QTest::newRow("the same printed") << MixedYear << PrintedCanvas;
        QTest::newRow("one month") << only(7, 10) << window;
        QTest::newRow("nothing") << zeros() << window;
        QTest::newRow("every month under zero") << QList<double>(12, -40) << window;
        QTest::newRow("large sums on a small window")
            << QList<double>{123456, 98765, 4321, 0, 77777, 100000, 250000, 199999, 5, 88888, 66666, 43210}
            << QSizeF(640, 400);
    }
    void barLayout()
    {
        QFETCH(QList<double>, values);
        QFETCH(QSizeF, canvas);
        const ChartLayout chart(chartPoints(values), ChartKind::Bars, canvas);
        QCOMPARE(chart.bars.size(), 12);
        QVERIFY(chart.slices.isEmpty());
        QVERIFY(chart.unitHeight > 0);

        const auto zero = std::find_if(chart.ticks.begin(), chart.ticks.end(), [](const auto& t) { return t.value == 0; });
        QVERIFY(zero != chart.ticks.end());
        QVERIFY(chart.ticks.first().value <= *std::min_element(values.begin(), values.end()));
        QVERIFY(chart.ticks.last().value >= *std::max_element(values.begin(), values.end()));
        for (int i = 1; i < chart.ticks.size(); ++i) {
            QVERIFY(chart.ticks[i].value > chart.ticks[i - 1].value);
            QVERIFY(chart.ticks[i].line.first().y() < chart.ticks[i - 1].line.first().y());
        }
        // The base of the blocks is the zero plane, between the front and the back of the floor.
        auto base = [](const ChartLayout::Bar& bar, double v) { return v < 0 ? bar.front.top() : bar.front.bottom(); };
        const double zeroY = base(chart.bars[0], values[0]);
        QVERIFY(zeroY < zero->line.first().y() && zeroY > zero->line.at(1).y());

        QList<ChartLayout::Text> texts{chart.title, chart.foot, chart.legendTitle};
        for (const auto& entry : chart.legend) texts << entry.label;
        for (const auto& tick : chart.ticks) texts << tick.label;
        for (int m = 0; m < 12; ++m) {
            const ChartLayout::Bar& bar = chart.bars[m];
            const double v = values[m];
            QCOMPARE(bar.month, m);
            QCOMPARE(bar.colour.rgba(), Months[m].second);
            if (m > 0) QVERIFY(bar.front.left() > chart.bars[m - 1].front.right());
            QVERIFY(qAbs(bar.front.height() - qAbs(v) * chart.unitHeight) < 1e-6);
            QVERIFY(qAbs(base(bar, v) - zeroY) < 1e-6);
            QCOMPARE(bar.mark.text, v == 0 ? QStringLiteral("0") : QString::number(v, 'f', 0));
            const QRectF topFace = bar.top.boundingRect();
            QVERIFY(topFace.height() > 0);   // an empty month shows its flat block too
            if (v >= 0) QVERIFY(bar.mark.rect.bottom() <= topFace.top());
            else QVERIFY(bar.mark.rect.top() >= bar.front.bottom());
            QVERIFY(bar.mark.rect.center().x() > bar.front.left() && bar.mark.rect.center().x() < topFace.right());
            QVERIFY(inside(bar.mark.rect, canvas));
            QVERIFY(bar.mark.rect.bottom() < chart.legendTitle.rect.top());
            QVERIFY(Months[m].first.startsWith(bar.axisLabel.text));
            texts << bar.mark << bar.axisLabel;
        }
        QCOMPARE(overlapIn(texts), QString());
        for (const auto& t : texts) QVERIFY2(inside(t.rect, canvas), qPrintable(t.text));
    }

    // The pie shows the months that took something, in month order clockwise from twelve
    // o'clock, each slice's angle its share of the full circle, its value beside it at the end
    // of a leader; a year in which no month took anything shows a notice on an empty disc.
    void pieLayout_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QSizeF>("canvas");
        const QSizeF window(1330, 560);
        QTest::newRow("a month under zero, empty months") << MixedYear << window;
        QTest::newRow("the same printed") << MixedYear << PrintedCanvas;
        QTest::newRow("one month") << only(3, 40) << window;
        QTest::newRow("thin slices side by side") << QList<double>{5000, 3, 2, 4, 1, 6, 2, 3, 1, 2, 4, 3} << window;
        QTest::newRow("thin slices on a small window")
            << QList<double>{3, 2, 4, 1, 6, 2, 3000, 2500, 1, 2, 4, 3} << QSizeF(640, 400);
        QTest::newRow("nothing") << zeros() << window;
        QTest::newRow("refunds only") << only(11, -96) << window;
    }
    void pieLayout()
    {
        QFETCH(QList<double>, values);
        QFETCH(QSizeF, canvas);
        const ChartLayout chart(chartPoints(values), ChartKind::Pie, canvas);
        QVERIFY(chart.bars.isEmpty());
        QList<int> shown;
        double total = 0;
        for (int m = 0; m < 12; ++m)
            if (values[m] > 0) {
                shown << m;
                total += values[m];
            }
        QCOMPARE(chart.slices.size(), shown.size());
        QCOMPARE(chart.notice.text, shown.isEmpty() ? QStringLiteral("Nessun incasso da rappresentare.") : QString());
        QVERIFY(chart.disc.width() > 2 * chart.disc.height() * 0.9 && chart.discDepth > 0);

        QList<ChartLayout::Text> texts{chart.title, chart.foot, chart.legendTitle};
        for (const auto& entry : chart.legend) texts << entry.label;
        if (shown.isEmpty()) texts << chart.notice;
        const QPointF centre = chart.disc.center();
        auto onDisc = [&](QPointF p, double drop) {
            const double dx = (p.x() - centre.x()) / (chart.disc.width() / 2);
            const double dy = (p.y() - drop - centre.y()) / (chart.disc.height() / 2);
            return std::hypot(dx, dy);
        };
        double end = 90, spans = 0;
        for (int i = 0; i < shown.size(); ++i) {
            const ChartLayout::Slice& slice = chart.slices[i];
            const int m = shown[i];
            QCOMPARE(slice.month, m);
            QCOMPARE(slice.colour.rgba(), Months[m].second);
            QVERIFY(qAbs(slice.span - 360 * values[m] / total) < 1e-9);
            QVERIFY(qAbs(slice.start + slice.span - end) < 1e-9);   // clockwise, one after the other
            end = slice.start;
            spans += slice.span;
            QCOMPARE(slice.mark.text, QString::number(values[m], 'f', 0));
            // The mark lies off the disc; its leader runs from the disc's edge to it, round the disc.
            const QRectF& r = slice.mark.rect;
            for (QPointF corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()})
                QVERIFY(onDisc(corner, 0) > 1 && onDisc(corner, chart.discDepth) > 1);
            const QPointF from = slice.leader.first(), to = slice.leader.last();
            QVERIFY(qAbs(onDisc(from, 0) - 1) < 1e-6 || qAbs(onDisc(from, chart.discDepth) - 1) < 1e-6);
            for (int k = 1; k < slice.leader.size(); ++k)
                for (int step = 1; step <= 20; ++step) {
                    const QPointF p = slice.leader[k - 1] + (slice.leader[k] - slice.leader[k - 1]) * (step / 20.0);
                    const bool side = qAbs(p.x() - centre.x()) < chart.disc.width() / 2 && p.y() > centre.y()
                                      && p.y() < centre.y() + chart.discDepth;
                    QVERIFY2(onDisc(p, 0) > 1 - 1e-6 && onDisc(p, chart.discDepth) > 1 - 1e-6 && !side,
                             qPrintable(slice.mark.text + " leader crosses the disc"));
                }
            QVERIFY(qAbs(to.y() - r.center().y()) < 1e-6 && qMin(qAbs(to.x() - r.left()), qAbs(to.x() - r.right())) < 5);
            texts << slice.mark;
        }
        if (!shown.isEmpty()) QVERIFY(qAbs(spans - 360) < 1e-9);
        QCOMPARE(overlapIn(texts), QString());
        for (const auto& t : texts) QVERIFY2(inside(t.rect, canvas), qPrintable(t.text));
    }

    // Each value mark stands at the end of its own leader, on the side of its slice, and the
    // leader runs from the slice's rim to it; no leader meets another leader or another mark,
    // however thin or crowded the slices.
    void pieLeadersKeepClear_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QSizeF>("canvas");
        const QList<QPair<const char*, QList<double>>> years{
            {"mixed year", MixedYear},
            {"1235, 800 and 15", {1235, 800, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
            {"15, 800 and 1235", {15, 800, 1235, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
            {"800, 1235 and 15", {0, 0, 0, 800, 1235, 15, 0, 0, 0, 0, 0, 0}},
            {"one month holds 99.9 %", {99890, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
            {"the 99.9 % month in summer", {1, 2, 1, 3, 1, 2, 99000, 1, 2, 1, 3, 1}},
            {"thin slices between large ones", {5000, 3, 2, 4, 1, 6, 2, 3000, 1, 2, 4, 3}},
            {"twelve equal months", QList<double>(12, 500)},
            {"one month only", only(9, 700)},
            {"two equal months", {0, 300, 0, 0, 0, 0, 0, 300, 0, 0, 0, 0}},
            {"months under zero", {-50, 400, -20, 380, 0, 0, 1200, -5, 900, 30, -300, 60}},
            {"very large values", {123456789, 98765432, 4321, 0, 77777777, 100000000, 250000000, 199999999, 5,
                                   88888888, 66666666, 43210}},
        };
        const QList<QPair<const char*, QSizeF>> canvases{
            {"window", QSizeF(1330, 560)}, {"printed", PrintedCanvas}, {"small window", QSizeF(640, 400)}};
        for (const auto& [year, values] : years)
            for (const auto& [where, canvas] : canvases) QTest::addRow("%s, %s", year, where) << values << canvas;
    }
    void pieLeadersKeepClear()
    {
        QFETCH(QList<double>, values);
        QFETCH(QSizeF, canvas);
        const ChartLayout chart(chartPoints(values), ChartKind::Pie, canvas);
        QCOMPARE(chart.slices.size(), std::count_if(values.begin(), values.end(), [](double v) { return v > 0; }));
        const double centre = chart.disc.center().x();
        for (const ChartLayout::Slice& slice : chart.slices) {
            const QString name = Months[slice.month].first;
            const QPolygonF& leader = slice.leader;
            QVERIFY2(leader.size() >= 2, qPrintable(name));
            // From the rim, within the slice's angles.
            const double at = rimAngle(chart, leader.first());
            QVERIFY2(!std::isnan(at), qPrintable(name + " leader starts off the rim"));
            const double into = std::fmod(std::fmod(at - slice.start, 360) + 360, 360);
            QVERIFY2(into <= slice.span + 1e-6 || into >= 360 - 1e-6, qPrintable(name + " leader starts off its slice"));
            // To the mark's near side at its middle height, the mark on the slice's side of the disc.
            const QRectF& r = slice.mark.rect;
            const double middle = (slice.start + slice.span / 2) * std::numbers::pi / 180;
            const bool right = r.center().x() > centre;
            if (qAbs(std::cos(middle)) > 1e-6) QVERIFY2(right == (std::cos(middle) > 0), qPrintable(name + " mark on the other side"));
            const QPointF end = leader.last();
            QVERIFY2(qAbs(end.y() - r.center().y()) < 1e-6, qPrintable(name));
            const double gap = right ? r.left() - end.x() : end.x() - r.right();
            QVERIFY2(gap >= 0 && gap < 5, qPrintable(name + " mark away from its leader's end"));
        }
        for (const ChartLayout::Slice& slice : chart.slices)
            for (int k = 1; k < slice.leader.size(); ++k) {
                const QPointF a = slice.leader[k - 1], b = slice.leader[k];
                for (const ChartLayout::Slice& other : chart.slices) {
                    if (&other == &slice) continue;
                    const QString pair = Months[slice.month].first + " / " + Months[other.month].first;
                    QVERIFY2(!segmentMeetsRect(a, b, other.mark.rect), qPrintable(pair + "'s mark"));
                    for (int j = 1; j < other.leader.size(); ++j)
                        QVERIFY2(!segmentsMeet(a, b, other.leader[j - 1], other.leader[j]), qPrintable(pair + "'s leader"));
                }
            }
    }

    // The title, the foot text and the legend titled "Incassi:" with the twelve months in their
    // colours, whole on the canvas at any size.
    void titlesAndLegend_data()
    {
        QTest::addColumn<bool>("pie");
        QTest::addColumn<QSizeF>("canvas");
        for (bool pie : {false, true}) {
            const char* kind = pie ? "pie" : "bars";
            QTest::addRow("%s, window", kind) << pie << QSizeF(1330, 560);
            QTest::addRow("%s, printed", kind) << pie << PrintedCanvas;
            QTest::addRow("%s, small window", kind) << pie << QSizeF(640, 400);
            QTest::addRow("%s, narrow window", kind) << pie << QSizeF(420, 500);
        }
    }
    void titlesAndLegend()
    {
        QFETCH(bool, pie);
        QFETCH(QSizeF, canvas);
        const ChartLayout chart(chartPoints(MixedYear), pie ? ChartKind::Pie : ChartKind::Bars, canvas);
        QCOMPARE(chart.title.text, QStringLiteral("Statistiche incassi annuali"));
        QCOMPARE(chart.foot.text, QStringLiteral("Tutti gli importi sono arrotondati all'euro"));
        QCOMPARE(chart.legendTitle.text, QStringLiteral("Incassi:"));
        const QString verdana = ReportFonts::family(QStringLiteral("Verdana"));
        for (const QFont& font : {chart.titleFont, chart.footFont, chart.legendFont, chart.markFont})
            QCOMPARE(font.family(), verdana);
        QVERIFY(chart.titleFont.bold() && chart.footFont.bold());
        QVERIFY(chart.titleFont.pixelSize() > chart.footFont.pixelSize());
        QVERIFY(chart.titleFont.pixelSize() > chart.legendFont.pixelSize());
        QCOMPARE(chart.legend.size(), 12);
        QList<ChartLayout::Text> texts{chart.title, chart.foot, chart.legendTitle};
        for (int m = 0; m < 12; ++m) {
            const ChartLayout::LegendEntry& entry = chart.legend[m];
            QCOMPARE(entry.month, m);
            QCOMPARE(entry.label.text, Months[m].first);
            QCOMPARE(entry.colour.rgba(), Months[m].second);
            QVERIFY(entry.box.right() < entry.label.rect.left());
            QVERIFY(entry.box.top() >= chart.legendTitle.rect.top());
            QVERIFY(entry.box.bottom() < chart.foot.rect.top());
            texts << entry.label << ChartLayout::Text{QString(), entry.box};
        }
        QCOMPARE(overlapIn(texts), QString());
        for (const auto& t : texts) QVERIFY2(inside(t.rect, canvas), qPrintable(t.text));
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
        QCOMPARE(f.chart->ChartStats->kind(), TakingsChart::Kind::Pie);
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

    // The printed sheet is lines and text: its title, foot text, legend and every value mark
    // where the chart puts it, as a reader of the PDF finds them; no picture in it.
    void printedPage_data()
    {
        QTest::addColumn<bool>("pie");
        QTest::newRow("bars") << false;
        QTest::newRow("pie") << true;
    }
    void printedPage()
    {
        QFETCH(bool, pie);
        ChartFixture f;
        f.store(receipts(MixedReceipts), "2024.ric");
        f.open("2024");
        if (pie) QTest::mouseClick(f.chart->btnTorta, Qt::LeftButton);
        const QString path = f.env.path("grafico.pdf");
        Report::ScopedOutputHandler printer([&](Report::Output, const Report& report) {
            QPrinter pdf(QPrinter::HighResolution);
            pdf.setOutputFormat(QPrinter::PdfFormat);
            pdf.setOutputFileName(path);
            report.printTo(pdf);
            return true;
        });
        f.messages().answerConfirm(true);
        f.messages().answerInput(QString("1"));
        QTest::mouseClick(f.chart->btnStampa, Qt::LeftButton);

        auto document = Poppler::Document::load(path);
        QVERIFY(document);
        QCOMPARE(document->numPages(), 1);
        auto page = document->page(0);
        QCOMPARE(page->pageSizeF().toSize(), QSize(842, 595));
        QVERIFY(checkGrab(page->renderToImage(110, 110), pie ? "statistiche_torta_stampa" : "statistiche_barre_stampa"));
        QVERIFY(!f.env.readFile("grafico.pdf").contains("/Subtype /Image"));

        QList<QPair<QString, QRectF>> words;
        for (const auto& box : page->textList()) words.append({box->text(), box->boundingBox()});
        const QString text = page->text(QRectF()).simplified();
        for (const char* expected : {"Statistiche incassi annuali", "Tutti gli importi sono arrotondati all'euro", "Incassi:"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        for (const auto& month : Months)
            QVERIFY2(std::any_of(words.begin(), words.end(), [&](const auto& w) { return w.first == month.first; }),
                     qPrintable(month.first));

        const ChartLayout chart(chartPoints(MixedYear), pie ? ChartKind::Pie : ChartKind::Bars, PrintedCanvas);
        QList<ChartLayout::Text> marks;
        for (const auto& bar : chart.bars) marks << bar.mark;
        for (const auto& slice : chart.slices) marks << slice.mark;
        QCOMPARE(marks.size(), pie ? std::count_if(MixedYear.begin(), MixedYear.end(), [](double v) { return v > 0; }) : 12);
        for (const ChartLayout::Text& mark : marks) {
            const QRectF where(onSheet(mark.rect.topLeft()), onSheet(mark.rect.bottomRight()));
            QVERIFY2(std::any_of(words.begin(), words.end(),
                                 [&](const auto& w) {
                                     return w.first == mark.text && where.adjusted(-2, -2, 2, 2).contains(w.second.center());
                                 }),
                     qPrintable(mark.text));
        }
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
        pointerMovesOnto(target);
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
