// Start-up and the guest archive: an empty Clienti.pro made when missing, a stored one kept;
// the start screen, the registry and back through the windows created at start.
#include "app/WindowList.h"
#include "guests/frmClienti.h"
#include "platform/PictureButton.h"
#include "shell/frmAvvio.h"
#include "shell/frmPassword.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

class GuestStartTest : public QObject {
    Q_OBJECT
private slots:
    // Two starting states for the guest archive; an empty value means the file is not written
    // before startUp.
    void archiveAtStart_data()
    {
        QTest::addColumn<QByteArray>("before");   // empty: no file
        QTest::newRow("missing") << QByteArray();
        // 2 × 5844 + 7 = 11695 bytes of 'k', not a multiple of 5844, which start-up must still
        // leave byte for byte.
        QTest::newRow("two cards and a fragment") << QByteArray(2 * 5844 + 7, 'k');
    }
    void archiveAtStart()
    {
        QFETCH(QByteArray, before);
        TestEnvironment env;
        if (!before.isEmpty()) env.writeFile("Clienti.pro", before);
        startUp();
        // Results go into locals before destroyWindows, because a failing QVERIFY returns at once
        // and would otherwise skip the cleanup.
        const bool exists = QFile::exists(env.path("Clienti.pro"));
        const QByteArray after = exists ? env.readFile("Clienti.pro") : QByteArray("<missing>");
        const bool passwordOnly = frmPassword->isVisible() && !frmAvvio->isVisible() && !frmClienti->isVisible();
        destroyWindows();
        QVERIFY(exists);
        // For the missing row this means an empty file was created.
        QCOMPARE(after, before);
        QVERIFY(passwordOnly);
        QVERIFY(env.messages().isEmpty());
    }

    void startScreenRegistryAndBack()
    {
        TestEnvironment env;
        startUp();
        // Shown before the password window hides, in the order the application itself uses.
        frmAvvio->show();
        frmPassword->hide();
        frmAvvio->imgClienti->click();
        const bool registryShown = frmClienti->isVisible() && !frmAvvio->isVisible();
        frmClienti->txtCognome->setText(QStringLiteral("Rossi"));
        frmClienti->cmdEsci->click();
        const bool backToStart = frmAvvio->isVisible() && !frmClienti->isVisible();
        // Reopening through btnClienti must find the surname typed before Esci cleared.
        frmAvvio->btnClienti->click();
        const QString cleared = frmClienti->txtCognome->text();
        destroyWindows();
        QVERIFY(registryShown);
        QVERIFY(backToStart);
        QCOMPARE(cleared, QString());
        // Leaving the registry must not end the application.
        QCOMPARE(env.terminations(), 0);
    }
};

QUORVANI_TEST(GuestStartTest)

#include "test_guest_start.moc"
