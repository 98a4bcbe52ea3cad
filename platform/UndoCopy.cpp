#include "platform/UndoCopy.h"
#include "platform/SafeWrite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>
#include <limits>
#include <optional>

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

QString absolute(const QString& target)
{
    return QFileInfo(target).absoluteFilePath();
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

QString failure(const QString& target, const QString& reason)
{
    return QStringLiteral("Impossibile ripristinare il file %1: %2").arg(QDir::toNativeSeparators(target), reason);
}

// Puts back the copy kept at `copyPath` and removes it. `target` is the file it must belong to;
// empty, any file whose copy would have this name. A copy that does not check out is only removed.
void restore(const QString& copyPath, const QString& target)
{
    QFile copyFile(copyPath);
    if (!copyFile.open(QIODevice::ReadOnly)) throw ArchiveError(failure(target, copyFile.errorString()));
    const std::optional<Copy> copy = decode(copyFile.readAll());
    copyFile.close();
    const bool belongs = copy && (target.isEmpty() ? pathFor(copy->target) == copyPath : copy->target == target);
    // A file no longer there was removed since: nothing is made again in its place.
    if (belongs && QFileInfo(copy->target).isFile()) {
        QFile file(copy->target);
        if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::ExistingOnly))
            throw ArchiveError(failure(copy->target, file.errorString()));
        const bool reaches = copy->extent == Extent::Whole || copy->offset + copy->old.size() <= file.size();
        if (reaches && !writeBack(file, copy->offset, copy->old, copy->extent))
            throw ArchiveError(failure(copy->target, file.errorString()));
    }
    if (!copyFile.remove()) throw ArchiveError(failure(belongs ? copy->target : target, copyFile.errorString()));
    SafeWrite::syncToDisk(copyPath);
}

// The copies hold the user's data: their folder is the user's alone.
bool makeFolder()
{
    const QString dir = folder();
    if (dir.isEmpty()) return false;
    if (QFileInfo(dir).isDir()) return true;
    return QDir().mkpath(dir) && QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

// The file's name, readable, then a hash of its absolute path: one name per file, whatever its path.
QString pathFor(const QString& target)
{
    const QString path = absolute(target);
    QString name = QFileInfo(path).fileName();
    if (name.size() > 80) {
        name.truncate(80);
        if (name.back().isHighSurrogate()) name.chop(1);
    }
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return folder() + QLatin1Char('/') + name + QLatin1Char('.') + QString::fromLatin1(hash) + QStringLiteral(".undo");
}

void keep(const QString& target, qint64 offset, const QByteArray& old, Extent extent)
{
    const QString copyPath = pathFor(target);
    const QString reason = QStringLiteral("copia di ripristino non scritta in %1").arg(QDir::toNativeSeparators(folder()));
    // A copy still there belongs to an earlier write and is put back first (putBack), never replaced.
    if (!makeFolder() || QFileInfo::exists(copyPath))
        throw ArchiveError(QStringLiteral("Impossibile scrivere il file %1: %2").arg(QDir::toNativeSeparators(target), reason));
    try {
        SafeWrite::file(copyPath, encode(absolute(target), offset, old, extent));
    } catch (const ArchiveError&) {
        throw ArchiveError(QStringLiteral("Impossibile scrivere il file %1: %2").arg(QDir::toNativeSeparators(target), reason));
    }
}

bool drop(const QString& target)
{
    const QString copyPath = pathFor(target);
    if (!QFileInfo::exists(copyPath)) return true;
    if (!QFile::remove(copyPath)) return false;
    SafeWrite::syncToDisk(copyPath);
    return true;
}

void putBack(const QString& target)
{
    const QString copyPath = pathFor(target);
    if (QFileInfo::exists(copyPath)) restore(copyPath, absolute(target));
}

void putBackAll()
{
    const QString dir = folder();
    if (dir.isEmpty()) return;
    SafeWrite::removeTemporaries(dir);
    const QStringList copies{QStringLiteral("*.undo")};
    for (const QFileInfo& copy : QDir(dir).entryInfoList(copies, QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        try {
            restore(copy.absoluteFilePath(), QString());
        } catch (const ArchiveError&) {
            // Its file cannot be written now (a drive not attached): the next start tries again.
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
