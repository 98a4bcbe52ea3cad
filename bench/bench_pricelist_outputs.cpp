// The price list's outputs on Magazzino.pro of 100,000 cards: the raw read of the file, the export
// grid filled when its window opens, the export of its 100,000 rows to Magazzino.xls, and the card
// print, which reads no file.
// Goals: the fill within 5 x the raw read and under 1 s; the export under 1 s; the card print under
// 100 ms whatever the archive's size.
#include "ExportBench.h"
#include "YearArchive.h"
#include "common/RecordLayout.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/report/Report.h"
#include "records/SchedaServizio.h"
#include "pricelist/frmExpServizi.h"
#include "pricelist/frmServizi.h"
#include "pricelist/frmStampaServizi.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Cards = 100000;

// A program folder whose Magazzino.pro holds `Cards` cards of realistic length.
struct PriceListArchive {
    QTemporaryDir dir;
    QString path;
    PriceListArchive()
    {
        path = dir.filePath(QStringLiteral("Magazzino.pro"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the archive");
        for (int n = 1; n <= Cards; ++n) {
            Record r(TSchedaServizio::layout());
            r.set(QStringLiteral("Descrizione"), QStringLiteral("Servizio numero %1").arg(n));
            r.set(QStringLiteral("Prezzo"), QStringLiteral("%1,50").arg(n % 300));
            r.set(QStringLiteral("Tipologia"), QStringLiteral("Benessere"));
            r.set(QStringLiteral("Tempi"), QStringLiteral("Tutti i giorni dalle 9 alle 19, su prenotazione"));
            r.set(QStringLiteral("Note"), QStringLiteral("Città alta & dintorni <navetta inclusa>"));
            r.set(QStringLiteral("Giacenza"), QString::number(n % 50));
            r.set(QStringLiteral("Sottoscorta"), QStringLiteral("5"));
            r.set(QStringLiteral("Costo"), QStringLiteral("3,00"));
            r.set(QStringLiteral("Valore"), QStringLiteral("%1,00").arg(3 * (n % 50)));
            r.set(QStringLiteral("Fornitore"), QStringLiteral("Forniture Alpine srl"));
            file.write(r.bytes());
        }
    }
};

std::unique_ptr<PriceListArchive> theArchive;
std::unique_ptr<TfrmServizi> thePriceList;

void RawRead(benchmark::State& state)
{
    for (auto _ : state) {
        const qint64 total = ReadWhole(theArchive->path);
        if (total < 0) state.SkipWithError("cannot read");
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

void GridFill(benchmark::State& state)
{
    TfrmExpServizi window(thePriceList.get());
    MeasureGridFill(state, window);
}
BENCHMARK(GridFill)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

void Export(benchmark::State& state)
{
    TfrmExpServizi window(thePriceList.get());
    MeasureExport(state, window, QStringLiteral("Magazzino.xls"));
}
BENCHMARK(Export)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// "Stampa" on a card with long values, up to the print dialog (the output seam keeps the report).
void CardPrint(benchmark::State& state)
{
    for (QLineEdit* field : thePriceList->findChildren<QLineEdit*>())
        if (const QString name = field->objectName().mid(3); TSchedaServizio::layout().indexOf(name) >= 0)
            field->setText(QStringLiteral("Valore lungo della scheda ").repeated(12).left(TSchedaServizio::layout().capacity(name)));
    Report::ScopedOutputHandler handler([](Report::Output, const Report& report) {
        benchmark::DoNotOptimize(report.pageCount());
        return true;
    });
    for (auto _ : state) {
        TfrmStampaServizi dialog(thePriceList.get());
        dialog.btnStampaClick();
    }
}
BENCHMARK(CardPrint)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    theArchive = std::make_unique<PriceListArchive>();
    setProgramFolder(theArchive->dir.path());
    thePriceList = std::make_unique<TfrmServizi>();
    frmServizi = thePriceList.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    frmServizi = nullptr;
    thePriceList.reset();
    theArchive.reset();
    return 0;
}
