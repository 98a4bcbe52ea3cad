#pragma once
// A headerless archive of fixed-size records. One object is one open-act-close cycle:
// the constructor opens (creating a missing file empty, never truncating), the destructor closes.
// Every failure throws ArchiveError.
// An overwrite leaves the old record or the new one, whatever stops it: the record being replaced
// is first kept in a side journal beside the archive (the archive's name + ".jrn-<user id>-"
// and a random ending, a name no other account can take first), which a failed write puts back
// at once and a crash leaves behind for the next opening of that archive to put back. Where the
// archive's folder cannot hold the journal, the old record goes to an undo copy (UndoCopy) in the
// user's application data folder, which the next opening (or start) puts back the same way.
// A correction or an append holds the archive's write lock (WriteLock) from before it reads
// anything to its end, so its journal holds the record as it stood under the lock, and another
// running copy's correction waits for it; an opening puts journals back only under that lock.
// A journal is put back only when its owner could have written the archive (Trust): another
// account's file beside the archive is never applied, never removed and never in the way.
#include "platform/ArchiveError.h"
#include "platform/durable/HeldFile.h"
#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>

class ArchiveFile {
public:
    ArchiveFile(const QString& path, int recordSize);
    ~ArchiveFile();
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;

    int count() const;                                   // whole records; a trailing fragment is not counted
    QByteArray readAt(int position);                     // 1-based, 1 <= position <= count
    void overwriteAt(int position, const QByteArray& record);   // position <= count, else failure
    int append(const QByteArray& record);                // at count * S, over any fragment; returns the new count
    // Records 1..count in order; the callback returns false to stop early.
    void scan(const std::function<bool(int position, const char* record)>& each);
    void close();                                        // checked; the destructor closes silently

private:
    void recover();
    void putBackLeftovers();
    void replay(HeldFile& journal);
    bool beginJournal(const Folder& folder, HeldFile& journal);
    QString replayFailure(const QString& reason) const;
    bool putBack(qint64 at, const QByteArray& old);
    bool syncData();

    QFile file;
    int recordSize;
};
