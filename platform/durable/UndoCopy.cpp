#include "platform/durable/UndoCopy.h"
#include "platform/durable/Durable.h"
#include "platform/durable/Temporaries.h"
#include "platform/durable/WriteLock.h"
#include "platform/ProgramFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>
#include <limits>
#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UndoCopy {

namespace {

// "UND1", flags (1: the whole file), the offset, the length of the old bytes, the length of the
// file's path, all little-endian; the path in UTF-8, the old bytes, then a SHA-256 of all that.
const QByteArray Mark("UND1");
constexpr qsizetype Header = 28;
constexpr qsizetype Hash = 32;

struct Copy {
    QString target;
    qint64 offset = 0;
    QByteArray old;
    Extent extent = Extent::Part;
};

// One name for one file, however its path is written.
QString cleaned(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QByteArray encode(const QString& target, qint64 offset, const QByteArray& old, Extent extent)
{
    const QByteArray path = target.toUtf8();
    QByteArray bytes = Mark;
    bytes.resize(Header);
    qToLittleEndian<quint32>(extent == Extent::Whole ? 1 : 0, bytes.data() + 4);
    qToLittleEndian<quint64>(quint64(offset), bytes.data() + 8);
    qToLittleEndian<quint64>(quint64(old.size()), bytes.data() + 16);
    qToLittleEndian<quint32>(quint32(path.size()), bytes.data() + 24);
    bytes += path;
    bytes += old;
    return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

std::optional<Copy> decode(const QByteArray& bytes)
{
    if (bytes.size() < Header + Hash || !bytes.startsWith(Mark)) return std::nullopt;
    const quint32 flags = qFromLittleEndian<quint32>(bytes.constData() + 4);
    const quint64 offset = qFromLittleEndian<quint64>(bytes.constData() + 8);
    const quint64 oldLength = qFromLittleEndian<quint64>(bytes.constData() + 16);
    const quint64 pathLength = qFromLittleEndian<quint32>(bytes.constData() + 24);
    const quint64 size = quint64(bytes.size());
    if (flags > 1 || oldLength > size || pathLength > size || Header + pathLength + oldLength + Hash != size)
        return std::nullopt;
    if (QCryptographicHash::hash(QByteArrayView(bytes).chopped(Hash), QCryptographicHash::Sha256) != bytes.right(Hash))
        return std::nullopt;
    Copy copy;
    copy.extent = flags == 1 ? Extent::Whole : Extent::Part;
    if (offset > quint64(std::numeric_limits<qint64>::max()) || (copy.extent == Extent::Whole && offset != 0))
        return std::nullopt;
    copy.offset = qint64(offset);
    copy.target = QString::fromUtf8(bytes.mid(Header, qsizetype(pathLength)));
    copy.old = bytes.mid(Header + qsizetype(pathLength), qsizetype(oldLength));
    return copy;
}

// The file's name, readable, then a hash of its cleaned absolute path.
QString nameFor(const QString& cleanedPath)
{
    QString name = QFileInfo(cleanedPath).fileName();
    if (name.size() > 80) {
        name.truncate(80);
        if (name.back().isHighSurrogate()) name.chop(1);
    }
    const QByteArray hash = QCryptographicHash::hash(cleanedPath.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return name + QLatin1Char('.') + QString::fromLatin1(hash) + QStringLiteral(".undo");
}

// Copies are made only for the program's own files, and put back only into them.
bool inProgramFolder(const QString& cleanedPath)
{
    return QFileInfo(cleanedPath).path() == cleaned(programFolder());
}

// The folder, open, when it is a real folder of the user's and closed to others; otherwise why
// it is not (empty `refusal` and a closed folder: it does not exist and was not to be made).
struct Opened {
    Folder folder;
    QString refusal;
};

Opened openFolder(bool create)
{
    Opened opened;
    const QString path = folder();
    if (path.isEmpty()) {
        opened.refusal = QStringLiteral("Cartella dei dati dell'utente non disponibile");
        return opened;
    }
    if (create && QDir().mkpath(QFileInfo(path).path())) ::mkdir(QFile::encodeName(path).constData(), 0700);
    opened.folder = Folder(path, true);
    struct stat info {};
    if (!opened.folder.isOpen()) {
        const int error = opened.folder.error();
        struct stat link {};
        const bool isLink = ::lstat(QFile::encodeName(path).constData(), &link) == 0 && S_ISLNK(link.st_mode);
        if (isLink) opened.refusal = QStringLiteral("La cartella è un collegamento simbolico");
        else if (error != ENOENT || create) opened.refusal = qt_error_string(error);
    } else if (::fstat(opened.folder.handle(), &info) != 0) {
        opened.refusal = qt_error_string(errno);
    } else if (info.st_uid != ::geteuid()) {
        opened.refusal = QStringLiteral("La cartella appartiene a un altro utente");
    } else if (info.st_mode & (S_IWGRP | S_IWOTH)) {
        opened.refusal = QStringLiteral("La cartella è accessibile in scrittura ad altri utenti");
    }
    if (!opened.refusal.isEmpty()) opened.folder = Folder();
    return opened;
}

ArchiveError refused(const QString& target, const QString& reason)
{
    const QString file = QDir::toNativeSeparators(target);
    const QString dir = QDir::toNativeSeparators(folder());
    return ArchiveError(
        QStringLiteral("Impossibile scrivere il file %1: copia di ripristino non scritta in %2: %3").arg(file, dir, reason),
        QStringLiteral("Attenzione: il salvataggio non è stato eseguito perché non è possibile conservare la copia di "
                       "ripristino del file %1 nella cartella dei dati dell'utente:\n\r\n\r%2\n\r\n\r%3.")
            .arg(QFileInfo(target).fileName(), dir, reason));
}

QString failure(const QString& target, const QString& reason)
{
    return QStringLiteral("Impossibile ripristinare il file %1: %2").arg(QDir::toNativeSeparators(target), reason);
}

enum class Restored { Done, Waiting };   // Waiting: its file is absent; the copy stays for it

// Puts back the copy held in `copy` and removes it. `target`: the cleaned path of the file it
// must belong to; empty, any file of the program's whose copy has this name. A copy that does not
// check out is only removed. Throws ArchiveError when one that does cannot be put back.
Restored restore(HeldFile& copy, const QString& target)
{
    QByteArray bytes;
    if (!copy.readAll(bytes, std::numeric_limits<qsizetype>::max() / 2))
        throw ArchiveError(failure(target, qt_error_string(copy.error())));
    const std::optional<Copy> found = decode(bytes);
    const bool belongs = found && inProgramFolder(found->target)
        && nameFor(found->target) == copy.name() && (target.isEmpty() || found->target == target);
    if (belongs) {
        // The file is opened once, never through a link, and written only when it is a plain
        // file: whatever was put in its place since is not written into.
        const int fd = ::open(QFile::encodeName(found->target).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        // A drive not attached, a folder renamed: the copy waits for its file.
        if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return Restored::Waiting;
        if (fd < 0 && errno != ELOOP && errno != EISDIR) throw ArchiveError(failure(found->target, qt_error_string(errno)));
        struct stat opened {};
        QFile file;
        if (fd >= 0 && (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || !file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)))
            ::close(fd);
        if (file.isOpen()) {
            // Bytes that lie beyond the end of the file were never written over: nothing to put back.
            const qint64 size = file.size();
            const bool within = found->extent == Extent::Whole
                || (found->offset <= size && qint64(found->old.size()) <= size - found->offset);
            if (within && !writeBack(file, found->offset, found->old, found->extent))
                throw ArchiveError(failure(found->target, file.errorString()));
        }
    }
    if (!copy.remove()) throw ArchiveError(failure(belongs ? found->target : target, qt_error_string(copy.error())));
    return Restored::Done;
}

} // namespace

QString folder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return path.isEmpty() ? path : cleaned(path);
}

QString pathFor(const QString& target)
{
    return folder() + QLatin1Char('/') + nameFor(cleaned(target));
}

bool Kept::drop()
{
    if (!copy.isOpen()) return true;
    if (!copy.remove()) return false;
    copy.close();
    return true;
}

Kept keep(const QString& target, qint64 offset, const QByteArray& old, Extent extent)
{
    const QString path = cleaned(target);
    Opened opened = openFolder(true);
    if (!opened.folder.isOpen()) throw refused(path, opened.refusal);
    const QString name = nameFor(path);
    HeldFile copy;
    // One left by an earlier write that was stopped holds the file's last whole content: it is
    // put back first. One that a running write holds (another copy of the program, where the
    // file could not be locked) is waited for.
    const auto made = [&] {
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (copy.create(opened.folder, name, S_IRUSR | S_IWUSR)) return true;
            if (copy.error() != EEXIST) throw refused(path, qt_error_string(copy.error()));
            HeldFile found;
            switch (found.take(opened.folder, name, true)) {
            case HeldFile::Found::Taken:
                if (restore(found, path) == Restored::Waiting) throw refused(path, qt_error_string(ENOENT));
                break;
            case HeldFile::Found::Busy: return false;
            case HeldFile::Found::NotOurs:
            case HeldFile::Found::Foreign:
                if (!found.removeFound()) throw refused(path, qt_error_string(found.error() ? found.error() : EEXIST));
                break;
            case HeldFile::Found::Missing: break;
            case HeldFile::Found::Failed: throw refused(path, qt_error_string(found.error()));
            }
        }
        return false;
    };
    if (!Durable::waitForOtherCopy(made)) throw WriteLock::refusal(path);
    ::fchmod(copy.handle(), S_IRUSR | S_IWUSR);
    if (!copy.writeAll(encode(path, offset, old, extent)) || !copy.sync()) {
        const QString reason = qt_error_string(copy.error());
        copy.remove();
        throw refused(path, reason);
    }
    return Kept(std::move(opened.folder), std::move(copy));
}

void putBack(const QString& target)
{
    const Opened opened = openFolder(false);
    if (!opened.folder.isOpen()) return;
    const QString path = cleaned(target);
    HeldFile copy;
    switch (copy.take(opened.folder, nameFor(path), true)) {
    case HeldFile::Found::Taken: restore(copy, path); return;
    case HeldFile::Found::NotOurs: copy.removeFound(); return;
    case HeldFile::Found::Failed: throw ArchiveError(failure(path, qt_error_string(copy.error())));
    case HeldFile::Found::Foreign:
    case HeldFile::Found::Busy:
    case HeldFile::Found::Missing: return;
    }
}

void putBackAll()
{
    const Opened opened = openFolder(false);
    if (!opened.folder.isOpen()) return;
    Temporaries::sweep(folder());
    const QStringList copies{QStringLiteral("*.undo")};
    for (const QString& name : QDir(folder()).entryList(copies, QDir::Files | QDir::Hidden | QDir::System)) {
        HeldFile copy;
        switch (copy.take(opened.folder, name, true)) {
        case HeldFile::Found::Taken:
            try {
                restore(copy, QString());
            } catch (const ArchiveError&) {
                // Its file cannot be written now: the next start tries again.
            }
            break;
        case HeldFile::Found::NotOurs: copy.removeFound(); break;
        default: break;
        }
    }
}

bool writeBack(QFile& file, qint64 offset, const QByteArray& old, Extent extent)
{
    if (file.seek(offset)) file.write(old);
    if (extent == Extent::Whole) file.resize(offset + old.size());
    QByteArray now(old.size(), Qt::Uninitialized);
    return ::fsync(file.handle()) == 0 && file.seek(offset) && file.read(now.data(), now.size()) == now.size()
        && now == old && (extent == Extent::Part || file.size() == offset + old.size());
}

} // namespace UndoCopy
