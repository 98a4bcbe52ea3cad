// The document folder of a stored card: made once, then only opened; a file in its place is an
// error and nothing is opened; the path reaches the system as one file URL.
#include "GuestFixture.h"
#include "guests/frmCartella.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using Kind = Messages::Kind;

class FolderTest : public QObject {
    Q_OBJECT
private slots:
    // Opened from a stored card 12 twice: made the first time, only opened the second; its files stay.
    void madeOnceThenOpened()
    {
        GuestFixture f;
        QList<Record> cards;
        for (int n = 0; n < 12; ++n) cards << GuestFixture::card({{"Cognome", "C"}, {"Nome", "N"}});
        f.store(cards);
        QVERIFY(f.show());
        f.registry->showCard(12);
        QList<QUrl> opened;
        const Desktop::Handler previous = Desktop::setHandler([&opened](const QUrl& url) { opened << url; });
        QStringList memories;
        bool closed = true;
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            auto* folder = qobject_cast<TfrmCartella*>(dialog);
            QVERIFY(folder);
            memories << folder->lblMemory->text();
            folder->btnApriCartella->click();
            closed = closed && !folder->isVisible();
        });
        f.registry->cmdCartella->click();
        const QString path = f.env.path("Cliente_12");
        QFile kept(path + "/documento.txt");
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("carta d'identità");
        kept.close();
        f.registry->cmdCartella->click();
        Desktop::setHandler(previous);
        QCOMPARE(memories, (QStringList{"12", "12"}));
        QVERIFY(closed);
        QCOMPARE(opened, (QList<QUrl>{QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}));
        QCOMPARE(QDir(path).entryList(QDir::Files), QStringList{"documento.txt"});
        QVERIFY(f.env.messages().isEmpty());
    }

    // A plain file named like the folder: the error report naming it, nothing opened, still open.
    void fileInItsPlace()
    {
        TestEnvironment env;
        env.writeFile("Cliente_12", "non una cartella");
        QList<QUrl> opened;
        const Desktop::Handler previous = Desktop::setHandler([&opened](const QUrl& url) { opened << url; });
        TfrmCartella window;
        window.lblMemory->setText(QStringLiteral(" 12 "));
        window.show();
        window.btnApriCartella->click();
        Desktop::setHandler(previous);
        QVERIFY(opened.isEmpty());
        QVERIFY(window.isVisible());
        QCOMPARE(env.messages().size(), 1);
        QCOMPARE(env.messages().last().kind, Kind::Error);
        QCOMPARE(env.messages().last().text,
                 QStringLiteral("Impossibile creare la cartella \"%1\".").arg(env.path("Cliente_12")));
        QCOMPARE(env.readFile("Cliente_12"), QByteArray("non una cartella"));
    }

    // Whatever the text, it reaches the system as one file URL and runs nothing.
    void hostileText()
    {
        TestEnvironment env;
        QList<QUrl> opened;
        const Desktop::Handler previous = Desktop::setHandler([&opened](const QUrl& url) { opened << url; });
        TfrmCartella window;
        window.lblMemory->setText(QStringLiteral("1\"`touch x`$(touch y);touch z"));
        window.show();
        window.btnApriCartella->click();
        Desktop::setHandler(previous);
        const QString path = env.path(QStringLiteral("Cliente_1\"`touch x`$(touch y);touch z"));
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QCOMPARE(QDir(env.folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("Cliente_1\"`touch x`$(touch y);touch z")});
    }

    void closeOpensNothing()
    {
        TestEnvironment env;
        TfrmCartella window;
        window.lblMemory->setText(QStringLiteral("3"));
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral(" Gestione cartella abbinata alla scheda corrente"));
        window.btnChiudi->click();
        QVERIFY(!window.isVisible());
        QVERIFY(!QFile::exists(env.path("Cliente_3")));
    }
};

QUORVANI_TEST(FolderTest)

#include "test_folder.moc"
