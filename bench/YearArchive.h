#pragma once
// A year archive of receipts for the benchmarks, in a temporary folder: every receipt with its
// number, date, guest, town, fiscal code, stay, notes, 30 lines, total and paid flag.
#include "common/FieldCoding.h"
#include "common/RecordLayout.h"
#include "receipts/SchedaRicevuta.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

struct YearArchive {
    QTemporaryDir dir;
    QString path;
    explicit YearArchive(int receipts = 100000)
    {
        path = dir.filePath(QStringLiteral("2026.ric"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the archive");
        Record r(TSchedaRicevuta::layout());
        for (int i = 1; i <= receipts; ++i) {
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
            r.set(QStringLiteral("Saldata"), i % 7 ? FlagOn : FlagOff);
            file.write(r.bytes());
        }
        file.close();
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
