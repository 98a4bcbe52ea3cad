// The price list on Magazzino.pro of 1,000 and 100,000 cards: Ultimo, Save over a card and Save
// of a new card. Each takes the count from the file size and touches one card, so the cost
// should be the same at both sizes.
#include "common/ArchiveFile.h"
#include "common/RecordLayout.h"
#include "platform/Application.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "records/SchedaServizio.h"
#include "pricelist/frmServizi.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

MessageRecorder* messages = nullptr;

// An archive of `count` cards: the file is sized at once and the last card is a real one.
void archiveOf(int count)
{
    const QString path = priceListPath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || !file.resize(qint64(count - 1) * TSchedaServizio::Size))
            qFatal("cannot write %s", qPrintable(path));
    }
    Record last(TSchedaServizio::layout());
    last.set(QStringLiteral("Descrizione"), QStringLiteral("Acqua minerale"));
    last.set(QStringLiteral("Prezzo"), QStringLiteral("2,50"));
    last.set(QStringLiteral("Giacenza"), QStringLiteral("48"));
    last.set(QStringLiteral("Costo"), QStringLiteral("0,40"));
    ArchiveFile archive(path, TSchedaServizio::Size);
    archive.append(last.bytes());
    archive.close();
}

void Ultimo(benchmark::State& state)
{
    archiveOf(int(state.range(0)));
    for (auto _ : state) {
        frmServizi->lblPosizione->clear();
        frmServizi->cmdUltimoClick();
    }
}
BENCHMARK(Ultimo)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void SaveOverACard(benchmark::State& state)
{
    archiveOf(int(state.range(0)));
    frmServizi->cmdUltimoClick();
    for (auto _ : state) {
        frmServizi->cmdSalvaClick();
        messages->clear();
    }
}
BENCHMARK(SaveOverACard)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void SaveANewCard(benchmark::State& state)
{
    archiveOf(int(state.range(0)));
    frmServizi->cmdUltimoClick();
    for (auto _ : state) {
        frmServizi->lblPosizione->clear();
        frmServizi->cmdSalvaClick();
        messages->clear();
    }
}
BENCHMARK(SaveANewCard)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuorvaniApplication app(argc, argv);
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    MessageRecorder recorder;   // the save's notices are recorded, not shown
    messages = &recorder;
    frmServizi = new TfrmServizi;
    frmServizi->show();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete frmServizi;
    frmServizi = nullptr;
    return 0;
}
