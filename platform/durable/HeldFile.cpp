/*
 * Opens, creates, locks and removes small files by name inside a folder held open as a descriptor,
 * using openat and fstatat so a changed path cannot redirect them. `Folder` owns the folder's
 * descriptor; `HeldFile` only borrows it as `folderFd`, so the `Folder` must stay open while its
 * files are used. `create` and `createUnique` make new files and `take` opens existing ones, each
 * then taking a non-blocking flock and checking, by device and inode, that the name still leads to
 * the open file. `removeFound` deletes what `take` turned down, and only while it is unchanged.
 */
#include "platform/durable/HeldFile.h"
#include "platform/durable/Durable.h"
#include "platform/durable/Trust.h"

#include <QFile>
#include <QRandomGenerator>

#include <cstring>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray native(const QString& name)
{
    return QFile::encodeName(name);
}

void closeFd(int& fd)
{
    if (fd >= 0) ::close(fd);
    fd = -1;
}
} // namespace

Folder::Folder(const QString& path, bool noLink)
{
    // O_DIRECTORY refuses anything that is not a folder; the errno of a failed open is kept for
    // `error()`.
    fd = ::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (noLink ? O_NOFOLLOW : 0));
    if (fd < 0) openError = errno;
}

Folder::~Folder()
{
    closeFd(fd);
}

Folder::Folder(Folder&& other) noexcept : fd(other.fd), openError(other.openError)
{
    // The moved-from object gives up its descriptor, so only one destructor closes it.
    other.fd = -1;
}

Folder& Folder::operator=(Folder&& other) noexcept
{
    if (this != &other) {
        closeFd(fd);
        fd = other.fd;
        openError = other.openError;
        other.fd = -1;
    }
    return *this;
}

bool Folder::sync() const
{
    return fd >= 0 && ::fsync(fd) == 0;
}

QStringList Folder::names(const QString& prefix) const
{
    QStringList found;
    // A second descriptor for the same folder is opened because `closedir` closes the descriptor
    // handed to `fdopendir`; `fd` itself stays open.
    const int listed = fd >= 0 ? ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0) ::close(listed);
        return found;
    }
    const QByteArray start = native(prefix);
    while (const dirent* entry = ::readdir(entries)) {
        // Names are compared as bytes in the native encoding; an empty prefix matches every entry,
        // "." and ".." included.
        if (std::strncmp(entry->d_name, start.constData(), size_t(start.size())) == 0)
            found.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(entries);
    return found;
}

HeldFile::~HeldFile()
{
    close();
}

HeldFile::HeldFile(HeldFile&& other) noexcept
    : fd(other.fd), folderFd(other.folderFd), lastError(other.lastError), fileName(std::move(other.fileName)),
      found(other.found)
{
    other.fd = -1;
}

HeldFile& HeldFile::operator=(HeldFile&& other) noexcept
{
    if (this != &other) {
        close();
        fd = other.fd;
        folderFd = other.folderFd;
        lastError = other.lastError;
        fileName = std::move(other.fileName);
        found = other.found;
        other.fd = -1;
    }
    return *this;
}

void HeldFile::close()
{
    closeFd(fd);
}

// The open file is still the one at its name: nobody removed it, or put another in its place,
// between the opening and the lock.
bool HeldFile::stillNamed() const
{
    struct stat open {}, named {};
    // Compares the open file with whatever the name now leads to, without following a link there;
    // a name that is gone gives false.
    return ::fstat(fd, &open) == 0 && ::fstatat(folderFd, native(fileName).constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// 0 when the file is held: locked here, or where the file system cannot lock, held all the same
// as by a lone writer (it cannot tell a second copy of the program); otherwise why not.
int HeldFile::lock()
{
    int error = Durable::plantedLockError();
    if (error == 0) {
        // LOCK_NB: the lock is never waited for; only an interrupted call is tried again.
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EINTR) {
                error = errno;
                break;
            }
        }
    }
    // An error that `cannotLock` counts as the file system lacking locks yields 0, the file held
    // all the same: ENOLCK gives 0, while EWOULDBLOCK from another holder is returned as is.
    return error != 0 && Durable::cannotLock(error) ? 0 : error;
}

bool HeldFile::create(const Folder& folder, const QString& name, mode_t mode)
{
    close();
    folderFd = folder.handle();
    fileName = name;
    for (;;) {
        // O_EXCL with O_NOFOLLOW fails with EEXIST on anything already at the name, a symbolic
        // link included.
        fd = ::openat(folderFd, native(name).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            lastError = errno;
            return false;
        }
        // Someone who found the new, empty file may hold it for a moment and remove it as
        // damaged: the name is then made again.
        if (lock() == 0 && stillNamed()) return true;
        // Lock refused or the name replaced: if something stands at the name now, it is reported
        // as EEXIST; if the name is gone, the loop creates it again.
        close();
        struct stat named {};
        if (::fstatat(folderFd, native(name).constData(), &named, AT_SYMLINK_NOFOLLOW) == 0) {
            lastError = EEXIST;
            return false;
        }
    }
}

