#pragma once
// Whose leftover files are trusted. A journal, temporary file or undo copy left beside a file is
// put back (or removed) only when its owner could have written that file directly: the file's
// owner, the superuser, or a user the file's mode and group let write it. Anything else is
// another account's: never applied, never removed, never in the way.
#include <sys/stat.h>
#include <sys/types.h>

namespace Trust {

bool couldWrite(uid_t owner, const struct stat& target);

} // namespace Trust
