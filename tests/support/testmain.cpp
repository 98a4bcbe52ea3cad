#include "TestRegistry.h"
#include "platform/Application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QStringList>
#include <array>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>

namespace TestRegistry {
QList<Entry>& entries()
{
    static QList<Entry> list;
    return list;
}
bool add(const char* name, std::function<QObject*()> make)
{
    entries().append({name, std::move(make)});
    return true;
}
} // namespace TestRegistry

namespace {

// Qt 6.4's crash handler, once a run of one class is over, leaves itself installed; the next run
// takes it for the handler it replaced, and on a crash puts itself back and raises the signal
// again, without end. Each run therefore starts from the handlers there were before the first.
class SignalHandlers {
public:
    SignalHandlers()
    {
        for (std::size_t i = 0; i < Signals.size(); ++i) sigaction(Signals[i], nullptr, &saved[i]);
    }
    void restore() const
    {
        for (std::size_t i = 0; i < Signals.size(); ++i) sigaction(Signals[i], &saved[i], nullptr);
    }

private:
    static constexpr std::array Signals{SIGHUP, SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                                        SIGFPE, SIGSEGV, SIGPIPE, SIGTERM, SIGXCPU, SIGSYS};
    std::array<struct sigaction, Signals.size()> saved{};
};

// An exception that leaves a test function: Qt records the failure ("Caught unhandled
// exception") and throws it on, out of the run; here it is named and counted, and the next class
// runs, where left alone it would end the program through std::terminate. One that leaves the
// class's constructor is counted alike.
int runCatching(const TestRegistry::Entry& entry, const QStringList& arguments)
{
    try {
        const std::unique_ptr<QObject> test(entry.make());
        return QTest::qExec(test.get(), arguments);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: an exception left the test: %s\n", entry.name, e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: an exception of no standard type left the test\n", entry.name);
    }
    std::fflush(stderr);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // No test reaches the real home: a file dialog keeps its history in the user's settings
    // there. Set before the application starts, as Qt looks up the settings' folder once.
    const QTemporaryDir userHome;
    const QString config = userHome.filePath(QStringLiteral(".config"));
    QDir().mkpath(config);
    qputenv("HOME", QFile::encodeName(userHome.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    QuorvaniApplication app(argc, argv);
    // No test reaches the real user's application data folder, not even outside a TestEnvironment.
    const QTemporaryDir userData;
    qputenv("XDG_DATA_HOME", QFile::encodeName(userData.path()));

    // Leading arguments that name registered classes select them; the rest go to QTest.
    QStringList selected;
    QStringList rest{QString::fromLocal8Bit(argv[0])};
    bool options = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--")) { options = true; continue; }
        bool isClass = false;
        if (!options)
            for (const auto& e : TestRegistry::entries()) isClass |= arg == QLatin1String(e.name);
        if (isClass) selected << arg; else rest << arg;
    }

    const SignalHandlers handlers;
    int failures = 0;
    for (const auto& entry : TestRegistry::entries()) {
        if (!selected.isEmpty() && !selected.contains(QLatin1String(entry.name))) continue;
        failures += runCatching(entry, rest);
        handlers.restore();
    }
    return failures == 0 ? 0 : 1;
}
