// The takings chart as the user waits for it: the chart window of an opened year drawn at
// 1366 x 768, as bars and as a pie, and the printed page from the click on "Stampa grafico" to
// the page painted into the printer (a PDF printer here, in place of the print dialog's choice).
// Goal: under 20 ms each.
#include "YearArchive.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/report/Report.h"
#include "reporting/frmStatistiche.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<RecordArchive> theArchive;
std::unique_ptr<MessageRecorder> theMessages;
std::unique_ptr<TfrmStatistiche> theChart;

// A year of takings that differ month by month; November's refunds outweigh its takings.
void fill(Record& r, int n)
{
    const int month = 1 + n % 12;
    r.set(QStringLiteral("NumRic"), QString::number(n) + QStringLiteral("/2026"));
    r.set(QStringLiteral("Data"), QStringLiteral("%1/%2/2026").arg(1 + n % 28, 2, 10, QLatin1Char('0'))
                                      .arg(month, 2, 10, QLatin1Char('0')));
    r.set(QStringLiteral("TotCorrispettivi"),
          month == 11 ? QStringLiteral("-95,40") : QStringLiteral("%1,50").arg(40 + month * 37 % 150));
}

void Window(benchmark::State& state, TakingsChart::Kind kind)
{
    theChart->ChartStats->setKind(kind);
    QApplication::processEvents();
    for (auto _ : state) benchmark::DoNotOptimize(theChart->grab());
    if (!theMessages->isEmpty()) state.SkipWithError(theMessages->last().text.toStdString().c_str());
}

BENCHMARK_CAPTURE(Window, bars, TakingsChart::Kind::Bars)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_CAPTURE(Window, pie, TakingsChart::Kind::Pie)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// "Stampa grafico", Yes, one copy; the prepared page painted into a PDF printer.
void PrintedPage(benchmark::State& state, TakingsChart::Kind kind)
{
    theChart->ChartStats->setKind(kind);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("grafico.pdf")));
    int printed = 0;
    Report::ScopedOutputHandler handler([&](Report::Output, const Report& report) {
        report.printTo(printer);
        ++printed;
        return true;
    });
    for (auto _ : state) {
        state.PauseTiming();
        theMessages->answerConfirm(true);
        theMessages->answerInput(QStringLiteral("1"));
        state.ResumeTiming();
        theChart->btnStampaClick();
    }
    if (printed != int(state.iterations())) state.SkipWithError("the page was not printed");
    state.counters["bytes"] = double(QFileInfo(printer.outputFileName()).size());
}

BENCHMARK_CAPTURE(PrintedPage, bars, TakingsChart::Kind::Bars)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_CAPTURE(PrintedPage, pie, TakingsChart::Kind::Pie)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    theMessages = std::make_unique<MessageRecorder>();
    theArchive = std::make_unique<RecordArchive>(QStringLiteral("2026.ric"), TSchedaRicevuta::layout(), 1200, fill);
    setProgramFolder(theArchive->dir.path());
    theChart = std::make_unique<TfrmStatistiche>();
    theChart->setWindowState(Qt::WindowNoState);
    theChart->resize(1366, 768);
    theChart->show();
    theChart->txtAnno->setText(QStringLiteral("2026"));
    theChart->btnApriClick();
    QApplication::processEvents();
    if (theChart->size() != QSize(1366, 768)) qFatal("the chart window is not 1366 x 768");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theChart.reset();
    theArchive.reset();
    theMessages.reset();
    return 0;
}
