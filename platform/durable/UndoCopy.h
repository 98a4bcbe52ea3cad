#pragma once
// The undo copy of a write made in place, where the file's own folder cannot hold a temporary
// file or a journal: the bytes about to be written over, kept in the user's application data
// folder under a name made from the file's cleaned absolute path, and flushed to the disk before
// the file is touched. The write holds the copy (HeldFile) until it ends and removes it; one that
// is stopped leaves it for the next opening of the file (or the next start) to put back, so the
// file holds its old content or its new, whole. A copy still held belongs to a running write, of
// this program or another copy of it, and is left alone.
// Nothing in the folder is trusted that the program did not make: the folder is used only when it
// is a real folder of the user's, closed to others; copies are created new (0600) and never
// reached through a link; a copy writes back only into its own file in the program folder, and
// only bytes that lie within that file. A copy that fails a check is removed; the copy of a file
// that is absent stays until the file is back.
#include "platform/ArchiveError.h"
#include "platform/durable/HeldFile.h"
#include <QByteArray>
#include <QString>

class QFile;

namespace UndoCopy {

enum class Extent { Part, Whole };   // Whole: the old bytes are the whole file, cut back to them

QString folder();
QString pathFor(const QString& target);

// The copy of a write that runs, held until the write ends.
class Kept {
public:
    Kept() = default;
    Kept(Folder folder, HeldFile copy) : folder(std::move(folder)), copy(std::move(copy)) {}
    // Removes it once the new bytes are on the disk; false when it stays.
    bool drop();

private:
    Folder folder;
    HeldFile copy;
};

// Keeps `old`, found at `offset` of `target`. Throws ArchiveError when it cannot be kept; its
// notice then tells the user why and names the data folder.
Kept keep(const QString& target, qint64 offset, const QByteArray& old, Extent extent);

// Puts back the undo copy of `target` left by a write that was stopped, and removes it; one that
// fails a check is only removed, one that a running write holds is left alone. Throws
// ArchiveError when a copy that checks out cannot be put back (it then stays).
void putBack(const QString& target);
// At start: every undo copy in the folder, and the temporary files of earlier versions. One that
// cannot be put back now stays for the next time.
void putBackAll();

// Writes `old` at `offset` of an open file (cut back to it when Whole) and reads it back: a write
// cut short may have changed only the bytes it reached. True when the file holds them again.
bool writeBack(QFile& file, qint64 offset, const QByteArray& old, Extent extent);

} // namespace UndoCopy
