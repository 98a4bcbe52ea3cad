#pragma once
// The lock a write in place holds from before it reads the old bytes until its new bytes are on
// the disk: a write lock on the whole open file, which only those who may write the file can
// take, and which the system drops when the process ends. Its journal or undo copy thus always
// holds the bytes as they stood under the lock, and another running copy's correction of the
// same file waits for it. Where the file system cannot lock (some network shares) the write goes
// on as a lone writer would.
#include "platform/ArchiveError.h"
#include <QString>

class WriteLock {
public:
    enum class Got { Held, Alone, Busy };   // Alone: the file system cannot lock

    WriteLock() = default;
    ~WriteLock();                            // releases it
    WriteLock(WriteLock&& other) noexcept;
    WriteLock& operator=(WriteLock&& other) noexcept;
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    // Takes the lock on the open file `fd` (open for writing) without waiting.
    Got tryTake(int fd);
    // Takes it, waiting for another running copy of the program while it holds it (shown to the
    // user, bounded); throws refusal(path) when it does not let go in time.
    void take(int fd, const QString& path);
    void release();

    // The refusal of a write of `path` that another running copy kept waiting too long.
    static ArchiveError refusal(const QString& path);

private:
    int fd = -1;   // not owned; -1 when nothing is held
};
