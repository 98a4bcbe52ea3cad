#pragma once
// The benchmarks' archives in temporary folders: any record layout filled record by record, and
// the year archive of receipts, every receipt with its number, date, guest, town, fiscal code,
// stay, notes, 30 lines, totals with advance and tourist tax, and paid flag (one receipt in
// `unpaidEvery` not paid).
#include "common/FieldCoding.h"
#include "common/RecordLayout.h"
#include "records/SchedaRicevuta.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <functional>

// An archive of `count` records of `layout` in a temporary folder, named `fileName`: record n
// (1-based) is what `fill` makes of the record before it, so fields set once stay.
struct RecordArchive {
    QTemporaryDir dir;
    QString path;
    RecordArchive(const QString& fileName, const RecordLayout& layout, int count,
                  const std::function<void(Record& record, int n)>& fill)
    {
        path = dir.filePath(fileName);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the archive");
        Record r(layout);
        for (int n = 1; n <= count; ++n) {
            fill(r, n);
            if (file.write(r.bytes()) != layout.size()) qFatal("cannot write the archive");
        }
        file.close();
    }
};

struct YearArchive : RecordArchive {
    explicit YearArchive(int receipts = 100000, int unpaidEvery = 10)
        : RecordArchive(QStringLiteral("2026.ric"), TSchedaRicevuta::layout(), receipts,
                        [receipts, unpaidEvery](Record& r, int i) { fill(r, i, receipts, unpaidEvery); })
    {
    }

private:
    static void fill(Record& r, int i, int receipts, int unpaidEvery)
    {
        r.set(QStringLiteral("NumRic"), QString::number(i) + QStringLiteral("/2026"));
        r.set(QStringLiteral("Data"), QStringLiteral("%1/%2/2026").arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                          .arg(1 + i % 12, 2, 10, QLatin1Char('0')));
        r.set(QStringLiteral("Cliente"), QStringLiteral("Cliente %1 Cognome Piuttosto Lungo").arg(i * 7919 % receipts));
        r.set(QStringLiteral("CittaCliente"), i % 10 ? QStringLiteral("Milano") : QStringLiteral("Roma"));
        r.set(QStringLiteral("CodFiscCliente"), QStringLiteral("RSSMRA80A01H501U"));
        r.set(QStringLiteral("Arrivo"), QStringLiteral("01/02/2026"));
        r.set(QStringLiteral("Partenza"), QStringLiteral("05/02/2026"));
        r.set(QStringLiteral("Note"), QStringLiteral("Soggiorno con colazione, camera vista mare"));
        for (int k = 1; k <= TSchedaRicevuta::Lines; ++k) {
            r.set(TSchedaRicevuta::descField(k), QStringLiteral("Pernottamento camera doppia notte %1").arg(k));
            r.set(TSchedaRicevuta::prezzoField(k), QStringLiteral("85,00"));
        }
        r.set(QStringLiteral("TotCorrispettivi"), QStringLiteral("2550,00"));
        r.set(QStringLiteral("Acconti"), QStringLiteral("500,00"));
        r.set(QStringLiteral("Tassa"), QStringLiteral("2,00"));
        r.set(QStringLiteral("Giorni"), QStringLiteral("4"));
        r.set(QStringLiteral("TotTassa"), QStringLiteral("8,00"));
        r.set(QStringLiteral("Totale"), QStringLiteral("2058,00"));
        r.set(QStringLiteral("Saldata"), i % unpaidEvery ? FlagOn : FlagOff);
    }
};

// Reads the whole file in large pieces, as fast as the disk and the cache give it: the floor the
// scans are measured against.
inline qint64 ReadWhole(const QString& path)
{
    constexpr qint64 Piece = 1 << 20;
    QByteArray buffer(Piece, Qt::Uninitialized);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    qint64 total = 0, got;
    while ((got = file.read(buffer.data(), Piece)) > 0) total += got;
    return total;
}
