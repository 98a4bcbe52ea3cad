// The guest search and the follow-up list on Clienti.pro of 100,000 cards (584 MB, in a temporary
// folder), as the user meets them in the guest registry: the raw read of the file; "Cerca" with
// one criterion to the list painted (every card, one in ten, one in twenty, one card); "Trova"
// over 100,000 lines; the follow-up list from the registry's command to the list painted (one card
// in ten flagged, and every one); a pick into the registry and into the receipt, and the account
// total, at 1,000 and at 100,000 cards; start-up with this archive and with none.
// Goals: every card listed within 2 x the raw read's CPU time, one in ten within 1.5 x, the search
// under 0.8 s; find-next under 50 ms; a pick and the total the same at both sizes (the total under
// 1 ms); start-up the same with the archive as without.
#include "ListBench.h"
#include "platform/PictureButton.h"
#include "app/WindowList.h"
#include "common/ArchiveFile.h"
#include "common/CallerTags.h"
#include "common/FindNext.h"
#include "common/RecordDigest.h"
#include "common/RecordLayout.h"
#include "common/ResultList.h"
#include "guests/GuestLines.h"
#include "common/PickTargets.h"
#include "records/SchedaCliente.h"
#include "guests/frmClienti.h"
#include "guests/frmTrovaClienti.h"
#include "guests/frmTrovaSegnalati.h"
#include "platform/Application.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "receipts/frmRicevute.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const char* const Surnames[] = {"Rossi",   "Russo",  "Ferrari", "Esposito", "Bianchi", "Romano",  "Colombo",
                                "Ricci",   "Marino", "Greco",   "Bruno",    "Gallo",   "Conti",   "De Luca",
                                "Mancini", "Costa",  "Giordano", "Rizzo",   "Lombardi", "Moretti"};
const char* const Names[] = {"Mario", "Anna", "Luca", "Giulia", "Paolo", "Sara", "Marco", "Elena", "Andrea", "Chiara"};

// A guest card: every field of a stay filled, the account's 30 lines too (set on the first card
// and kept); surname, name, mobile and fiscal code vary; one card in `flaggedEvery` flagged.
void fillCard(Record& r, int n, int cards, int flaggedEvery)
{
    if (n == 1) {
        const QList<std::pair<const char*, const char*>> fixed = {
            {"Sesso", "1) M"}, {"Tipo", "OSPITE SINGOLO"}, {"CodTipo", "16"}, {"DataNasc", "01/01/1980"},
            {"ComuneNasc", "ROMA"}, {"ProvNasc", "RM"}, {"StatoNasc", "ITALIA"}, {"Cittadinanza", "ITALIA"},
            {"Via", "Via dei Fori Imperiali 12"}, {"Cap", "00186"}, {"ComuneRes", "Roma"}, {"ProvRes", "RM"},
            {"TipoDoc", "CARTA DI IDENTITA'"}, {"NumDoc", "AX1234567"}, {"Email", "ospite@example.com"},
            {"Tariffa", "Bassa stagione"}, {"Tipologia", "Doppia uso singola"}, {"Formula", "Mezza pensione"},
            {"Servizi", "Parcheggio coperto, culla"}, {"Note", "Cliente abituale, preferisce il piano alto"},
            {"Questioni", "Richiamare per la fattura"}, {"Acconto", "100,00"}};
        for (const auto& [name, value] : fixed) r.set(QString::fromLatin1(name), QString::fromLatin1(value));
        for (int k = 1; k <= TSchedaCliente::Lines; ++k) {
            r.set(TSchedaCliente::dataField(k), QStringLiteral("01/08/2026"));
            r.set(TSchedaCliente::descField(k), QStringLiteral("Consumazione bar e ristorante %1").arg(k));
            r.set(TSchedaCliente::prezzoField(k), QStringLiteral("12,50"));
        }
    }
    const int mix = int(qint64(n) * 7919 % cards);
    r.set(QStringLiteral("Cognome"), QString::fromLatin1(Surnames[mix % 20]) + QStringLiteral(" %1").arg(mix));
    r.set(QStringLiteral("Nome"), QString::fromLatin1(Names[mix % 10]));
    r.set(QStringLiteral("Cellulare"), QStringLiteral("333%1").arg(mix, 7, 10, QLatin1Char('0')));
    r.set(QStringLiteral("CodFisc"), QStringLiteral("RSSMRA80A01H%1U").arg(mix % 1000, 3, 10, QLatin1Char('0')));
    r.set(QStringLiteral("Segnala"), n % flaggedEvery ? QStringLiteral("No") : QStringLiteral("Sì"));
}

std::unique_ptr<RecordArchive> guestArchive(int cards, int flaggedEvery = 10)
{
    return std::make_unique<RecordArchive>(QStringLiteral("Clienti.pro"), TSchedaCliente::layout(), cards,
                                           [=](Record& r, int n) { fillCard(r, n, cards, flaggedEvery); });
}

std::unique_ptr<RecordArchive> large, small, allFlagged;
std::unique_ptr<TfrmClienti> registry;
std::unique_ptr<TfrmRicevute> editor;

