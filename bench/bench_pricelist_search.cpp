// The price-list search and the below-minimum list on Magazzino.pro of 100,000 cards, as the user
// meets them in the price-list window: the raw read of the file; "Cerca" with one criterion to the
// list painted (every card, one in ten); the below-minimum list from the window's command to the
// list painted (one card in ten below its minimum, and every one); "Trova" over 100,000 lines; and
// a pick, on 1,000 and on 100,000 cards, of the last card into a receipt line and into the price
// list.
// Goals: every card listed within 2 x the raw read's CPU time, one in ten within 1.5 x, each under
// 0.5 s; a pick costs the same at both sizes; find-next under 50 ms.
#include "ListBench.h"
#include "platform/PictureButton.h"
#include "common/ArchiveFile.h"
#include "common/FindNext.h"
#include "common/RecordDigest.h"
#include "common/ResultList.h"
#include "platform/Application.h"
#include "platform/ProgramFolder.h"
#include "records/SchedaServizio.h"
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

// Cards as a price list holds them: one in ten a drink (Tipologia "Bevande analcoliche"), one in
// `lowEvery` at or below its warning level.
void fillCard(Record& r, int n, int lowEvery)
{
    r.set(QStringLiteral("Descrizione"), QStringLiteral("Articolo di magazzino numero %1").arg(n));
    r.set(QStringLiteral("Prezzo"), QStringLiteral("%1,50").arg(n % 300));
    r.set(QStringLiteral("Tipologia"), n % 10 == 0 ? QStringLiteral("Bevande analcoliche")
                                                    : QStringLiteral("Biancheria e cortesia"));
    r.set(QStringLiteral("Tempi"), QStringLiteral("Tutti i giorni dalle 9 alle 19, su prenotazione"));
    r.set(QStringLiteral("Note"), QStringLiteral("Riordinare con anticipo nei mesi estivi"));
    r.set(QStringLiteral("Collocazione"), QStringLiteral("Scaffale %1").arg(n % 40));
    r.set(QStringLiteral("Giacenza"), QString::number(n % lowEvery == 5 % lowEvery ? 3 : 40 + n % 50));
    r.set(QStringLiteral("Sottoscorta"), QStringLiteral("5"));
    r.set(QStringLiteral("Costo"), QStringLiteral("3,00"));
    r.set(QStringLiteral("Fornitore"), QStringLiteral("Forniture Alberghiere srl"));
}

std::map<std::pair<int, int>, std::unique_ptr<RecordArchive>> archives;

// The archive of `cards` cards with one in `lowEvery` below its minimum, made once, and the
// program folder set to its folder.
RecordArchive& use(int cards, int lowEvery = 10)
{
    auto& made = archives[{cards, lowEvery}];
    if (!made)
        made = std::make_unique<RecordArchive>(QStringLiteral("Magazzino.pro"), TSchedaServizio::layout(), cards,
                                               [lowEvery](Record& r, int n) { fillCard(r, n, lowEvery); });
    setProgramFolder(made->dir.path());
    return *made;
}

std::unique_ptr<TfrmServizi> priceList;

void RawRead(benchmark::State& state)
{
    TimeRawRead(state, use(100000).path, qint64(100000) * TSchedaServizio::Size);
}
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// "Cerca" with one criterion as typed: scan, lines, sorted list, count line.
void Search(benchmark::State& state, const char* field, const char* text)
{
    TimeListWindow(state, SearchFlow(priceList->cmdTrova, field, text), use(100000).path);
}
BENCHMARK_CAPTURE(Search, every_card_by_supplier, "txtFornitore", "alberghiere")
    ->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(FiveRuns);
BENCHMARK_CAPTURE(Search, one_in_ten_by_type, "txtTipologia", "bevande")->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(FiveRuns);

// The window's "Sottoscorta": the list is made and shown, and lists the cards below their minimum.
void BelowMinimum(benchmark::State& state)
{
    TimeListWindow(state, ShownListFlow(priceList->cmdSottoscorta), use(100000, int(state.range(0))).path);
}
BENCHMARK(BelowMinimum)->ArgName("low_every")->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(FiveRuns);

void FindNextOverEveryLine(benchmark::State& state)
{
    use(100000);
    TimeFindNextToLastLine(state, SearchFlow(priceList->cmdTrova, "txtFornitore", "alberghiere"));
}
BENCHMARK(FindNextOverEveryLine)->Unit(benchmark::kMillisecond)->Apply(FiveRuns);

// A double click on the line of the archive's last card, for a caller tag.
void Pick(benchmark::State& state, const char* tag)
{
    const int cards = int(state.range(0));
    use(cards);
    auto search = std::make_unique<TfrmTrovaServizi>();
    search->lblMemory->setText(QString::fromLatin1(tag));
    ListEntry last{QStringLiteral("ultima scheda"), cards};
    {
        ArchiveFile archive(use(cards).path, TSchedaServizio::Size);
        last.digest = RecordDigest(archive.readAt(cards).constData(), TSchedaServizio::Size);
    }
    for (auto _ : state) {
        state.PauseTiming();
        search->panContainer->list().add({last});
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
    priceList = std::make_unique<TfrmServizi>();
    frmServizi = priceList.get();
    priceList->show();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frmServizi = nullptr;
    frmRicevute = nullptr;
    priceList.reset();
    editor.reset();
    archives.clear();
    return 0;
}
