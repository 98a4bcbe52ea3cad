#pragma once
// Whole-file writes that never leave a cut file behind: the content goes to a temporary file
// beside the file, every byte counted, which then replaces the old one and is flushed to the disk.
// Where the folder is read-only but the file writable, the content is written over the old bytes
// without truncating first, then the file is cut to its new length; the old bytes are kept first
// in an undo copy (UndoCopy), which a failed write puts back at once and a stopped one leaves for
// the next start; the file's write lock (WriteLock) is held from before the old bytes are read.
// A file the user made read-only is refused, as in a read-only folder. The temporary file is held
// (HeldFile, Temporaries) until it has replaced the file, so another running copy of the program
// never takes it for a leftover.
// Every failure throws ArchiveError naming the file and the system's reason; the previous file
// then stays as it was.
#include "platform/ArchiveError.h"
#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace SafeWrite {

void file(const QString& path, const QByteArray& bytes);
// `produce` writes the content into the device it is given (streamed: rows need not be held in
// memory); a failed write inside it is noticed here, whatever it returns.
void file(const QString& path, const std::function<void(QIODevice&)>& produce);

// Flushes a written file, and the folder that lists it, to the disk.
void syncToDisk(const QString& path);

// At start: what writes stopped by a crash left, the temporary files in the program folder and
// the undo copies of files rewritten in place, put back before anything reads them.
void recoverStoppedWrites();

} // namespace SafeWrite