RecordArchive& archiveOf(int cards)
{
    RecordArchive& a = cards == 1000 ? *small : *large;
    setProgramFolder(a.dir.path());
    return a;
}

void RawRead(benchmark::State& state)
{
    TimeRawRead(state, archiveOf(100000).path, qint64(100000) * TSchedaCliente::Size);
}
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One criterion typed in the window, then "Cerca": the scan, the lines, the sorted list, the count.
void Search(benchmark::State& state, const char* field, const char* text, int expected)
{
    TimeListWindow(state, SearchFlow(registry->cmdTrova, field, text), archiveOf(100000).path);
    if (state.counters["lines"] != expected) state.SkipWithError("unexpected number of lines");
}
BENCHMARK_CAPTURE(Search, every card by its notes, "txtNote", "abituale", 100000)
    ->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(FiveRuns);
BENCHMARK_CAPTURE(Search, one name in ten, "txtNome", "mario", 10000)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(FiveRuns);
BENCHMARK_CAPTURE(Search, one surname in twenty, "txtCognome", "ROSSI", 5000)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(FiveRuns);
BENCHMARK_CAPTURE(Search, one card by surname, "txtCognome", "Rossi 42200", 1)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(FiveRuns);

void FindNextAll(benchmark::State& state)
{
    archiveOf(100000);
    TimeFindNextToLastLine(state, SearchFlow(registry->cmdTrova, "txtNote", "abituale"));
}
BENCHMARK(FindNextAll)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(FiveRuns);

// The registry's "Segnalati": the list is made and shown, and lists the flagged cards.
void FollowUpOpen(benchmark::State& state)
{
    const int every = int(state.range(0));
    if (every == 1 && !allFlagged) allFlagged = guestArchive(100000, 1);
    const RecordArchive& archive = every == 1 ? *allFlagged : archiveOf(100000);
    setProgramFolder(archive.dir.path());
    TimeListWindow(state, ShownListFlow(registry->cmdSegnalati), archive.path);
    if (state.counters["lines"] != 100000 / every) state.SkipWithError("not the flagged cards");
}
BENCHMARK(FollowUpOpen)->ArgName("flagged_every")->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(FiveRuns);

// A double click's work: the last card read again by its position, its digest checked, and the
// card written into its window.
void Pick(benchmark::State& state, QLatin1StringView tag)
{
    const int cards = int(state.range(0));
    const RecordArchive& a = archiveOf(cards);
    ListEntry chosen{QString(), cards};
    {
        ArchiveFile archive(a.path, TSchedaCliente::Size);
        const QByteArray record = archive.readAt(cards);
        chosen.line = GuestLine(record.constData());
        chosen.digest = RecordDigest(record.constData(), TSchedaCliente::Size);
    }
    for (auto _ : state) {
        const std::optional<ChosenRecord> found = ReadChosenRecord(a.path, TSchedaCliente::layout(), chosen);
        if (!found) state.SkipWithError("the card is not found");
        else PickTargets::write(QString(tag), found->record, found->position);
    }
    if (tag == CallerTag::Clienti && registry->lblPosizione->text() != QString::number(cards))
        state.SkipWithError("not the last card");
}
BENCHMARK_CAPTURE(Pick, registry, CallerTag::Clienti)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Pick, receipt with the account, CallerTag::RicConto)
    ->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The account total of the card shown: 30 amounts on screen, whatever the archive holds.
void Calcola(benchmark::State& state)
{
    const int cards = int(state.range(0));
    archiveOf(cards);
    registry->showCard(cards);
    for (auto _ : state) registry->btnCalcolaClick();
    if (registry->txtTotale->text() != QStringLiteral("375,00")) state.SkipWithError("wrong total");
}
BENCHMARK(Calcola)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Start-up, every window of the creation list: with the archive of 100,000 cards and with none.
void StartUp(benchmark::State& state)
{
    QTemporaryDir empty;
    if (state.range(0)) archiveOf(100000);
    else setProgramFolder(empty.path());
    QWidget* keptRegistry = frmClienti;
    QWidget* keptEditor = frmRicevute;
    for (auto _ : state) {
        QWidget* main = startUp();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(main->isVisible());
        state.PauseTiming();
        destroyWindows();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    frmClienti = static_cast<TfrmClienti*>(keptRegistry);
    frmRicevute = static_cast<TfrmRicevute*>(keptEditor);
}
BENCHMARK(StartUp)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuorvaniApplication app(argc, argv);
    MessageRecorder boxes;
    large = guestArchive(100000);
    small = guestArchive(1000);
    setProgramFolder(small->dir.path());
    registry = std::make_unique<TfrmClienti>();
    editor = std::make_unique<TfrmRicevute>();
    frmClienti = registry.get();
    frmRicevute = editor.get();
    registry->show();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frmClienti = nullptr;
    frmRicevute = nullptr;
    editor.reset();
    registry.reset();
    allFlagged.reset();
    small.reset();
    large.reset();
    return 0;
}
