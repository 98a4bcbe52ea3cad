#pragma once
// Runs a piece of work where a folder cannot be written while the given files in it can, as a
// user without privileges meets it. The superuser ignores permissions, so as root the work runs
// in a child process that becomes an unprivileged user, with the files made its own; otherwise
// in a child process with the folder's write permission taken away. The work's result comes back
// as the child's exit status (0 to 255); -1 when the child did not end by itself.
// The user's own application data folder stays writable, as it is for any user, and is the
// test's own user's again afterwards.
// The work runs in the child: it must report through its result, not through QTest's checks.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QStandardPaths>
#include <QStringList>
#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ReadOnlyFolder {

constexpr uid_t Unprivileged = 65534;

// Result of the work when the folder could still be written: the situation was not made.
constexpr int FolderStillWritable = 250;

// Makes `folder`, the folders above it inside the temporary folder and everything in it the
// superuser's again.
inline void giveBack(const QString& folder)
{
    const QString temp = QFileInfo(QDir::tempPath()).absoluteFilePath() + QLatin1Char('/');
    if (!folder.startsWith(temp)) return;
    QDirIterator below(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (below.hasNext()) ::lchown(QFile::encodeName(below.next()).constData(), 0, 0);
    for (QString up = folder; up.startsWith(temp); up = QFileInfo(up).absolutePath())
        ::lchown(QFile::encodeName(up).constData(), 0, 0);
}

// `readOnly` false: the folder stays writable for the unprivileged user (made its own), for work
// that must meet permissions as a user without privileges does.
inline int run(const QString& folder, const QStringList& writableFiles, const std::function<int()>& work,
               bool readOnly = true)
{
    const bool root = geteuid() == 0;
    const QString target = QFileInfo(folder).absoluteFilePath();
    // Folder permissions to put back afterwards: the folder itself and, as root, the folders
    // above it inside the temporary folder, which the unprivileged user must be able to pass.
    QList<QPair<QString, mode_t>> saved;
    const auto setMode = [&](const QString& path, mode_t mode) {
        struct stat info {};
        if (::stat(QFile::encodeName(path).constData(), &info) != 0) return;
        saved.append({path, info.st_mode & 07777});
        ::chmod(QFile::encodeName(path).constData(), mode);
    };
    if (root) {
        const QString temp = QFileInfo(QDir::tempPath()).absoluteFilePath() + QLatin1Char('/');
        setMode(target, 0755);
        if (!readOnly && ::chown(QFile::encodeName(target).constData(), Unprivileged, Unprivileged) != 0) return -1;
        for (QString up = QFileInfo(target).absolutePath(); up.startsWith(temp); up = QFileInfo(up).absolutePath()) {
            struct stat info {};
            if (::stat(QFile::encodeName(up).constData(), &info) == 0 && !(info.st_mode & S_IXOTH))
                setMode(up, (info.st_mode & 07777) | S_IXOTH);
        }
        for (const QString& file : writableFiles)
            if (::chown(QFile::encodeName(file).constData(), Unprivileged, Unprivileged) != 0) return -1;
        // The test's application data folder, and the folders above it inside the temporary folder.
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        if (data.startsWith(temp) && QDir().mkpath(data))
            for (QString up = data; up.startsWith(temp); up = QFileInfo(up).absolutePath())
                if (::chown(QFile::encodeName(up).constData(), Unprivileged, Unprivileged) != 0) return -1;
    } else if (readOnly) {
        setMode(target, 0500);
    }

    const pid_t child = ::fork();
    if (child == 0) {
        if (root && (::setgroups(0, nullptr) != 0 || ::setresgid(Unprivileged, Unprivileged, Unprivileged) != 0
                     || ::setresuid(Unprivileged, Unprivileged, Unprivileged) != 0))
            ::_exit(251);
        int result = 252;
        if (readOnly && ::access(QFile::encodeName(target).constData(), W_OK) == 0) ::_exit(FolderStillWritable);
        try {
            result = work();
        } catch (...) {
        }
        ::_exit(result & 0xFF);
    }
    int status = 0;
    const bool waited = child > 0 && ::waitpid(child, &status, 0) == child;
    for (auto it = saved.crbegin(); it != saved.crend(); ++it) ::chmod(QFile::encodeName(it->first).constData(), it->second);
    // The user's data folder, and what the child left in it, are the test's own user's again: the
    // same user starts the program next, and takes nothing from a folder of another user's.
    if (root) {
        giveBack(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
        if (!readOnly) ::chown(QFile::encodeName(target).constData(), 0, 0);
    }
    if (!waited || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

} // namespace ReadOnlyFolder