bool HeldFile::createUnique(const Folder& folder, const QString& stem, mode_t mode)
{
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = stem;
        // Six characters from 62 give 62^6 names; up to 100 are tried, and only EEXIST moves on to
        // the next one.
        for (int i = 0; i < 6; ++i) name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(62)]);
        if (create(folder, name, mode)) return true;
        if (lastError != EEXIST) return false;
    }
    return false;
}

HeldFile::Found HeldFile::take(const Folder& folder, const QString& name, bool forWriting, const struct stat* target)
{
    close();
    folderFd = folder.handle();
    fileName = name;
    struct stat named {};
    // The name is looked at before it is opened, so a link, folder or another account's file is
    // classified without ever being opened.
    if (::fstatat(folderFd, native(name).constData(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
        lastError = errno;
        return errno == ENOENT ? Found::Missing : Found::Failed;
    }
    found = named;
    if (target && !Trust::couldWrite(named.st_uid, *target)) return Found::Foreign;
    if (!S_ISREG(named.st_mode)) return Found::NotOurs;
    // Never waits on a FIFO or a device put in the file's place after the look above.
    fd = ::openat(folderFd, native(name).constData(), (forWriting ? O_RDWR : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        lastError = errno;
        if (errno == ENOENT) return Found::Missing;
        return errno == ELOOP ? Found::NotOurs : Found::Failed;
    }
    struct stat open {};
    // If `fstat` fails, `open` stays zeroed, its mode is not regular, and the result is NotOurs.
    if (::fstat(fd, &open) != 0 || !S_ISREG(open.st_mode) || (target && !Trust::couldWrite(open.st_uid, *target))) {
        const bool regular = S_ISREG(open.st_mode);
        close();
        return regular ? Found::Foreign : Found::NotOurs;
    }
    // Another holder of the lock makes it Busy, with the lock's errno kept in `error()`.
    if (const int error = lock(); error != 0) {
        lastError = error;
        close();
        return Found::Busy;
    }
    if (!stillNamed()) {
        // Its writer removed it while it was being opened here.
        close();
        return Found::Missing;
    }
    return Found::Taken;
}

bool HeldFile::removeFound()
{
    // A plain file is held first, so a writer's file made at the name since is never taken for it.
    HeldFile held;
    // If the open fails (a link or a non-plain file), removal goes on without a lock; `held`
    // closes on return, so its lock lasts until after the unlink.
    held.folderFd = folderFd;
    held.fileName = fileName;
    held.fd = ::openat(folderFd, native(fileName).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (held.fd >= 0 && held.lock() != 0) return false;
    struct stat named {};
    // A name already gone counts as removed.
    if (::fstatat(folderFd, native(fileName).constData(), &named, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    // XOR of the modes masked with S_IFMT is non-zero when the kind of file changed since `take`;
    // a differing change time marks a reused inode.
    if (named.st_dev != found.st_dev || named.st_ino != found.st_ino || (named.st_mode ^ found.st_mode) & S_IFMT
        || named.st_ctim.tv_sec != found.st_ctim.tv_sec || named.st_ctim.tv_nsec != found.st_ctim.tv_nsec)
        return false;
    // AT_REMOVEDIR is needed to remove a folder, and it removes only an empty one.
    if (::unlinkat(folderFd, native(fileName).constData(), S_ISDIR(named.st_mode) ? AT_REMOVEDIR : 0) != 0) {
        lastError = errno;
        return false;
    }
    ::fsync(folderFd);
    return true;
}

qint64 HeldFile::size() const
{
    struct stat open {};
    // -1 when there is no open file or `fstat` fails.
    return ::fstat(fd, &open) == 0 ? qint64(open.st_size) : -1;
}

bool HeldFile::isOwnedByUser() const
{
    struct stat open {};
    // Compared with the effective user ID.
    return ::fstat(fd, &open) == 0 && open.st_uid == ::geteuid();
}

bool HeldFile::writeAll(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write that returns 0 bytes gets ENOSPC, so the loop cannot spin forever.
            lastError = written < 0 ? errno : ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

bool HeldFile::readAll(QByteArray& bytes, qint64 limit)
{
    const qint64 length = size();
    // The limit is checked against the `fstat` size before anything is read; `pread` from offset 0
    // leaves the file position where it was.
    if (length < 0 || length > limit) return false;
    bytes.resize(qsizetype(length));
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            // The file ending before its reported size (a read of 0) is reported as EIO.
            lastError = got < 0 ? errno : EIO;
            return false;
        }
        done += got;
    }
    return true;
}

bool HeldFile::sync()
{
    // The file is synced first, then its folder, so the name is on the disk as well as the
    // content.
    if (::fsync(fd) != 0 || ::fsync(folderFd) != 0) {
        lastError = errno;
        return false;
    }
    return true;
}

bool HeldFile::remove()
{
    // A name that is gone or leads to another file counts as removed and is left alone; the unlink
    // happens while this descriptor's lock is still held.
    if (!stillNamed()) return true;
    if (::unlinkat(folderFd, native(fileName).constData(), 0) != 0) {
        lastError = errno;
        return false;
    }
    ::fsync(folderFd);
    return true;
}
