// The seams through which the program meets the user and the system: message boxes, modal
// dialogs, the file dialog, the clock, the program folder, opening with the system,
// termination and the general error report.
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <stdexcept>
#include <pwd.h>
#include <unistd.h>

namespace {

// Runs a failing handler as the event loop runs a queued call (the lists' double click is one),
// as an archive operation without its own guard would fail. Qt's input handling is built without
// exceptions and would skip its own clean-up: a failure must never be thrown through it.
void failQueued(QObject* context, std::function<void()> handler)
{
    // Qt::QueuedConnection puts the handler on the event queue instead of calling it at once, so
    // the throw comes out of Qt's event dispatch, the path on which the program's error report has
    // to catch it.
    QMetaObject::invokeMethod(context, std::move(handler), Qt::QueuedConnection);
    // sendPostedEvents delivers only the MetaCall events waiting for `context`, and does it now,
    // so the failure has been reported before failQueued returns; the callers count the recorded
    // messages right after.
    QCoreApplication::sendPostedEvents(context, QEvent::MetaCall);
}

// Once the next modal window is up, hands it to `act`, which must close it.
void whenModal(std::function<void(QWidget*)> act)
{
    // A zero-delay single shot fires on a later pass of the event loop, and that pass comes from
    // inside the modal window's own loop; the window is already up when the lambda looks for it,
    // so whenModal must be called before the call that opens the window.
    QTimer::singleShot(0, [act = std::move(act)] {
        // activeModalWidget gives the topmost modal window; it is null when nothing modal opened,
        // and QVERIFY then returns from this lambda without closing anything.
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        // The caller stays blocked in the modal loop until `act` closes the window.
        act(modal);
    });
}

// What a real message box showed; filled when the box is up, which then gets `press`.
struct ShownBox {
    // Copied out of the box before the press closes and destroys it.
    QString title, text;
    // NoIcon and the empty button set stay in place when no box appeared.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Arms whenModal before the message call that blocks; the shared record lives on in both the timer
// lambda and the caller, and is filled only once the box is up. For example, with Cancel armed and
// Messages::information called, the record holds the Information icon and Ok plus Cancel.
std::shared_ptr<ShownBox> pressOnNextBox(QMessageBox::StandardButton press)
{
    auto shown = std::make_shared<ShownBox>();
    whenModal([shown, press](QWidget* modal) {
        // qobject_cast gives null when the modal window is not a message box, such as an input
        // dialog, and the check then stops here.
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        *shown = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        // button(press) is null when the box does not offer that button; pressing Yes on a notice
        // that has only Ok stops here.
        QVERIFY(box->button(press));
        box->button(press)->click();
    });
    // The fields are still empty at this point; they hold values only after the message call has
    // returned.
    return shown;
}

} // namespace

// The slots that build a TestEnvironment see messages recorded instead of shown; the slots that
// build none meet the real boxes and dialogs and drive them through whenModal or pressOnNextBox.
class SeamsTest : public QObject {
    Q_OBJECT

private slots:
    void messagesAreRecordedByKind()
    {
        // With the environment in place, the four calls below add entries in call order and show
        // no box.
        TestEnvironment env;
        Messages::notice(QStringLiteral("Password cambiata."));
        Messages::information(QStringLiteral("Nessun dato."));
        Messages::warning(QStringLiteral("Attenzione: password errata."));
        Messages::error(QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio."));
        const auto& entries = env.messages().entries;
        QCOMPARE(entries.size(), 4);
        const QList<Messages::Kind> kinds{Messages::Kind::Notice, Messages::Kind::Information,
                                          Messages::Kind::Warning, Messages::Kind::Error};
        // Each call records its own kind, one to one: notice, information, warning, error.
        for (int i = 0; i < 4; ++i) QCOMPARE(entries[i].kind, kinds[i]);
        QCOMPARE(entries[2].text, QStringLiteral("Attenzione: password errata."));
        QCOMPARE(env.messages().last().text,
                 QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio."));
        // kindName gives the lowercase word for a kind, here "error" for the fourth entry.
        QCOMPARE(Messages::kindName(entries[3].kind), QStringLiteral("error"));
    }

    void confirmationsAnswerFromTheScript()
    {
        TestEnvironment env;
        // Answers are queued in order: the first confirm gets No, the second Yes.
        env.messages().answerConfirm(false);
        env.messages().answerConfirm(true);
        QVERIFY(!Messages::confirm(QStringLiteral("Eliminare?")));
        QVERIFY(Messages::confirm(QStringLiteral("Salvare?")));
        QVERIFY(Messages::confirm(QStringLiteral("Uscire?")));   // an empty script answers Yes
        // The confirm answered by the empty script is recorded too, which makes three entries.
        QCOMPARE(env.messages().size(), 3);
        QCOMPARE(env.messages().entries[0].kind, Messages::Kind::Confirm);
        QCOMPARE(env.messages().entries[1].text, QStringLiteral("Salvare?"));
    }

    void inputsAnswerFromTheScript()
    {
        TestEnvironment env;
        // nullopt scripts a cancelled input.
        env.messages().answerInput(QStringLiteral("3"));
        env.messages().answerInput(std::nullopt);
        QCOMPARE(Messages::input(QStringLiteral("Stampa"), QStringLiteral("Numero di copie:"), QStringLiteral("1")),
                 std::optional<QString>(QStringLiteral("3")));
        QCOMPARE(Messages::input(QStringLiteral("Stampa"), QStringLiteral("Numero di copie:"), QStringLiteral("1")),
                 std::optional<QString>());
        // Once the script is empty the answer is a cancel, whatever default text was passed.
        QCOMPARE(Messages::input(QStringLiteral("Stampa"), QStringLiteral("Numero di copie:"), QString()),
                 std::optional<QString>());   // an empty script cancels
        // last() is the third input; its title and its label are kept as separate fields.
        const auto& last = env.messages().last();
        QCOMPARE(last.kind, Messages::Kind::Input);
        QCOMPARE(last.text, QStringLiteral("Numero di copie:"));
        QCOMPARE(last.title, QStringLiteral("Stampa"));
    }

    void anInnerRecorderGivesBackTheOuterOne()
    {
        TestEnvironment env;
        {
            // A recorder made while another one exists takes the messages for as long as it lives.
            MessageRecorder inner;
            Messages::notice(QStringLiteral("dentro"));
            QCOMPARE(inner.size(), 1);
        }
        // Once the inner recorder is gone the outer one records again; "dentro" never reached it,
        // so its count is 1.
        Messages::notice(QStringLiteral("fuori"));
        QCOMPARE(env.messages().size(), 1);
        QCOMPARE(env.messages().last().text, QStringLiteral("fuori"));
    }

    void mostraDialogoHandsTheShownDialogToTheHandler_data()
    {
        QTest::addColumn<int>("ending");   // 0 accept, 1 reject, 2 left open
        QTest::newRow("accepted") << 0;
        QTest::newRow("rejected") << 1;
        QTest::newRow("left open") << 2;
    }

    // With a handler installed, MostraDialogo hands the shown, modal dialog to the handler instead
    // of waiting in a loop, and deletes the dialog afterwards in all three endings, even when the
    // handler leaves it open.
    void mostraDialogoHandsTheShownDialogToTheHandler()
    {
        QFETCH(int, ending);
        TestEnvironment env;
        // Made on the heap with no parent because MostraDialogo deletes it; the QPointer turns
        // null once it is deleted.
        auto* dialog = new QDialog;
        auto* edit = new QLineEdit(dialog);
        edit->setObjectName(QStringLiteral("txtCopie"));
        QPointer<QDialog> watch(dialog);
        bool wasVisible = false, wasModal = false;
        QString typed;
        {
            // ScopedHandler installs the handler only for this block; it does not outlive the
            // block.
            Dialogs::ScopedHandler handler([&](QDialog* shown) {
                wasVisible = shown->isVisible();
                wasModal = shown->isModal();
                auto* field = shown->findChild<QLineEdit*>(QStringLiteral("txtCopie"));
                // keyClicks sends real key events, so the "2" goes through the field's own input
                // handling.
                QTest::keyClicks(field, QStringLiteral("2"));
                typed = field->text();
                if (ending == 0) shown->accept();
                if (ending == 1) shown->reject();
            });
            // Returns once the handler returns; in the "left open" row nothing closes the dialog
            // and the call still does not block.
            MostraDialogo(dialog);
        }
        QVERIFY(wasVisible);
        QVERIFY(wasModal);
        QCOMPARE(typed, QStringLiteral("2"));
        QVERIFY(watch.isNull());   // deleted after it closed

        // The handler was removed with its scope: a later dialog would run its own loop.
        const Dialogs::Handler none = Dialogs::setHandler({});
        QVERIFY(!none);
    }

    void handlerMayDeleteNothingTwice()
    {
        TestEnvironment env;
        // The handler schedules the deletion itself; MostraDialogo must not delete the same dialog
        // a second time.
        Dialogs::ScopedHandler handler([](QDialog* shown) { shown->deleteLater(); });
        QPointer<QDialog> watch(new QDialog);
        MostraDialogo(watch);
        // The dialog is gone once MostraDialogo returns.
        QVERIFY(watch.isNull());
        // A null dialog is accepted and changes nothing.
        MostraDialogo(nullptr);
    }

    void openFileIsScripted()
    {
        TestEnvironment env;
        QString askedCaption, askedFilter;
        // The previous open-file handler is kept and put back at the end, so this script does not
        // reach later tests.
        const auto previous = Dialogs::setOpenFileHandler([&](const QString& caption, const QString& filter) {
            askedCaption = caption;
            askedFilter = filter;
            return QStringLiteral("/tmp/logo.bmp");
        });
        // With a handler set, openFile returns the handler's path unchanged and shows no dialog.
        QCOMPARE(Dialogs::openFile(nullptr, QStringLiteral("Apri"), QStringLiteral("Immagini (*.bmp)")),
                 QStringLiteral("/tmp/logo.bmp"));
        QCOMPARE(askedCaption, QStringLiteral("Apri"));
        QCOMPARE(askedFilter, QStringLiteral("Immagini (*.bmp)"));
        Dialogs::setOpenFileHandler(previous);
    }

    // dialogFilter turns a "*.*" pattern inside the parentheses into "*", and does so in each part
    // split by ";;"; a "*.*" in a filter's name, outside the parentheses, stays. For example,
    // "Immagini (*.bmp *.*)" becomes "Immagini (*.bmp *)".
    void everyFileFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("read");
        QTest::newRow("every file") << "Tutti i file (*.*)" << "Tutti i file (*)";
        QTest::newRow("one kind") << "Immagini (*.bmp)" << "Immagini (*.bmp)";
        QTest::newRow("two patterns") << "Immagini (*.bmp *.*)" << "Immagini (*.bmp *)";
        QTest::newRow("two filters") << "Bitmap (*.bmp);;Tutti i file (*.*)" << "Bitmap (*.bmp);;Tutti i file (*)";
        QTest::newRow("in a name") << "Copie *.* (*.bak)" << "Copie *.* (*.bak)";
    }
    void everyFileFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, read);
        QCOMPARE(Dialogs::dialogFilter(filter), read);
    }

