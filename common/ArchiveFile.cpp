#include "common/ArchiveFile.h"
#include "platform/durable/Durable.h"
#include "platform/durable/UndoCopy.h"
#include "platform/durable/WriteLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>
#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString failure(const QString& what, const QFile& file)
{
    return QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(file.fileName()), file.errorString());
}

// The journal: a mark, the record size and the position (32-bit little-endian), the old record,
// then a SHA-256 of all that, so a damaged journal is never mistaken for a record.
const QByteArray JournalMark("JRN1");
constexpr qsizetype JournalHeader = 12;
constexpr qsizetype JournalHash = 32;

QByteArray journalBytes(int recordSize, int position, const QByteArray& old)
{
    QByteArray bytes = JournalMark;
    bytes.resize(JournalHeader);
    qToLittleEndian<quint32>(quint32(recordSize), bytes.data() + 4);
    qToLittleEndian<quint32>(quint32(position), bytes.data() + 8);
    bytes += old;
    return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The position the journal names, with its record; 0 when it holds no whole record of this archive.
int journalPosition(const QByteArray& bytes, int recordSize, QByteArray* old)
{
    if (bytes.size() != JournalHeader + recordSize + JournalHash || !bytes.startsWith(JournalMark)) return 0;
    const QByteArrayView body = QByteArrayView(bytes).first(JournalHeader + recordSize);
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha256) != bytes.right(JournalHash)) return 0;
    if (qFromLittleEndian<quint32>(bytes.constData() + 4) != quint32(recordSize)) return 0;
    const quint32 position = qFromLittleEndian<quint32>(bytes.constData() + 8);
    if (position < 1 || position > quint32(INT_MAX)) return 0;
    *old = bytes.mid(JournalHeader, recordSize);
    return int(position);
}
} // namespace

namespace {
// The journals of an archive's corrections: "<archive>.jrn-<user id>-XXXXXX", and "<archive>.jrn"
// as earlier versions named it.
bool isJournalOf(const QString& name, const QString& archive)
{
    static const QRegularExpression ending(QStringLiteral("^\\.jrn(-[0-9]+-[A-Za-z0-9]{6})?$"));
    return name.startsWith(archive) && ending.match(QStringView(name).sliced(archive.size())).hasMatch();
}
} // namespace

ArchiveFile::ArchiveFile(const QString& path, int recordSize) : file(path), recordSize(recordSize)
{
    Q_ASSERT(recordSize > 0);
    // Opening for reading and writing creates a missing file empty and never truncates one that exists.
    // Unbuffered: a record goes to the system in one write, and nothing waits in a buffer at close.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw ArchiveError(failure(QStringLiteral("Impossibile aprire l'archivio"), file));
    recover();
}

// What corrections stopped part-way left is put back under the archive's lock. While another
// running copy holds the lock, its correction puts them back itself before it reads.
void ArchiveFile::recover()
{
    WriteLock lock;
    if (lock.tryTake(file.handle()) == WriteLock::Got::Busy) return;
    putBackLeftovers();
}

QString ArchiveFile::replayFailure(const QString& reason) const
{
    return QStringLiteral("Impossibile ripristinare l'archivio %1: %2").arg(QDir::toNativeSeparators(file.fileName()), reason);
}

// A journal left by an overwrite that did not end puts its old record back; a journal that is
// damaged was never followed by a write, so it is only removed. While a journal cannot be put
// back or removed the archive does not open: a later correction would be undone by it.
// The same holds for the undo copy kept in the user's folder where the archive's own could not.
// A journal that a running correction holds is its writer's; one of another account that could
// not have written the archive is not ours to put back.
void ArchiveFile::putBackLeftovers()
{
    UndoCopy::putBack(file.fileName());
    const QFileInfo info(file.fileName());
    const Folder folder(info.absolutePath());
    if (!folder.isOpen()) return;
    struct stat archive {};
    if (::fstat(file.handle(), &archive) != 0) throw ArchiveError(replayFailure(qt_error_string(errno)));
    const QString name = info.fileName();
    for (const QString& found : folder.names(name + QStringLiteral(".jrn"))) {
        if (!isJournalOf(found, name)) continue;
        HeldFile journal;
        switch (journal.take(folder, found, false, &archive)) {
        case HeldFile::Found::Taken: replay(journal); break;
        case HeldFile::Found::Failed: throw ArchiveError(replayFailure(qt_error_string(journal.error())));
        default: break;
        }
    }
}

