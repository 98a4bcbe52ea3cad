#pragma once
// A write stopped part-way, as a crash or a power cut stops it: in a child process, the first
// write that reaches a given size ends the process on the spot, with nothing cleaned up or put
// back. What it leaves is then looked at, and the next opening or start run, in the test itself.
#include "platform/durable/UndoCopy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QtEndian>
#include <QFile>
#include <QTest>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace StoppedWrite {

// The child's exit status when a write stopped it.
constexpr int Stopped = 240;

// In a child process: from now on, a write that reaches `bytes` ends the process.
inline void at(rlim_t bytes)
{
    std::signal(SIGXFSZ, [](int) { ::_exit(Stopped); });
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Runs `work` in a child process: its exit status, or -1 when a signal ended it.
inline int inChild(const std::function<int()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        int result = 99;
        try {
            result = work();
        } catch (...) {
        }
        ::_exit(result);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The undo copies in the user's application data folder.
inline QStringList undoCopies()
{
    return QDir(UndoCopy::folder()).entryList(QDir::Files | QDir::Hidden);
}

// The cases of what the next opening or start does with the undo copy a stopped write left
// (columns "copy", for alterUndoCopy, and "putBack"): a whole one is put back, a cut or damaged
// one is only removed.
inline void undoCopyRows()
{
    QTest::addColumn<QString>("copy");
    QTest::addColumn<bool>("putBack");
    QTest::newRow("whole copy") << "whole" << true;
    QTest::newRow("cut copy") << "cut" << false;
    QTest::newRow("damaged copy") << "changed" << false;
}

// Alters the one undo copy a stopped write left: "whole" leaves it, "cut" takes its last byte,
// "changed" alters one byte in its middle. False when there is not exactly one.
inline bool alterUndoCopy(const QString& how)
{
    const QStringList copies = undoCopies();
    if (copies.size() != 1) return false;
    QFile copy(UndoCopy::folder() + QLatin1Char('/') + copies.first());
    if (!copy.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes = copy.readAll();
    if (how == QLatin1String("cut")) bytes.chop(1);
    if (how == QLatin1String("changed")) bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x20);
    return copy.seek(0) && copy.resize(0) && copy.write(bytes) == bytes.size();
}

// An undo copy as a write in place keeps it: "UND1", flags (1: whole), offset, length of the old
// bytes, length of the path (little-endian), the path, the old bytes, a SHA-256 of the rest. Anyone
// can make one that checks out.
inline QByteArray undoCopyOf(const QString& target, quint64 offset, const QByteArray& old, bool whole = false)
{
    const QByteArray path = target.toUtf8();
    QByteArray bytes("UND1");
    bytes.resize(28);
    qToLittleEndian<quint32>(whole ? 1 : 0, bytes.data() + 4);
    qToLittleEndian<quint64>(offset, bytes.data() + 8);
    qToLittleEndian<quint64>(quint64(old.size()), bytes.data() + 16);
    qToLittleEndian<quint32>(quint32(path.size()), bytes.data() + 24);
    bytes += path;
    bytes += old;
    return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// A journal as a correction of an archive leaves it: "JRN1", record size and position
// (little-endian), the old record, a SHA-256 of the rest.
inline QByteArray journalOf(int position, const QByteArray& old, int recordSize)
{
    QByteArray bytes("JRN1");
    bytes.resize(12);
    qToLittleEndian<quint32>(quint32(recordSize), bytes.data() + 4);
    qToLittleEndian<quint32>(quint32(position), bytes.data() + 8);
    bytes += old;
    return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace StoppedWrite
