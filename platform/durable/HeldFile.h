#pragma once
// A small file of the program's own that a write keeps open and locked for as long as it runs:
// a temporary file, a side journal, an undo copy. The lock (flock) belongs to the open file and
// the system drops it when the process ends, however it ends; so whoever finds such a file and
// can take its lock knows that its writer is gone, and one that cannot leaves it to its writer.
// The file is named inside a folder held open (Folder), created new and never reached through a
// symbolic link; it is removed under its lock, so nobody takes over a name already let go.
// Where the file system cannot lock (some network shares), a file is made and taken all the same,
// as by a lone writer, and removed as usual: nothing made is left behind.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <sys/stat.h>
#include <sys/types.h>

// A folder held open: the files below are named inside it, whatever its path comes to lead to.
class Folder {
public:
    Folder() = default;
    // `noLink`: a symbolic link at the folder's own name is refused (ELOOP).
    explicit Folder(const QString& path, bool noLink = false);
    ~Folder();
    Folder(Folder&& other) noexcept;
    Folder& operator=(Folder&& other) noexcept;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    bool isOpen() const { return fd >= 0; }
    int handle() const { return fd; }
    int error() const { return openError; }   // errno of a failed opening
    bool sync() const;                        // the names in it, to the disk
    // The names in it that begin with `prefix`.
    QStringList names(const QString& prefix) const;

private:
    int fd = -1;
    int openError = 0;
};

class HeldFile {
public:
    // What finding a file of ours comes to.
    enum class Found {
        Taken,     // open and locked here: its writer is gone
        Busy,      // a running write holds it: left alone
        Missing,   // nothing by that name
        NotOurs,   // a link, a folder or another kind of file stands at the name: never opened
        Foreign,   // another account's, which could not have written the target: never opened
        Failed,    // it could not be opened (errno in error())
    };

    HeldFile() = default;
    ~HeldFile();                               // closes, dropping the lock; never removes
    HeldFile(HeldFile&& other) noexcept;
    HeldFile& operator=(HeldFile&& other) noexcept;
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Creates `name` in `folder`, new (EEXIST when anything stands at the name), with `mode`,
    // and locks it. False with error() set when it cannot.
    bool create(const Folder& folder, const QString& name, mode_t mode);
    // Creates a new file named `stem` and six random letters or digits, a name nobody can take
    // first; a name already taken is never opened, another is tried.
    bool createUnique(const Folder& folder, const QString& stem, mode_t mode);
    // Opens the file already at `name` (read and write, or read only) and takes its lock without
    // waiting. Only a plain file is opened, and only while it is still the one named so; with
    // `target`, only one whose owner could have written the target (Trust).
    Found take(const Folder& folder, const QString& name, bool forWriting, const struct stat* target = nullptr);
    // After take() found something that is not ours: removes it while it is still what was found
    // (the same device, inode, kind and change time: an inode number is soon used again), never
    // whatever has come to stand at the name since.
    bool removeFound();

    bool isOpen() const { return fd >= 0; }
    int handle() const { return fd; }
    int error() const { return lastError; }
    QString name() const { return fileName; }
    qint64 size() const;
    bool isOwnedByUser() const;                // owned by the user running the program

    bool writeAll(const QByteArray& bytes);    // from the current position, every byte counted
    bool readAll(QByteArray& bytes, qint64 limit);   // from the start; false past `limit` bytes
    bool sync();                               // the content, and the name in its folder, to the disk
    // Removes the name while the lock is still held, then the folder is synced. False when the
    // name could not be removed; a name that already leads elsewhere is left alone.
    bool remove();
    void close();

private:
    bool stillNamed() const;
    int lock();
    int fd = -1;
    int folderFd = -1;   // the folder's, not owned
    int lastError = 0;
    QString fileName;
    struct stat found {};   // what take() found at the name
};
