#include "common/ArchiveFile.h"

#include <QDir>
#include <memory>

namespace {
QString failure(const QString& what, const QFile& file)
{
    return QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(file.fileName()), file.errorString());
}
} // namespace

ArchiveFile::ArchiveFile(const QString& path, int recordSize) : file(path), recordSize(recordSize)
{
    Q_ASSERT(recordSize > 0);
    // Opening for reading and writing creates a missing file empty and never truncates one that exists.
    // Unbuffered: a record goes to the system in one write, and nothing waits in a buffer at close.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw ArchiveError(failure(QStringLiteral("Impossibile aprire l'archivio"), file));
}

ArchiveFile::~ArchiveFile()
{
    file.close();
}

int ArchiveFile::count() const
{
    return int(file.size() / recordSize);
}

QByteArray ArchiveFile::readAt(int position)
{
    if (position < 1 || position > count())
        throw ArchiveError(QStringLiteral("Scheda %1 inesistente nell'archivio %2").arg(position).arg(file.fileName()));
    QByteArray record(recordSize, Qt::Uninitialized);
    if (!file.seek(qint64(position - 1) * recordSize) || file.read(record.data(), recordSize) != recordSize)
        throw ArchiveError(failure(QStringLiteral("Impossibile leggere l'archivio"), file));
    return record;
}

void ArchiveFile::overwriteAt(int position, const QByteArray& record)
{
    if (record.size() != recordSize)
        throw ArchiveError(QStringLiteral("Scheda di %1 byte invece di %2").arg(record.size()).arg(recordSize));
    // Writing past the last record would leave a gap of zero-filled records behind.
    if (position < 1 || position > count())
        throw ArchiveError(QStringLiteral("Scheda %1 inesistente nell'archivio %2").arg(position).arg(file.fileName()));
    if (!file.seek(qint64(position - 1) * recordSize) || file.write(record) != recordSize || !file.flush())
        throw ArchiveError(failure(QStringLiteral("Impossibile scrivere nell'archivio"), file));
}

int ArchiveFile::append(const QByteArray& record)
{
    if (record.size() != recordSize)
        throw ArchiveError(QStringLiteral("Scheda di %1 byte invece di %2").arg(record.size()).arg(recordSize));
    const int records = count();
    const qint64 end = qint64(records) * recordSize;   // over a trailing fragment, if any
    if (!file.seek(end) || file.write(record) != recordSize || !file.flush()) {
        const QString message = failure(QStringLiteral("Impossibile scrivere nell'archivio"), file);
        // Never leave a part of a record behind: the archive keeps whole records only.
        file.resize(end);
        throw ArchiveError(message);
    }
    return records + 1;
}

void ArchiveFile::scan(const std::function<bool(int position, const char* record)>& each)
{
    const int records = count();
    if (records == 0) return;
    // Large reads, one buffer for the whole scan: memory does not grow with the archive.
    const int perChunk = qMax(1, (1 << 20) / recordSize);
    const auto buffer = std::make_unique<char[]>(size_t(perChunk) * size_t(recordSize));
    if (!file.seek(0)) throw ArchiveError(failure(QStringLiteral("Impossibile leggere l'archivio"), file));
    int position = 1;
    while (position <= records) {
        const int take = qMin(perChunk, records - position + 1);
        const qint64 bytes = qint64(take) * recordSize;
        if (file.read(buffer.get(), bytes) != bytes)
            throw ArchiveError(failure(QStringLiteral("Impossibile leggere l'archivio"), file));
        for (int i = 0; i < take; ++i, ++position)
            if (!each(position, buffer.get() + size_t(i) * size_t(recordSize))) return;
    }
}

void ArchiveFile::close()
{
    if (!file.isOpen()) return;
    file.unsetError();
    const bool flushed = file.flush();
    file.close();
    if (!flushed || file.error() != QFileDevice::NoError)
        throw ArchiveError(failure(QStringLiteral("Impossibile chiudere l'archivio"), file));
}
