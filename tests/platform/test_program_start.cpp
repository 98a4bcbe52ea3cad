// What the program sets up when it starts: a file-size limit fails a write instead of ending the
// run.
#include "../common/StoppedWrite.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "platform/durable/SafeWrite.h"

#include <QFile>
#include <QTest>

#include <sys/resource.h>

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
        const int result = StoppedWrite::inChild([&] {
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
};

QUORVANI_TEST(ProgramStartTest)
#include "test_program_start.moc"
