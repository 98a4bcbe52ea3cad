#pragma once
// A headerless archive of fixed-size records. One object is one open-act-close cycle:
// the constructor opens (creating a missing file empty, never truncating), the destructor closes.
// Every failure throws ArchiveError.
#include "common/ArchiveError.h"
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
    QFile file;
    int recordSize;
};
