/*
 * Drives the change-password window only through its controls and checks what reaches the user and
 * the disk. init writes a password file holding the scrambled initial password, opens the password
 * window and presses its change button, so every test starts with frmCambiaPassword active. Tests
 * then type into the three fields with fill, press OK, Return or Chiudi, and compare the single
 * notice the test environment recorded, the field texts left, the focused widget and the exact
 * bytes of the password file. Failing writes are produced with FileSizeLimit, ReadOnlyFolder::run
 * and a prepared undo-copy folder, and each such test checks that the old file survives byte for
 * byte.
 */
#include "ShellWindows.h"
#include "common/FileSizeLimit.h"
#include "common/ReadOnlyFolder.h"
#include "platform/ArchiveError.h"
#include "platform/durable/UndoCopy.h"
#include "shell/Crypt.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <sys/stat.h>
#include <memory>
#include <optional>

namespace {
// Notice texts compared whole against the environment's last message; any change of wording in the
// window must be repeated here or the comparisons fail.
const QString wrongOld = QStringLiteral("Attenzione: vecchia password errata.");
const QString notConfirmed = QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                            "E' necessario reinserire entrambi i valori.");
const QString notStorable = QStringLiteral("Attenzione: la nuova password contiene caratteri non ammessi, come il "
                                           "simbolo dell'euro. E' necessario reinserire entrambi i valori "
                                           "utilizzando lettere, cifre e simboli comuni.");
const QString changed = QStringLiteral("Modifica della password completata con successo.");
const QString changeFailure = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di "
                                             "modifica della password. Si consiglia di reinstallare il software.");
} // namespace

class ChangePasswordTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    // Recreated in init for each test, so no form keeps field text, focus or visibility from a
    // previous test.
    std::unique_ptr<ShellWindows> windows;
    // File bytes as init wrote them; every test that expects nothing stored compares the file
    // against these.
    QByteArray initialBytes;

    // Types old, new and confirmation in that order into the change window; it assumes init has
    // already made frmCambiaPassword active.
    void fill(const QString& old, const QString& fresh, const QString& confirmation)
    {
        typeText(frmCambiaPassword->txtPasswordOld, old);
        typeText(frmCambiaPassword->txtPasswordNew, fresh);
        typeText(frmCambiaPassword->txtConferma, confirmation);
    }

