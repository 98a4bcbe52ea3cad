#include "platform/Desktop.h"
#include "platform/Misc.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QTest>
#include <QUrlQuery>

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

    // A path that a shell would run: it is only ever handed over as the file it names.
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
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().isLocalFile());
        QCOMPARE(opened.first().toLocalFile(), path);
        QVERIFY(!QFile::exists(env.path("pwned")));
        QVERIFY(!QFile::exists(QDir::current().filePath("pwned")));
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
        TMisc::Open(QStringLiteral("\"mailto:") + address + QLatin1Char('"'));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().scheme(), QStringLiteral("mailto"));
        QCOMPARE(opened.first().path(QUrl::FullyDecoded), address);
        QVERIFY(!QFile::exists(env.path("pwned")));
        QVERIFY(!QFile::exists(QDir::current().filePath("pwned")));
    }
};

QUORVANI_TEST(MiscOpenTest)

#include "test_misc.moc"
