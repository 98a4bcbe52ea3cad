/*
 * Tests the password window that stands before the start window. Each test builds a fresh
 * TestEnvironment and ShellWindows and starts with frmPassword shown and active. A test writes the
 * password file with a value from TCrypt::Encripta, types into txtPassword and presses OK by mouse
 * or Return. It then checks three things: the messages the environment recorded, whether frmAvvio
 * or frmPassword is on show, and the field's text. Separate tests cover read failures, the OK
 * button's enabled state, the change button, the header pictures and the exit button.
 */
#include "ShellWindows.h"
#include "shell/Crypt.h"
#include "shell/WindowParts.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {
const QString wrongPassword = QStringLiteral("Attenzione: password errata.");
const QString readFailureNotice = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                                           "della password. Si consiglia di reinstallare il software.");
} // namespace

// Both members are owned here so that init and cleanup can rebuild them for every test function
// and every data row.
class PasswordLoginTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ShellWindows> windows;

    // Clicks OK rather than pressing Return, so the button must already be enabled by the typed
    // text; with blanks alone the click would do nothing.
    void typeAndPressOK(const QString& typed)
    {
        typeText(frmPassword->txtPassword, typed);
        QTest::mouseClick(frmPassword->cmdOK, Qt::LeftButton);
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        windows = std::make_unique<ShellWindows>();
        QVERIFY(showActive(frmPassword));
    }

    void cleanup()
    {
        // The windows are destroyed before the environment they were built under.
        windows.reset();
        env.reset();
    }

    void startsWithOKDisabledAndTheFocusInTheField()
    {
        QVERIFY(!frmPassword->cmdOK->isEnabled());
        QCOMPARE(QApplication::focusWidget(), frmPassword->txtPassword);
        QVERIFY(frmPassword->effPassword->isVisible());
        QCOMPARE(frmPassword->txtPassword->echoMode(), QLineEdit::Password);
        QCOMPARE(frmPassword->lblRigo04->text(),
                 QStringLiteral("usare la password \"parolainiziale\" (senza le virgolette)."));
    }

    void login_data()
    {
        // Each stored value is written to the file through passwordFileBytes before typing.
        QTest::addColumn<QString>("stored");   // the value of Accesso/Valore
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");

        const QString initial = TCrypt::Encripta(QStringLiteral("PAROLAINIZIALE"));
        const QString accented = TCrypt::Encripta(QStringLiteral("CAFFè"));
        QString longPassword;
        // Cycles a to z twelve times and then a to x, giving 300 lowercase letters; the stored
        // copy is the upper-cased text.
        for (int i = 0; i < 300; ++i) longPassword += QChar(char16_t(u'a' + i % 26));

        QTest::newRow("upper case") << initial << "PAROLAINIZIALE" << true;
        // The rows show that case is folded: a stored "PAROLAINIZIALE" accepts the lower and mixed
        // spellings, and blanks around the typed text are dropped.
        QTest::newRow("lower case") << initial << "parolainiziale" << true;
        QTest::newRow("mixed case") << initial << "ParolaIniziale" << true;
        QTest::newRow("blanks around") << initial << "  parolainiziale  " << true;
        QTest::newRow("wrong") << initial << "parola" << false;
        // Only the unaccented letters are folded. The stored "CAFFè" accepts "caffè" but refuses
        // "CAFFÈ", whose last letter differs from the stored "è".
        QTest::newRow("accented kept") << accented << "caffè" << true;
        QTest::newRow("accented not folded") << accented << "CAFFÈ" << false;
        QTest::newRow("300 characters") << TCrypt::Encripta(longPassword.toUpper()) << longPassword << true;
        // A trailing single digit after the encrypted pairs is ignored. Lowercase digits in the
        // stored value and blanks around the stored plain text are accepted too.
        QTest::newRow("odd digit ignored") << TCrypt::Encripta(QStringLiteral("ABC")) + "7" << "abc" << true;
        QTest::newRow("lower-case digits") << TCrypt::Encripta(QStringLiteral("ABC")).toLower() << "abc" << true;
        QTest::newRow("stored with blanks") << TCrypt::Encripta(QStringLiteral(" ABC ")) << "abc" << true;
        // An empty stored value refuses with the same warning as a wrong password, not with the
        // read-failure notice.
        QTest::newRow("empty value") << QString() << "abc" << false;
    }

    void login()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        const QByteArray bytes = passwordFileBytes(stored);
        env->writeFile(PasswordFile::fileName, bytes);

        typeAndPressOK(typed);

        // On acceptance no message appears and the typed text stays in the field. On refusal there
        // is exactly one warning, the field is emptied, OK is disabled again and the focus returns
        // to the field.
        if (accepted) {
            QVERIFY(env->messages().isEmpty());
            QVERIFY(frmAvvio->isVisible());
            QVERIFY(!frmPassword->isVisible());
            QCOMPARE(frmPassword->txtPassword->text(), typed);
        } else {
            QCOMPARE(env->messages().size(), 1);
            QCOMPARE(env->messages().last().kind, Messages::Kind::Warning);
            QCOMPARE(env->messages().last().text, wrongPassword);
            QVERIFY(!frmAvvio->isVisible());
            QVERIFY(frmPassword->isVisible());
            QCOMPARE(frmPassword->txtPassword->text(), QString());
            QVERIFY(!frmPassword->cmdOK->isEnabled());
            QCOMPARE(QApplication::focusWidget(), frmPassword->txtPassword);
        }
        QCOMPARE(env->readFile(PasswordFile::fileName), bytes);   // a login never writes
    }

    // Without a password file, even the initial password is refused as wrong, and the login
    // creates no file.
    void missingFileRefusesEveryPasswordAndCreatesNothing()
    {
        typeAndPressOK(QStringLiteral("parolainiziale"));
        QCOMPARE(env->messages().size(), 1);
        QCOMPARE(env->messages().last().text, wrongPassword);
        QVERIFY(!QFile::exists(env->path(PasswordFile::fileName)));
    }

    void readFailure_data()
    {
        QTest::addColumn<QString>("stored");
        // Unlike a wrong password, a stored value that cannot be read gives a Notice, leaves the
        // typed text in place and keeps the login window.
        QTest::newRow("letters past F") << "ZZ41";
        QTest::newRow("second pair") << TCrypt::Encripta(QStringLiteral("A")) + "4G";
        QTest::newRow("blank inside") << "8 41";
    }

    void readFailure()
    {
        QFETCH(QString, stored);
        env->writeFile(PasswordFile::fileName, passwordFileBytes(stored));
        typeAndPressOK(QStringLiteral("a"));
        QCOMPARE(env->messages().size(), 1);
        QCOMPARE(env->messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(env->messages().last().text, readFailureNotice);
        QVERIFY(frmPassword->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        QCOMPARE(frmPassword->txtPassword->text(), QStringLiteral("a"));
    }

    void unreadableFileGivesTheReadFailure()
    {
        // A folder in place of the file makes it unreadable, which gives the read-failure notice
        // rather than the wrong-password warning.
        QVERIFY(QDir(env->folder()).mkdir(PasswordFile::fileName));
        typeAndPressOK(QStringLiteral("parolainiziale"));
        QCOMPARE(env->messages().size(), 1);
        QCOMPARE(env->messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(env->messages().last().text, readFailureNotice);
    }

    void okEnabledExactlyForAText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing") << "" << false;
        // Blanks alone keep OK disabled, matching the trimming done at login.
        QTest::newRow("blanks") << "   " << false;
        QTest::newRow("letter") << "a" << true;
        QTest::newRow("letter in blanks") << "  a  " << true;
    }

    void okEnabledExactlyForAText()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        typeText(frmPassword->txtPassword, typed);
        QCOMPARE(frmPassword->cmdOK->isEnabled(), enabled);
        // Return presses OK only when it is enabled.
        env->writeFile(PasswordFile::fileName, passwordFileBytes(TCrypt::Encripta(QStringLiteral("A"))));
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
        QCOMPARE(frmAvvio->isVisible(), enabled);
        QVERIFY(env->messages().isEmpty());
    }

    void deletingTheTextDisablesOK()
    {
        typeText(frmPassword->txtPassword, QStringLiteral("ab"));
        QVERIFY(frmPassword->cmdOK->isEnabled());
        // Two backspaces empty the two typed letters; an empty field disables OK again.
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Backspace);
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Backspace);
        QVERIFY(!frmPassword->cmdOK->isEnabled());
    }

    void returnWithAWrongPasswordWarns()
    {
        env->writeFile(PasswordFile::fileName, passwordFileBytes(TCrypt::Encripta(QStringLiteral("GIUSTA"))));
        typeText(frmPassword->txtPassword, QStringLiteral("sbagliata"));
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
        QCOMPARE(env->messages().size(), 1);
        QCOMPARE(env->messages().last().text, wrongPassword);
    }

    void changeButtonSwitchesToTheChangeWindow()
    {
        QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
        QVERIFY(frmCambiaPassword->isVisible());
        QVERIFY(!frmPassword->isVisible());
    }

    // The header's pictures come drawn by the build, the same as they are drawn now, and the
    // window shows them.
    void headerPicturesAreStoredAsDrawn()
    {
        // Images are compared in one format so that a difference in format alone does not fail the
        // comparison.
        const auto argb = [](const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); };
        QList<QImage> shown;
        // Collects every picture shown by a label in the login window.
        for (const QLabel* label : frmPassword->findChildren<QLabel*>())
            if (!label->pixmap().isNull()) shown.append(argb(label->pixmap().toImage()));
        for (const WindowParts::HeaderPicture& picture : WindowParts::headerPictures()) {
            const QImage stored(WindowParts::storedHeaderPicture(picture.name));
            QVERIFY2(!stored.isNull(), qPrintable(picture.name));
            QCOMPARE(argb(stored), argb(picture.draw().toImage()));
            // Every stored header picture except "change" must appear in this window; "change"
            // must not.
            QCOMPARE(shown.contains(argb(stored)), picture.name != QLatin1String("change"));
        }
    }

    void esciTerminatesOnce()
    {
        // Exit counts one termination through the environment, hides the window and shows no
        // message.
        QTest::mouseClick(frmPassword->cmdEsci, Qt::LeftButton);
        QCOMPARE(env->terminations(), 1);
        QVERIFY(!frmPassword->isVisible());
        QVERIFY(env->messages().isEmpty());
    }
};

QUORVANI_TEST(PasswordLoginTest)

#include "test_password.moc"
