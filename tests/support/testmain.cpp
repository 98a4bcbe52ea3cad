#include "TestRegistry.h"
#include "platform/Application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QStringList>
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

    int failures = 0;
    for (const auto& entry : TestRegistry::entries()) {
        if (!selected.isEmpty() && !selected.contains(QLatin1String(entry.name))) continue;
        std::unique_ptr<QObject> test(entry.make());
        failures += QTest::qExec(test.get(), rest);
    }
    return failures == 0 ? 0 : 1;
}
