// The summaries and the takings chart on a year archive of 100,000 receipts: the raw read of the
// file, the yearly summary including the filling of its list, the monthly summary of one month,
// and opening the chart of the year (scan, month sums and the chart rebuilt on screen).
// Goals: yearly within 3 x the raw read and under 0.5 s; monthly and chart within 2 x the raw read.
#include "YearArchive.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "receipts/frmRicevute.h"
#include "reporting/frmRiepAnnuale.h"
#include "reporting/frmRiepMensile.h"
#include "reporting/frmStatistiche.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Made in main, before the first benchmark, and gone before the application object.
std::unique_ptr<YearArchive> theArchive;
std::unique_ptr<TfrmRicevute> theEditor;
// A summary cut short by a failure would show a box: it is recorded instead, and fails the run.
std::unique_ptr<MessageRecorder> theMessages;

void failOnMessage(benchmark::State& state)
{
    if (!theMessages->isEmpty()) state.SkipWithError(theMessages->last().text.toStdString().c_str());
}

void RawRead(benchmark::State& state)
{
    for (auto _ : state) {
        const qint64 total = ReadWhole(theArchive->path);
        if (total < 0) state.SkipWithError("cannot read");
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Times `run` on a fresh summary from `make` (made and destroyed outside the timing).
template <class Make, class Run>
void TimeSummary(benchmark::State& state, Make make, Run run)
{
    qint64 lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto summary = make();
        state.ResumeTiming();
        run(*summary);
        lines = summary->lstRecords->count();
        state.PauseTiming();
        summary.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = double(lines);
    failOnMessage(state);
}

// The yearly summary as the editor's "A" shows it: scan, lines, list, totals and count.
void Yearly(benchmark::State& state)
{
    TimeSummary(
        state, [] { return std::make_unique<TfrmRiepAnnuale>(theEditor.get()); },
        [](TfrmRiepAnnuale& summary) { summary.FormShow(); });
}
BENCHMARK(Yearly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// March chosen on the selection panel, then "Visualizza".
void Monthly(benchmark::State& state)
{
    TimeSummary(
        state,
        [] {
            auto summary = std::make_unique<TfrmRiepMensile>(theEditor.get());
            summary->lblAnno->setText(QStringLiteral("2026"));
            summary->cboSelezione->setCurrentIndex(2);
            return summary;
        },
        [](TfrmRiepMensile& summary) { summary.btnVisualizzaClick(); });
}
BENCHMARK(Monthly)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// "Apri" on the chart window already shown: the year's month sums and the chart rebuilt.
void OpenChart(benchmark::State& state)
{
    TfrmStatistiche chart;
    chart.show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        chart.FormShow();
        chart.txtAnno->setText(QStringLiteral("2026"));
        state.ResumeTiming();
        chart.btnApriClick();
        state.PauseTiming();
        if (!chart.panContainer->isVisibleTo(&chart)) state.SkipWithError("the chart did not open");
        state.ResumeTiming();
    }
    state.counters["January"] = chart.mem[0]->text().toDouble();
    failOnMessage(state);
}
BENCHMARK(OpenChart)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    theMessages = std::make_unique<MessageRecorder>();
    theArchive = std::make_unique<YearArchive>();
    // The chart reads the year's archive from the program folder.
    setProgramFolder(theArchive->dir.path());
    theEditor = std::make_unique<TfrmRicevute>();
    frmRicevute = theEditor.get();
    theEditor->lblFile->setText(theArchive->path);
    theEditor->lblAnno->setText(QStringLiteral("2026"));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frmRicevute = nullptr;
    theEditor.reset();
    theArchive.reset();
    theMessages.reset();
    return 0;
}
