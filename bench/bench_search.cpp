// The receipt search and the unpaid list on a year archive of 100,000 receipts, as the user meets
// them in the receipt editor: the raw read of the file; "Cerca" with one criterion to the list
// painted (every receipt with no criterion and by its year, one in ten, a few by name); the unpaid list from the editor's command
// to the list painted (one receipt in ten unpaid, and every one); "Trova" over the 100,000 lines.
// Goals: every receipt listed within 2 x the raw read's CPU time, one in ten within 1.5 x, the
// search under 0.5 s; find-next under 50 ms.
#include "ListBench.h"
#include "platform/Application.h"
#include "platform/PictureButton.h"
#include "platform/ProgramFolder.h"
#include "receipts/frmRicevute.h"
#include "receipts/frmSospese.h"
#include "receipts/frmTrovaRicevute.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <memory>

namespace {

// Made in main, before the first benchmark, and gone before the application object.
std::map<int, std::unique_ptr<YearArchive>> archives;
std::unique_ptr<TfrmRicevute> theEditor;

// The year archive with one receipt in `unpaidEvery` unpaid, open in the editor.
YearArchive& use(int unpaidEvery)
{
    auto& made = archives[unpaidEvery];
    if (!made) made = std::make_unique<YearArchive>(100000, unpaidEvery);
    setProgramFolder(made->dir.path());
    theEditor->lblFile->setText(made->path);
    return *made;
}

void RawRead(benchmark::State& state)
{
    TimeRawRead(state, use(10).path, qint64(100000) * TSchedaRicevuta::Size);
}
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One criterion typed in the search window, then "Cerca": scan, lines, sorted list, count line.
void Search(benchmark::State& state, const char* field, const char* text)
{
    TimeListWindow(state, SearchFlow(theEditor->cmdTrova, field, text), use(10).path);
}
BENCHMARK_CAPTURE(Search, every_receipt_no_criterion, nullptr, nullptr)
    ->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(FiveRuns);
BENCHMARK_CAPTURE(Search, every_receipt_by_year, "txtData", "2026")
    ->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(FiveRuns);
BENCHMARK_CAPTURE(Search, one_in_ten_by_town, "txtCittaCliente", "roma")
    ->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(FiveRuns);
BENCHMARK_CAPTURE(Search, a_few_by_name, "txtCliente", "cliente 4242 ")
    ->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(FiveRuns);

// The editor's "Sospese": the window is made and shown, and lists the unpaid receipts.
void Unpaid(benchmark::State& state)
{
    TimeListWindow(state, ShownListFlow(theEditor->cmdSospese), use(int(state.range(0))).path);
}
BENCHMARK(Unpaid)->ArgName("unpaid_every")->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(FiveRuns);

void FindNextOverEveryLine(benchmark::State& state)
{
    use(10);
    TimeFindNextToLastLine(state, SearchFlow(theEditor->cmdTrova, "txtData", "2026"));
}
BENCHMARK(FindNextOverEveryLine)->Unit(benchmark::kMillisecond)->Apply(FiveRuns);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuorvaniApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    theEditor = std::make_unique<TfrmRicevute>();
    frmRicevute = theEditor.get();
    theEditor->show();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frmRicevute = nullptr;
    theEditor.reset();
    archives.clear();
    return 0;
}
