// Run by check_escaping_exception.cmake, not as a test of its own, with the classes it names: a
// class that lets an exception out of a test function, with a class before it (Qt's crash handler
// of a second run in one process is where the endless abort came from) and one after it, to show
// the run went on; and a class that aborts, after the first, to show the program then ends.
#include "support/TestRegistry.h"

#include <QCoreApplication>
#include <QTest>
#include <cstdlib>
#include <stdexcept>

class BeforeTheExceptionTest : public QObject {
    Q_OBJECT
private slots:
    void theApplicationRuns() { QVERIFY(QCoreApplication::instance()); }
};
QUORVANI_TEST(BeforeTheExceptionTest)

class EscapingExceptionTest : public QObject {
    Q_OBJECT
private slots:
    void throwsOutOfTheTest() { throw std::runtime_error("archivio illeggibile (prova 4711)"); }
};
QUORVANI_TEST(EscapingExceptionTest)

class AfterTheExceptionTest : public QObject {
    Q_OBJECT
private slots:
    void theApplicationStillRuns() { QVERIFY(QCoreApplication::instance()); }
};
QUORVANI_TEST(AfterTheExceptionTest)

class AbortingTest : public QObject {
    Q_OBJECT
private slots:
    void aborts() { std::abort(); }
};
QUORVANI_TEST(AbortingTest)

#include "EscapingException.moc"
