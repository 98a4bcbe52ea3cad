// The guest registry on Clienti.pro of 1,000 and of 100,000 cards: Ultimo, Primo and Salva over a
// stored card take the card count from the file size and touch one card, so they should cost the
// same at both sizes; FormShow (and Nuovo, the same) clears the 140 controls; the account total
// does not depend on the archive.
#include "common/ArchiveFile.h"
#include "common/RecordLayout.h"
#include "records/SchedaCliente.h"
#include "guests/frmClienti.h"
#include "platform/Application.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

MessageRecorder* boxes = nullptr;

// An archive of `count` cards: the file is sized at once (the cards before the last read as empty
// cards) and the first and the last cards are real ones.
void archiveOf(int count)
{
    const QString path = guestArchivePath();
    Record card(TSchedaCliente::layout());
    card.set(QStringLiteral("Cognome"), QStringLiteral("Rossi"));
    card.set(QStringLiteral("Nome"), QStringLiteral("Mario"));
    card.set(QStringLiteral("Questioni"), QStringLiteral("Richiamare per la fattura"));
    card.set(QStringLiteral("Prezzo01"), QStringLiteral("120,00"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(count - 1) * TSchedaCliente::Size))
            qFatal("cannot write %s", qPrintable(path));
        if (!file.seek(0) || file.write(card.bytes()) != TSchedaCliente::Size) qFatal("cannot write %s", qPrintable(path));
    }
    ArchiveFile archive(path, TSchedaCliente::Size);
    archive.append(card.bytes());
    archive.close();
}

void Ultimo(benchmark::State& state)
{
    archiveOf(int(state.range(0)));
    for (auto _ : state) {
        frmClienti->lblPosizione->clear();
        frmClienti->cmdUltimoClick();
    }
}
BENCHMARK(Ultimo)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void Primo(benchmark::State& state)
{
    archiveOf(int(state.range(0)));
    for (auto _ : state) {
        frmClienti->lblPosizione->clear();
        frmClienti->cmdPrimoClick();
    }
}
BENCHMARK(Primo)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void SalvaStored(benchmark::State& state)
{
    archiveOf(int(state.range(0)));
    frmClienti->cmdUltimoClick();
    for (auto _ : state) {
        frmClienti->cmdSalvaClick();
        state.PauseTiming();
        boxes->clear();
        state.ResumeTiming();
    }
    if (frmClienti->lblPosizione->text() != QString::number(state.range(0))) state.SkipWithError("not the last card");
}
BENCHMARK(SalvaStored)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void FormShow(benchmark::State& state)
{
    archiveOf(1000);
    frmClienti->cmdUltimoClick();
    for (auto _ : state) frmClienti->FormShow();
}
BENCHMARK(FormShow)->Unit(benchmark::kMicrosecond);

// The account total reads the 30 amounts on screen only: the archive's size does not matter.
void Calcola(benchmark::State& state)
{
    archiveOf(int(state.range(0)));
    frmClienti->cmdUltimoClick();
    for (int k = 0; k < TfrmClienti::Lines; ++k) frmClienti->txtPrezzo[k]->setText(QStringLiteral("12,50"));
    for (auto _ : state) frmClienti->btnCalcolaClick();
    if (frmClienti->txtTotale->text() != QStringLiteral("375,00")) state.SkipWithError("wrong total");
}
BENCHMARK(Calcola)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuorvaniApplication app(argc, argv);
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    MessageRecorder recorder;
    boxes = &recorder;
    frmClienti = new TfrmClienti;
    frmClienti->show();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete frmClienti;
    frmClienti = nullptr;
    return 0;
}
