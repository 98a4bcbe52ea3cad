// Writes between two running copies of the program, other accounts' files beside the archive and
// folders that cannot lock: the lock comes before the read, so a journal or undo copy holds the
// bytes as they stood under it and a stopped writer never undoes the other's confirmed save;
// another account's file is never applied, never removed and never in the way; a share without
// locks leaves nothing behind; the wait for the other copy is bounded and shown.
#include "ReadOnlyFolder.h"
#include "StoppedWrite.h"
#include "common/ArchiveFile.h"
#include "platform/durable/Durable.h"
#include "platform/durable/HeldFile.h"
#include "platform/durable/SafeWrite.h"
#include "platform/durable/UndoCopy.h"
#include "platform/durable/WriteLock.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

Q_DECLARE_METATYPE(Durable::Step)

namespace {
constexpr int S = 100;
constexpr uid_t Other = 65534;   // another account: nobody, whose own group is nogroup (65534)

QByteArray recordOf(char fill)
{
    return QByteArray(S, fill);
}

QByteArray journalOf(int position, const QByteArray& old)
{
    return StoppedWrite::journalOf(position, old, S);
}

// Another running copy of the program writing the archive: its own opening, holding the lock.
struct AnotherCopy {
    explicit AnotherCopy(const QString& path) : fd(::open(QFile::encodeName(path).constData(), O_RDWR))
    {
        if (fd >= 0) holds = lock.tryTake(fd) == WriteLock::Got::Held;
    }
    ~AnotherCopy() { letGo(); }
    void letGo()
    {
        lock.release();
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    int fd;
    WriteLock lock;
    bool holds = false;
};

bool put(const QString& path, const QByteArray& bytes, mode_t mode = 0644)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
        && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool readByte(int fd, char expected)
{
    char got = 0;
    return ::read(fd, &got, 1) == 1 && got == expected;
}

// The archive's record 2 corrected in one go; false when refused.
bool correct(const QString& archive, char fill)
{
    try {
        ArchiveFile opened(archive, S);
        opened.overwriteAt(2, recordOf(fill));
        opened.close();
        return true;
    } catch (const ArchiveError&) {
        return false;
    }
}

// Two writers of one file. The second starts first, in a child process, and is paused at
// `pauseAt`; the first then writes. As soon as the first has to wait for the second (or once it
// has written, where it did not wait), the second goes on to `killAt` and is killed there, as a
// crash stops it. 0 when the first was told its save was made; otherwise a code of what failed.
int twoWriters(Durable::Step pauseAt, Durable::Step killAt, const std::function<bool(char)>& write)
{
    int toSecond[2], fromSecond[2];
    if (::pipe(toSecond) != 0 || ::pipe(fromSecond) != 0) return 20;
    const pid_t second = ::fork();
    if (second == 0) {
        Durable::onStep([&](Durable::Step step) {
            char go = 0;
            if (step == pauseAt && (::write(fromSecond[1], "p", 1) != 1 || ::read(toSecond[0], &go, 1) != 1)) ::_exit(21);
            if (step == killAt) {
                if (::write(fromSecond[1], "k", 1) != 1) ::_exit(22);
                for (;;) ::pause();
            }
        });
        write('B');
        ::_exit(23);   // the second writer ended by itself: it never reached where it is killed
    }
    if (second < 0 || !readByte(fromSecond[0], 'p')) return 24;
    bool stopped = false;
    bool stoppedWell = true;
    const auto stopSecond = [&] {
        if (stopped) return;
        stopped = true;
        stoppedWell = ::write(toSecond[1], "g", 1) == 1 && readByte(fromSecond[0], 'k');
        ::kill(second, SIGKILL);
        ::waitpid(second, nullptr, 0);
    };
    Durable::onWait(stopSecond);
    const bool saved = write('A');
    Durable::onWait(nullptr);
    stopSecond();
    for (int fd : {toSecond[0], toSecond[1], fromSecond[0], fromSecond[1]}) ::close(fd);
    if (!stoppedWell) return 25;
    return saved ? 0 : 26;
}

void stepRows()
{
    QTest::addColumn<Durable::Step>("pauseAt");
    QTest::addColumn<Durable::Step>("killAt");
    QTest::newRow("locked, killed once its old bytes are kept") << Durable::Step::Locked << Durable::Step::Kept;
    QTest::newRow("old bytes read, killed once they are kept") << Durable::Step::OldRead << Durable::Step::Kept;
    QTest::newRow("old bytes read, killed once it has written") << Durable::Step::OldRead << Durable::Step::Written;
    QTest::newRow("old bytes kept, killed once it has written") << Durable::Step::Kept << Durable::Step::Written;
}

// Runs `work` in a child process as the unprivileged user `user` (0 to 255 from its result; -1
// when it did not end by itself).
int asUser(uid_t user, const std::function<int()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(user, user, user) != 0 || ::setresuid(user, user, user) != 0)
            ::_exit(251);
        int result = 252;
        try {
            result = work();
        } catch (...) {
        }
        ::_exit(result & 0xFF);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Counts its paintings.
class Painted : public QLineEdit {
public:
    int paintings = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paintings;
        QLineEdit::paintEvent(event);
    }
};
} // namespace

class DurableTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup()
    {
        Durable::onStep(nullptr);
        Durable::onWait(nullptr);
        Durable::failLocks(0);
        env.reset();
    }

    // Two copies correct the same record; the one paused part-way is killed. The other's
    // confirmed save survives every reopening, and nothing is left beside the archive.
    void stoppedCorrectionNeverUndoesTheOthersSave_data() { stepRows(); }
    void stoppedCorrectionNeverUndoesTheOthersSave()
    {
        QFETCH(Durable::Step, pauseAt);
        QFETCH(Durable::Step, killAt);
        env->writeFile("2026.ric", recordOf('a') + recordOf('b') + recordOf('c'));
        const QString archive = env->path("2026.ric");
        QCOMPARE(twoWriters(pauseAt, killAt, [&](char fill) { return correct(archive, fill); }), 0);
        for (int opening = 0; opening < 2; ++opening) {
            SafeWrite::recoverStoppedWrites();
            ArchiveFile reopened(archive, S);
            QCOMPARE(reopened.readAt(2), recordOf('A'));
        }
        QCOMPARE(env->readFile("2026.ric"), recordOf('a') + recordOf('A') + recordOf('c'));
        QCOMPARE(entries(env->folder()), QStringList{"2026.ric"});
    }

    // The same for two writes in place of one file in a read-only program folder, whose old
    // content goes to undo copies in the user's data folder.
    void stoppedWriteInPlaceNeverUndoesTheOthersSave_data() { stepRows(); }
    void stoppedWriteInPlaceNeverUndoesTheOthersSave()
    {
        QFETCH(Durable::Step, pauseAt);
        QFETCH(Durable::Step, killAt);
        env->writeFile("Quorvani.ini", "[Ditta]\nNome=prima\n");
        const QString ini = env->path("Quorvani.ini");
        const auto settings = [](char who) { return QByteArray("[Ditta]\nNome=") + who + "\n"; };
        const int result = ReadOnlyFolder::run(env->folder(), {ini}, [&] {
            const int writers = twoWriters(pauseAt, killAt, [&](char who) {
                try {
                    SafeWrite::file(ini, settings(who));
                    return true;
                } catch (const ArchiveError&) {
                    return false;
                }
            });
            if (writers != 0) return writers;
            for (int start = 0; start < 2; ++start) {
                SafeWrite::recoverStoppedWrites();
                if (read(ini) != settings('A')) return 30;
            }
            return StoppedWrite::undoCopies().isEmpty() ? 0 : 31;
        });
        QCOMPARE(result, 0);
        QCOMPARE(env->readFile("Quorvani.ini"), settings('A'));
    }

    // A journal planted beside the archive by another account is put back only when that account
    // could have written the archive itself: the archive's mode and group let it. Otherwise it is
    // left where it is, unread, and corrections go on.
    void plantedJournalIsPutBackOnlyWhenItsOwnerMayWriteTheArchive_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("groupOfTheOther");
        QTest::addColumn<bool>("putBack");
        QTest::newRow("archive only its owner's") << "2026.ric.jrn" << 0644 << true << false;
        QTest::newRow("group may write, the other not in it") << "2026.ric.jrn" << 0664 << false << false;
        QTest::newRow("group may write, the other in it") << "2026.ric.jrn" << 0664 << true << true;
        QTest::newRow("everyone may write") << "2026.ric.jrn" << 0666 << false << true;
        QTest::newRow("user's own name, archive only its owner's") << "2026.ric.jrn-0-AbCd12" << 0644 << true << false;
        QTest::newRow("user's own name, group may write") << "2026.ric.jrn-0-AbCd12" << 0664 << true << true;
    }
    void plantedJournalIsPutBackOnlyWhenItsOwnerMayWriteTheArchive()
    {
        QFETCH(QString, name);
        QFETCH(int, mode);
        QFETCH(bool, groupOfTheOther);
        QFETCH(bool, putBack);
        if (::geteuid() != 0) QSKIP("giving a file to another account needs the superuser");
        env->writeFile("2026.ric", recordOf('a') + recordOf('b'));
        const QByteArray archive = QFile::encodeName(env->path("2026.ric"));
        QVERIFY(::chmod(archive.constData(), mode_t(mode)) == 0);
        QVERIFY(::chown(archive.constData(), 0, groupOfTheOther ? Other : 0) == 0);
        const QString planted = env->path(name);
        QVERIFY(put(planted, journalOf(2, recordOf('X'))));
        QVERIFY(::chown(QFile::encodeName(planted).constData(), Other, Other) == 0);

        {
            ArchiveFile opened(env->path("2026.ric"), S);
            QCOMPARE(opened.readAt(2), putBack ? recordOf('X') : recordOf('b'));
            opened.overwriteAt(1, recordOf('n'));
            opened.close();
        }
        QCOMPARE(env->readFile("2026.ric"), recordOf('n') + (putBack ? recordOf('X') : recordOf('b')));
        QCOMPARE(QFileInfo::exists(planted), !putBack);
    }

    // In a folder others may add files to (mode 1777), with the archive the user's own at 0644,
    // another account's files at journal names neither write into the archive nor stop it: a
    // well-formed journal, an unreadable one, one that it keeps locked.
    void anotherAccountsFilesAreNeverInTheWay_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("well-formed journal") << "journal";
        QTest::newRow("unreadable") << "unreadable";
        QTest::newRow("kept locked") << "locked";
    }
    void anotherAccountsFilesAreNeverInTheWay()
    {
        QFETCH(QString, kind);
        if (::geteuid() != 0) QSKIP("acting as two accounts needs the superuser");
        constexpr uid_t User = 4242;
        const QByteArray folder = QFile::encodeName(env->folder());
        QVERIFY(::chmod(folder.constData(), 01777) == 0);
        for (QString up = QFileInfo(env->folder()).absolutePath(); up.startsWith(QDir::tempPath()) && up != QDir::tempPath();
             up = QFileInfo(up).absolutePath())
            ::chmod(QFile::encodeName(up).constData(), 0755);
        env->writeFile("2026.ric", recordOf('a') + recordOf('b'));
        const QByteArray archive = QFile::encodeName(env->path("2026.ric"));
        QVERIFY(::chown(archive.constData(), User, User) == 0);
        QVERIFY(::chmod(archive.constData(), 0644) == 0);
        QStringList planted;
        for (const QString& name : {QStringLiteral("2026.ric.jrn"), QStringLiteral("2026.ric.jrn-4242-AbCd12")}) {
            QVERIFY(put(env->path(name), journalOf(2, recordOf('X')), kind == "unreadable" ? 0000 : 0644));
            QVERIFY(::chown(QFile::encodeName(env->path(name)).constData(), Other, Other) == 0);
            planted << name;
        }
        QList<int> held;
        if (kind == "locked")
            for (const QString& name : planted) {
                const int fd = ::open(QFile::encodeName(env->path(name)).constData(), O_RDONLY);
                QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX) == 0);
                held << fd;
            }
        const int result = asUser(User, [&] {
            try {
                ArchiveFile opened(env->path("2026.ric"), S);
                if (opened.readAt(2) != recordOf('b')) return 1;
                opened.overwriteAt(2, recordOf('n'));
                opened.close();
                ArchiveFile again(env->path("2026.ric"), S);
                return again.readAt(2) == recordOf('n') ? 0 : 2;
            } catch (const ArchiveError&) {
                return 3;
            }
        });
        for (int fd : held) ::close(fd);
        ::chmod(folder.constData(), 0700);
        QCOMPARE(result, 0);
        QCOMPARE(env->readFile("2026.ric"), recordOf('a') + recordOf('n'));
        QStringList left = planted;
        left.prepend("2026.ric");
        QCOMPARE(entries(env->folder()), left);
    }

    // Where the folder cannot lock (some network shares), writes go on as a lone writer's and
    // leave nothing behind; what a stopped one leaves is put back at the next opening.
    void folderWithoutLocksLeavesNothingBehind_data()
    {
        QTest::addColumn<int>("error");
        QTest::newRow("no locks available") << int(ENOLCK);
        QTest::newRow("not supported") << int(EOPNOTSUPP);
        QTest::newRow("invalid") << int(EINVAL);
    }
    void folderWithoutLocksLeavesNothingBehind()
    {
        QFETCH(int, error);
        Durable::failLocks(error);
        env->writeFile("2026.ric", recordOf('a') + recordOf('b'));
        SafeWrite::file(env->path("Quorvani.ini"), "[Ditta]\nNome=nuovo\n");
        QVERIFY(correct(env->path("2026.ric"), 'n'));
        QCOMPARE(env->readFile("Quorvani.ini"), QByteArray("[Ditta]\nNome=nuovo\n"));
        QCOMPARE(entries(env->folder()), QStringList({"2026.ric", "Quorvani.ini"}));

        const QString archive = env->path("2026.ric");
        const int stopped = StoppedWrite::inChild([&] {
            ArchiveFile opened(archive, S);
            StoppedWrite::at(S + S / 2);
            opened.overwriteAt(2, recordOf('z'));
            return 0;
        });
        QCOMPARE(stopped, StoppedWrite::Stopped);
        SafeWrite::recoverStoppedWrites();
        {
            ArchiveFile reopened(archive, S);
            QCOMPARE(reopened.readAt(2), recordOf('n'));
        }
        QCOMPARE(entries(env->folder()), QStringList({"2026.ric", "Quorvani.ini"}));

        const QString ini = env->path("Quorvani.ini");
        const int inPlace = ReadOnlyFolder::run(env->folder(), {ini}, [&] {
            Durable::failLocks(error);
            try {
                SafeWrite::file(ini, "[Ditta]\nNome=sola\n");
            } catch (const ArchiveError&) {
                return 1;
            }
            return StoppedWrite::undoCopies().isEmpty() ? 0 : 2;
        });
        QCOMPARE(inPlace, 0);
        QCOMPARE(env->readFile("Quorvani.ini"), QByteArray("[Ditta]\nNome=sola\n"));
    }

    // Another running copy holds the archive: the correction waits for it with the pointer
    // showing the wait, the windows repainted and nothing typed taken, then saves.
    void waitForTheOtherCopyIsShown()
    {
        env->writeFile("2026.ric", recordOf('a') + recordOf('b'));
        const QString archive = env->path("2026.ric");
        AnotherCopy other(archive);
        QVERIFY(other.holds);

        Painted field;
        field.setObjectName("txtCampo");
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        field.setFocus();
        bool waitShown = false;
        int paintedBefore = 0;
        QTimer::singleShot(150, [&] {
            waitShown = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
            paintedBefore = field.paintings;
            QTest::keyClicks(&field, "abc");
            field.update();
        });
        QTimer::singleShot(500, [&] { other.letGo(); });
        QVERIFY(correct(archive, 'n'));
        QVERIFY(waitShown);
        QVERIFY2(field.paintings > paintedBefore, "the window was not repainted while waiting");
        QCOMPARE(field.text(), QString());
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(env->readFile("2026.ric"), recordOf('a') + recordOf('n'));
    }

    // One that does not let go within the bound: the correction is refused with words that name
    // the cause, and the archive is as it was.
    void otherCopyThatDoesNotLetGoIsNamed()
    {
        env->writeFile("2026.ric", recordOf('a') + recordOf('b'));
        const QString archive = env->path("2026.ric");
        const AnotherCopy other(archive);
        QVERIFY(other.holds);
        int turns = 0;
        Durable::onWait([&] { ++turns; });
        const QString expected = QStringLiteral(
            "Attenzione: il salvataggio non è stato eseguito perché un'altra copia del programma, in esecuzione, "
            "sta scrivendo lo stesso file:\n\r\n\r%1\n\r\n\rRiprovare tra qualche istante.")
                                     .arg(QDir::toNativeSeparators(QFileInfo(archive).absoluteFilePath()));
        try {
            ArchiveFile opened(archive, S);
            opened.overwriteAt(2, recordOf('n'));
            QFAIL("a correction went ahead while another copy held the archive");
        } catch (const ArchiveError& refused) {
            QCOMPARE(failureMessage(refused, QStringLiteral("il testo di sempre")), expected);
        }
        QVERIFY2(turns > 100, "the wait gave up before its bound");
        QCOMPARE(env->readFile("2026.ric"), recordOf('a') + recordOf('b'));
    }

    // What a lookup called "not ours" is removed only while it still stands at the name: a file
    // made there since, by a running write or by anyone, stays.
    void onlyWhatWasFoundIsRemoved()
    {
        const Folder folder(env->folder());
        QVERIFY(QFile::link(QStringLiteral("/etc/hostname"), env->path("nome")));
        HeldFile found;
        QCOMPARE(found.take(folder, QStringLiteral("nome"), false), HeldFile::Found::NotOurs);
        QVERIFY(QFile::remove(env->path("nome")));
        HeldFile writer;
        QVERIFY(writer.create(folder, QStringLiteral("nome"), 0600));
        QVERIFY(!found.removeFound());
        QVERIFY(QFileInfo(env->path("nome")).isFile());
        writer.close();
        QVERIFY(!found.removeFound());
        QVERIFY(QFileInfo(env->path("nome")).isFile());

        HeldFile again;
        QVERIFY(QFile::remove(env->path("nome")));
        QVERIFY(QFile::link(QStringLiteral("/etc/hostname"), env->path("nome")));
        QCOMPARE(again.take(folder, QStringLiteral("nome"), false), HeldFile::Found::NotOurs);
        QVERIFY(again.removeFound());
        QVERIFY(!QFileInfo(env->path("nome")).isSymLink());
        QCOMPARE(read(QStringLiteral("/etc/hostname")).isEmpty(), false);
    }

    // A link put in place of the file after its copy was kept is never written through: the
    // copy is put back into nothing and goes.
    void copyNeverWritesThroughALinkInPlaceOfItsFile()
    {
        QTemporaryDir elsewhere;
        const QString victim = elsewhere.filePath(QStringLiteral("profilo"));
        QVERIFY(put(victim, "del cliente"));
        const QString ini = env->path("Quorvani.ini");
        QVERIFY(put(ini, "[Ditta]\n"));
        {
            UndoCopy::Kept kept = UndoCopy::keep(ini, 0, "[Ditta]\nNome=vecchio\n", UndoCopy::Extent::Whole);
        }
        QVERIFY(QFile::remove(ini));
        QVERIFY(QFile::link(victim, ini));
        UndoCopy::putBackAll();
        QCOMPARE(read(victim), QByteArray("del cliente"));
        QVERIFY(QFileInfo(ini).isSymLink());
        QCOMPARE(StoppedWrite::undoCopies(), QStringList());
    }

    // An undo copy that a running write holds is waited for, not refused at once: once its
    // writer is stopped, the copy it left is put back and the new one kept.
    void undoCopyHeldByARunningWriteIsWaitedFor()
    {
        const QString ini = env->path("Quorvani.ini");
        QVERIFY(put(ini, "[Ditta]\nNome=mezzo\n"));
        int fromWriter[2];
        QVERIFY(::pipe(fromWriter) == 0);
        const pid_t writer = ::fork();
        if (writer == 0) {
            UndoCopy::Kept kept = UndoCopy::keep(ini, 0, "[Ditta]\nNome=prima\n", UndoCopy::Extent::Whole);
            if (::write(fromWriter[1], "k", 1) != 1) ::_exit(1);
            for (;;) ::pause();
        }
        QVERIFY(writer > 0 && readByte(fromWriter[0], 'k'));
        int turns = 0;
        Durable::onWait([&] {
            if (turns++ == 0) {
                ::kill(writer, SIGKILL);
                ::waitpid(writer, nullptr, 0);
            }
        });
        try {
            UndoCopy::Kept kept = UndoCopy::keep(ini, 0, "[Ditta]\nNome=prima\n", UndoCopy::Extent::Whole);
            QVERIFY(kept.drop());
        } catch (const ArchiveError& refused) {
            ::kill(writer, SIGKILL);
            QFAIL(refused.what());
        }
        ::close(fromWriter[0]);
        ::close(fromWriter[1]);
        QVERIFY(turns > 0);
        QCOMPARE(read(ini), QByteArray("[Ditta]\nNome=prima\n"));
        QCOMPARE(StoppedWrite::undoCopies(), QStringList());
    }
};

QUORVANI_TEST(DurableTest)
#include "test_durable.moc"