private slots:
    // The stored password is the upper-case PAROLAINIZIALE; the text typed into the password
    // window never matters, because only the change button is pressed and it must open the change
    // window active.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        windows = std::make_unique<ShellWindows>();
        // passwordFileBytes puts the scrambled text into the file's layout, the same helper
        // success uses to build its expected bytes.
        initialBytes = passwordFileBytes(TCrypt::Encripta(QStringLiteral("PAROLAINIZIALE")));
        env->writeFile(PasswordFile::fileName, initialBytes);
        QVERIFY(showActive(frmPassword));
        typeText(frmPassword->txtPassword, QStringLiteral("qualcosa"));
        QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
        QVERIFY(showActive(frmCambiaPassword));
    }

    // Destroys the windows before the environment, the reverse of the order init created them in.
    void cleanup()
    {
        windows.reset();
        env.reset();
    }

    // A fresh window: empty fields and memory label, OK disabled, focus in the old password field
    // and only that field's highlight frame shown.
    void showsEmptyWithTheFocusInTheOldPassword()
    {
        QCOMPARE(frmCambiaPassword->txtPasswordOld->text(), QString());
        QCOMPARE(frmCambiaPassword->lblMemory->text(), QString());
        QVERIFY(!frmCambiaPassword->cmdOK->isEnabled());
        QCOMPARE(QApplication::focusWidget(), frmCambiaPassword->txtPasswordOld);
        QVERIFY(frmCambiaPassword->effPasswordOld->isVisible());
        QVERIFY(!frmCambiaPassword->effPasswordNew->isVisible());
    }

    // Each row gives the typed values, the expected notice, the three field texts left after it
    // and the object name of the focused field. A wrong old password clears only the old field and
    // keeps the new pair. A bad new pair keeps the old field, clears both new fields and focuses
    // the new one. The confirmation check is case sensitive ("abc" against "ABC" is refused) even
    // though the stored value is later folded to upper case. The euro sign has a code above 255
    // and is refused.
    void refusals_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("fieldsLeft");   // old, new, confirmation after the notice
        QTest::addColumn<QString>("focused");

        QTest::newRow("wrong old password") << "parola" << "nuova" << "nuova" << wrongOld
                                            << QStringList{"", "nuova", "nuova"} << "txtPasswordOld";
        QTest::newRow("confirmation differs by case") << "parolainiziale" << "abc" << "ABC" << notConfirmed
                                                      << QStringList{"parolainiziale", "", ""} << "txtPasswordNew";
        QTest::newRow("confirmation differs") << "parolainiziale" << "abc" << "abd" << notConfirmed
                                              << QStringList{"parolainiziale", "", ""} << "txtPasswordNew";
        QTest::newRow("character above 255") << "parolainiziale" << "prezzo€" << "prezzo€" << notStorable
                                             << QStringList{"parolainiziale", "", ""} << "txtPasswordNew";
    }

    // Every refusal yields exactly one notice, leaves the window open and leaves the file bytes as
    // init wrote them.
    void refusals()
    {
        QFETCH(QString, old);
        QFETCH(QString, fresh);
        QFETCH(QString, confirmation);
        QFETCH(QString, message);
        QFETCH(QStringList, fieldsLeft);
        QFETCH(QString, focused);

        fill(old, fresh, confirmation);
        QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);

        QCOMPARE(env->messages().size(), 1);
        QCOMPARE(env->messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(env->messages().last().text, message);
        QCOMPARE(frmCambiaPassword->txtPasswordOld->text(), fieldsLeft[0]);
        QCOMPARE(frmCambiaPassword->txtPasswordNew->text(), fieldsLeft[1]);
        QCOMPARE(frmCambiaPassword->txtConferma->text(), fieldsLeft[2]);
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        QVERIFY(frmCambiaPassword->isVisible());
        QCOMPARE(env->readFile(PasswordFile::fileName), initialBytes);
    }

    // stored is what the file must hold after the change and nextLogin what later opens the
    // password window. "Segreta" is stored as "SEGRETA" yet "segreta" logs in, so login ignores
    // case. "  segreta " matches a confirmation of "segreta", so blanks are trimmed before
    // comparing. "caffè" is stored as "CAFFè": only the plain letters are folded, and "Caffè"
    // still logs in.
    void success_data()
    {
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("stored");   // what the file keeps, unscrambled
        QTest::addColumn<QString>("nextLogin");

        QTest::newRow("letters folded") << "Segreta" << "Segreta" << "SEGRETA" << "segreta";
        QTest::newRow("blanks trimmed") << "  segreta " << "segreta" << "SEGRETA" << "SEGRETA";
        QTest::newRow("accented kept") << "caffè" << "caffè" << "CAFFè" << "Caffè";
        QString longPassword;
        // Cycles through a to z, so character 27 (i = 26) is 'a' again; the row shows a
        // 300-character password stores and logs in.
        for (int i = 0; i < 300; ++i) longPassword += QChar(char16_t(u'a' + i % 26));
        QTest::newRow("300 characters") << longPassword << longPassword << longPassword.toUpper() << longPassword;
    }

    void success()
    {
        QFETCH(QString, fresh);
        QFETCH(QString, confirmation);
        QFETCH(QString, stored);
        QFETCH(QString, nextLogin);

        // The old password is typed with blanks and mixed case against the stored PAROLAINIZIALE
        // and must still be accepted.
        fill(QStringLiteral(" ParolaIniziale "), fresh, confirmation);
        QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);

        QCOMPARE(env->messages().size(), 1);
        QCOMPARE(env->messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(env->messages().last().text, changed);
        // The expected bytes come from scrambling the stored column, so the file must hold exactly
        // that text.
        QCOMPARE(env->readFile(PasswordFile::fileName), passwordFileBytes(TCrypt::Encripta(stored)));
        // Back to an empty password window; the new password opens it.
        QVERIFY(!frmCambiaPassword->isVisible());
        QVERIFY(frmPassword->isVisible());
        QCOMPARE(frmPassword->txtPassword->text(), QString());
        QCOMPARE(frmPassword->lblMemory->text(), QString());
        // Logging in with the new password adds no notice (the count stays at 1) and opens
        // frmAvvio.
        typeText(frmPassword->txtPassword, nextLogin);
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
        QCOMPARE(env->messages().size(), 1);
        QVERIFY(frmAvvio->isVisible());
    }

    // This file has another section, blanks around '=', CRLF line ends and a lower-case section
    // and key; old password "a" matches the stored "A". Storing rewrites the whole file: a UTF-8
    // byte-order mark, LF line ends, no blanks around '=', a blank line after each section, the
    // other section kept and the key left as "valore".
    void otherEntriesOfTheFileAreKept()
    {
        env->writeFile(PasswordFile::fileName,
                       "[Altro]\r\nChiave = valore\r\n[accesso]\r\nvalore=" + TCrypt::Encripta("A").toLatin1() + "\r\n");
        fill(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b"));
        QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
        QCOMPARE(env->messages().last().text, changed);
        QCOMPARE(env->readFile(PasswordFile::fileName),
                 "\xEF\xBB\xBF[Altro]\nChiave=valore\n\n[accesso]\nvalore=" + TCrypt::Encripta("B").toLatin1() + "\n\n");
    }

    // "XY" is not a pair of hexadecimal digits, so the stored value cannot be unscrambled; a
    // folder under the file's name cannot be read at all.
    void failures_data()
    {
        QTest::addColumn<bool>("folder");   // the password file is a folder: it cannot be read
        QTest::newRow("not hexadecimal") << false;
        QTest::newRow("unreadable") << true;
    }

    // Both cases give the reinstall notice and keep the window open; only the file case can have
    // its bytes compared.
    void failures()
    {
        QFETCH(bool, folder);
        QFile::remove(env->path(PasswordFile::fileName));
        QByteArray before;
        if (folder) {
            QVERIFY(QDir(env->folder()).mkdir(PasswordFile::fileName));
        } else {
            before = passwordFileBytes(QStringLiteral("XY"));
            env->writeFile(PasswordFile::fileName, before);
        }
        fill(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b"));
        QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
        QCOMPARE(env->messages().size(), 1);
        QCOMPARE(env->messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(env->messages().last().text, changeFailure);
        QVERIFY(frmCambiaPassword->isVisible());
        if (!folder) QCOMPARE(env->readFile(PasswordFile::fileName), before);
    }

    // The limit lives only inside the inner block, so the later reads of the file are not
    // restricted. Afterwards the password window stays hidden and the folder holds only the
    // password file, so no partial or temporary file remains.
    void writeFailureKeepsTheStoredPassword()
    {
        fill(QStringLiteral("parolainiziale"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        {
            const FileSizeLimit limit(8);   // the new file cannot be written whole
            QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
        }
        QCOMPARE(env->messages().size(), 1);
        QCOMPARE(env->messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(env->messages().last().text, changeFailure);
        QVERIFY(frmCambiaPassword->isVisible());
        QVERIFY(!frmPassword->isVisible());
        QCOMPARE(env->readFile(PasswordFile::fileName), initialBytes);
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files), QStringList{PasswordFile::fileName});
    }

    // A folder the user cannot write, holding a password file the user can: the new file is
    // written over the old in place, and a write that fails there leaves the old file whole.
    void readOnlyFolderKeepsThePasswordFileWhole_data()
    {
        // Rows give whether the write is limited and the password that must read back: "nuova"
        // stored upper-cased, or the initial one kept.
        QTest::addColumn<bool>("limited");
        QTest::addColumn<QString>("password");
        QTest::newRow("stored") << false << QStringLiteral("NUOVA");
        QTest::newRow("failed write") << true << QStringLiteral("PAROLAINIZIALE");
    }
    // The lambda's return value becomes result: 0 when store succeeded, 1 when it threw
    // ArchiveError. The limit allows initialBytes plus 4 bytes, which fits the old file but not
    // the longer password's file, and it ends with the lambda.
    void readOnlyFolderKeepsThePasswordFileWhole()
    {
        QFETCH(bool, limited);
        QFETCH(QString, password);
        const QString path = env->path(PasswordFile::fileName);
        const int result = ReadOnlyFolder::run(env->folder(), {path}, [&] {
            PasswordFile file(path);
            // Room for the old file but not for the longer new one.
            std::optional<FileSizeLimit> limit;
            if (limited) limit.emplace(rlim_t(initialBytes.size() + 4));
            try {
                file.store(limited ? QStringLiteral("una password ben piu' lunga della prima") : QStringLiteral("nuova"));
            } catch (const ArchiveError&) {
                return 1;
            }
            return 0;
        });
        QCOMPARE(result, limited ? 1 : 0);
        if (limited) QCOMPARE(env->readFile(PasswordFile::fileName), initialBytes);
        // A new PasswordFile reads the file again, so the check covers what is on disk, not an
        // object's memory.
        QCOMPARE(PasswordFile(path).password(), password);
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files), QStringList{PasswordFile::fileName});
    }

    // There the old file's undo copy goes to the user's data folder: when that folder cannot
    // take it, the change is refused with words that say so, name the folder and give the
    // system's reason, and do not send the user to reinstall the program.
    void undoCopyRefusedIsToldAsSuch_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("reason");
        QTest::newRow("closed to writing") << "closed" << qt_error_string(EACCES);
        QTest::newRow("full") << "full" << qt_error_string(EFBIG);
        QTest::newRow("open to others") << "open" << QStringLiteral("La cartella è accessibile in scrittura ad altri utenti");
    }
    // The undo folder is made unwritable (0500) for "closed" and writable by everyone (0777) for
    // "open"; for "full" its permissions stay and a size limit of initialBytes plus 16 bytes fits
    // the password file but not its copy. The lambda returns a distinct code per check so a
    // failing QCOMPARE tells which one broke: 10 message count, 11 folder not named in native
    // separators, 12 system reason missing, 13 reinstall advice present.
    void undoCopyRefusedIsToldAsSuch()
    {
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        const QString undo = UndoCopy::folder();
        QVERIFY(QDir().mkpath(undo));
        if (folder != "full") QVERIFY(::chmod(QFile::encodeName(undo).constData(), folder == "closed" ? 0500 : 0777) == 0);
        const QString path = env->path(PasswordFile::fileName);
        fill(QStringLiteral("parolainiziale"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        const int result = ReadOnlyFolder::run(env->folder(), {path}, [&] {
            {
                // Room for the password file, not for its copy with its header.
                std::optional<FileSizeLimit> limit;
                if (folder == "full") limit.emplace(rlim_t(initialBytes.size() + 16));
                QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
            }
            if (env->messages().size() != 1) return 10;
            const QString text = env->messages().last().text;
            if (!text.contains(QDir::toNativeSeparators(undo))) return 11;
            if (!text.contains(reason)) return 12;
            if (text.contains(QStringLiteral("reinstallare"))) return 13;
            return 0;
        });
        QCOMPARE(result, 0);
        // Whatever the refusal, the password file keeps the bytes init wrote.
        QCOMPARE(env->readFile(PasswordFile::fileName), initialBytes);
    }

    // A missing file counts as a wrong old password, not as a failure, and the change does not
    // create the file.
    void missingFileRefusesTheOldPasswordAndCreatesNothing()
    {
        QFile::remove(env->path(PasswordFile::fileName));
        fill(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b"));
        QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
        QCOMPARE(env->messages().last().text, wrongOld);
        QVERIFY(!QFile::exists(env->path(PasswordFile::fileName)));
    }

    // OK is enabled only when every field holds something other than blanks: " a " counts, "  "
    // does not. Differing new and confirmation ("b", "c") still enable it; the mismatch is only
    // checked on pressing OK.
    void okEnabledExactlyWhenAllThreeHoldText_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("all three") << "a" << "b" << "c" << true;
        QTest::newRow("all three in blanks") << " a " << " b" << "c " << true;
        QTest::newRow("no old") << "" << "b" << "c" << false;
        QTest::newRow("blank new") << "a" << "  " << "c" << false;
        QTest::newRow("no confirmation") << "a" << "b" << "" << false;
    }

    void okEnabledExactlyWhenAllThreeHoldText()
    {
        QFETCH(QString, old);
        QFETCH(QString, fresh);
        QFETCH(QString, confirmation);
        QFETCH(bool, enabled);
        fill(old, fresh, confirmation);
        QCOMPARE(frmCambiaPassword->cmdOK->isEnabled(), enabled);
    }

    // Return moves focus from new to confirmation to old and back to new. With valid values typed
    // it still never stores: no notice and unchanged bytes.
    void returnWalksTheFieldsRoundAndNeverPressesOK()
    {
        fill(QStringLiteral("parolainiziale"), QStringLiteral("x"), QStringLiteral("x"));
        frmCambiaPassword->txtPasswordOld->setFocus();
        const QList<QLineEdit*> order{frmCambiaPassword->txtPasswordNew, frmCambiaPassword->txtConferma,
                                      frmCambiaPassword->txtPasswordOld, frmCambiaPassword->txtPasswordNew};
        for (QLineEdit* expected : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        QVERIFY(env->messages().isEmpty());
        QCOMPARE(env->readFile(PasswordFile::fileName), initialBytes);
    }

    // Focusing each field in turn must show its own highlight frame and hide the other two.
    void eachFieldShowsItsHighlightWhileFocused()
    {
        const QList<QPair<QLineEdit*, QFrame*>> pairs{
            {frmCambiaPassword->txtPasswordOld, frmCambiaPassword->effPasswordOld},
            {frmCambiaPassword->txtPasswordNew, frmCambiaPassword->effPasswordNew},
            {frmCambiaPassword->txtConferma, frmCambiaPassword->effConferma}};
        for (const auto& focused : pairs) {
            focused.first->setFocus();
            for (const auto& other : pairs) QCOMPARE(other.second->isVisible(), other.first == focused.first);
        }
    }

    // Chiudi stores nothing and shows no notice. It returns to an emptied password window with OK
    // disabled, focus in the text field once the window is active, and no termination of the
    // program.
    void chiudiWritesNothingAndReturnsToAnEmptyPasswordWindow()
    {
        fill(QStringLiteral("parolainiziale"), QStringLiteral("x"), QStringLiteral("x"));
        QTest::mouseClick(frmCambiaPassword->cmdEsci, Qt::LeftButton);
        QVERIFY(env->messages().isEmpty());
        QCOMPARE(env->readFile(PasswordFile::fileName), initialBytes);
        QVERIFY(!frmCambiaPassword->isVisible());
        QVERIFY(frmPassword->isVisible());
        QCOMPARE(frmPassword->txtPassword->text(), QString());
        QVERIFY(!frmPassword->cmdOK->isEnabled());
        QVERIFY(QTest::qWaitForWindowActive(frmPassword));
        QCOMPARE(QApplication::focusWidget(), frmPassword->txtPassword);
        QCOMPARE(env->terminations(), 0);
    }

    // Reopening after Chiudi clears all three fields, even when they held mismatched values, and
    // disables OK again.
    void showingAgainEmptiesTheFields()
    {
        fill(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        QTest::mouseClick(frmCambiaPassword->cmdEsci, Qt::LeftButton);
        QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
        QVERIFY(frmCambiaPassword->isVisible());
        QCOMPARE(frmCambiaPassword->txtPasswordOld->text(), QString());
        QCOMPARE(frmCambiaPassword->txtPasswordNew->text(), QString());
        QCOMPARE(frmCambiaPassword->txtConferma->text(), QString());
        QVERIFY(!frmCambiaPassword->cmdOK->isEnabled());
    }
};

QUORVANI_TEST(ChangePasswordTest)

#include "test_cambiapassword.moc"
