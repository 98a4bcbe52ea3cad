#pragma once
// The undo copy of a write made in place, where the file's own folder cannot hold a temporary
// file or a journal: the bytes about to be written over, kept in the user's application data
// folder under a name made from the file's absolute path, and flushed to the disk before the file
// is touched. A write that ends removes it; one that is stopped leaves it for the next opening of
// the file (or the next start) to put back, so the file holds its old content or its new, whole.
// The copy checks itself (its length, the file it belongs to, a SHA-256 of it all): a damaged one
// was never followed by a write, and is only removed.
#include "platform/ArchiveError.h"
#include <QByteArray>
#include <QString>

class QFile;

namespace UndoCopy {

enum class Extent { Part, Whole };   // Whole: the old bytes are the whole file, cut back to them

QString folder();
QString pathFor(const QString& target);

// Keeps `old`, found at `offset` of `target`. Throws ArchiveError when it cannot be kept.
void keep(const QString& target, qint64 offset, const QByteArray& old, Extent extent);
// Removes it once the new bytes are on the disk; false when it stays.
bool drop(const QString& target);

// Puts the undo copy of `target` back and removes it; one that is damaged, or whose bytes lie
// beyond the end of the file, is only removed. Throws ArchiveError when it can do neither.
void putBack(const QString& target);
// At start: every undo copy in the folder, and the temporary files of copies stopped while being
// written. One that cannot be put back now stays for the next time.
void putBackAll();

// Writes `old` at `offset` of an open file (cut back to it when Whole) and reads it back: a write
// cut short may have changed only the bytes it reached. True when the file holds them again.
bool writeBack(QFile& file, qint64 offset, const QByteArray& old, Extent extent);

} // namespace UndoCopy
