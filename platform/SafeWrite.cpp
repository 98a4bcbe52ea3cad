#include "platform/SafeWrite.h"
#include "platform/UndoCopy.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeWrite {

namespace {

[[noreturn]] void fail(const QString& path, const QString& reason)
{
    throw ArchiveError(QStringLiteral("Impossibile scrivere il file %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

void syncPath(const QByteArray& native)
{
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The folder is read-only but the file is writable: the old bytes are kept in an undo copy, the
// new content is written over them in one call, and only then is the file cut to its new length.
void writeInPlace(const QString& path, const QByteArray& bytes)
{
    // A copy left by an earlier write that was stopped holds the file's last whole content.
    UndoCopy::putBack(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) fail(path, file.errorString());
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError) fail(path, file.errorString());
    UndoCopy::keep(path, 0, old, UndoCopy::Extent::Whole);
    if (!file.seek(0) || file.write(bytes) != bytes.size() || !file.resize(bytes.size()) || ::fsync(file.handle()) != 0) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("dati non scritti sul disco");
        // Put back now; if that fails too, the undo copy puts it back at the next start.
        if (UndoCopy::writeBack(file, 0, old, UndoCopy::Extent::Whole)) UndoCopy::drop(path);
        fail(path, reason);
    }
    if (!UndoCopy::drop(path)) {
        // The copy would undo this write at the next start: it fails now instead.
        UndoCopy::writeBack(file, 0, old, UndoCopy::Extent::Whole);
        fail(path, QStringLiteral("copia di ripristino non rimossa"));
    }
}

// What the producer writes, gathered in large chunks and handed to the file unbuffered, each
// chunk's count checked: a buffered file can report success after a short write.
class CountedWriter : public QIODevice {
public:
    explicit CountedWriter(QFileDevice& target) : target(target) { open(QIODevice::WriteOnly); }
    bool finish() { return pass() && !failed; }
    QString reason() const { return target.errorString(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (failed) return -1;
        pending.append(data, length);
        if (pending.size() >= Chunk && !pass()) return -1;
        return length;
    }

private:
    static constexpr qsizetype Chunk = 256 * 1024;
    bool pass()
    {
        if (failed) return false;
        if (!pending.isEmpty() && target.write(pending) != pending.size()) failed = true;
        pending.clear();
        return !failed;
    }
    QFileDevice& target;
    QByteArray pending;
    bool failed = false;
};

bool folderWritable(const QString& path)
{
    return QFileInfo(QFileInfo(path).absolutePath()).isWritable();
}

// The mark of our temporary files: a user's copy of a file is never named like this.
const QString TemporaryMark = QStringLiteral(".quorvani-tmp-");

// Opens a new temporary file beside `path`, named ".<name>.quorvani-tmp-XXXXXX" (a name taken is
// never opened: another write may be using it).
bool openTemporary(QFile& temporary, const QString& path)
{
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QFileInfo info(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = QLatin1Char('.') + info.fileName() + TemporaryMark;
        for (int i = 0; i < 6; ++i) name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(62)]);
        temporary.setFileName(info.absolutePath() + QLatin1Char('/') + name);
        if (temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) return true;
        if (!QFileInfo::exists(temporary.fileName())) return false;
    }
    return false;
}

// The file a symbolic link leads to is the one rewritten; the link stays.
QString linkTarget(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

} // namespace

void syncToDisk(const QString& path)
{
    syncPath(QFile::encodeName(path));
    syncPath(QFile::encodeName(QFileInfo(path).absolutePath()));
}

void file(const QString& path, const std::function<void(QIODevice&)>& produce)
{
    const QString target = linkTarget(path);
    QFile temporary;
    if (!openTemporary(temporary, target)) {
        const QFileInfo info(target);
        if (info.exists() && info.isFile() && info.isWritable() && !folderWritable(target)) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            produce(buffer);
            writeInPlace(target, buffer.data());
            return;
        }
        fail(path, temporary.errorString());
    }
    // Whatever stops the write here, the temporary file goes.
    auto discard = qScopeGuard([&] { temporary.remove(); });
    struct stat old {};
    if (::stat(QFile::encodeName(target).constData(), &old) == 0) ::fchmod(temporary.handle(), old.st_mode & 07777);
    CountedWriter writer(temporary);
    produce(writer);
    if (!writer.finish() || temporary.error() != QFileDevice::NoError) fail(path, writer.reason());
    if (::fsync(temporary.handle()) != 0) fail(path, QStringLiteral("dati non scritti sul disco"));
    temporary.close();
    if (temporary.error() != QFileDevice::NoError) fail(path, temporary.errorString());
    if (::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        fail(path, qt_error_string(errno));
    discard.dismiss();
    syncToDisk(target);
}

void file(const QString& path, const QByteArray& bytes)
{
    file(path, [&bytes](QIODevice& device) { device.write(bytes); });
}

void removeTemporaries(const QString& folder)
{
    static const QRegularExpression temporary(
        QStringLiteral("^\\..+%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(TemporaryMark)));
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (temporary.match(file.fileName()).hasMatch()) QFile::remove(file.absoluteFilePath());
}

} // namespace SafeWrite
