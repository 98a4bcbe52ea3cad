#include "platform/durable/SafeWrite.h"
#include "platform/durable/Durable.h"
#include "platform/durable/HeldFile.h"
#include "platform/durable/Temporaries.h"
#include "platform/durable/UndoCopy.h"
#include "platform/durable/WriteLock.h"
#include "platform/ProgramFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The folder is read-only but the file is writable: under the file's write lock, the old bytes
// are read and kept in an undo copy, the new content is written over them in one call, and only
// then is the file cut to its new length. `path` names the file as the program knows it (its undo
// copy goes by that name), `target` is the file it leads to.
void writeInPlace(const QString& path, const QString& target, const QByteArray& bytes)
{
    QFile file(target);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) fail(path, file.errorString());
    WriteLock lock;
    lock.take(file.handle(), path);
    Durable::reach(Durable::Step::Locked);
    // A copy left by an earlier write that was stopped holds the file's last whole content.
    UndoCopy::putBack(path);
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError) fail(path, file.errorString());
    Durable::reach(Durable::Step::OldRead);
    UndoCopy::Kept kept = UndoCopy::keep(path, 0, old, UndoCopy::Extent::Whole);
    Durable::reach(Durable::Step::Kept);
    if (!file.seek(0) || file.write(bytes) != bytes.size() || !file.resize(bytes.size()) || ::fsync(file.handle()) != 0) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("dati non scritti sul disco");
        // Put back now; if that fails too, the undo copy puts it back at the next start.
        if (UndoCopy::writeBack(file, 0, old, UndoCopy::Extent::Whole)) kept.drop();
        fail(path, reason);
    }
    Durable::reach(Durable::Step::Written);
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
    if (!folder.isOpen() || !Temporaries::create(temporary, folder, info.fileName())) {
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

void recoverStoppedWrites()
{
    Temporaries::sweep(programFolder());
    UndoCopy::putBackAll();
}

} // namespace SafeWrite
