/*
 * Takes and drops a whole-file write lock on a descriptor it does not own. tryTake first releases
 * whatever it held; take repeats tryTake through Durable::waitForOtherCopy until the lock is held
 * or cannot exist. The destructor and move assignment release before the descriptor is lost.
 */
#include "platform/durable/WriteLock.h"
#include "platform/durable/Durable.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// An open file description's lock (not the process's): a second opening of the file in this
// process does not share it, and closing another descriptor of the file does not drop it.
int lockWhole(int fd, short type)
{
    // A nonzero error from Durable::plantedLockError is returned without touching the file.
    if (const int planted = Durable::plantedLockError()) return planted;
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    // A length of 0 runs to the end of the file however far it grows.
    lock.l_len = 0;
    // F_OFD_SETLK never waits: a lock held elsewhere comes back at once as an error; only
    // interruptions are retried.
    while (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

} // namespace

WriteLock::~WriteLock()
{
    release();
}

WriteLock::WriteLock(WriteLock&& other) noexcept : fd(other.fd)
{
    other.fd = -1;
}

WriteLock& WriteLock::operator=(WriteLock&& other) noexcept
{
    if (this != &other) {
        release();
        fd = other.fd;
        other.fd = -1;
    }
    return *this;
}

WriteLock::Got WriteLock::tryTake(int file)
{
    release();
    const int error = lockWhole(file, F_WRLCK);
    if (error == 0) {
        fd = file;
        return Got::Held;
    }
    // Errors that Durable::cannotLock names as the file system's lack of locks give Alone, and the
    // write goes on unlocked; any other error is Busy.
    return Durable::cannotLock(error) ? Got::Alone : Got::Busy;
}

void WriteLock::take(int file, const QString& path)
{
    // Alone also ends the wait, so only Busy keeps it going.
    if (!Durable::waitForOtherCopy([&] { return tryTake(file) != Got::Busy; })) throw refusal(path);
}

void WriteLock::release()
{
    // The unlock's result is not checked; the descriptor is forgotten either way.
    if (fd >= 0) lockWhole(fd, F_UNLCK);
    fd = -1;
}

ArchiveError WriteLock::refusal(const QString& path)
{
    const QString file = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    return ArchiveError(
        QStringLiteral("Impossibile scrivere il file %1: %2").arg(file, QStringLiteral("il file è in scrittura da un'altra copia del programma")),
        QStringLiteral("Attenzione: il salvataggio non è stato eseguito perché un'altra copia del programma, in esecuzione, "
                       "sta scrivendo lo stesso file:\n\r\n\r%1\n\r\n\rRiprovare tra qualche istante.")
            .arg(file));
}
