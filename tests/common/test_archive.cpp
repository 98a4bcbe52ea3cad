// The archive file: open creates but never truncates, count ignores a trailing fragment,
// append lands at count x S, overwrite never goes past the last record, scan reads in order.
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "common/ArchiveFile.h"
#include "FileSizeLimit.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {
constexpr int S = 2982;

QByteArray recordOf(char fill, int size = S)
{
    return QByteArray(size, fill);
}
} // namespace

class ArchiveFileTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void missingArchiveIsCreatedEmpty()
    {
        const QString path = env->path("2026.ric");
        {
            ArchiveFile archive(path, S);
            QCOMPARE(archive.count(), 0);
            int seen = 0;
            archive.scan([&](int, const char*) { ++seen; return true; });
            QCOMPARE(seen, 0);
            archive.close();
        }
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    void openNeverTruncates()
    {
        env->writeFile("a.ric", recordOf('x') + "tail");
        { ArchiveFile archive(env->path("a.ric"), S); }
        QCOMPARE(env->readFile("a.ric"), recordOf('x') + "tail");
    }

    void trailingFragmentIsOverwrittenByAppend()
    {
        const QByteArray before = recordOf('a') + recordOf('b') + QByteArray(100, 'z');
        env->writeFile("2024.ric", before);
        ArchiveFile archive(env->path("2024.ric"), S);
        QCOMPARE(archive.count(), 2);
        QCOMPARE(archive.append(recordOf('c')), 3);
        QCOMPARE(archive.count(), 3);
        archive.close();
        const QByteArray after = env->readFile("2024.ric");
        QCOMPARE(after.size(), 3 * S);
        QCOMPARE(after.left(2 * S), before.left(2 * S));
        QCOMPARE(after.mid(5964), recordOf('c'));
    }

    void readAndOverwriteInPlace()
    {
        env->writeFile("p.pro", recordOf('1') + recordOf('2') + recordOf('3'));
        ArchiveFile archive(env->path("p.pro"), S);
        QCOMPARE(archive.readAt(2), recordOf('2'));
        archive.overwriteAt(2, recordOf('Z'));
        QCOMPARE(archive.count(), 3);
        QCOMPARE(archive.readAt(2), recordOf('Z'));
        QCOMPARE(archive.readAt(3), recordOf('3'));
        archive.close();
        QCOMPARE(env->readFile("p.pro"), recordOf('1') + recordOf('Z') + recordOf('3'));
    }

    void positionsOutsideTheArchiveFail_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("position");
        QTest::newRow("read 0") << "read" << 0;
        QTest::newRow("read past count") << "read" << 4;
        QTest::newRow("read the fragment") << "read" << 3;
        QTest::newRow("overwrite 0") << "overwrite" << 0;
        QTest::newRow("overwrite count + 1") << "overwrite" << 3;
        QTest::newRow("overwrite far beyond") << "overwrite" << 10;
    }
    void positionsOutsideTheArchiveFail()
    {
        QFETCH(QString, operation);
        QFETCH(int, position);
        const QByteArray bytes = recordOf('a') + recordOf('b') + "frag";
        env->writeFile("x.ric", bytes);
        {
            ArchiveFile archive(env->path("x.ric"), S);
            if (operation == "read")
                QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.readAt(position));
            else
                QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.overwriteAt(position, recordOf('q')));
        }
        QCOMPARE(env->readFile("x.ric"), bytes);
    }

    void recordOfAnotherSizeIsRefused()
    {
        ArchiveFile archive(env->path("s.ric"), S);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.append(recordOf('a', S - 1)));
        QCOMPARE(archive.count(), 0);
        QCOMPARE(QFileInfo(env->path("s.ric")).size(), 0);
    }

    void pathThatCannotBeOpenedFails()
    {
        QVERIFY(QDir(env->folder()).mkdir("2025.ric"));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, ArchiveFile(env->path("2025.ric"), S));
        QVERIFY(QFileInfo(env->path("2025.ric")).isDir());
        QVERIFY_THROWS_EXCEPTION(ArchiveError, ArchiveFile(env->path("missing/2025.ric"), S));
        QVERIFY(!QFileInfo::exists(env->path("missing")));
    }

    void scanReadsEveryRecordInOrder()
    {
        // More records than one read takes, and a fragment that must not be seen.
        const int records = 800;
        QByteArray bytes;
        for (int n = 1; n <= records; ++n) {
            QByteArray record = recordOf(char('A' + n % 26));
            record.replace(0, 4, QByteArray::number(n).rightJustified(4, '0'));
            bytes += record;
        }
        env->writeFile("big.ric", bytes + "fragment");
        ArchiveFile archive(env->path("big.ric"), S);
        int expected = 1;
        archive.scan([&](int position, const char* record) {
            if (position != expected) return false;
            if (QByteArray(record, 4).toInt() != position || record[S - 1] != char('A' + position % 26)) return false;
            ++expected;
            return true;
        });
        QCOMPARE(expected, records + 1);

        int visited = 0;
        archive.scan([&](int position, const char*) { visited = position; return position < 5; });
        QCOMPARE(visited, 5);
    }

    void failedAppendCutsBackToWholeRecords()
    {
        env->writeFile("full.ric", recordOf('a') + recordOf('b') + QByteArray(100, 'z'));
        bool failed = false;
        try {
            const FileSizeLimit limit(2 * S + 1000);
            ArchiveFile archive(env->path("full.ric"), S);
            archive.append(recordOf('c'));
        } catch (const ArchiveError&) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(env->readFile("full.ric"), recordOf('a') + recordOf('b'));
    }
};

QUORVANI_TEST(ArchiveFileTest)
#include "test_archive.moc"
