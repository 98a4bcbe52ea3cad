// A receipt issued as a user would: password, start screen, receipts menu, year 2026, editor,
// Nuovo, a guest and two lines, Salva, close; then the year again and Ultimo shows it back.
#include "EditorFixture.h"
#include "platform/PictureButton.h"
#include "receipts/frmMenuRicevute.h"
#include "shell/PasswordFile.h"
#include "shell/frmAvvio.h"
#include "shell/frmPassword.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Drives the real password, start, menu and editor windows with simulated clicks and keys,
// checking both what each window shows and the bytes the save leaves in the archive file.
class EndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void issueAReceipt()
    {
        EditorFixture f;
        f.env.writeFile(PasswordFile::fileName,
                        "[Accesso]\nValore=" + PasswordFile::scrambled(QStringLiteral("parolainiziale")).toLatin1() + "\n");
        auto password = std::make_unique<TfrmPassword>();
        auto start = std::make_unique<TfrmAvvio>();
        auto menu = std::make_unique<TfrmMenuRicevute>();
        // The forms are reached through these global pointers; each must point at a live form
        // before any click leads to it.
        frmPassword = password.get();
        frmAvvio = start.get();
        frmMenuRicevute = menu.get();
        TfrmRicevute* editor = f.editor.get();
        // Cleared before the window opens, so any text found there later comes from the run
        // itself.
        editor->lblFile->clear();

        password->show();
        QVERIFY(QTest::qWaitForWindowActive(password.get()));
        QTest::keyClicks(password->txtPassword, QStringLiteral("parolainiziale"));
        QTest::mouseClick(password->cmdOK, Qt::LeftButton);
        // The correct password hides the password window and shows the start screen in one step.
        QVERIFY(start->isVisible());
        QVERIFY(!password->isVisible());

        QTest::mouseClick(start->imgRicevute, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(menu.get()));
        QCOMPARE(menu->txtAnnoFatture->text(), QStringLiteral("2026"));
        QTest::mouseClick(menu->btnApriFatture, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(editor));
        // The title shows the year chosen in the menu, here the default the menu proposes.
        QCOMPARE(editor->windowTitle(), QStringLiteral(" Quorvani - Archivio ricevute anno 2026"));

        QTest::mouseClick(editor->cmdNuovo, Qt::LeftButton);
        // The first receipt of an empty year gets number 1, and focus goes straight to the
        // customer field.
        QCOMPARE(editor->txtNumRic->text(), QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), editor->txtCliente);
        QTest::keyClicks(editor->txtCliente, QStringLiteral("Rossi Mario"));
        editor->txtDesc[0]->setFocus();
        QTest::keyClicks(editor->txtDesc[0], QStringLiteral("Camera doppia"));
        QTest::keyClick(editor->txtDesc[0], Qt::Key_Return);
        QTest::keyClicks(editor->txtPrezzo[0], QStringLiteral("120"));
        QTest::keyClick(editor->txtPrezzo[0], Qt::Key_Return);
        QTest::keyClicks(editor->txtDesc[1], QStringLiteral("Colazione"));
        QTest::keyClick(editor->txtDesc[1], Qt::Key_Return);
        QTest::keyClicks(editor->txtPrezzo[1], QStringLiteral("8,5"));
        QTest::keyClick(editor->txtPrezzo[1], Qt::Key_Return);
        // After the Return keys both prices read with two decimals and a comma, so "8,5" becomes
        // "8,50".
        QCOMPARE(editor->txtPrezzo[0]->text(), QStringLiteral("120,00"));
        QCOMPARE(editor->txtPrezzo[1]->text(), QStringLiteral("8,50"));
        QTest::mouseClick(editor->chkSaldata, Qt::LeftButton);
        QTest::mouseClick(editor->cmdSalva, Qt::LeftButton);
        // Saving gives exactly one message, and it is informational; a warning or a second dialog
        // would fail here.
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Messages::Kind::Information);
        QCOMPARE(f.env.messages().last().text, QStringLiteral("La scheda corrente è stata inserita in archivio."));
        // The position label shows the saved receipt as the first record of the archive.
        QCOMPARE(editor->lblPosizione->text(), QStringLiteral("1"));
        QTest::mouseClick(editor->cmdEsci, Qt::LeftButton);
        QVERIFY(!editor->isVisible());
        QVERIFY(start->isVisible());

        // The same year again: the editor starts empty, Ultimo shows the receipt saved.
        QTest::mouseClick(start->btnRicevute, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(menu.get()));
        QTest::mouseClick(menu->btnApriFatture, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(editor));
        // Reopening the editor does not bring back the last receipt: fields and position start
        // empty until a move command loads one.
        QCOMPARE(editor->txtCliente->text(), QString());
        QCOMPARE(editor->lblPosizione->text(), QString());
        QTest::mouseClick(editor->cmdUltimo, Qt::LeftButton);
        QCOMPARE(editor->lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(editor->txtNumRic->text(), QStringLiteral("1"));
        QCOMPARE(editor->txtData->text(), QStringLiteral("10/12/2026"));
        QCOMPARE(editor->txtCliente->text(), QStringLiteral("Rossi Mario"));
        QCOMPARE(editor->txtDesc[1]->text(), QStringLiteral("Colazione"));
        // The total is the sum of the two lines: 120,00 + 8,50 = 128,50.
        QCOMPARE(editor->txtTotale->text(), QStringLiteral("128,50"));
        QVERIFY(editor->chkSaldata->isChecked());
        // Still one message: reopening and moving to the last receipt add none.
        QCOMPARE(f.env.messages().size(), 1);

        // The bytes of 2026.ric.
        const QByteArray bytes = f.env.readFile(QStringLiteral("2026.ric"));
        // Each record has a fixed size, so offsets are absolute; each text field begins with a
        // byte equal to its length, for example 0x0B before the 11 characters of "Rossi Mario".
        QCOMPARE(bytes.size(), 2982);
        QCOMPARE(bytes.mid(0, 2), QByteArray("\x01" "1"));
        QCOMPARE(bytes.mid(31, 11), QByteArray("\x0A" "10/12/2026"));
        QCOMPARE(bytes.mid(385, 12), QByteArray("\x0B" "Rossi Mario"));
        QCOMPARE(bytes.mid(910, 14), QByteArray("\x0D" "Camera doppia"));
        QCOMPARE(bytes.mid(2590, 7), QByteArray("\x06" "120,00"));
        QCOMPARE(bytes.mid(2601, 5), QByteArray("\x04" "8,50"));
        QCOMPARE(bytes.mid(2920, 7), QByteArray("\x06" "128,50"));
        QCOMPARE(bytes.mid(2931, 5), QByteArray("\x04" "0,00"));
        QCOMPARE(bytes.mid(2968, 7), QByteArray("\x06" "128,50"));
        QCOMPARE(bytes.mid(2979, 3), QByteArray("\x02\x53\xEC"));

        // The forms are destroyed when the unique pointers leave scope, so the globals are cleared
        // first and no later test finds them still pointing at those forms.
        frmMenuRicevute = nullptr;
        frmAvvio = nullptr;
        frmPassword = nullptr;
    }
};

QUORVANI_TEST(EndToEndTest)
#include "test_end_to_end.moc"
