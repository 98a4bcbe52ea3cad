#pragma once
// A headerless archive of fixed-size records. One object is one open-act-close cycle:
// the constructor opens (creating a missing file empty, never truncating), the destructor closes.
// Every failure throws ArchiveError.
// An overwrite leaves the old record or the new one, whatever stops it: the record being replaced
// is first kept in a side journal (the archive's name + ".jrn"), which a failed write puts back at
// once and a crash leaves behind for the next opening of that archive to put back. Where the
// archive's folder cannot hold the journal, the old record goes to an undo copy (UndoCopy) in the
// user's application data folder, which the next opening (or start) puts back the same way.
// The correction holds its journal (HeldFile) while it runs: an opening in another copy of the
// program leaves it alone, and a correction of the same archive there waits for it to end.
#include "platform/ArchiveError.h"
#include "platform/HeldFile.h"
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

    static QString journalPath(const QString& archivePath);

private:
    void replayJournal();
    void replay(HeldFile& journal);
    bool beginJournal(const Folder& folder, HeldFile& journal);
    QString replayFailure(const QString& reason) const;
    bool putBack(qint64 at, const QByteArray& old);
    bool syncData();

    QFile file;
    int recordSize;
};