    // The attachments' filter lists a file whose name has no dot, as it does where it was written.
    void everyFileFilterListsNamesWithoutADot()
    {
        QTemporaryDir dir;
        for (const char* name : {"scansione", "foto.jpg"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            // Opening write-only creates each file empty.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QFileDialog dialog(nullptr, QStringLiteral("Selezionare il file da allegare:"), dir.path(),
                           Dialogs::dialogFilter(QStringLiteral("Tutti i file (*.*)")));
        // Qt's own dialog is used rather than the native one, so its inner widgets exist and can
        // be found by name.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        // "listView" is the object name of the file list inside Qt's own dialog.
        auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
        QVERIFY(view);
        // QTRY_COMPARE polls, since the dialog's model reads the folder after the dialog is shown;
        // 2 means the file without a dot passed the "*" filter as well.
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
        QStringList shown;
        for (int r = 0; r < 2; ++r) shown << view->model()->index(r, 0, view->rootIndex()).data().toString();
        // Sorted so that the comparison does not depend on the model's row order.
        shown.sort();
        QCOMPARE(shown, (QStringList{"foto.jpg", "scansione"}));
    }

    // A file dialog writes its history into the user's settings: the tests' own home, never the account's.
    void fileDialogSettingsStayOutOfTheAccountsHome()
    {
        // getpwuid reads the account's home from the password database, apart from HOME, which
        // QDir::homePath follows on Unix.
        const QString accountHome = QFile::decodeName(getpwuid(getuid())->pw_dir) + QLatin1Char('/');
        QTemporaryDir dir;
        {
            // The dialog is destroyed at the end of this block, and that is when it writes its
            // history into the settings.
            QFileDialog dialog(nullptr, QString(), dir.path());
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.show();
        }
        // The user-scope settings of the organization "QtProject" resolve to the file that Qt's
        // file dialog writes.
        const QString written = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
        QVERIFY(QFile::exists(written));
        QVERIFY2(!written.startsWith(accountHome), qPrintable(written));
        // The file must lie under the home the tests run with, and that home is not the account's.
        QVERIFY2(written.startsWith(QDir::homePath() + QLatin1Char('/')), qPrintable(written));
    }

    void clockIsFixedAndReset()
    {
        {
            TestEnvironment env;
            // The environment starts the clock at a fixed moment, 10 December 2026.
            QCOMPARE(Clock::today(), QDate(2026, 12, 10));
            // setFixed replaces that moment for the rest of the environment's life; the time of
            // day is kept as well.
            Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(8, 30)));
            QCOMPARE(Clock::today(), QDate(2024, 3, 5));
            QCOMPARE(Clock::now().time(), QTime(8, 30));
        }
        // Back on the system clock once the environment goes.
        QVERIFY(qAbs(Clock::now().secsTo(QDateTime::currentDateTime())) < 60);
    }

    void programFolderPointsAtTheTestFolder()
    {
        TestEnvironment env;
        // programFolder gives the environment's folder in cleaned form.
        QCOMPARE(programFolder(), QDir::cleanPath(env.folder()));
        // programPath joins the folder and the name with one slash.
        QCOMPARE(programPath(QStringLiteral("Quorvani.ini")), QDir::cleanPath(env.folder()) + QStringLiteral("/Quorvani.ini"));
        setProgramFolder(env.folder() + QStringLiteral("/"));
        // A trailing slash given to setProgramFolder is not kept.
        QVERIFY(!programFolder().endsWith(QLatin1Char('/')));
    }

    void terminationIsObserved()
    {
        TestEnvironment env;
        QCOMPARE(env.terminations(), 0);
        // Under the environment, terminate is counted and the process goes on, so the next line
        // still runs.
        Termination::terminate();
        QCOMPARE(env.terminations(), 1);
    }

    void desktopOpeningIsRecorded()
    {
        TestEnvironment env;
        QList<QUrl> opened;
        // The handler receives the URL in place of the system opening it; the previous handler is
        // put back right after.
        const auto previous = Desktop::setHandler([&](const QUrl& url) { opened << url; });
        // fromLocalFile makes a file URL, and toLocalFile below gives back the same path.
        Desktop::openUrl(QUrl::fromLocalFile(env.path(QStringLiteral("Guida.pdf"))));
        Desktop::setHandler(previous);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().toLocalFile(), env.path(QStringLiteral("Guida.pdf")));
    }

    void aFailureInAHandlerReachesTheErrorReport()
    {
        TestEnvironment env;
        QObject window;
        // The what() text of a std::runtime_error becomes the error message word for word.
        failQueued(&window, [] { throw std::runtime_error("Disco pieno."); });
        QCOMPARE(env.messages().size(), 1);
        QCOMPARE(env.messages().last().kind, Messages::Kind::Error);
        QCOMPARE(env.messages().last().text, QStringLiteral("Disco pieno."));

        // A failure that is not an exception object gets the general text.
        failQueued(&window, [] { throw 42; });
        QCOMPARE(env.messages().size(), 2);
        QCOMPARE(env.messages().last().kind, Messages::Kind::Error);
        QCOMPARE(env.messages().last().text, QStringLiteral("Errore imprevisto."));

        // The application goes on: events still arrive.
        failQueued(&window, [] { throw std::runtime_error("Disco pieno."); });
        QCOMPARE(env.messages().size(), 3);
    }

    // Without a recorder the real boxes appear: the kind decides the icon and the buttons.
    void realBoxesByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("press");
        // Every kind but notice offers Ok and Cancel.
        const int okCancel = QMessageBox::Ok | QMessageBox::Cancel;
        // The columns hold ints because the enums go through QTest's data table as plain ints.
        QTest::newRow("notice") << int(Messages::Kind::Notice) << int(QMessageBox::NoIcon) << int(QMessageBox::Ok)
                                << int(QMessageBox::Ok);
        QTest::newRow("information") << int(Messages::Kind::Information) << int(QMessageBox::Information) << okCancel
                                     << int(QMessageBox::Cancel);
        QTest::newRow("warning") << int(Messages::Kind::Warning) << int(QMessageBox::Warning) << okCancel
                                 << int(QMessageBox::Ok);
        QTest::newRow("error") << int(Messages::Kind::Error) << int(QMessageBox::Critical) << okCancel
                               << int(QMessageBox::Cancel);
    }
    void realBoxesByKind()
    {
        QFETCH(int, kind);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, press);
        // The text keeps its "\n\r\n\r" pairs, and the box must show it unchanged.
        const QString text = QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi.");
        // Armed before the call, because the message call blocks until the box is closed.
        const auto shown = pressOnNextBox(QMessageBox::StandardButton(press));
        switch (Messages::Kind(kind)) {
        case Messages::Kind::Notice: Messages::notice(text); break;
        case Messages::Kind::Information: Messages::information(text); break;
        case Messages::Kind::Warning: Messages::warning(text); break;
        default: Messages::error(text); break;
        }
        QCOMPARE(shown->text, text);
        // The title is the same for every kind.
        QCOMPARE(shown->title, QStringLiteral("Quorvani"));
        QCOMPARE(int(shown->icon), icon);
        QCOMPARE(int(shown->buttons), buttons);
    }

    void realConfirmationIsYesOrNo_data()
    {
        QTest::addColumn<int>("press");
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
    }
    void realConfirmationIsYesOrNo()
    {
        QFETCH(int, press);
        QFETCH(bool, answer);
        const auto shown = pressOnNextBox(QMessageBox::StandardButton(press));
        QCOMPARE(Messages::confirm(QStringLiteral("Esportare l'archivio?")), answer);
        QCOMPARE(shown->text, QStringLiteral("Esportare l'archivio?"));
        // The confirmation box offers exactly Yes and No; the answer follows the button pressed.
        QCOMPARE(int(shown->buttons), int(QMessageBox::Yes | QMessageBox::No));
    }

    void realInputBox_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK gives the text") << true;
        QTest::newRow("Cancel gives nothing") << false;
    }
    void realInputBox()
    {
        QFETCH(bool, accept);
        QString title, label, proposed;
        // Reads the title, the label and the proposed text before replacing the text with "3".
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            label = dialog->labelText();
            proposed = dialog->textValue();
            dialog->setTextValue(QStringLiteral("3"));
            // After reject the result must be nothing, even though the field already holds "3".
            if (accept) dialog->accept(); else dialog->reject();
        });
        const std::optional<QString> value =
            Messages::input(QStringLiteral("Stampa"), QStringLiteral("Numero di copie:"), QStringLiteral("1"));
        QCOMPARE(title, QStringLiteral("Stampa"));
        QCOMPARE(label, QStringLiteral("Numero di copie:"));
        QCOMPARE(proposed, QStringLiteral("1"));
        QCOMPARE(value, accept ? std::optional<QString>(QStringLiteral("3")) : std::optional<QString>());
    }

    // With no handler installed, MostraDialogo runs the dialog's modal loop and blocks until the
    // dialog is accepted.
    void mostraDialogoWithoutAHandlerRunsTheModalLoop()
    {
        TestEnvironment env;
        auto* dialog = new QDialog;
        QPointer<QDialog> watch(dialog);
        bool modalWhileShown = false;
        whenModal([&](QWidget* modal) {
            // Compares the pointers: the modal window must be this dialog and not another one.
            modalWhileShown = modal == dialog;
            // accept ends the modal loop, and MostraDialogo then deletes the dialog.
            dialog->accept();
        });
        MostraDialogo(dialog);
        QVERIFY(modalWhileShown);
        QVERIFY(watch.isNull());   // deleted after it closed
    }

    void guardedReportsAndGoesOn()
    {
        TestEnvironment env;
        bool after = false;
        // guarded catches the throw and reports its what() text as an error instead of passing it
        // on, so the next line still runs.
        ErrorReport::guarded([] { throw std::runtime_error("Stampante non pronta."); });
        ErrorReport::guarded([&] { after = true; });
        QVERIFY(after);
        // Only the failure is recorded; the call that succeeded reports nothing.
        QCOMPARE(env.messages().size(), 1);
        QCOMPARE(env.messages().last().kind, Messages::Kind::Error);
        QCOMPARE(env.messages().last().text, QStringLiteral("Stampante non pronta."));
    }
};

QUORVANI_TEST(SeamsTest)
#include "test_seams.moc"
