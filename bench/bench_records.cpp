// Nuovo and Ultimo in the receipt editor on year archives of 1,000 and of 100,000 receipts.
// Both take the record count from the file size and read at most one record, so they should
// cost the same at both sizes.
#include "common/ArchiveFile.h"
#include "common/RecordLayout.h"
#include "platform/ProgramFolder.h"
#include "records/SchedaRicevuta.h"
#include "receipts/frmRicevute.h"
#include "EditorBench.h"

#include <QFile>
#include <QLabel>

namespace {

// An archive of `count` receipts: the file is sized at once (the records before the last read
// as empty receipts) and the last record is a real one.
QString archiveOf(int count)
{
    const QString path = programPath(QStringLiteral("%1.ric").arg(count));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(count - 1) * TSchedaRicevuta::Size))
            qFatal("cannot write %s", qPrintable(path));
    }
    Record last(TSchedaRicevuta::layout());
    last.set(QStringLiteral("NumRic"), QString::number(count));
    last.set(QStringLiteral("Data"), QStringLiteral("31/12/2026"));
    last.set(QStringLiteral("Cliente"), QStringLiteral("Rossi Mario"));
    last.set(QStringLiteral("Prezzo01"), QStringLiteral("120,00"));
    ArchiveFile archive(path, TSchedaRicevuta::Size);
    archive.append(last.bytes());
    archive.close();
    return path;
}

void Nuovo(benchmark::State& state)
{
    frmRicevute->lblFile->setText(archiveOf(int(state.range(0))));
    for (auto _ : state) frmRicevute->cmdNuovoClick();
}
BENCHMARK(Nuovo)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void Ultimo(benchmark::State& state)
{
    frmRicevute->lblFile->setText(archiveOf(int(state.range(0))));
    for (auto _ : state) {
        frmRicevute->lblPosizione->clear();
        frmRicevute->cmdUltimoClick();
    }
}
BENCHMARK(Ultimo)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runEditorBenchmarks(argc, argv);
}
