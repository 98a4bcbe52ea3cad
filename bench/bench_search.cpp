// Result lists on 100,000 lines: filling a sorted list and find-next over every line.
#include "common/FindNext.h"
#include "common/ResultList.h"

#include <QApplication>
#include <QListWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int Lines = 100000;

QList<ListEntry> receiptLines()
{
    QList<ListEntry> entries;
    entries.reserve(Lines);
    for (int i = 1; i <= Lines; ++i) {
        const QString line = ListLine()
                                 .text(u"Ric. n. ").column(QString::number(i) + "/2026", 16)
                                 .text(u"  Data: ").column(QStringLiteral("%1/%2/2026").arg(1 + i % 28, 2, 10, QChar('0')).arg(1 + i % 12, 2, 10, QChar('0')), 10)
                                 .text(u"  ").column(QStringLiteral("Cliente Numero %1 Cognome Lungo").arg(i * 7919 % Lines), 32)
                                 .text(u"  C.F. ").column("RSSMRA80A01H501U", 16)
                                 .text(u"  Da: ").column("01/02/2026", 10)
                                 .text(u"  A: ").column("05/02/2026", 10)
                                 .text(u"  Totale: € ").last("1234,50")
                                 .str();
        entries.append({line, i});
    }
    return entries;
}

void FillSortedList(benchmark::State& state)
{
    const QList<ListEntry> entries = receiptLines();
    QListWidget list;
    ResultList result(&list, ResultList::Order::Sorted, 1400);
    list.show();
    for (auto _ : state) {
        result.clear();
        result.add(entries);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(list.count());
    }
}
BENCHMARK(FillSortedList)->Unit(benchmark::kMillisecond)->Iterations(3);

// Worst case: the text is on no line, so every line is tested once.
void FindNextOverEveryLine(benchmark::State& state)
{
    const QList<ListEntry> entries = receiptLines();
    QListWidget list;
    ResultList result(&list, ResultList::Order::Sorted, 1400);
    result.add(entries);
    list.show();
    FindNext find;
    for (auto _ : state) {
        find.run(&list, QStringLiteral("zzz-not-there"));
        benchmark::DoNotOptimize(find.rememberedText());
    }
}
BENCHMARK(FindNextOverEveryLine)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