void ArchiveFile::replay(HeldFile& journal)
{
    QByteArray bytes;
    if (!journal.readAll(bytes, JournalHeader + recordSize + JournalHash) && journal.size() <= JournalHeader + recordSize + JournalHash)
        throw ArchiveError(replayFailure(qt_error_string(journal.error())));
    QByteArray old;
    const int position = journalPosition(bytes, recordSize, &old);
    if (position > 0 && position <= count() && !putBack(qint64(position - 1) * recordSize, old))
        throw ArchiveError(replayFailure(file.errorString()));
    if (!journal.remove()) throw ArchiveError(replayFailure(qt_error_string(journal.error())));
}

// Creates the journal of a correction, under a name of this user's that nobody has taken, and
// holds it. False when the folder cannot hold it.
bool ArchiveFile::beginJournal(const Folder& folder, HeldFile& journal)
{
    return journal.createUnique(folder, QFileInfo(file.fileName()).fileName() + QStringLiteral(".jrn-%1-").arg(::geteuid()), 0666);
}

bool ArchiveFile::syncData()
{
    return ::fsync(file.handle()) == 0;
}

bool ArchiveFile::putBack(qint64 at, const QByteArray& old)
{
    return UndoCopy::writeBack(file, at, old, UndoCopy::Extent::Part);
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
    WriteLock lock;
    lock.take(file.handle(), file.fileName());
    Durable::reach(Durable::Step::Locked);
    putBackLeftovers();
    if (position > count())
        throw ArchiveError(QStringLiteral("Scheda %1 inesistente nell'archivio %2").arg(position).arg(file.fileName()));
    const qint64 at = qint64(position - 1) * recordSize;
    const QByteArray old = readAt(position);
    Durable::reach(Durable::Step::OldRead);
    // Where the archive's folder cannot hold the journal (only the archive itself may be written
    // there), the old record goes to an undo copy in the user's folder instead.
    const Folder folder(QFileInfo(file.fileName()).absolutePath());
    HeldFile journal;
    UndoCopy::Kept kept;
    const bool beside = folder.isOpen() && beginJournal(folder, journal);
    if (beside) {
        if (!journal.writeAll(journalBytes(recordSize, position, old)) || !journal.sync()) {
            const QString reason = qt_error_string(journal.error());
            journal.remove();
            throw ArchiveError(QStringLiteral("Impossibile scrivere il file %1: %2")
                                   .arg(QDir::toNativeSeparators(QFileInfo(file.fileName()).absolutePath() + QLatin1Char('/') + journal.name()), reason));
        }
    } else {
        const int error = folder.isOpen() ? journal.error() : folder.error();
        if (QFileInfo(QFileInfo(file.fileName()).absolutePath()).isWritable())
            throw ArchiveError(QStringLiteral("Impossibile scrivere il file %1: %2")
                                   .arg(QDir::toNativeSeparators(file.fileName() + QStringLiteral(".jrn")), qt_error_string(error)));
        kept = UndoCopy::keep(file.fileName(), at, old, UndoCopy::Extent::Part);
    }
    Durable::reach(Durable::Step::Kept);
    const auto drop = [&] { return beside ? journal.remove() : kept.drop(); };
    if (!file.seek(at) || file.write(record) != recordSize || !syncData()) {
        const QString message = failure(QStringLiteral("Impossibile scrivere nell'archivio"), file);
        // Put back now; if that fails too, the journal puts it back at the next opening.
        if (putBack(at, old)) drop();
        throw ArchiveError(message);
    }
    Durable::reach(Durable::Step::Written);
    if (!drop()) {
        // The journal would undo this correction at the next opening: it fails now instead.
        const QString message = QStringLiteral("Impossibile scrivere nell'archivio %1: %2")
                                    .arg(QDir::toNativeSeparators(file.fileName()), QStringLiteral("registro non rimosso"));
        putBack(at, old);
        throw ArchiveError(message);
    }
}

int ArchiveFile::append(const QByteArray& record)
{
    if (record.size() != recordSize)
        throw ArchiveError(QStringLiteral("Scheda di %1 byte invece di %2").arg(record.size()).arg(recordSize));
    // Under the lock: another running copy's record added meanwhile is counted, never written over.
    WriteLock lock;
    lock.take(file.handle(), file.fileName());
    const int records = count();
    const qint64 end = qint64(records) * recordSize;   // over a trailing fragment, if any
    if (!file.seek(end) || file.write(record) != recordSize || !syncData()) {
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
    // Reads of a quarter of a megabyte, one buffer for the whole scan: memory does not grow with
    // the archive, and the records read are still in the processor's cache when they are looked at.
    const int perChunk = qMax(1, (1 << 18) / recordSize);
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
