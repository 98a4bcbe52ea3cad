// Whole-file writes: the new content replaces the old only once it is whole; a write stopped by a
// file-size limit keeps the previous file byte for byte; a read-only folder with a writable file
// gets the content in place, and a failed write there puts the old bytes back; one stopped there
// part-way is undone at the next start. A read-only file is never replaced, a file's mode and a
// link are kept, and the start's sweep takes only the writer's own leftovers.
#include "FileSizeLimit.h"
#include "ReadOnlyFolder.h"
#include "StoppedWrite.h"
#include "platform/durable/SafeWrite.h"
#include "platform/durable/Temporaries.h"
#include "platform/ProgramFolder.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <sys/file.h>
#include <sys/stat.h>

class SafeWriteTest : public QObject {
    Q_OBJECT
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void put(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    static mode_t modeOf(const QString& path)
    {
        struct stat info {};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
    }

    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void replacesWholeAndStreams()
    {
        const QString path = programPath(QStringLiteral("uscita.txt"));
        put(path, QByteArray(5000, 'v'));
        SafeWrite::file(path, [](QIODevice& d) {
            for (int i = 0; i < 100000; ++i) d.write("riga;");
        });
        QCOMPARE(read(path), QByteArray("riga;").repeated(100000));
        SafeWrite::file(path, QByteArray("corto"));
        QCOMPARE(read(path), QByteArray("corto"));
    }

    void sizeLimitKeepsThePreviousFile()
    {
        const QString path = programPath(QStringLiteral("uscita.txt"));
        const QByteArray old("il file di prima");
        put(path, old);
        FileSizeLimit limit(64 * 1024);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, SafeWrite::file(path, QByteArray(1024 * 1024, 'x')));
        QCOMPARE(read(path), old);
        QCOMPARE(QDir(programFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("uscita.txt")});
    }

