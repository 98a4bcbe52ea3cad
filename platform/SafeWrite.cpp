#include "platform/SafeWrite.h"
#include "platform/UndoCopy.h"
#include "platform/HeldFile.h"
#include "platform/ProgramFolder.h"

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
// `path` names the file as the program knows it (its undo copy goes by that name), `target` is
// the file it leads to.
void writeInPlace(const QString& path, const QString& target, const QByteArray& bytes)
{
    // A copy left by an earlier write that was stopped holds the file's last whole content.
    UndoCopy::putBack(path);
    QFile file(target);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) fail(path, file.errorString());
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError) fail(path, file.errorString());
    UndoCopy::Kept kept = UndoCopy::keep(path, 0, old, UndoCopy::Extent::Whole);
    if (!file.seek(0) || file.write(bytes) != bytes.size() || !file.resize(bytes.size()) || ::fsync(file.handle()) != 0) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("dati non scritti sul disco");
        // Put back now; if that fails too, the undo copy puts it back at the next start.
        if (UndoCopy::writeBack(file, 0, old, UndoCopy::Extent::Whole)) kept.drop();
        fail(path, reason);
    }
    if (!kept.drop()) {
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

// Creates and holds a new temporary file beside the file named `name` in `folder`, named
// ".<name>.quorvani-tmp-XXXXXX" (a name taken is never opened: another write may be using it).
bool createTemporary(HeldFile& temporary, const Folder& folder, const QString& name)
{
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString candidate = QLatin1Char('.') + name + TemporaryMark;
        for (int i = 0; i < 6; ++i) candidate += QLatin1Char(Letters[QRandomGenerator::global()->bounded(62)]);
        if (temporary.create(folder, candidate, 0666)) return true;
        if (temporary.error() != EEXIST) return false;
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
    const QFileInfo info(target);
    // A file the user made read-only is never replaced, as it is never written in a read-only folder.
    if (info.exists() && ::faccessat(AT_FDCWD, QFile::encodeName(target).constData(), W_OK, AT_EACCESS) != 0)
        fail(path, qt_error_string(errno));
    const Folder folder(info.absolutePath());
    HeldFile temporary;
    if (!folder.isOpen() || !createTemporary(temporary, folder, info.fileName())) {
        if (info.isFile() && info.isWritable() && !folderWritable(target)) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            produce(buffer);
            writeInPlace(path, target, buffer.data());
            return;
        }
        fail(path, qt_error_string(folder.isOpen() ? temporary.error() : folder.error()));
    }
    // Whatever stops the write here, the temporary file goes.
    auto discard = qScopeGuard([&] { temporary.remove(); });
    struct stat old {};
    if (::stat(QFile::encodeName(target).constData(), &old) == 0) ::fchmod(temporary.handle(), old.st_mode & 07777);
    QFile output;
    output.open(temporary.handle(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    CountedWriter writer(output);
    produce(writer);
    if (!writer.finish() || output.error() != QFileDevice::NoError) fail(path, writer.reason());
    if (!temporary.sync()) fail(path, QStringLiteral("dati non scritti sul disco"));
    // Renamed while still held: the start of another copy of the program leaves it alone.
    const QByteArray from = QFile::encodeName(temporary.name()), to = QFile::encodeName(info.fileName());
    if (::renameat(folder.handle(), from.constData(), folder.handle(), to.constData()) != 0) fail(path, qt_error_string(errno));
    discard.dismiss();
    folder.sync();
}

void file(const QString& path, const QByteArray& bytes)
{
    file(path, [&bytes](QIODevice& device) { device.write(bytes); });
}

void removeTemporaries(const QString& folder)
{
    static const QRegularExpression temporary(
        QStringLiteral("^\\..+%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(TemporaryMark)));
    const Folder held(folder);
    if (!held.isOpen()) return;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!temporary.match(name).hasMatch()) continue;
        // One that a running write holds is its writer's.
        HeldFile leftover;
        if (leftover.take(held, name, false) == HeldFile::Found::Taken) leftover.remove();
    }
}

void recoverStoppedWrites()
{
    removeTemporaries(programFolder());
    UndoCopy::putBackAll();
}

} // namespace SafeWrite
