// The receipt search on a year archive of 100,000 receipts: the raw read of the file, the search
// with one criterion including the filling of the list (every receipt, one in ten, a few by
// name), and find-next over the 100,000 lines.
// Goals: every receipt listed within 2 x the raw read of the same file, one in ten within 1.5 x,
// the search under 0.5 s; find-next under 50 ms.
#include "YearArchive.h"
#include "common/FindNext.h"
#include "common/RecordLayout.h"
#include "common/ResultList.h"
#include "platform/ProgramFolder.h"
#include "receipts/SchedaRicevuta.h"
#include "receipts/frmRicevute.h"
#include "receipts/frmTrovaRicevute.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Made in main, before the first benchmark, and gone before the application object.
std::unique_ptr<YearArchive> theArchive;
std::unique_ptr<TfrmRicevute> theEditor;

YearArchive& archive()
{
    return *theArchive;
}

// The editor the search reads the archive path from.
TfrmRicevute& editor()
{
    return *theEditor;
}

void RawRead(benchmark::State& state)
{
    for (auto _ : state) {
        const qint64 total = ReadWhole(archive().path);
        if (total < 0) state.SkipWithError("cannot read");
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One criterion, as typed in the window, then "Cerca": scan, lines, sorted list, count line.
void Search(benchmark::State& state, const char* field, const char* text)
{
    qint64 lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto search = std::make_unique<TfrmTrovaRicevute>(&editor());
        search->findChild<QLineEdit*>(QString::fromLatin1(field))->setText(QString::fromUtf8(text));
        state.ResumeTiming();
        search->btnCercaClick();
        lines = search->lstRecords->count();
        state.PauseTiming();
        search.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK_CAPTURE(Search, every_receipt_by_year, "txtData", "2026")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(Search, one_in_ten_by_town, "txtCittaCliente", "roma")->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(Search, a_few_by_name, "txtCliente", "cliente 4242 ")->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Find-next over every line: a text that no line holds, so each of the 100,000 lines is tested.
void FindNextOverEveryLine(benchmark::State& state)
{
    auto search = std::make_unique<TfrmTrovaRicevute>(&editor());
    search->btnCercaClick();
    FindNext find;
    for (auto _ : state) {
        find.run(search->lstRecords, QStringLiteral("zzz-not-there"));
        benchmark::DoNotOptimize(find.rememberedText());
    }
    state.counters["lines"] = double(search->lstRecords->count());
}
BENCHMARK(FindNextOverEveryLine)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    theArchive = std::make_unique<YearArchive>();
    setProgramFolder(theArchive->dir.path());
    theEditor = std::make_unique<TfrmRicevute>();
    frmRicevute = theEditor.get();
    theEditor->lblFile->setText(theArchive->path);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frmRicevute = nullptr;
    theEditor.reset();
    theArchive.reset();
    return 0;
}
