#include "common/SafeWrite.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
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

// The folder is read-only but the file is writable: the old bytes are kept in memory, the new
// content is written over them in one call, and only then is the file cut to its new length.
void writeInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) fail(path, file.errorString());
    const QByteArray old = file.readAll();
    auto restore = [&] {
        file.seek(0);
        file.write(old);
        file.resize(old.size());
    };
    if (!file.seek(0) || file.write(bytes) != bytes.size() || !file.resize(bytes.size())) {
        const QString reason = file.errorString();
        restore();
        fail(path, reason);
    }
    if (::fsync(file.handle()) != 0) {
        restore();
        fail(path, QStringLiteral("dati non scritti sul disco"));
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

} // namespace

void syncToDisk(const QString& path)
{
    syncPath(QFile::encodeName(path));
    syncPath(QFile::encodeName(QFileInfo(path).absolutePath()));
}

void file(const QString& path, const std::function<void(QIODevice&)>& produce)
{
    QSaveFile save(path);
    save.setDirectWriteFallback(false);
    if (!save.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QFileInfo info(path);
        if (info.exists() && info.isFile() && info.isWritable() && !folderWritable(path)) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            produce(buffer);
            writeInPlace(path, buffer.data());
            return;
        }
        fail(path, save.errorString());
    }
    CountedWriter writer(save);
    produce(writer);
    if (!writer.finish() || save.error() != QFileDevice::NoError) {
        const QString reason = writer.reason();
        save.cancelWriting();
        fail(path, reason);
    }
    if (!save.commit()) fail(path, save.errorString());
    syncToDisk(path);
}

void file(const QString& path, const QByteArray& bytes)
{
    file(path, [&bytes](QIODevice& device) { device.write(bytes); });
}

} // namespace SafeWrite
