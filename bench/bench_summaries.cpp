// The summaries and the takings chart on a year archive of 100,000 receipts, as the user meets
// them in the receipt editor: the raw read of the file; the yearly summary from the editor's
// command to the list of every receipt painted; the monthly (March, one receipt in twelve) and
// the quarterly summary (one in four) from "Visualizza" to the list painted; and opening the
// chart of the year (scan, month sums and the chart rebuilt on screen).
// Goals: the yearly summary within 2 x the raw read's CPU time and under 0.5 s, the monthly
// within 1.5 x; the chart within 2 x the raw read.
#include "ListBench.h"
#include "platform/PictureButton.h"
#include "platform/Application.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "receipts/frmRicevute.h"
#include "reporting/frmRiepAnnuale.h"
#include "reporting/frmRiepMensile.h"
#include "reporting/frmRiepTrimestrale.h"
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
    TimeRawRead(state, theArchive->path, qint64(100000) * TSchedaRicevuta::Size);
}
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The editor's "A": the window is made and shown, and lists the year: scan, lines, list, totals
// and count.
void Yearly(benchmark::State& state)
{
    TimeListWindow(state, {[] { Click(theEditor->cmdRiepAnnuale); },
                           {},
                           {},
                           [](QDialog* window) { return static_cast<TfrmRiepAnnuale*>(window)->btnEsci; }},
                   theArchive->path);
    failOnMessage(state);
}
BENCHMARK(Yearly)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(FiveRuns);

// The editor's monthly or quarterly command, the period chosen on the selection panel, then
// "Visualizza".
void Period(benchmark::State& state, PictureButton* TfrmRicevute::*command, int item)
{
    TimeListWindow(state, {[command] { Click(theEditor.get()->*command); },
                           [item](QDialog* window) {
                               static_cast<PeriodSummaryDialog*>(window)->cboSelezione->setCurrentIndex(item);
                           },
                           [](QDialog* window) { return static_cast<PeriodSummaryDialog*>(window)->btnVisualizza; },
                           [](QDialog* window) { return static_cast<PeriodSummaryDialog*>(window)->btnEsci; }},
                   theArchive->path);
    failOnMessage(state);
}
BENCHMARK_CAPTURE(Period, monthly_march, &TfrmRicevute::cmdRiepMensile, 2)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(FiveRuns);
BENCHMARK_CAPTURE(Period, quarterly_first, &TfrmRicevute::cmdRiepTrimestrale, 0)
    ->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(FiveRuns);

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
    QuorvaniApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    theMessages = std::make_unique<MessageRecorder>();
    theArchive = std::make_unique<YearArchive>();
    // The chart reads the year's archive from the program folder.
    setProgramFolder(theArchive->dir.path());
    theEditor = std::make_unique<TfrmRicevute>();
    frmRicevute = theEditor.get();
    theEditor->lblFile->setText(theArchive->path);
    theEditor->lblAnno->setText(QStringLiteral("2026"));
    theEditor->show();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frmRicevute = nullptr;
    theEditor.reset();
    theArchive.reset();
    theMessages.reset();
    return 0;
}
