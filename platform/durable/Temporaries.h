#pragma once
// The temporary files a whole-file write makes beside its file: ".<name>.quorvani-tmp-XXXXXX",
// a mark of the program's own that no user's copy of a file carries, with a random ending that no
// other account can take first.
#include "platform/durable/HeldFile.h"
#include <QString>

namespace Temporaries {

// Creates and holds a new temporary file for the file named `name` in `folder` (a name already
// taken is never opened: another write, or another account, has it). False with the holder's
// error() set when none could be made.
bool create(HeldFile& temporary, const Folder& folder, const QString& name);

// Removes from `folder` the temporary files of writes that were stopped: plain files whose names
// carry the mark and nothing else, whose owner could have written the file they stand beside;
// links, another account's files and files that a running write holds are left alone.
void sweep(const QString& folder);

} // namespace Temporaries
