// Whole-file writes: the new content replaces the old only once it is whole; a write stopped by a
// file-size limit keeps the previous file byte for byte; a read-only folder with a writable file
// gets the content in place, and a failed write there puts the old bytes back; one stopped there
// part-way is undone at the next start.
#include "FileSizeLimit.h"
#include "ReadOnlyFolder.h"
#include "StoppedWrite.h"
#include "platform/SafeWrite.h"
#include "platform/ProgramFolder.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QTest>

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
        const QString dir = programPath(QStringLiteral("solalettura"));
        QVERIFY(QDir().mkpath(dir));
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
};
QUORVANI_TEST(SafeWriteTest)

#include "test_safewrite.moc"
