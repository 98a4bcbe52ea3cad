// What the start does with the files beside the program after a write was stopped by a crash:
// the writer's own temporary files go, the user's files stay untouched whatever their names, and
// a file rewritten in place gets its old content back.
#include "../common/ReadOnlyFolder.h"
#include "../common/StoppedWrite.h"
#include "app/WindowList.h"
#include "platform/durable/SafeWrite.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QTest>

class StartFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Copies a user keeps beside the program, named like its files plus a suffix of six.
    void userFilesAreKeptAndTheWritersLeftoversGo_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Logo.bmp.BACKUP", "Quorvani.ini.OLD001", "Conto.xls.Giugno", "Logo.bmp.vecchio",
                                 "Quorvani.ini.bak", "Magazzino.xls.2025", "Logo.bmp.ABCDEF", ".Logo.bmp.tmp-Ab12Cd"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void userFilesAreKeptAndTheWritersLeftoversGo()
    {
        QFETCH(QString, name);
        TestEnvironment env;
        env.writeFile("Logo.bmp", "BM vecchio");
        env.writeFile(name, "del cliente");
        // A write of the logo stopped part-way leaves its temporary file.
        const int result = StoppedWrite::inChild([&] {
            StoppedWrite::at(100);
            SafeWrite::file(env.path("Logo.bmp"), QByteArray(1000, 'n'));
            return 0;
        });
        QCOMPARE(result, StoppedWrite::Stopped);
        const QStringList leftovers = QDir(env.folder()).entryList({QStringLiteral(".Logo.bmp.quorvani-tmp-*")}, QDir::Files | QDir::Hidden);
        QCOMPARE(leftovers.size(), 1);

        startUp();
        destroyWindows();
        const QStringList after = QDir(env.folder()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(!after.contains(leftovers.first()), qPrintable(after.join(u' ')));
        QVERIFY2(after.contains(name), qPrintable(after.join(u' ')));
        QCOMPARE(env.readFile(name), QByteArray("del cliente"));
        QCOMPARE(env.readFile("Logo.bmp"), QByteArray("BM vecchio"));
    }

    // The program folder is read-only, the logo writable: the logo written in place and stopped
    // part-way is whole again, with its old content, once the program has started.
    void fileRewrittenInPlaceGetsItsOldContentBack()
    {
        TestEnvironment env;
        const QByteArray old = QByteArray("BM").append(400, 'v');
        env.writeFile("Logo.bmp", old);
        const int result = ReadOnlyFolder::run(env.folder(), {env.path("Logo.bmp")}, [&] {
            StoppedWrite::at(1000);
            SafeWrite::file(env.path("Logo.bmp"), QByteArray("BM").append(3000, 'n'));
            return 0;
        });
        QCOMPARE(result, StoppedWrite::Stopped);
        QCOMPARE(env.readFile("Logo.bmp").size(), 1000);

        startUp();
        destroyWindows();
        QCOMPARE(env.readFile("Logo.bmp"), old);
        QCOMPARE(StoppedWrite::undoCopies(), QStringList());
    }
};

QUORVANI_TEST(StartFilesTest)
#include "test_start_files.moc"
