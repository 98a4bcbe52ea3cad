// A year archive of 100,000 receipts, read raw from start to end, then scanned by the yearly
// summary (every receipt's line and the sums) and by the takings chart (the month sums), without
// their windows. Each scan should run at least half as fast as the raw read.
#include "common/FieldCoding.h"
#include "records/SchedaRicevuta.h"
#include "reporting/SummaryScan.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace {
constexpr int Receipts = 100000;
constexpr int Chunk = 1 << 20;

QString archivePath;
double rawMegabytesPerSecond = 0;

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Receipts as the editor saves them, written in large blocks to keep the set-up short.
void makeArchive(const QString& path)
{
    const RecordLayout& layout = TSchedaRicevuta::layout();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot create %s", qPrintable(path));
    QByteArray block;
    for (int n = 1; n <= Receipts; ++n) {
        Record r(layout);
        r.set("NumRic", QStringLiteral("%1/2026").arg(n));
        r.set("Data", QStringLiteral("%1/%2/2026").arg(n % 28 + 1, 2, 10, QLatin1Char('0')).arg(n % 12 + 1, 2, 10, QLatin1Char('0')));
        r.set("Ditta", QStringLiteral("Albergo Bellavista di Rossi & C. s.n.c."));
        r.set("Cliente", QStringLiteral("Cliente numero %1 Città").arg(n));
        r.set("CodFiscCliente", QStringLiteral("RSSMRA80A01H501U"));
        r.set("Desc01", QStringLiteral("Pernottamento camera doppia"));
        r.set("Prezzo01", QStringLiteral("%1,50").arg(n % 400));
        r.set("TotCorrispettivi", QStringLiteral("%1,50").arg(n % 400));
        r.set("Acconti", QStringLiteral("0,00"));
        r.set("TotTassa", QStringLiteral("2,00"));
        r.set("Totale", QStringLiteral("%1,50").arg(n % 400 + 2));
        r.set("Saldata", encodeFlagText(n % 3 != 0));
        block += r.bytes();
        if (block.size() >= Chunk || n == Receipts) {
            if (file.write(block) != block.size()) qFatal("cannot write %s", qPrintable(path));
            block.clear();
        }
    }
}

double megabytesPerSecond(qint64 bytes, std::chrono::steady_clock::duration elapsed)
{
    return double(bytes) / 1e6 / std::chrono::duration<double>(elapsed).count();
}

void RawRead(benchmark::State& state)
{
    const auto buffer = std::make_unique<char[]>(Chunk);
    qint64 total = 0;
    std::chrono::steady_clock::duration elapsed{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QFile file(archivePath);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) qFatal("cannot open the archive");
        qint64 got = 0;
        unsigned sum = 0;
        while ((got = file.read(buffer.get(), Chunk)) > 0) {
            sum += static_cast<unsigned char>(buffer[got - 1]);
            total += got;
        }
        benchmark::DoNotOptimize(sum);
        elapsed += std::chrono::steady_clock::now() - start;
    }
    rawMegabytesPerSecond = megabytesPerSecond(total, elapsed);
    state.SetBytesProcessed(total);
    state.counters["MB/s"] = rawMegabytesPerSecond;
    state.counters["peak_MB"] = peakMegabytes();
}

// The scans of the summaries and of the takings chart themselves, without their windows.
template <class Scan>
void TimeScan(benchmark::State& state, Scan scan)
{
    qint64 total = 0;
    std::chrono::steady_clock::duration elapsed{};
    const double peakBefore = peakMegabytes();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!scan()) state.SkipWithError("the scan did not read the whole archive");
        elapsed += std::chrono::steady_clock::now() - start;
        total += qint64(Receipts) * TSchedaRicevuta::Size;
    }
    const double rate = megabytesPerSecond(total, elapsed);
    state.SetBytesProcessed(total);
    state.counters["MB/s"] = rate;
    state.counters["ratio_to_raw"] = rawMegabytesPerSecond > 0 ? rate / rawMegabytesPerSecond : 0;
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["peak_growth_MB"] = peakMegabytes() - peakBefore;
}

// The yearly summary's scan: every receipt's line and the four sums.
void SummaryScanOfTheYear(benchmark::State& state)
{
    TimeScan(state, [] {
        const SummaryScan scan = ScanSummary(archivePath, QStringLiteral("2026"), SummaryMonths::wholeYear());
        return scan.stop == SummaryScan::Stop::None && scan.lines.size() == Receipts;
    });
}

// The takings chart's scan: the month sums of the year.
void MonthTakingsScan(benchmark::State& state)
{
    TimeScan(state, [] { return ScanMonthTakings(archivePath, QStringLiteral("2026")).has_value(); });
}
} // namespace

// Raw first: the scan's ratio is taken against it.
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(SummaryScanOfTheYear)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(MonthTakingsScan)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    QTemporaryDir folder;
    if (!folder.isValid()) qFatal("no temporary folder");
    archivePath = folder.filePath(QStringLiteral("2026.ric"));
    makeArchive(archivePath);
    std::printf("archive: %d receipts, %.1f MB\n", Receipts, double(QFile(archivePath).size()) / 1e6);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
