// The receipt archive export on a year archive of 100,000 receipts: the raw read of the file, the
// grid filled when the window opens, and the export of its 100,000 rows to Archivio_Ricevute.xls;
// then the memory the grid model holds and the resident growth of an export at 10,000 and at
// 100,000 rows.
// Goals: the fill within 3 x the raw read and under 1 s; the export under 1.5 s (at least 50 MB/s);
// the export's growth the same, within a few MB, at both sizes; the grid model under 150 MB.
#include "ExportBench.h"
#include "YearArchive.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "receipts/frmRicevute.h"
#include "reporting/frmExpRicevute.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

// Made in main, before the first benchmark, and gone before the application object.
std::map<int, std::unique_ptr<YearArchive>> archives;
std::unique_ptr<TfrmRicevute> theEditor;

YearArchive& archive(int receipts)
{
    auto& made = archives[receipts];
    if (!made) made = std::make_unique<YearArchive>(receipts);
    return *made;
}

// Points the program folder and the editor at the archive of that size.
void use(YearArchive& a)
{
    setProgramFolder(a.dir.path());
    theEditor->lblFile->setText(a.path);
}

// Resident and peak resident memory of the process, in bytes; the peak can be set back to the
// present.
qint64 status(const char* key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(qstrlen(key)).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}
qint64 resident() { return status("VmRSS:"); }
qint64 peak() { return status("VmHWM:"); }
void resetPeak()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly)) file.write("5");
}

constexpr double MB = 1024.0 * 1024.0;

// The memory a filled grid holds, and the resident growth of one export of its rows. First, so the
// memory freed by the other benchmarks does not hide what the grid takes.
void Memory(benchmark::State& state)
{
    const int receipts = int(state.range(0));
    use(archive(receipts));
    MessageRecorder messages;
    for (auto _ : state) {
        auto window = std::make_unique<TfrmExpRicevute>(theEditor.get());
        const qint64 beforeFill = resident();
        window->FormShow();
        const qint64 model = resident() - beforeFill;
        resetPeak();
        const qint64 beforeExport = resident();
        messages.answerConfirm(true);
        messages.answerConfirm(false);
        window->cmdEsportaClick();
        state.counters["grid_model_MB"] = double(model) / MB;
        state.counters["export_growth_MB"] = double(peak() - beforeExport) / MB;
    }
}
BENCHMARK(Memory)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

void RawRead(benchmark::State& state)
{
    YearArchive& a = archive(100000);
    for (auto _ : state) {
        const qint64 total = ReadWhole(a.path);
        if (total < 0) state.SkipWithError("cannot read");
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// What the window does when it opens: one scan into the grid's model.
void GridFill(benchmark::State& state)
{
    use(archive(100000));
    TfrmExpRicevute window(theEditor.get());
    MeasureGridFill(state, window);
}
BENCHMARK(GridFill)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// "Esporta archivio", answered Yes and then No: every grid row written through the safe writer.
void Export(benchmark::State& state)
{
    YearArchive& a = archive(100000);
    use(a);
    TfrmExpRicevute window(theEditor.get());
    MeasureExport(state, window, QStringLiteral("Archivio_Ricevute.xls"));
}
BENCHMARK(Export)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    theEditor = std::make_unique<TfrmRicevute>();
    frmRicevute = theEditor.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frmRicevute = nullptr;
    theEditor.reset();
    archives.clear();
    return 0;
}
