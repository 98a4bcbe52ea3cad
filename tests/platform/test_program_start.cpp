// What the program sets up when it starts: a file-size limit fails a write instead of ending the
// run, and temporary copies of our own files that a crash left behind are removed.
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "common/SafeWrite.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Runs `work` in a child process; its exit status, or -1 when a signal ended it.
int inChild(const std::function<int()>& work)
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
} // namespace

class ProgramStartTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    // The application object, made as at the program's start, lets a write beyond the file-size
    // limit fail with its error (the process runs on to report it).
    void fileSizeLimitFailsTheWriteInsteadOfEndingTheRun()
    {
        const QString path = env->path("Ricevuta.pdf");
        const int result = inChild([&] {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 1000;
            setrlimit(RLIMIT_FSIZE, &limit);
            try {
                SafeWrite::file(path, QByteArray(100000, 'x'));
            } catch (const ArchiveError&) {
                return 0;
            }
            return 1;
        });
        QCOMPARE(result, 0);
        QVERIFY(!QFile::exists(path));
    }

    // A crash while a temporary copy is put in place leaves "<name>.XXXXXX" beside the file.
    void temporaryLeftoversOfOurFilesAreRemoved()
    {
        const QStringList leftovers = {"Quorvani.ini.tpzORb", "unins000.dll.a1B2c3", "Logo.bmp.Zz9Yy8", "2026.ric.jrn.PuammB"};
        // Not leftovers: our files themselves, a journal waiting to be put back, names that read
        // as a word (a copy the user made), other files, names of another shape.
        const QStringList kept = {"Quorvani.ini",      "2026.ric",         "2026.ric.jrn",        "Logo.bmp.backup",
                                  "Note.txt.abcdeF",   "Ricevuta.pdf.aBc", "Ricevuta.pdf.aBc-12", "xQuorvani.ini.abcdeF",
                                  "Quorvani.ini.aBcDeFg"};
        for (const QString& name : leftovers + kept) env->writeFile(name, "x");
        QVERIFY(QDir(env->folder()).mkdir("Guida.pdf.aBcDeF"));

        removeTemporaryLeftovers({"Quorvani.ini", "unins000.dll", "Logo.bmp", "Ricevuta.pdf", "*.jrn"});

        QStringList expected = kept;
        expected.sort();
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files), expected);
        QVERIFY(QFileInfo(env->path("Guida.pdf.aBcDeF")).isDir());
    }
};

QUORVANI_TEST(ProgramStartTest)
#include "test_program_start.moc"