    void folderAtThePathFails()
    {
        const QString path = programPath(QStringLiteral("cartella"));
        QVERIFY(QDir().mkpath(path));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, SafeWrite::file(path, QByteArray("x")));
        QVERIFY(QFileInfo(path).isDir());
    }

    void readOnlyFolderWritesInPlace()
    {
        const QString dir = programPath(QStringLiteral("solalettura"));
        QVERIFY(QDir().mkpath(dir));
        const QString path = dir + QStringLiteral("/impostazioni.ini");
        put(path, QByteArray(300, 'o'));
        const int result = ReadOnlyFolder::run(dir, {path}, [&] {
            try {
                SafeWrite::file(path, QByteArray("nuovo"));
            } catch (const ArchiveError&) {
                return 1;
            }
            if (read(path) != "nuovo") return 2;
            try {
                FileSizeLimit limit(100);
                SafeWrite::file(path, QByteArray(1000, 'n'));
                return 3;
            } catch (const ArchiveError&) {
            }
            return 0;
        });
        QCOMPARE(result, 0);
        QCOMPARE(read(path), QByteArray("nuovo"));
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("impostazioni.ini")});
        QCOMPARE(StoppedWrite::undoCopies(), QStringList());
    }

    // The program ends in the middle of a write in place: the file is left cut, and the undo copy
    // in the user's folder gives the old content back at the next start. A copy that is not whole
    // was never followed by a write: it is only removed.
    void writeInPlaceStoppedPartWayIsUndoneAtTheNextStart_data()
    {
        StoppedWrite::undoCopyRows();
    }
    void writeInPlaceStoppedPartWayIsUndoneAtTheNextStart()
    {
        QFETCH(QString, copy);
        QFETCH(bool, putBack);
        const QString dir = programFolder();
        const QString path = dir + QStringLiteral("/Magazzino.xls");
        const QByteArray old = QByteArray("<tr><td>vecchia</td></tr>").repeated(12);
        const QByteArray fresh = QByteArray("<tr><td>nuova</td></tr>").repeated(50);
        put(path, old);
        const int result = ReadOnlyFolder::run(dir, {path}, [&] {
            StoppedWrite::at(800);
            SafeWrite::file(path, fresh);
            return 0;
        });
        QCOMPARE(result, StoppedWrite::Stopped);
        const QByteArray cut = read(path);
        QCOMPARE(cut, fresh.left(800));
        QVERIFY(StoppedWrite::alterUndoCopy(copy));

        UndoCopy::putBackAll();
        QCOMPARE(read(path), putBack ? old : cut);
        QCOMPARE(StoppedWrite::undoCopies(), QStringList());
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Magazzino.xls")});
    }

    // A file the user made read-only, in a folder the user may write, is never replaced: the
    // write is refused as in a read-only folder, and the file stays as it was, mode included.
    void readOnlyFileIsNotReplaced_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Quorvani.ini", "unins000.dll", "Ricevuta.pdf", "Logo.bmp", "Magazzino.xls"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void readOnlyFileIsNotReplaced()
    {
        QFETCH(QString, name);
        const QString path = programPath(name);
        put(path, "del cliente");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const int result = ReadOnlyFolder::run(programFolder(), {path}, [&] {
            try {
                SafeWrite::file(path, QByteArray("nuovo"));
            } catch (const ArchiveError&) {
                return 0;
            }
            return 1;
        }, false);
        QCOMPARE(result, 0);
        QCOMPARE(read(path), QByteArray("del cliente"));
        QCOMPARE(modeOf(path), mode_t(0444));
        QCOMPARE(QDir(programFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // The new content keeps the file's mode; written through a link, it goes to the file the
    // link leads to, and the link stays a link.
    void keepsTheModeAndTheLink()
    {
        const QString path = programPath(QStringLiteral("Quorvani.ini"));
        put(path, "vecchio");
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        SafeWrite::file(path, QByteArray("nuovo"));
        QCOMPARE(read(path), QByteArray("nuovo"));
        QCOMPARE(modeOf(path), mode_t(0640));

        QVERIFY(QDir(programFolder()).mkdir(QStringLiteral("loghi")));
        const QString real = programPath(QStringLiteral("loghi/logo.bmp"));
        put(real, "BM vecchio");
        const QString link = programPath(QStringLiteral("Logo.bmp"));
        QVERIFY(QFile::link(QStringLiteral("loghi/logo.bmp"), link));
        SafeWrite::file(link, QByteArray("BM nuovo"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(read(real), QByteArray("BM nuovo"));
        QCOMPARE(QDir(programPath(QStringLiteral("loghi"))).entryList(QDir::Files | QDir::Hidden), QStringList{"logo.bmp"});
    }

    // The start's sweep removes the writer's own leftovers and nothing else: the mark must fill
    // the whole name, a link is left alone (and what it leads to), and so is a temporary file
    // that a running write holds.
    void sweepRemovesOnlyMarkedLeftovers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");
        QTest::newRow("leftover") << ".Logo.bmp.quorvani-tmp-Ab12Cd" << "file" << true;
        QTest::newRow("leftover of a dotted name") << "..ini.quorvani-tmp-000000" << "file" << true;
        QTest::newRow("more after the mark") << ".Logo.bmp.quorvani-tmp-Ab12Cd.bak" << "file" << false;
        QTest::newRow("five after the mark") << ".Logo.bmp.quorvani-tmp-Ab12C" << "file" << false;
        QTest::newRow("not a hidden name") << "Logo.bmp.quorvani-tmp-Ab12Cd" << "file" << false;
        QTest::newRow("something before the dot") << "x.Logo.bmp.quorvani-tmp-Ab12Cd" << "file" << false;
        QTest::newRow("no name before the mark") << ".quorvani-tmp-Ab12Cd" << "file" << false;
        QTest::newRow("link") << ".Logo.bmp.quorvani-tmp-Ab12Cd" << "link" << false;
        QTest::newRow("held by a running write") << ".Logo.bmp.quorvani-tmp-Ab12Cd" << "held" << false;
    }
    void sweepRemovesOnlyMarkedLeftovers()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        const QString path = programPath(name);
        const QString userFile = programPath(QStringLiteral("Logo.bmp"));
        put(userFile, "BM del cliente");
        std::unique_ptr<QFile> holder;
        if (kind == "link") {
            QVERIFY(QFile::link(QStringLiteral("Logo.bmp"), path));
        } else {
            put(path, "parziale");
            if (kind == "held") {
                holder = std::make_unique<QFile>(path);
                QVERIFY(holder->open(QIODevice::ReadOnly));
                QVERIFY(::flock(holder->handle(), LOCK_EX | LOCK_NB) == 0);
            }
        }
        Temporaries::sweep(programFolder());
        QCOMPARE(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), !removed);
        if (kind == "link") QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(read(userFile), QByteArray("BM del cliente"));
        holder.reset();
        if (kind == "held") {
            // Its writer gone, it is a leftover like any other.
            Temporaries::sweep(programFolder());
            QVERIFY(!QFileInfo::exists(path));
        }
    }
};
QUORVANI_TEST(SafeWriteTest)

#include "test_safewrite.moc"
