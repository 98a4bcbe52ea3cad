/*
 * Points process-wide state into temporary folders for one test object: the program folder and
 * XDG_DATA_HOME. It also fixes the clock and counts terminations instead of carrying them out. The
 * destructor undoes this.
 */
#include "TestEnvironment.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"

#include <QFile>

// XDG_DATA_HOME is read in the initializer, before the body replaces it; a null value means it was
// unset.
TestEnvironment::TestEnvironment(const QDateTime& now)
    : savedDataHome(qgetenv("XDG_DATA_HOME")), recorder(std::make_unique<MessageRecorder>())
{
    setProgramFolder(dir.path());
    // The user's application data folder lies under XDG_DATA_HOME.
    qputenv("XDG_DATA_HOME", QFile::encodeName(userData.path()));
    Clock::setFixed(now);
    Termination::setHandler([this] { ++terminateCount; });
}

TestEnvironment::~TestEnvironment()
{
    Termination::setHandler({});
    Clock::reset();
    // Null and empty are told apart, so an unset variable stays unset.
    if (savedDataHome.isNull()) qunsetenv("XDG_DATA_HOME"); else qputenv("XDG_DATA_HOME", savedDataHome);
}

QString TestEnvironment::folder() const
{
    return dir.path();
}

QString TestEnvironment::path(const QString& fileName) const
{
    return dir.path() + QLatin1Char('/') + fileName;
}

void TestEnvironment::writeFile(const QString& fileName, const QByteArray& bytes) const
{
    QFile file(path(fileName));
    // qFatal ends the whole test run.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(fileName));
    file.write(bytes);
}

QByteArray TestEnvironment::readFile(const QString& fileName) const
{
    QFile file(path(fileName));
    // A missing file reads as empty bytes.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}
