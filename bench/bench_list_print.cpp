// Printing a long list: the list print of 100,000 lines (1,887 pages) painted into a PDF printer,
// as every list window's "Stampa" paints it once the print dialog is accepted, beside a plain
// loop that draws the same lines at the same places with the same font on the same kind of
// printer, paired run by run (x_plain_cpu: the report's CPU time as a multiple of the loop's).
// Goal: the report within 1.2 x the plain loop.
// And the wait before that: from "Stampa" on a list window's 100,000 lines to the print dialog
// (the lines taken from the list, the report filled and laid out into its pages).
#include "ListBench.h"
#include "common/ListPrint.h"
#include "common/ResultsPanel.h"
#include "platform/Application.h"
#include "platform/report/Report.h"
#include "platform/report/ReportFonts.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

constexpr int Lines = 100000;

QStringList listLines()
{
    QStringList lines;
    lines.reserve(Lines);
    for (int n = 1; n <= Lines; ++n)
        lines.append(QStringLiteral("Ric. n. %1/2026         Data: %2/03/2026  Cliente %3 Cognome Piuttosto Lungo   "
                                    "C.F. RSSMRA80A01H501U  Da: 01/03/2026  A: 05/03/2026  Totale: € 2550,00")
                         .arg(n, -8)
                         .arg(1 + n % 28, 2, 10, QLatin1Char('0'))
                         .arg(n * 7919 % Lines, -6));
    return lines;
}

// A PDF printer as the print dialog hands it over, writing into `path`.
std::unique_ptr<QPrinter> pdfPrinter(const QString& path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setFullPage(true);
    return printer;
}

// The yardstick: every line of the prepared memo drawn with one drawText at its place, the font
// and pen set once.
void plainLoop(const Report& report, QPrinter& printer)
{
    const ReportObject& memo = report.object(QStringLiteral("txtRiepilogo"));
    const QFont font = ReportFonts::font(memo.font, false);
    QPainter painter;
    for (int i = 0; i < report.pageCount(); ++i) {
        const PreparedPage& page = report.page(i);
        printer.setPageLayout(QPageLayout(QPageSize(page.page->paper, QPageSize::Millimeter), page.page->orientation,
                                          QMarginsF(), QPageLayout::Millimeter));
        if (i == 0) painter.begin(&printer);
        else printer.newPage();
        const double x = printer.logicalDpiX() / 25.4, y = printer.logicalDpiY() / 25.4;
        painter.setFont(font);
        painter.setPen(memo.font.colour);
        const double ascent = QFontMetricsF(font, &printer).ascent();
        for (const PlacedObject* placed : page.findAll(memo.name)) {
            const double pitch = memo.lineHeight * y;
            const double top = (placed->rect.top() + memo.padTop) * y;
            const QStringList lines = placed->lines.list();
            for (int k = 0; k < lines.size(); ++k)
                painter.drawText(QPointF((placed->rect.left() + memo.padLeft) * x,
                                         top + (placed->firstLine + k) * pitch + ascent),
                                 lines.at(k));
        }
    }
    painter.end();
}

void PrintLongList(benchmark::State& state)
{
    QTemporaryDir folder;
    Report report(ListPrintDesign);
    FillListPrint(report, QStringLiteral("Riepilogo ricevute in archivio"), listLines());
    Stopwatch prepared, painted, plain;
    prepared.start();
    report.prepare();
    prepared.stop();
    for (auto _ : state) {
        painted.start();
        report.printTo(*pdfPrinter(folder.filePath(QStringLiteral("report.pdf"))));
        painted.stop();
        state.SetIterationTime(painted.wallPerSpan());
        plain.start();
        const auto printer = pdfPrinter(folder.filePath(QStringLiteral("plain.pdf")));
        plainLoop(report, *printer);
        plain.stop();
    }
    state.counters["pages"] = report.pageCount();
    state.counters["prepare_ms"] = prepared.cpuPerSpan() * 1000;
    state.counters["cpu_ms"] = painted.cpuPerSpan() * 1000;
    state.counters["plain_cpu_ms"] = plain.cpuPerSpan() * 1000;
    state.counters["x_plain_cpu"] = painted.cpuPerSpan() / plain.cpuPerSpan();
}
BENCHMARK(PrintLongList)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void StampaToPrintDialog(benchmark::State& state)
{
    ResultsPanel::Setup setup;
    setup.order = ResultList::Order::Insertion;
    setup.printTitle = QStringLiteral("Riepilogo ricevute in archivio");
    ResultsPanel panel(setup);
    ListLines lines;
    int position = 0;
    for (const QString& line : listLines()) lines.append(line, ++position);
    panel.list().add(std::move(lines));
    Stopwatch waited;
    QElapsedTimer span;
    double spanSeconds = 0;
    int pages = 0;
    const Report::ScopedOutputHandler dialog([&](Report::Output, const Report& report) {
        spanSeconds = double(span.nsecsElapsed()) / 1e9;
        waited.stop();
        pages = report.pageCount();
        return true;
    });
    for (auto _ : state) {
        pages = 0;
        waited.start();
        span.start();
        panel.btnStampa->click();   // returns once the report it printed is gone
        if (pages == 0) {
            state.SkipWithError("the print dialog was not reached");
            break;
        }
        state.SetIterationTime(spanSeconds);
    }
    state.counters["pages"] = pages;
    state.counters["cpu_ms"] = waited.cpuPerSpan() * 1000;
}
BENCHMARK(StampaToPrintDialog)->Iterations(3)->Apply(FiveRuns)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuorvaniApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
