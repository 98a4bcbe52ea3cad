// The guest registry's outputs on Clienti.pro of 100,000 cards: the raw read of the file, the export
// grid filled when its window opens (time and the growth of the peak memory), the export of its
// 100,000 rows to Clienti.xls, and the account's print and export, which read no file.
// Goals: the fill within 5 x the raw read and under 1.5 s, without an item object per cell; the
// export under 2 s; the account print prepared under 100 ms and the account export under 50 ms,
// whatever the archive's size.
#include "ExportBench.h"
#include "YearArchive.h"
#include "common/RecordLayout.h"
#include "records/SchedaCliente.h"
#include "guests/frmClienti.h"
#include "guests/frmExpClienti.h"
#include "guests/frmExpConto.h"
#include "guests/frmStampaClienti.h"
#include "guests/frmStampaConto.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

namespace {

constexpr int Cards = 100000;

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// A program folder whose Clienti.pro holds `Cards` cards filled as a front desk fills them.
struct GuestArchive {
    QTemporaryDir dir;
    QString path;
    GuestArchive()
    {
        path = dir.filePath(QStringLiteral("Clienti.pro"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the archive");
        Record r(TSchedaCliente::layout());
        const QList<std::pair<const char*, QString>> fixed = {
            {"Nome", "Giovanni"}, {"Tipo", "Capo famiglia"}, {"CodFisc", "RSSGNN80A01H501U"},
            {"DataNasc", "01/01/1980"}, {"ComuneNasc", "Roma"}, {"StatoNasc", "Italia"}, {"Cittadinanza", "Italia"},
            {"Via", "Via dei Mille 12"}, {"Cap", "00100"}, {"ComuneRes", "Roma"}, {"ProvRes", "RM"},
            {"TelCasa", "06 1234567"}, {"Cellulare", "333 1234567"}, {"Email", "giovanni.rossi@example.it"},
            {"Tariffa", "Alta stagione"}, {"Tipologia", "Doppia"}, {"Formula", "Mezza pensione"},
            {"Supplementi", "Letto aggiunto"}, {"Servizi", "Parcheggio & colazione in camera <presto>"},
            {"Note", "Cliente abituale, preferisce il piano alto con vista sul lago"}};
        for (const auto& [field, value] : fixed) r.set(QString::fromLatin1(field), value);
        for (int n = 1; n <= Cards; ++n) {
            r.set(QStringLiteral("Cognome"), QStringLiteral("Rossi %1").arg(n));
            r.set(QStringLiteral("Questioni"), n % 7 ? QString() : QStringLiteral("Fattura da inviare"));
            if (file.write(r.bytes()) != TSchedaCliente::Size) qFatal("cannot write the archive");
        }
    }
};

std::unique_ptr<GuestArchive> theArchive;
std::unique_ptr<TfrmClienti> theRegistry;

void RawRead(benchmark::State& state)
{
    for (auto _ : state) {
        const qint64 total = ReadWhole(theArchive->path);
        if (total < 0) state.SkipWithError("cannot read");
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(theArchive->path).size());
}
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

void GridFill(benchmark::State& state)
{
    const double peakBefore = peakMegabytes();
    TfrmExpClienti window(theRegistry.get());
    MeasureGridFill(state, window);
    state.SetBytesProcessed(state.iterations() * QFileInfo(theArchive->path).size());
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["peak_growth_MB"] = peakMegabytes() - peakBefore;
}
BENCHMARK(GridFill)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

void Export(benchmark::State& state)
{
    TfrmExpClienti window(theRegistry.get());
    MeasureExport(state, window, QStringLiteral("Clienti.xls"));
}
BENCHMARK(Export)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// An account of 30 full lines, the longest each field holds.
void fillAccount()
{
    for (int k = 0; k < TfrmClienti::Lines; ++k) {
        theRegistry->txtData[k]->setText(QStringLiteral("%1/03/2025").arg(k % 28 + 1, 2, 10, QLatin1Char('0')));
        theRegistry->txtDesc[k]->setText(QStringLiteral("Consumazione al bar & ristorante <sala> ").repeated(8).left(250));
        theRegistry->txtPrezzo[k]->setText(QStringLiteral("%1,50").arg(k * 7));
    }
    theRegistry->txtCliente->setText(QStringLiteral("Conto del Cliente Giovanni Rossi"));
    theRegistry->txtTotale->setText(QStringLiteral("3.060,00"));
}

// "Stampa" in the account print, up to the print dialog (the output seam keeps the report).
void AccountPrint(benchmark::State& state)
{
    fillAccount();
    int pages = 0;
    Report::ScopedOutputHandler handler([&pages](Report::Output, const Report& report) {
        pages = report.pageCount();
        return true;
    });
    for (auto _ : state) {
        TfrmStampaConto dialog(theRegistry.get());
        dialog.btnStampaClick();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(AccountPrint)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// "Stampa" in the card print, for comparison.
void CardPrint(benchmark::State& state)
{
    for (QLineEdit* field : theRegistry->findChildren<QLineEdit*>())
        if (const QString name = field->objectName().mid(3); GuestCardRows.contains(name))
            field->setText(QStringLiteral("Valore lungo della scheda ").repeated(12).left(TSchedaCliente::layout().capacity(name)));
    Report::ScopedOutputHandler handler([](Report::Output, const Report& report) {
        benchmark::DoNotOptimize(report.pageCount());
        return true;
    });
    for (auto _ : state) {
        TfrmStampaClienti dialog(theRegistry.get());
        dialog.btnStampaClick();
    }
}
BENCHMARK(CardPrint)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// "Esporta e stampa" in the account export: Conto.xls written whole, the offer to open declined.
void AccountExport(benchmark::State& state)
{
    fillAccount();
    MessageRecorder messages;
    TfrmExpConto dialog(theRegistry.get());
    for (auto _ : state) {
        messages.answerConfirm(true);
        messages.answerConfirm(false);
        if (dialog.esporta() != EsitoFoglio::Scritto) state.SkipWithError("not written");
    }
    state.counters["file_KB"] = double(QFileInfo(programPath(QStringLiteral("Conto.xls"))).size()) / 1024.0;
}
BENCHMARK(AccountExport)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    theArchive = std::make_unique<GuestArchive>();
    setProgramFolder(theArchive->dir.path());
    theRegistry = std::make_unique<TfrmClienti>();
    frmClienti = theRegistry.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frmClienti = nullptr;
    theRegistry.reset();
    theArchive.reset();
    return 0;
}
