#include "platform/Desktop.h"
#include "platform/Misc.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

// For its lifetime, an `xdg-open` first on PATH that opens nothing: it writes the arguments it
// was started with into record(), one a line.
class StandInOpener {
public:
    StandInOpener() : savedPath(qgetenv("PATH"))
    {
        QFile script(dir.filePath(QStringLiteral("xdg-open")));
        if (!script.open(QIODevice::WriteOnly)) qFatal("cannot write the stand-in opener");
        script.write("#!/bin/sh\n"
                     "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.part\"\n"
                     "mv \"$0.part\" \"$0.args\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(dir.path()) + ':' + savedPath);
    }
    ~StandInOpener() { qputenv("PATH", savedPath); }
    QString record() const { return dir.filePath(QStringLiteral("xdg-open.args")); }

private:
    QTemporaryDir dir;
    QByteArray savedPath;
};

} // namespace

class MiscOpenTest : public QObject {
    Q_OBJECT
    QList<QUrl> opened;
    Desktop::Handler previous;

private slots:
    void init()
    {
        opened.clear();
        previous = Desktop::setHandler([this](const QUrl& url) { opened.append(url); });
    }

    void cleanup() { Desktop::setHandler(std::move(previous)); }

    void open_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("quoted file") << "\"/home/albergo/Quorvani/Guida.pdf\""
                                     << QUrl::fromLocalFile("/home/albergo/Quorvani/Guida.pdf");
        QTest::newRow("quoted path with blanks") << "\"/Users/Hotel Sole/Quorvani/Cliente_3\""
                                                 << QUrl::fromLocalFile("/Users/Hotel Sole/Quorvani/Cliente_3");
        QTest::newRow("unquoted path") << "/tmp/Magazzino.xls" << QUrl::fromLocalFile("/tmp/Magazzino.xls");
        QTest::newRow("accented path") << "\"/tmp/Città/Conto.xls\"" << QUrl::fromLocalFile("/tmp/Città/Conto.xls");
        QTest::newRow("web address") << "https://www.quorvani.it" << QUrl("https://www.quorvani.it");
        QTest::newRow("web address with a path") << "http://www.quorvani.it/guida?x=1"
                                                 << QUrl("http://www.quorvani.it/guida?x=1");
        QTest::newRow("plain mail") << "\"mailto:mario.rossi@example.it\""
                                    << QUrl("mailto:mario.rossi@example.it");
    }

    void open()
    {
        QFETCH(QString, text);
        QFETCH(QUrl, url);
        TMisc::Open(text);
        QCOMPARE(opened, QList<QUrl>{url});
    }

    void mailLinkKeepsSubjectAndBody()
    {
        TMisc::Open(QStringLiteral("\"mailto:info@quorvani.it?subject=Software Quorvani&body=Salve, "
                                   "desidererei più informazioni:\""));
        QCOMPARE(opened.size(), 1);
        const QUrl url = opened.first();
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), QStringLiteral("info@quorvani.it"));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), QStringLiteral("Software Quorvani"));
        QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded),
                 QStringLiteral("Salve, desidererei più informazioni:"));
        // What the mail program receives is encoded: no blank and no raw accented letter.
        const QByteArray encoded = url.toEncoded();
        QVERIFY(!encoded.contains(' '));
        QVERIFY(encoded.contains("subject=Software%20Quorvani"));
        QVERIFY(encoded.contains("pi%C3%B9"));
    }

    // A path that a shell would run: the system's opener gets it as the one file it names, and
    // no shell runs it. The opener is a stand-in first on PATH.
    void pathWithShellCharactersIsOnlyAFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("double quote") << "a\" ; touch pwned ; \"b";
        QTest::newRow("backquote") << "`touch pwned`";
        QTest::newRow("command substitution") << "$(touch pwned)";
        QTest::newRow("all of them") << "x\"`touch pwned`$(touch pwned)\".pdf";
    }

    void pathWithShellCharactersIsOnlyAFile()
    {
        QFETCH(QString, name);
        TestEnvironment env;
        const QString path = env.path(name);
        const QStringList given = openForReal(env, QLatin1Char('"') + path + QLatin1Char('"'));
        QVERIFY(!QFile::exists(env.path("pwned")));
        QCOMPARE(given.size(), 1);
        const QUrl url(given.first(), QUrl::StrictMode);
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), path);
    }

    // A typed mail address reaches the mail program as the address it is, whatever it holds.
    void mailAddressWithShellCharactersIsOnlyAnAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("double quote") << "a\" ; touch pwned ; \"b@example.it";
        QTest::newRow("backquote") << "`touch pwned`@example.it";
        QTest::newRow("command substitution") << "$(touch pwned)@example.it";
    }

    void mailAddressWithShellCharactersIsOnlyAnAddress()
    {
        QFETCH(QString, address);
        TestEnvironment env;
        const QStringList given = openForReal(env, QStringLiteral("\"mailto:") + address + QLatin1Char('"'));
        QVERIFY(!QFile::exists(env.path("pwned")));
        QCOMPARE(given.size(), 1);
        const QUrl url(given.first(), QUrl::StrictMode);
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(QUrl::FullyDecoded), address);
    }

private:
    // Opens `text` the way the program does, with no recorder in between, from the test's folder
    // (where a shell's "touch pwned" would leave its file); returns the arguments the stand-in
    // opener was started with.
    QStringList openForReal(const TestEnvironment& env, const QString& text)
    {
        QFile::remove(opener.record());
        const QString wasCurrent = QDir::currentPath();
        QDir::setCurrent(env.folder());
        const Desktop::Handler recorder = Desktop::setHandler({});
        TMisc::Open(text);
        Desktop::setHandler(recorder);
        const bool started = QTest::qWaitFor([&] { return QFile::exists(opener.record()); }, 10000);
        QDir::setCurrent(wasCurrent);
        if (!started) return {};
        QFile record(opener.record());
        if (!record.open(QIODevice::ReadOnly)) return {};
        QStringList arguments = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'));
        arguments.removeLast();   // after the last line's end
        return arguments;
    }

    StandInOpener opener;
};

QUORVANI_TEST(MiscOpenTest)

#include "test_misc.moc"
