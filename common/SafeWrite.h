#pragma once
// Whole-file writes that never leave a cut file behind: the content goes to a temporary file,
// every byte counted, which then replaces the old one and is flushed to the disk. Where the folder
// is read-only but the file writable, the content is written over the old bytes without truncating
// first, then the file is cut to its new length; a failed write puts the old bytes back.
// Every failure throws ArchiveError naming the file and the system's reason; the previous file
// then stays as it was.
#include "common/ArchiveError.h"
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

} // namespace SafeWrite
