#pragma once
// Durable writes: every file holds its old content or its new, whole, whatever stops a write, and
// two running copies of the program never undo each other's confirmed saves.
//
//   SafeWrite.h    whole-file writes and the start's recovery of stopped writes: what the rest of
//                  the program calls (settings, logo, PDF and spreadsheet files, the start)
//   WriteLock.h    the lock a write in place holds from before it reads the old bytes to its end:
//                  called by the archive's corrections and appends, and by SafeWrite
//   UndoCopy.h     the old bytes of a write in place, kept in the user's data folder where the
//                  file's own folder cannot hold them: called by the archive and by SafeWrite
//   HeldFile.h     files of the program's own, held open and locked while a write runs
//                  (temporaries, journals, undo copies), and the folder they are named in
//   Trust.h        whose leftover files may be put back or removed
//   Temporaries.h  the marked temporary files beside a file, made and swept
//   Durable.h      this map, the wait for another running copy, and the seams a test takes over
#include <functional>

namespace Durable {

// The steps of a write in place, in order: the lock taken, the old bytes read under it, the old
// bytes kept (journal or undo copy, on the disk), the new bytes written.
enum class Step { Locked, OldRead, Kept, Written };
void reach(Step step);
// A test's hook, called at each step (to pause or stop the write there); none by default.
void onStep(std::function<void(Step)> hook);

// A test makes every lock fail with `error` (0: the real locks), as a share without locks does.
void failLocks(int error);
// The planted error, or 0.
int plantedLockError();
// Whether a lock's failure says that the file system cannot lock (a share without locks), as
// opposed to another holder.
bool cannotLock(int error);

// Tries `attempt` until it succeeds or five seconds have passed, while another running copy of
// the program holds what it needs. Meanwhile the pointer shows the wait and the windows are
// repainted, and what the user types or clicks is not taken. True when `attempt` succeeded.
bool waitForOtherCopy(const std::function<bool()>& attempt);
// A test's hook, called at every turn of the wait; none by default.
void onWait(std::function<void()> hook);

} // namespace Durable
