// The price-list search and the below-minimum list on Magazzino.pro of 100,000 cards: the raw read
// of the file; the search with one criterion that one card in ten matches, the list filled; the
// below-minimum listing with one card in ten listed; find-next over 100,000 lines; and a pick,
// on 1,000 and on 100,000 cards, of the last card into a receipt line and into the price list.
// Goals: the search and the listing each within 3 x the raw read and under 0.5 s; a pick costs
// the same at both sizes; find-next under 50 ms.
#include "YearArchive.h"
#include "common/FindNext.h"
#include "common/ResultList.h"
#include "platform/Application.h"
#include "platform/ProgramFolder.h"
#include "pricelist/SchedaServizio.h"
#include "pricelist/frmServizi.h"
#include "pricelist/frmSottoscorta.h"
#include "pricelist/frmTrovaServizi.h"
#include "receipts/frmRicevute.h"

#include <QLabel>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

// Cards as a price list holds them: one in ten a drink (Tipologia "Bevande analcoliche"), another
// one in ten at or below its warning level.
void fillCard(Record& r, int n)
{
    r.set(QStringLiteral("Descrizione"), QStringLiteral("Articolo di magazzino numero %1").arg(n));
    r.set(QStringLiteral("Prezzo"), QStringLiteral("%1,50").arg(n % 300));
    r.set(QStringLiteral("Tipologia"), n % 10 == 0 ? QStringLiteral("Bevande analcoliche")
                                                    : QStringLiteral("Biancheria e cortesia"));
    r.set(QStringLiteral("Tempi"), QStringLiteral("Tutti i giorni dalle 9 alle 19, su prenotazione"));
    r.set(QStringLiteral("Note"), QStringLiteral("Riordinare con anticipo nei mesi estivi"));
    r.set(QStringLiteral("Collocazione"), QStringLiteral("Scaffale %1").arg(n % 40));
    r.set(QStringLiteral("Giacenza"), QString::number(n % 10 == 5 ? 3 : 40 + n % 50));
    r.set(QStringLiteral("Sottoscorta"), QStringLiteral("5"));
    r.set(QStringLiteral("Costo"), QStringLiteral("3,00"));
    r.set(QStringLiteral("Fornitore"), QStringLiteral("Forniture Alberghiere srl"));
}

std::map<int, std::unique_ptr<RecordArchive>> archives;

// The archive of `cards` cards, made once, and the program folder set to its folder.
RecordArchive& use(int cards)
{
    auto& made = archives[cards];
    if (!made)
        made = std::make_unique<RecordArchive>(QStringLiteral("Magazzino.pro"), TSchedaServizio::layout(), cards,
                                               fillCard);
    setProgramFolder(made->dir.path());
    return *made;
}

void RawRead(benchmark::State& state)
{
    const RecordArchive& a = use(100000);
    for (auto _ : state) {
        const qint64 total = ReadWhole(a.path);
        if (total < 0) state.SkipWithError("cannot read");
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// "Cerca" with one criterion as typed: scan, lines, sorted list, count line.
void Search(benchmark::State& state, const char* field, const char* text)
{
    use(100000);
    qint64 lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto search = std::make_unique<TfrmTrovaServizi>();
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
BENCHMARK_CAPTURE(Search, one_in_ten_by_type, "txtTipologia", "bevande")
    ->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// The listing each showing of the below-minimum list runs.
void BelowMinimum(benchmark::State& state)
{
    use(100000);
    qint64 lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<TfrmSottoscorta>();
        state.ResumeTiming();
        list->FormShow();
        lines = list->lstRecords->count();
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BelowMinimum)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// Find-next over every card's line: a text that no line holds, so each of the 100,000 is tested.
void FindNextOverEveryLine(benchmark::State& state)
{
    use(100000);
    auto search = std::make_unique<TfrmTrovaServizi>();
    search->btnCercaClick();
    FindNext find;
    for (auto _ : state) {
        find.run(search->lstRecords, QStringLiteral("zzz-non-presente"));
        benchmark::DoNotOptimize(find.rememberedText());
    }
    state.counters["lines"] = double(search->lstRecords->count());
}
BENCHMARK(FindNextOverEveryLine)->Unit(benchmark::kMillisecond)->UseRealTime();

// A double click on the line of the archive's last card, for a caller tag.
void Pick(benchmark::State& state, const char* tag)
{
    const int cards = int(state.range(0));
    use(cards);
    auto search = std::make_unique<TfrmTrovaServizi>();
    search->lblMemory->setText(QString::fromLatin1(tag));
    for (auto _ : state) {
        state.PauseTiming();
        search->panContainer->list().add(QStringLiteral("ultima scheda"), cards);
        SelectRow(search->lstRecords, 0);
        state.ResumeTiming();
        search->lstRecordsDblClick();
    }
    const bool wrote = QLatin1String(tag) == QLatin1String("servizi")
        ? frmServizi->lblPosizione->text() == QString::number(cards)
        : frmRicevute->txtDesc[6]->text() == QStringLiteral("Articolo di magazzino numero %1").arg(cards);
    if (!wrote) state.SkipWithError("the pick did not write the last card");
}
BENCHMARK_CAPTURE(Pick, receipt_line, "ric_07")->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(Pick, price_list, "servizi")->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuorvaniApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    use(100000);
    auto editor = std::make_unique<TfrmRicevute>();
    frmRicevute = editor.get();
    auto priceList = std::make_unique<TfrmServizi>();
    frmServizi = priceList.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frmServizi = nullptr;
    frmRicevute = nullptr;
    priceList.reset();
    editor.reset();
    archives.clear();
    return 0;
}
