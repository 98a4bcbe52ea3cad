// The archive file: open creates but never truncates, count ignores a trailing fragment,
// append lands at count x S, overwrite never goes past the last record, scan reads in order.
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "common/ArchiveFile.h"
#include "platform/durable/SafeWrite.h"
#include "FileSizeLimit.h"
#include "ReadOnlyFolder.h"
#include "StoppedWrite.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {
// Record size passed to every ArchiveFile in these tests. Positions count from 1, so record n
// starts at byte (n - 1) × S: record 3 starts at 2 × 2982 = 5964.
constexpr int S = 2982;

// Every byte of the record is `fill`, so its content shows which write it came from. A size other
// than S gives a record the archive must refuse.
QByteArray recordOf(char fill, int size = S)
{
    return QByteArray(size, fill);
}

// Defaults the journal's record size to S, so only the mismatch row has to pass another size.
QByteArray journalOf(int position, const QByteArray& old, int size = S)
{
    return StoppedWrite::journalOf(position, old, size);
}
} // namespace

class ArchiveFileTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    // Each test function and each data row gets a fresh environment, and cleanup drops it, so
    // files from one case never reach the next.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void missingArchiveIsCreatedEmpty()
    {
        const QString path = env->path("2026.ric");
        {
            // Opening a missing path creates an empty file. The inner scope ends the object before
            // the file is checked on disk.
            ArchiveFile archive(path, S);
            QCOMPARE(archive.count(), 0);
            int seen = 0;
            // The callback only counts calls; an empty archive must never invoke it.
            archive.scan([&](int, const char*) { ++seen; return true; });
            QCOMPARE(seen, 0);
            archive.close();
        }
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    void openNeverTruncates()
    {
        // One whole record plus a 4-byte tail. Reading back the same bytes shows the constructor
        // cut neither to zero nor to whole records.
        env->writeFile("a.ric", recordOf('x') + "tail");
        { ArchiveFile archive(env->path("a.ric"), S); }
        QCOMPARE(env->readFile("a.ric"), recordOf('x') + "tail");
    }

    void trailingFragmentIsOverwrittenByAppend()
    {
        // Two records plus 100 bytes: count is (2 × 2982 + 100) / 2982, rounded down to 2, so the
        // fragment is not a record.
        const QByteArray before = recordOf('a') + recordOf('b') + QByteArray(100, 'z');
        env->writeFile("2024.ric", before);
        ArchiveFile archive(env->path("2024.ric"), S);
        QCOMPARE(archive.count(), 2);
        // append returns the new position, 3, and writes at 2 × S = 5964, straight over the
        // fragment. The file therefore ends at exactly 3 × S with no 'z' left.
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
        // Position 2 is the second record, the '2' one, since readAt(0) is refused below.
        QCOMPARE(archive.readAt(2), recordOf('2'));
        archive.overwriteAt(2, recordOf('Z'));
        QCOMPARE(archive.count(), 3);
        QCOMPARE(archive.readAt(2), recordOf('Z'));
        // The unchanged neighbour shows that overwriteAt wrote exactly S bytes.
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
        // With two records and a 4-byte fragment, position 3 would begin at the fragment, which is
        // not a whole record.
        QTest::newRow("read the fragment") << "read" << 3;
        QTest::newRow("overwrite 0") << "overwrite" << 0;
        // Position 3 would grow the archive, which overwriteAt must not do; only append adds
        // records.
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
        // After each refusal the file is unchanged byte for byte, fragment included.
        QCOMPARE(env->readFile("x.ric"), bytes);
    }

    void recordOfAnotherSizeIsRefused()
    {
        ArchiveFile archive(env->path("s.ric"), S);
        // One byte short is refused before anything is written, so count and file size both stay
        // 0.
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.append(recordOf('a', S - 1)));
        QCOMPARE(archive.count(), 0);
        QCOMPARE(QFileInfo(env->path("s.ric")).size(), 0);
    }

    void pathThatCannotBeOpenedFails()
    {
        // A directory at the archive path cannot be opened as a file, and it must still be a
        // directory afterwards.
        QVERIFY(QDir(env->folder()).mkdir("2025.ric"));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, ArchiveFile(env->path("2025.ric"), S));
        QVERIFY(QFileInfo(env->path("2025.ric")).isDir());
        // The constructor must not create a missing parent folder.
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
            // The first four bytes become the zero-padded position. For example, record 7 starts
            // "0007" and is filled with 'A' + 7 % 26 = 'H', so the callback checks both the order
            // and the content.
            record.replace(0, 4, QByteArray::number(n).rightJustified(4, '0'));
            bytes += record;
        }
        env->writeFile("big.ric", bytes + "fragment");
        ArchiveFile archive(env->path("big.ric"), S);
        int expected = 1;
        archive.scan([&](int position, const char* record) {
            // Returning false stops the scan and leaves `expected` short, so a wrong or missing
            // record shows up in the final compare.
            if (position != expected) return false;
            if (QByteArray(record, 4).toInt() != position || record[S - 1] != char('A' + position % 26)) return false;
            ++expected;
            return true;
        });
        // 801 is reached only if all 800 records passed and the trailing "fragment" was never
        // handed to the callback.
        QCOMPARE(expected, records + 1);

        int visited = 0;
        // The callback returns false at position 5, so the scan must stop there instead of running
        // on to 800.
        archive.scan([&](int position, const char*) { visited = position; return position < 5; });
        QCOMPARE(visited, 5);
    }

    void failedAppendCutsBackToWholeRecords()
    {
        env->writeFile("full.ric", recordOf('a') + recordOf('b') + QByteArray(100, 'z'));
        bool failed = false;
        try {
            // The limit of 2 × S + 1000 = 6964 bytes lets the append start at 5964 but stops it
            // 1000 bytes in. The limit object lives only inside the try block.
            const FileSizeLimit limit(2 * S + 1000);
            ArchiveFile archive(env->path("full.ric"), S);
            archive.append(recordOf('c'));
        } catch (const ArchiveError&) {
            failed = true;
        }
        QVERIFY(failed);
        // The file is cut back to whole records: both the partial third record and the old
        // 100-byte fragment are gone.
        QCOMPARE(env->readFile("full.ric"), recordOf('a') + recordOf('b'));
    }

    // A correction that the disk stops part-way (here a file-size limit inside the record) leaves
    // the old record, no journal, and nothing for the next opening to put back.
    void correctionStoppedPartWayKeepsTheOldRecord_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("last record") << 3;
        QTest::newRow("middle record") << 2;
    }
    void correctionStoppedPartWayKeepsTheOldRecord()
    {
        QFETCH(int, position);
        const QByteArray before = recordOf('a') + recordOf('b') + recordOf('c');
        env->writeFile("2026.ric", before);
        bool failed = false;
        try {
            ArchiveFile archive(env->path("2026.ric"), S);
            // The limit falls in the middle of the target record: for position 2 that is 2982 +
            // 1491 = 4473 bytes.
            const FileSizeLimit limit(rlim_t(position - 1) * S + S / 2);
            archive.overwriteAt(position, recordOf('n'));
        } catch (const ArchiveError&) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(env->readFile("2026.ric"), before);
        // No journal file is left next to the archive.
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files), QStringList{"2026.ric"});
        // Reopening must find nothing to put back, and the same correction then succeeds without
        // leaving a journal.
        ArchiveFile archive(env->path("2026.ric"), S);
        // 'a' + position - 1 is the record's old fill: 'b' for 2, 'c' for 3.
        QCOMPARE(archive.readAt(position), recordOf(char('a' + position - 1)));
        archive.overwriteAt(position, recordOf('n'));
        QCOMPARE(archive.readAt(position), recordOf('n'));
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files), QStringList{"2026.ric"});
    }

    // A crash during a correction leaves a record made of two saves and the journal of the old
    // one: the next opening, by any operation, puts the old record back. A journal that is not
    // whole, names another record size or a record the archive no longer has, is only removed.
    void journalLeftByACrashIsReplayedAtTheNextOpening_data()
    {
        // Record 2 as a stopped write leaves it: the first 720 bytes of the new 'n' record, the
        // rest still the old 'b'.
        const QByteArray torn = recordOf('n').left(720) + recordOf('b').mid(720);
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QByteArray>("second");   // record 2 after the opening
        QTest::newRow("whole journal") << journalOf(2, recordOf('b')) << recordOf('b');
        QTest::newRow("cut journal") << journalOf(2, recordOf('b')).chopped(1) << torn;
        QByteArray damaged = journalOf(2, recordOf('b'));
        damaged[100] = 'x';
        QTest::newRow("damaged journal") << damaged << torn;
        // The journal was built for a 2000-byte record, which does not match S.
        QTest::newRow("other record size") << journalOf(2, recordOf('b', 2000), 2000) << torn;
        // Position 4 names a record the three-record archive does not have.
        QTest::newRow("record beyond the end") << journalOf(4, recordOf('b')) << torn;
        QTest::newRow("empty journal") << QByteArray() << torn;
    }
    void journalLeftByACrashIsReplayedAtTheNextOpening()
    {
        QFETCH(QByteArray, journal);
        QFETCH(QByteArray, second);
        const QByteArray torn = recordOf('n').left(720) + recordOf('b').mid(720);
        env->writeFile("2026.ric", recordOf('a') + torn + recordOf('c'));
        // The journal sits next to the archive, named as the archive path plus ".jrn".
        env->writeFile("2026.ric.jrn", journal);
        {
            ArchiveFile archive(env->path("2026.ric"), S);
            // Putting a record back changes its content, never the count, so every row sees 3.
            QCOMPARE(archive.count(), 3);
            archive.close();
        }
        QCOMPARE(env->readFile("2026.ric"), recordOf('a') + second + recordOf('c'));
        // In every row the journal is removed, whether it was replayed or not.
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files), QStringList{"2026.ric"});
    }

    // A folder where only the archive may be written cannot hold the journal: corrections go on.
    void correctionInAReadOnlyFolder()
    {
        env->writeFile("2026.ric", recordOf('a') + recordOf('b'));
        const QString path = env->path("2026.ric");
        // The folder is read-only and only the archive path is listed as writable. The lambda
        // returns 1 on ArchiveError, so a result of 0 means the correction went through.
        const int result = ReadOnlyFolder::run(env->folder(), {path}, [&] {
            try {
                ArchiveFile archive(path, S);
                archive.overwriteAt(2, recordOf('n'));
                archive.close();
            } catch (const ArchiveError&) {
                return 1;
            }
            return 0;
        });
        QCOMPARE(result, 0);
        QCOMPARE(env->readFile("2026.ric"), recordOf('a') + recordOf('n'));
        // A finished correction leaves no undo copy behind.
        QCOMPARE(StoppedWrite::undoCopies(), QStringList());
    }

    // There the old record goes to an undo copy in the user's folder: a correction stopped
    // part-way leaves a record made of two saves, and the next opening puts the old one back.
    // A copy that is not whole was never followed by a write: it is only removed.
    void correctionStoppedInAReadOnlyFolderIsUndoneAtTheNextOpening_data()
    {
        StoppedWrite::undoCopyRows();
    }
    void correctionStoppedInAReadOnlyFolderIsUndoneAtTheNextOpening()
    {
        QFETCH(QString, copy);
        QFETCH(bool, putBack);
        const QByteArray before = recordOf('a') + recordOf('b') + recordOf('c');
        env->writeFile("2026.ric", before);
        const QString path = env->path("2026.ric");
        const int result = ReadOnlyFolder::run(env->folder(), {path}, [&] {
            ArchiveFile archive(path, S);
            // The file-size limit is S + S/2 = 4473 bytes. The write of record 2, which starts at
            // byte 2982, stops halfway, and the SIGXFSZ handler ends the child with Stopped.
            StoppedWrite::at(S + S / 2);
            archive.overwriteAt(2, recordOf('n'));
            return 0;
        });
        QCOMPARE(result, StoppedWrite::Stopped);
        // The first S/2 = 1491 bytes are new and the rest are old, exactly where the limit cut the
        // write.
        const QByteArray torn = recordOf('n').left(S / 2) + recordOf('b').mid(S / 2);
        QCOMPARE(env->readFile("2026.ric"), recordOf('a') + torn + recordOf('c'));
        // alterUndoCopy fails unless exactly one copy exists, so this also checks that the stopped
        // correction left one copy.
        QVERIFY(StoppedWrite::alterUndoCopy(copy));
        {
            ArchiveFile archive(path, S);
            // A whole copy puts the old 'b' record back; a cut or changed copy leaves the torn
            // record as it is.
            QCOMPARE(archive.readAt(2), putBack ? recordOf('b') : torn);
            archive.close();
        }
        QCOMPARE(env->readFile("2026.ric"), putBack ? before : recordOf('a') + torn + recordOf('c'));
        QCOMPARE(StoppedWrite::undoCopies(), QStringList());
        // Nothing else, hidden files included, is left in the archive's folder.
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"2026.ric"});
    }

    // Two running copies of the program on one folder: one corrects records and rewrites the
    // settings, the other opens the archive and starts, over and over meanwhile. Every save the
    // first was told was made is there afterwards, and none was refused.
    void anotherCopyNeverUndoesConfirmedSaves_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("writable folder") << false;
        QTest::newRow("read-only folder, writable files") << true;
    }
    void anotherCopyNeverUndoesConfirmedSaves()
    {
        QFETCH(bool, readOnly);
        // Round r corrects position 1 + r % 4, so positions cycle 2, 3, 4, 1, and each record is
        // corrected 12 times over 48 rounds.
        constexpr int Records = 4;
        constexpr int Rounds = 48;
        QByteArray before;
        for (int i = 0; i < Records; ++i) before += recordOf(char('a' + i));
        env->writeFile("2026.ric", before);
        env->writeFile("Quorvani.ini", "[Ditta]\nGiro=0\n");
        const QString path = env->path("2026.ric");
        const QString ini = env->path("Quorvani.ini");
        const auto settings = [](int round) { return "[Ditta]\nGiro=" + QByteArray::number(round) + "\n"; };
        // The writer tells, round by round, what it was told: the correction, then the settings.
        int told[2];
        // The writer child sends two bytes per round through this pipe; the parent reads them only
        // after the child has exited.
        QVERIFY(::pipe(told) == 0);
        const auto twoCopies = [&]() -> int {
            const pid_t writer = ::fork();
            if (writer == 0) {
                for (int round = 1; round <= Rounds; ++round) {
                    // 'n' stays for any step not reached because an ArchiveError was thrown first.
                    char saved[2] = {'n', 'n'};
                    try {
                        ArchiveFile archive(path, S);
                        archive.overwriteAt(1 + round % Records, recordOf(char('A' + round % 26)));
                        archive.close();
                        saved[0] = 'y';
                        SafeWrite::file(ini, settings(round));
                        saved[1] = 'y';
                    } catch (const ArchiveError&) {
                    }
                    // A failed pipe write exits with 2, so the result check fails.
                    if (::write(told[1], saved, 2) != 2) ::_exit(2);
                }
                ::_exit(0);
            }
            int status = 0;
            // While the writer runs (WNOHANG returns 0), this process keeps opening the archive
            // and running recoverStoppedWrites. Opening replays any journal it finds, so these
            // calls race the writer's corrections.
            while (writer > 0 && ::waitpid(writer, &status, WNOHANG) == 0) {
                try {
                    ArchiveFile archive(path, S);
                    archive.readAt(1);
                } catch (const ArchiveError&) {
                }
                SafeWrite::recoverStoppedWrites();
            }
            // 255 covers a failed fork and a writer that did not exit normally.
            return writer > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : 255;
        };
        // In the read-only case, both the archive and the settings file stay writable.
        const int result = readOnly ? ReadOnlyFolder::run(env->folder(), {path, ini}, twoCopies) : twoCopies();
        ::close(told[1]);
        QByteArray saved(2 * Rounds, '?');
        // The writer has exited, so all 2 × 48 = 96 bytes are already in the pipe.
        const qint64 got = ::read(told[0], saved.data(), size_t(saved.size()));
        ::close(told[0]);
        QCOMPARE(result, 0);
        QCOMPARE(got, qint64(saved.size()));

        // What the writer was told was saved is there, refused or not.
        QByteArray expected = before;
        QByteArray settingsSaved = "[Ditta]\nGiro=0\n";
        for (int round = 1; round <= Rounds; ++round) {
            // The record at position 1 + round % Records starts at byte (round % Records) × S.
            // Later rounds overwrite earlier ones, so each record ends with the last fill the
            // writer confirmed.
            if (saved[2 * (round - 1)] == 'y') expected.replace(qsizetype(round % Records) * S, S, recordOf(char('A' + round % 26)));
            if (saved[2 * (round - 1) + 1] == 'y') settingsSaved = settings(round);
        }
        QCOMPARE(env->readFile("2026.ric"), expected);
        QCOMPARE(env->readFile("Quorvani.ini"), settingsSaved);
        // Every step of every round must have been confirmed: none was refused.
        QCOMPARE(saved, QByteArray(2 * Rounds, 'y'));
        // No journal or other leftover file remains beside the two files.
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files | QDir::Hidden), QStringList({"2026.ric", "Quorvani.ini"}));
        QCOMPARE(StoppedWrite::undoCopies(), QStringList());
    }
};

QUORVANI_TEST(ArchiveFileTest)
#include "test_archive.moc"
