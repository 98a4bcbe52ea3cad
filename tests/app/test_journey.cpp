// A hotel owner's day with the program, through the windows created at start: the initial
// password, a new password, the receipts menu, numbering from 100 with the year, three receipts
// typed, saved, browsed, corrected, found, listed as unpaid, previewed and written as PDF; another
// year that is empty; the first year again; the end from the start screen.
//
// Set QUORVANI_JOURNEY_SHOTS to a folder to keep a picture of every window along the way.
#include "app/WindowList.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "platform/report/Report.h"
#include "receipts/frmMenuRicevute.h"
#include "receipts/frmNumerazione.h"
#include "receipts/frmRicevute.h"
#include "receipts/frmSospese.h"
#include "receipts/frmTrovaRicevute.h"
#include "reporting/frmAnteprimaRicevuta.h"
#include "reporting/frmPDF_Ricevuta.h"
#include "reporting/frmStampaRicevuta.h"
#include "shell/Installation.h"
#include "shell/PasswordFile.h"
#include "shell/frmAvvio.h"
#include "shell/frmCambiaPassword.h"
#include "common/frmGuida.h"
#include "shell/frmInfo.h"
#include "shell/frmPassword.h"
#include "support/PdfStructure.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "support/WithDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>
#include <poppler-qt6.h>

using Kind = Messages::Kind;

// A step whose checks failed ends the journey there.
#define DO(...)                                                                                  \
    do {                                                                                         \
        __VA_ARGS__;                                                                             \
        if (QTest::currentTestFailed()) return;                                                  \
    } while (false)

namespace {

// The windows built by startUp that stay for the whole run; an entry may still be null, which the
// filter checks before calling isVisible.
QList<QWidget*> longLivedWindows()
{
    return {frmPassword, frmCambiaPassword, frmAvvio, frmMenuRicevute, frmRicevute};
}

// The long-lived windows in the order they were shown; hiding one must never leave the user with
// nothing on screen.
class WindowWatch : public QObject {
public:
    // Watches every event of the application from construction to destruction, so the watch covers
    // exactly this object's lifetime in the journey.
    explicit WindowWatch(const TestEnvironment& env) : env(env) { qApp->installEventFilter(this); }
    ~WindowWatch() override { qApp->removeEventFilter(this); }
    QStringList shown;
    QStringList faults;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only shows from show() calls are recorded, not those sent by the window system, so the
        // list compared at the end follows the program's own window changes.
        if (event->type() == QEvent::Show && !event->spontaneous() && longLivedWindows().contains(watched))
            shown << watched->objectName();
        // Hides after a termination are not checked, since ending the application may hide every
        // window at once.
        if (event->type() == QEvent::Hide && env.terminations() == 0) {
            const QList<QWidget*> windows = longLivedWindows();
            if (windows.contains(watched)) {
                bool anyShown = false;
                // A fault is recorded when the hidden window leaves no long-lived window visible,
                // e.g. a window that hides itself before showing the next.
                for (QWidget* w : windows) anyShown |= w && w->isVisible();
                if (!anyShown) faults << watched->objectName() + QStringLiteral(" hidden with no window shown");
            }
        }
        // Returning false lets every event reach its target unchanged.
        return false;
    }

private:
    // Held by reference: the TestEnvironment must outlive the watch, which the journey keeps by
    // declaring the environment first.
    const TestEnvironment& env;
};

// The text of a PDF, page after page.
QString pdfText(const QString& path)
{
    // A file the library cannot open gives an empty string, so the contains checks that follow
    // fail.
    std::unique_ptr<Poppler::Document> document(Poppler::Document::load(path));
    if (!document) return {};
    QString text;
    // Page texts are joined with nothing between them, so the journey only looks for substrings.
    for (int i = 0; i < document->numPages(); ++i) text += document->page(i)->text(QRectF());
    return text;
}

// The focus highlights shown in the editor.
QStringList shownHighlights()
{
    QStringList shown;
    // Object names of the visible frames among frmRicevute's highlights, e.g. just effCliente
    // while the guest field holds the focus.
    for (QFrame* frame : frmRicevute->highlights)
        if (frame->isVisible()) shown << frame->objectName();
    return shown;
}

QByteArray field(const QByteArray& value)
{
    // A length byte followed by the bytes: field("MI") is three bytes, the value 2 and then M and
    // I, the form the archive's fields are compared in.
    return char(value.size()) + value;
}

} // namespace

class JourneyTest : public QObject {
    Q_OBJECT

    TestEnvironment* env = nullptr;

    // Exactly this window is shown, active, with the focus where the user expects it.
    void expectShown(QWidget* window, QWidget* focus)
    {
        expectOnlyShown(window, focus);
    }

    void expectMessages(const QList<std::pair<Kind, QString>>& expected)
    {
        QList<std::pair<Kind, QString>> shown;
        // Messages are compared as kind and text in the order they were raised; on a mismatch the
        // actual list is logged first, and the log is cleared only after a match, so each step
        // sees only its own messages.
        for (const auto& e : env->messages().entries) shown.append({e.kind, e.text});
        if (shown != expected) {
            for (const auto& [kind, text] : shown) qWarning() << Messages::kindName(kind) << text;
        }
        QCOMPARE(shown, expected);
        env->messages().clear();
    }

    // Types into the focused field, which must be `field`, and presses Return.
    void typeAndReturn(QWidget* field, const QString& text)
    {
        // The focus check comes first, so each Return also proves where the chain of the previous
        // Return moved the focus.
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    void clickField(QWidget* field)
    {
        QWidget* target = field;
        // An editable combo box is clicked through its line edit, yet the focus is expected on the
        // box itself.
        if (auto* box = qobject_cast<QComboBox*>(field)) target = box->lineEdit();
        QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), field);
    }

    void click(QWidget* command)
    {
        // A real mouse press, so a focusable command also takes the focus and the field being
        // edited is left, which a call to click() would not do.
        QTest::mouseClick(command, Qt::LeftButton);
    }

private slots:
    void aHotelOwnersDay();
};

void JourneyTest::aHotelOwnersDay()
{
    TestEnvironment environment;
    env = &environment;
    // The password file is put in place before start-up, so the initial password is accepted.
    QVERIFY(Installation::providePasswordFile(env->path(PasswordFile::fileName)));
    QList<QUrl> opened;
    // URLs the program asks the desktop to open are collected instead of opened; the cleanup guard
    // restores the previous handler.
    const Desktop::Handler previousDesktop = Desktop::setHandler([&](const QUrl& url) { opened << url; });
    QList<std::pair<Report::Output, QString>> outputs;   // what reached the printer or the preview
    // Each report sent to the printer or the preview is recorded with its kind and the text of the
    // txtNumRic_A element on the first page.
    Report::ScopedOutputHandler output([&](Report::Output kind, const Report& report) {
        outputs.append({kind, report.page(0).find(QStringLiteral("txtNumRic_A"))->text});
        return true;
    });
    WindowWatch watch(*env);
    // The guard runs on every return, including the early ones taken by DO, so windows are always
    // destroyed and the desktop handler restored.
    auto cleanup = qScopeGuard([&] {
        destroyWindows();
        Desktop::setHandler(previousDesktop);
    });

    // --- Start: only the password window, the focus in its field.
    QWidget* main = startUp();
    // startUp must return the access window as the main window.
    QCOMPARE(main, static_cast<QWidget*>(frmPassword));
    DO(expectShown(frmPassword, frmPassword->txtPassword));
    QCOMPARE(frmPassword->windowTitle(), QStringLiteral(" Quorvani - Accesso"));
    // OK stays disabled while the password field is empty.
    QVERIFY(!frmPassword->cmdOK->isEnabled());
    snapWindow(frmPassword, QStringLiteral("frmPassword"));

    // --- A new password: the initial one is the old one.
    click(frmPassword->btnCambiaPassword);
    DO(expectShown(frmCambiaPassword, frmCambiaPassword->txtPasswordOld));
    QCOMPARE(frmCambiaPassword->windowTitle(), QStringLiteral(" Modifica Password"));
    snapWindow(frmCambiaPassword, QStringLiteral("frmCambiaPassword"));
    // Return moves from the old field to the new one and from the new one to the confirmation; the
    // confirmation gets no Return, since the chain would only take the focus back round to the old
    // field.
    DO(typeAndReturn(frmCambiaPassword->txtPasswordOld, QStringLiteral("parolainiziale")));
    DO(typeAndReturn(frmCambiaPassword->txtPasswordNew, QStringLiteral("Bellavista26")));
    QTest::keyClicks(frmCambiaPassword->txtConferma, QStringLiteral("Bellavista26"));
    QVERIFY(frmCambiaPassword->cmdOK->isEnabled());
    click(frmCambiaPassword->cmdOK);
    DO(expectMessages({{Kind::Notice, QStringLiteral("Modifica della password completata con successo.")}}));
    // After the change the access window is back, its field empty and OK disabled.
    DO(expectShown(frmPassword, frmPassword->txtPassword));
    QVERIFY(!frmPassword->cmdOK->isEnabled());
    // The password file holds fixed leading bytes, an Accesso section and Valore set to
    // PasswordFile::scrambled of the new password, in Latin-1.
    QCOMPARE(env->readFile(PasswordFile::fileName),
             "\xEF\xBB\xBF[Accesso]\nValore=" + PasswordFile::scrambled(QStringLiteral("Bellavista26")).toLatin1()
                 + "\n\n");

    // The initial password no longer opens; the new one does, typed in any case.
    DO(typeAndReturn(frmPassword->txtPassword, QStringLiteral("parolainiziale")));
    DO(expectMessages({{Kind::Warning, QStringLiteral("Attenzione: password errata.")}}));
    DO(expectShown(frmPassword, frmPassword->txtPassword));
    QCOMPARE(frmPassword->txtPassword->text(), QString());
    QVERIFY(!frmPassword->cmdOK->isEnabled());
    // The new password typed in capitals opens the start screen with no message at all.
    QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("BELLAVISTA26"));
    click(frmPassword->cmdOK);
    DO(expectMessages({}));
    DO(expectShown(frmAvvio, nullptr));
    QCOMPARE(frmAvvio->windowTitle(), QStringLiteral(" Quorvani"));
    snapWindow(frmAvvio, QStringLiteral("frmAvvio"));
    // Escape on the information dialog's close button leaves the dialog open; only the click
    // closes it.
    DO(withDialog<TfrmInfo>(frmAvvio, frmAvvio->imgInfo, QStringLiteral("frmInfo"), [&](TfrmInfo* d) {
        QTest::keyClick(d->btnChiudi, Qt::Key_Escape);
        QVERIFY(d->isVisible());
        click(d->btnChiudi);
        QVERIFY(!d->isVisible());
    }));
    DO(withDialog<TfrmGuida>(frmAvvio, frmAvvio->imgGuida, QStringLiteral("frmGuida"), [&](TfrmGuida* d) {
        QCOMPARE(d->lblTitolo->text(), QStringLiteral("Uno sguardo a Quorvani."));
        click(d->btnChiudi);
    }));

    // --- The receipts menu proposes this year; the owner types it anyway.
    click(frmAvvio->btnRicevute);
    DO(expectShown(frmMenuRicevute, frmMenuRicevute->txtAnnoFatture));
    QCOMPARE(frmMenuRicevute->windowTitle(), QStringLiteral(" Quorvani - Emissione ricevute"));
    QCOMPARE(frmMenuRicevute->txtAnnoFatture->text(), QStringLiteral("2026"));
    snapWindow(frmMenuRicevute, QStringLiteral("frmMenuRicevute"));
    DO(withDialog<TfrmGuida>(frmMenuRicevute, frmMenuRicevute->imgGuida, QStringLiteral("frmGuida"), [&](TfrmGuida* d) {
        QCOMPARE(d->lblTitolo->text(), QStringLiteral("Applicazione Emissione ricevute."));
        click(d->btnChiudi);
    }));
    // Two Backspaces leave two digits; opening is then refused with the four-digit warning, and
    // both the focus and the two digits stay.
    QTest::keyClick(frmMenuRicevute->txtAnnoFatture, Qt::Key_Backspace);
    QTest::keyClick(frmMenuRicevute->txtAnnoFatture, Qt::Key_Backspace);
    click(frmMenuRicevute->btnApriFatture);
    DO(expectMessages({{Kind::Warning, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.")}}));
    DO(expectShown(frmMenuRicevute, frmMenuRicevute->txtAnnoFatture));
    QCOMPARE(frmMenuRicevute->txtAnnoFatture->text(), QStringLiteral("20"));
    // The last two digits and a Return move the focus to the open button, whose own Return opens
    // the editor.
    DO(typeAndReturn(frmMenuRicevute->txtAnnoFatture, QStringLiteral("26")));
    QCOMPARE(QApplication::focusWidget(), frmMenuRicevute->btnApriFatture);
    QTest::keyClick(frmMenuRicevute->btnApriFatture, Qt::Key_Return);

    // --- The editor of 2026: empty, unnumbered, the focus on the guest's name.
    TfrmRicevute* ed = frmRicevute;
    // The editor opens on a new, unnumbered receipt with the focus on the guest field; the deposit
    // and days fields show their zero defaults.
    DO(expectShown(ed, ed->txtCliente));
    DO(expectMessages({}));
    QCOMPARE(ed->windowTitle(), QStringLiteral(" Quorvani - Archivio ricevute anno 2026"));
    QCOMPARE(ed->lblFile->text(), env->path(QStringLiteral("2026.ric")));
    QCOMPARE(ed->lblAnno->text(), QStringLiteral("2026"));
    QCOMPARE(ed->lblPosizione->text(), QString());
    QCOMPARE(ed->txtNumRic->text(), QString());
    QCOMPARE(ed->txtAcconti->text(), QStringLiteral("0,00"));
    QCOMPARE(ed->txtGiorni->text(), QStringLiteral("0"));
    // The archive file is named after the year in the data folder, and opening the editor does not
    // create it.
    QVERIFY(!QFile::exists(env->path(QStringLiteral("2026.ric"))));
    QCOMPARE(shownHighlights(), QStringList{QStringLiteral("effCliente")});
    // Hovering a command shows its hint in panInfo, and hovering the panel clears it; QTRY_COMPARE
    // waits because the hint may update after the move.
    QTest::mouseMove(ed->cmdSalva);
    QTRY_COMPARE(ed->panInfo->text(), QStringLiteral("Salva o aggiorna la ricevuta corrente."));
    QTest::mouseMove(ed->panCliente, QPoint(4, 4));
    QTRY_COMPARE(ed->panInfo->text(), QString());
    QTest::mouseMove(ed->cmdNumerazione);
    QTRY_COMPARE(ed->panInfo->text(), QStringLiteral("Imposta il numero iniziale per la numerazione delle ricevute."));
    snapWindow(ed, QStringLiteral("frmRicevute-vuoto"));
    DO(withDialog<TfrmGuida>(ed, ed->cmdGuida, QStringLiteral("frmGuida"), [&](TfrmGuida* d) {
        QCOMPARE(d->lblTitolo->text(), QStringLiteral("Applicazione Emissione ricevute."));
        click(d->btnChiudi);
    }));
    // Opening and closing the help leaves the focus highlight where it was.
    QCOMPARE(shownHighlights(), QStringList{QStringLiteral("effCliente")});

    // --- Numbering from 100 with the year.
    DO(withDialog<TfrmNumerazione>(ed, ed->cmdNumerazione, QStringLiteral("frmNumerazione"), [&](TfrmNumerazione* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Impostazione inizio numerazione ricevute"));
        QCOMPARE(d->txtInizio->text(), QStringLiteral("1"));
        QVERIFY(!d->chkTipo->isChecked());
        QCOMPARE(QApplication::focusWidget(), d->txtInizio);
        QVERIFY(d->effInizio->isVisible());
        // Checking chkTipo moves the focus off the start field, so its highlight disappears.
        click(d->chkTipo);
        QVERIFY(d->chkTipo->isChecked());
        QVERIFY(!d->effInizio->isVisible());
        // Clicked near the right edge so the caret sits after the proposed 1, which one Backspace
        // removes.
        QTest::mouseClick(d->txtInizio, Qt::LeftButton, {}, QPoint(d->txtInizio->width() - 4, d->txtInizio->height() / 2));
        QCOMPARE(QApplication::focusWidget(), d->txtInizio);
        QTest::keyClick(d->txtInizio, Qt::Key_Backspace);
        QTest::keyClicks(d->txtInizio, QStringLiteral("0100"));
        // Return turns 0100 into 100 and moves the focus to Applica, whose Return applies the
        // setting and closes the dialog.
        QTest::keyClick(d->txtInizio, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d->btnApplica);
        QCOMPARE(d->txtInizio->text(), QStringLiteral("100"));
        QTest::keyClick(d->btnApplica, Qt::Key_Return);
        QVERIFY(!d->isVisible());
    }));
    DO(expectMessages({}));

    // --- Receipt 1: Rossi, paid, with the issuer block typed once through the Return chain.
    click(ed->cmdNuovo);
    // With the year option checked, the first number is the start, 100, followed by a slash and
    // the year, and a date is proposed.
    QCOMPARE(ed->txtNumRic->text(), QStringLiteral("100/2026"));
    QCOMPARE(ed->txtData->text(), QStringLiteral("10/12/2026"));
    QCOMPARE(QApplication::focusWidget(), ed->txtCliente);
    DO(typeAndReturn(ed->txtCliente, QStringLiteral("Rossi Mario")));
    DO(typeAndReturn(ed->txtViaCliente, QStringLiteral("Corso Italia, 45")));
    DO(typeAndReturn(ed->txtCapCliente, QStringLiteral("20122")));
    DO(typeAndReturn(ed->txtCittaCliente, QStringLiteral("Milano")));
    DO(typeAndReturn(ed->txtProvCliente, QStringLiteral("mi")));
    // Province and fiscal code end up in capitals, whatever case is typed.
    QCOMPARE(ed->txtProvCliente->currentText(), QStringLiteral("MI"));
    DO(typeAndReturn(ed->txtIvaCliente, QStringLiteral("")));
    DO(typeAndReturn(ed->txtCodFiscCliente, QStringLiteral("rssmra70a01f205x")));
    QCOMPARE(ed->txtCodFiscCliente->text(), QStringLiteral("RSSMRA70A01F205X"));
    DO(typeAndReturn(ed->txtNote, QStringLiteral("Vista lago")));
    // Return on the proposed number and date keeps them and moves on.
    DO(typeAndReturn(ed->txtNumRic, QString()));
    DO(typeAndReturn(ed->txtData, QString()));
    DO(typeAndReturn(ed->txtCamera, QStringLiteral("12")));
    DO(typeAndReturn(ed->txtArrivo, QStringLiteral("06/12/2026")));
    DO(typeAndReturn(ed->txtPartenza, QStringLiteral("10/12/2026")));
    // Amounts show two decimals after a comma: 100 becomes 100,00 and 2 becomes 2,00.
    DO(typeAndReturn(ed->txtAcconti, QStringLiteral("100")));
    QCOMPARE(ed->txtAcconti->text(), QStringLiteral("100,00"));
    DO(typeAndReturn(ed->txtTassa, QStringLiteral("2")));
    QCOMPARE(ed->txtTassa->text(), QStringLiteral("2,00"));
    DO(typeAndReturn(ed->txtGiorni, QStringLiteral("4")));
    DO(typeAndReturn(ed->txtDitta, QStringLiteral("Albergo Bellavista")));
    DO(typeAndReturn(ed->txtViaDitta, QStringLiteral("Via del Lago, 12")));
    DO(typeAndReturn(ed->txtCapDitta, QStringLiteral("38066")));
    DO(typeAndReturn(ed->txtCittaDitta, QStringLiteral("Riva del Garda")));
    DO(typeAndReturn(ed->txtProvDitta, QStringLiteral("tn")));
    DO(typeAndReturn(ed->txtIvaDitta, QStringLiteral("01234567890")));
    DO(typeAndReturn(ed->txtCodFiscDitta, QStringLiteral("01234567890")));
    DO(typeAndReturn(ed->txtLibero01, QStringLiteral("Tel. 0464 123456")));
    DO(typeAndReturn(ed->txtLibero02, QStringLiteral("info@bellavista.example")));
    // After the second free field the Return chain comes back to the guest field; the description
    // rows are outside it and are reached by clicking.
    QCOMPARE(QApplication::focusWidget(), ed->txtCliente);
    DO(clickField(ed->txtDesc[0]));
    // Highlights are numbered from 01, so row index 0 shows effDesc01.
    QVERIFY(ed->findChild<QFrame*>(QStringLiteral("effDesc01"))->isVisible());
    DO(typeAndReturn(ed->txtDesc[0], QStringLiteral("Camera doppia, 4 notti")));
    DO(typeAndReturn(ed->txtPrezzo[0], QStringLiteral("320")));
    DO(typeAndReturn(ed->txtDesc[1], QStringLiteral("Colazioni")));
    DO(typeAndReturn(ed->txtPrezzo[1], QStringLiteral("32,5")));
    QCOMPARE(ed->txtPrezzo[0]->text(), QStringLiteral("320,00"));
    QCOMPARE(ed->txtPrezzo[1]->text(), QStringLiteral("32,50"));
    // Calcola gives the sum 320,00 + 32,50 = 352,50, the tax 2,00 × 4 days = 8,00, and a total
    // that fits 352,50 + 8,00 − 100,00 deposit = 260,50.
    click(ed->cmdCalcola);
    QCOMPARE(ed->txtTotCorrispettivi->text(), QStringLiteral("352,50"));
    QCOMPARE(ed->txtTotTassa->text(), QStringLiteral("8,00"));
    QCOMPARE(ed->txtTotale->text(), QStringLiteral("260,50"));
    click(ed->chkSaldata);
    QVERIFY(ed->chkSaldata->isChecked());
    snapWindow(ed, QStringLiteral("frmRicevute-ricevuta1"));
    click(ed->cmdSalva);
    // The first save reports an insert and places the receipt at archive position 1.
    DO(expectMessages({{Kind::Information, QStringLiteral("La scheda corrente è stata inserita in archivio.")}}));
    QCOMPARE(ed->lblPosizione->text(), QStringLiteral("1"));

    // --- Receipt 2: Bianchi, not paid; the issuer block and the tax come along.
    click(ed->cmdNuovo);
    QCOMPARE(ed->lblPosizione->text(), QString());
    QCOMPARE(ed->txtNumRic->text(), QStringLiteral("101/2026"));
    QCOMPARE(ed->txtDitta->text(), QStringLiteral("Albergo Bellavista"));
    QCOMPARE(ed->txtTassa->text(), QStringLiteral("2,00"));
    QCOMPARE(ed->txtTotale->text(), QString());
    QVERIFY(!ed->chkSaldata->isChecked());
    DO(typeAndReturn(ed->txtCliente, QStringLiteral("Bianchi Lucia")));
    DO(typeAndReturn(ed->txtViaCliente, QStringLiteral("Via Roma, 3")));
    DO(typeAndReturn(ed->txtCapCliente, QStringLiteral("40121")));
    DO(typeAndReturn(ed->txtCittaCliente, QStringLiteral("Bologna")));
    DO(typeAndReturn(ed->txtProvCliente, QStringLiteral("BO")));
    DO(clickField(ed->txtCamera));
    DO(typeAndReturn(ed->txtCamera, QStringLiteral("7")));
    DO(clickField(ed->txtTassa));
    // Return on the carried tax keeps 2,00.
    DO(typeAndReturn(ed->txtTassa, QString()));
    DO(typeAndReturn(ed->txtGiorni, QStringLiteral("2")));
    DO(clickField(ed->txtDesc[0]));
    DO(typeAndReturn(ed->txtDesc[0], QStringLiteral("Camera singola, 2 notti")));
    DO(typeAndReturn(ed->txtPrezzo[0], QStringLiteral("150")));
    DO(typeAndReturn(ed->txtDesc[1], QStringLiteral("Minibar")));
    DO(typeAndReturn(ed->txtPrezzo[1], QStringLiteral("12,3")));
    // Saving computes the totals without Calcola: 150,00 + 12,30 = 162,30, tax 2,00 × 2 = 4,00,
    // total 166,30 with no deposit.
    click(ed->cmdSalva);
    DO(expectMessages({{Kind::Information, QStringLiteral("La scheda corrente è stata inserita in archivio.")}}));
    QCOMPARE(ed->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(ed->txtTotCorrispettivi->text(), QStringLiteral("162,30"));
    QCOMPARE(ed->txtTotTassa->text(), QStringLiteral("4,00"));
    QCOMPARE(ed->txtTotale->text(), QStringLiteral("166,30"));

    // --- Receipt 3: Verdi, not paid, a line on the second page; a save refused first.
    click(ed->cmdNuovo);
    QCOMPARE(ed->txtNumRic->text(), QStringLiteral("102/2026"));
    DO(clickField(ed->txtDesc[0]));
    DO(typeAndReturn(ed->txtDesc[0], QStringLiteral("Suite, 3 notti")));
    DO(typeAndReturn(ed->txtPrezzo[0], QStringLiteral("600")));
    // A receipt without a guest name is refused with a warning, the focus goes to the guest field
    // and nothing is added to the archive.
    click(ed->cmdSalva);
    DO(expectMessages({{Kind::Warning, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o "
                                                   "la ragione sociale del Cliente.")}}));
    QCOMPARE(QApplication::focusWidget(), ed->txtCliente);
    QCOMPARE(ed->lblPosizione->text(), QString());
    DO(typeAndReturn(ed->txtCliente, QStringLiteral("Verdi Giuseppe")));
    DO(clickField(ed->txtCittaCliente));
    DO(typeAndReturn(ed->txtCittaCliente, QStringLiteral("Roma")));
    DO(typeAndReturn(ed->txtProvCliente, QStringLiteral("rm")));
    DO(clickField(ed->txtPartenza));
    DO(typeAndReturn(ed->txtPartenza, QString()));
    DO(typeAndReturn(ed->txtAcconti, QStringLiteral("200")));
    DO(typeAndReturn(ed->txtTassa, QString()));
    // The days are typed without Return; the page button must keep them while switching to the
    // second page, with the focus on its first description, index 10.
    QCOMPARE(QApplication::focusWidget(), ed->txtGiorni);
    QTest::keyClicks(ed->txtGiorni, QStringLiteral("3"));
    click(ed->imgAvanti_A);
    QVERIFY(ed->grpPage[1]->isVisible());
    QVERIFY(!ed->grpPage[0]->isVisible());
    QCOMPARE(QApplication::focusWidget(), ed->txtDesc[10]);
    QCOMPARE(ed->txtGiorni->text(), QStringLiteral("3"));
    DO(typeAndReturn(ed->txtDesc[10], QStringLiteral("Lavanderia")));
    DO(typeAndReturn(ed->txtPrezzo[10], QStringLiteral("18")));
    snapWindow(ed, QStringLiteral("frmRicevute-pagina2"));
    click(ed->imgIndietro_B);
    QVERIFY(ed->grpPage[0]->isVisible());
    QCOMPARE(QApplication::focusWidget(), ed->txtDesc[0]);
    // The sum includes the second page's line, 600,00 + 18,00 = 618,00; tax 2,00 × 3 = 6,00; total
    // 618,00 + 6,00 − 200,00 = 424,00.
    click(ed->cmdCalcola);
    QCOMPARE(ed->txtTotCorrispettivi->text(), QStringLiteral("618,00"));
    QCOMPARE(ed->txtTotTassa->text(), QStringLiteral("6,00"));
    QCOMPARE(ed->txtTotale->text(), QStringLiteral("424,00"));
    click(ed->cmdSalva);
    DO(expectMessages({{Kind::Information, QStringLiteral("La scheda corrente è stata inserita in archivio.")}}));
    QCOMPARE(ed->lblPosizione->text(), QStringLiteral("3"));
    // Three fixed records of 2982 bytes each, 8946 bytes in all.
    QCOMPARE(env->readFile(QStringLiteral("2026.ric")).size(), 3 * 2982);

    // --- Browsing: first, previous at the first, next, next, next at the last, last.
    click(ed->cmdPrimo);
    QCOMPARE(ed->lblPosizione->text(), QStringLiteral("1"));
    QCOMPARE(ed->txtCliente->text(), QStringLiteral("Rossi Mario"));
    QCOMPARE(ed->txtTotale->text(), QStringLiteral("260,50"));
    QVERIFY(ed->chkSaldata->isChecked());
    click(ed->cmdIndietro);
    QCOMPARE(ed->lblPosizione->text(), QStringLiteral("1"));
    click(ed->cmdAvanti);
    QCOMPARE(ed->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(ed->txtNumRic->text(), QStringLiteral("101/2026"));
    QCOMPARE(ed->txtCliente->text(), QStringLiteral("Bianchi Lucia"));
    QCOMPARE(ed->txtProvCliente->currentText(), QStringLiteral("BO"));
    QVERIFY(!ed->chkSaldata->isChecked());
    click(ed->cmdAvanti);
    QCOMPARE(ed->lblPosizione->text(), QStringLiteral("3"));
    QCOMPARE(ed->txtPrezzo[10]->text(), QStringLiteral("18,00"));
    click(ed->cmdAvanti);
    QCOMPARE(ed->lblPosizione->text(), QStringLiteral("3"));
    click(ed->cmdPrimo);
    click(ed->cmdUltimo);
    QCOMPARE(ed->lblPosizione->text(), QStringLiteral("3"));
    QCOMPARE(ed->txtCliente->text(), QStringLiteral("Verdi Giuseppe"));
    QCOMPARE(ed->txtTotale->text(), QStringLiteral("424,00"));
    DO(expectMessages({}));

    // --- A correction of receipt 2: the minibar was 15,30; the totals go stale, then are saved anew.
    click(ed->cmdIndietro);
    QCOMPARE(ed->lblPosizione->text(), QStringLiteral("2"));
    DO(clickField(ed->txtDesc[1]));
    // Changing a price clears the sum and the total but keeps the tax total, until the next save
    // computes them again.
    DO(typeAndReturn(ed->txtDesc[1], QString()));
    QTest::keyClicks(ed->txtPrezzo[1], QStringLiteral("15,3"));
    QCOMPARE(ed->txtTotCorrispettivi->text(), QString());
    QCOMPARE(ed->txtTotale->text(), QString());
    QCOMPARE(ed->txtTotTassa->text(), QStringLiteral("4,00"));
    click(ed->cmdSalva);
    // An existing record reports an update, not an insert.
    DO(expectMessages({{Kind::Information,
                     QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.")}}));
    QCOMPARE(ed->txtPrezzo[1]->text(), QStringLiteral("15,3"));   // saved as typed: the field was not left
    QCOMPARE(ed->lblPosizione->text(), QStringLiteral("2"));
    // Computed again on save: 150,00 + 15,30 = 165,30, plus 4,00 of tax gives 169,30; the file
    // keeps 3 × 2982 bytes, so the record was rewritten in place.
    QCOMPARE(ed->txtTotCorrispettivi->text(), QStringLiteral("165,30"));
    QCOMPARE(ed->txtTotale->text(), QStringLiteral("169,30"));
    QCOMPARE(env->readFile(QStringLiteral("2026.ric")).size(), 3 * 2982);

    // --- Search by the guest's name; a double click shows the receipt.
    click(ed->cmdNuovo);
    // The search opens on panAvvio, and the results panel replaces it after Cerca; the guest name
    // typed in capitals still finds the stored mixed-case name.
    DO(withDialog<TfrmTrovaRicevute>(ed, ed->cmdTrova, QStringLiteral("frmTrovaRicevute"), [&](TfrmTrovaRicevute* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral(" Trova ricevute in archivio"));
        QVERIFY(d->panAvvio->isVisible());
        QVERIFY(!d->panContainer->isVisible());
        QCOMPARE(QApplication::focusWidget(), d->txtNumRic);
        typeAndReturn(d->txtNumRic, QString());
        typeAndReturn(d->txtData, QString());
        QTest::keyClicks(d->txtCliente, QStringLiteral("ROSSI"));
        click(d->btnCerca);
        QVERIFY(d->panContainer->isVisible());
        QVERIFY(!d->panAvvio->isVisible());
        QCOMPARE(d->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 1 schede."));
        QCOMPARE(QApplication::focusWidget(), d->txtTrova);
        QCOMPARE(d->lstRecords->count(), 1);
        QVERIFY(d->lstRecords->item(0)->text().startsWith(QStringLiteral("Ric. n. 100/2026          Data: 10/12/2026  Rossi Mario")));
        // The list line ends with the sum of prices, 352,50, not the amount due of 260,50.
        QVERIFY(d->lstRecords->item(0)->text().endsWith(QStringLiteral("Totale: € 352,50")));
        snapWindow(d, QStringLiteral("frmTrovaRicevute-risultati"));
        const QRect line = d->lstRecords->visualItemRect(0);
        // A double click on the line closes the dialog and loads that receipt into the editor;
        // QTRY_VERIFY waits for the close.
        QTest::mouseDClick(d->lstRecords->viewport(), Qt::LeftButton, {}, line.center());
        QTRY_VERIFY(!d->isVisible());
    }));
    QCOMPARE(ed->lblPosizione->text(), QStringLiteral("1"));
    QCOMPARE(ed->txtCliente->text(), QStringLiteral("Rossi Mario"));
    QCOMPARE(ed->txtNumRic->text(), QStringLiteral("100/2026"));
    QCOMPARE(ed->txtTotale->text(), QStringLiteral("260,50"));
    DO(expectMessages({}));

    // --- The unpaid list: receipts 2 and 3, in archive order; the third is loaded.
    DO(withDialog<TfrmSospese>(ed, ed->cmdSospese, QStringLiteral("frmSospese"), [&](TfrmSospese* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral(" Riepilogo ricevute non saldate"));
        QCOMPARE(QApplication::focusWidget(), d->txtTrova);
        QCOMPARE(d->lstRecords->count(), 2);
        QVERIFY(d->lstRecords->item(0)->text().contains(QStringLiteral("Bianchi Lucia")));
        QVERIFY(d->lstRecords->item(0)->text().endsWith(QStringLiteral("Totale: € 165,30")));
        QVERIFY(d->lstRecords->item(1)->text().contains(QStringLiteral("Verdi Giuseppe")));
        typeAndReturn(d->txtTrova, QStringLiteral("verdi"));
        QCOMPARE(QApplication::focusWidget(), d->btnTrova);
        // Return in the search field only moves the focus to btnTrova; row 1 is selected once
        // btnTrova itself gets Return.
        QCOMPARE(SelectedRow(d->lstRecords), -1);
        QTest::keyClick(d->btnTrova, Qt::Key_Return);
        QCOMPARE(SelectedRow(d->lstRecords), 1);
        const QRect line = d->lstRecords->visualItemRect(1);
        QTest::mouseDClick(d->lstRecords->viewport(), Qt::LeftButton, {}, line.center());
        QTRY_VERIFY(!d->isVisible());
    }));
    QCOMPARE(ed->lblPosizione->text(), QStringLiteral("3"));
    QCOMPARE(ed->txtCliente->text(), QStringLiteral("Verdi Giuseppe"));
    DO(expectMessages({}));

    // --- Preview and PDF of the receipt on screen.
    DO(withDialog<TfrmAnteprimaRicevuta>(ed, ed->cmdAnteprima, QStringLiteral("frmAnteprimaRicevuta"), [&](TfrmAnteprimaRicevuta* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral(" Anteprima di stampa ricevuta corrente"));
        QCOMPARE(d->btnStampa->text(), QStringLiteral("Mostra anteprima"));
        click(d->btnStampa);
        QVERIFY(!d->isVisible());
    }));
    // The preview command produced one Preview output whose number element holds the receipt
    // number in bold.
    QCOMPARE(outputs.size(), 1);
    QCOMPARE(outputs[0].first, Report::Output::Preview);
    QCOMPARE(outputs[0].second, QStringLiteral("<b>Ricevuta n. 102/2026</b>"));
    DO(expectMessages({}));
    DO(withDialog<TfrmStampaRicevuta>(ed, ed->cmdStampa, QStringLiteral("frmStampaRicevuta"), [&](TfrmStampaRicevuta* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral(" Stampa ricevuta corrente"));
        QTest::keyClick(d, Qt::Key_Return);   // Stampa is the dialog's command
        QVERIFY(!d->isVisible());
    }));
    // Printing adds a second output, of kind Print, with the same number.
    QCOMPARE(outputs.size(), 2);
    QCOMPARE(outputs[1].first, Report::Output::Print);
    QCOMPARE(outputs[1].second, QStringLiteral("<b>Ricevuta n. 102/2026</b>"));
    DO(expectMessages({}));

    // Answers are queued and taken in order: the first confirmation is answered no, the second
    // yes.
    env->messages().answerConfirm(false);
    env->messages().answerConfirm(true);
    DO(withDialog<TfrmPDF_Ricevuta>(ed, ed->cmdPDF, QStringLiteral("frmPDF_Ricevuta"), [&](TfrmPDF_Ricevuta* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral(" Esportazione ricevuta corrente in PDF"));
        click(d->btnStampa);
        QVERIFY(d->isVisible());   // No: the dialog stays
        // The PDF is written before the question, so it exists even after the no.
        QVERIFY(QFile::exists(env->path(QStringLiteral("Ricevuta.pdf"))));
        click(d->btnStampa);
        QVERIFY(!d->isVisible());
    }));
    const QString asked = QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                         "Si vuole aprire il file?");
    DO(expectMessages({{Kind::Confirm, asked}, {Kind::Confirm, asked}}));
    // Only the yes answer opened the file, once, as a local file URL.
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(env->path(QStringLiteral("Ricevuta.pdf")))});
    QCOMPARE(crossReferenceFault(env->readFile(QStringLiteral("Ricevuta.pdf"))), QString());
    // The text read back from the PDF holds the number, the guest and the line from the second
    // page.
    const QString pdf = pdfText(env->path(QStringLiteral("Ricevuta.pdf")));
    QVERIFY(pdf.contains(QStringLiteral("Ricevuta n. 102/2026")));
    QVERIFY(pdf.contains(QStringLiteral("Verdi Giuseppe")));
    QVERIFY(pdf.contains(QStringLiteral("Lavanderia")));

    // --- Closing the editor on a paid receipt, its second page shown, a line being typed: the
    // start screen, the issuer block in the settings.
    click(ed->cmdPrimo);
    QVERIFY(ed->chkSaldata->isChecked());
    click(ed->imgAvanti_A);
    // effDesc11 marks index 10, the first row of the second page.
    QCOMPARE(shownHighlights(), QStringList{QStringLiteral("effDesc11")});
    QTest::keyClicks(ed->txtDesc[10], QStringLiteral("Lavanderia non salvata"));
    click(ed->cmdEsci);
    DO(expectShown(frmAvvio, nullptr));
    DO(expectMessages({}));
    // Leaving the editor has written the numbering choice, the issuer block and the tax to the
    // settings file; the same bytes are checked again at the end.
    const QByteArray settings =
        "\xEF\xBB\xBF[Numerazione Ricevute]\nInizio=100\nIndicazione Anno Solare=S\xC3\xAC\n\n"
        "[Ditta Emittente]\nNome=Albergo Bellavista\nIndirizzo=Via del Lago, 12\nCAP=38066\nComune=Riva del Garda\n"
        "Provincia=TN\nPartita IVA=01234567890\nCodice Fiscale=01234567890\nCampo Libero 1=Tel. 0464 123456\n"
        "Campo Libero 2=info@bellavista.example\nTassa=2,00\n\n";
    QCOMPARE(env->readFile(QStringLiteral("Quorvani.ini")), settings);

    // --- Another year: an empty archive, nothing left over from 2026.
    click(frmAvvio->imgRicevute);
    DO(expectShown(frmMenuRicevute, frmMenuRicevute->txtAnnoFatture));
    QCOMPARE(frmMenuRicevute->txtAnnoFatture->text(), QStringLiteral("2026"));
    // One Backspace and a 5 change the year's last digit, which opens another year's archive.
    QTest::keyClick(frmMenuRicevute->txtAnnoFatture, Qt::Key_Backspace);
    QTest::keyClicks(frmMenuRicevute->txtAnnoFatture, QStringLiteral("5"));
    click(frmMenuRicevute->btnApriFatture);
    DO(expectShown(ed, ed->txtCliente));
    QCOMPARE(ed->windowTitle(), QStringLiteral(" Quorvani - Archivio ricevute anno 2025"));
    QCOMPARE(ed->lblFile->text(), env->path(QStringLiteral("2025.ric")));
    QCOMPARE(ed->lblAnno->text(), QStringLiteral("2025"));
    // Nothing of the other year's receipt is left: page one is shown, fields and totals are empty,
    // and deposit and days are at their defaults; only the issuer block and the tax, kept in the
    // settings, carry over.
    QCOMPARE(shownHighlights(), QStringList{QStringLiteral("effCliente")});
    QCOMPARE(ed->lblPosizione->text(), QString());
    QCOMPARE(ed->txtCliente->text(), QString());
    QCOMPARE(ed->txtNumRic->text(), QString());
    QCOMPARE(ed->txtDesc[0]->text(), QString());
    QCOMPARE(ed->txtDesc[10]->text(), QString());
    QCOMPARE(ed->txtTotale->text(), QString());
    QVERIFY(ed->grpPage[0]->isVisible());
    QVERIFY(!ed->grpPage[1]->isVisible());
    QVERIFY(!ed->chkSaldata->isChecked());
    QCOMPARE(ed->txtTotCorrispettivi->text(), QString());
    QCOMPARE(ed->txtTotTassa->text(), QString());
    QCOMPARE(ed->txtAcconti->text(), QStringLiteral("0,00"));
    QCOMPARE(ed->txtGiorni->text(), QStringLiteral("0"));
    QCOMPARE(ed->txtDitta->text(), QStringLiteral("Albergo Bellavista"));
    QCOMPARE(ed->txtTassa->text(), QStringLiteral("2,00"));
    // On an empty archive each move raises the same information and leaves the position empty.
    click(ed->cmdPrimo);
    DO(expectMessages({{Kind::Information, QStringLiteral("L'archivio non contiene nessuna scheda.")}}));
    click(ed->cmdAvanti);
    DO(expectMessages({{Kind::Information, QStringLiteral("L'archivio non contiene nessuna scheda.")}}));
    QCOMPARE(ed->lblPosizione->text(), QString());
    DO(withDialog<TfrmSospese>(ed, ed->cmdSospese, QStringLiteral("frmSospese"), [&](TfrmSospese* d) {
        QCOMPARE(d->lstRecords->count(), 0);
        click(d->btnChiudi);
    }));
    // A new receipt starts numbering at 100 again, and by now this year's archive exists as an
    // empty file.
    click(ed->cmdNuovo);
    QCOMPARE(ed->txtNumRic->text(), QStringLiteral("100/2026"));
    QCOMPARE(env->readFile(QStringLiteral("2025.ric")), QByteArray());
    QVERIFY(QFile::exists(env->path(QStringLiteral("2025.ric"))));
    snapWindow(ed, QStringLiteral("frmRicevute-2025"));
    click(ed->cmdEsci);
    DO(expectShown(frmAvvio, nullptr));

    // --- 2026 again: everything is still there.
    click(frmAvvio->infRicevute);
    DO(expectShown(frmMenuRicevute, frmMenuRicevute->txtAnnoFatture));
    DO(typeAndReturn(frmMenuRicevute->txtAnnoFatture, QString()));
    QTest::keyClick(frmMenuRicevute->btnApriFatture, Qt::Key_Space);
    DO(expectShown(ed, ed->txtCliente));
    QCOMPARE(ed->windowTitle(), QStringLiteral(" Quorvani - Archivio ricevute anno 2026"));
    click(ed->cmdNuovo);
    // With three receipts stored, the next number is 103.
    QCOMPARE(ed->txtNumRic->text(), QStringLiteral("103/2026"));
    click(ed->cmdUltimo);
    QCOMPARE(ed->lblPosizione->text(), QStringLiteral("3"));
    QCOMPARE(ed->txtCliente->text(), QStringLiteral("Verdi Giuseppe"));
    click(ed->cmdIndietro);
    QCOMPARE(ed->lblPosizione->text(), QStringLiteral("2"));
    // The correction is still there as typed, with the total saved for it.
    QCOMPARE(ed->txtPrezzo[1]->text(), QStringLiteral("15,3"));
    QCOMPARE(ed->txtTotale->text(), QStringLiteral("169,30"));
    click(ed->cmdIndietro);
    QCOMPARE(ed->lblPosizione->text(), QStringLiteral("1"));
    QVERIFY(ed->chkSaldata->isChecked());
    DO(expectMessages({}));
    click(ed->cmdEsci);
    DO(expectShown(frmAvvio, nullptr));

    // --- The end, from the start screen.
    click(frmAvvio->imgEsci);
    // imgEsci ends the application exactly once.
    QCOMPARE(env->terminations(), 1);
    DO(expectMessages({}));
    QCOMPARE(watch.faults, QStringList());
    // Each long-lived window shown by show(), in order; every trip through the receipts ends back
    // on the start screen.
    QCOMPARE(watch.shown, (QStringList{"frmPassword", "frmCambiaPassword", "frmPassword", "frmAvvio",
                                       "frmMenuRicevute", "frmRicevute", "frmAvvio",
                                       "frmMenuRicevute", "frmRicevute", "frmAvvio",
                                       "frmMenuRicevute", "frmRicevute", "frmAvvio"}));

    // The archive, byte for byte where it matters.
    const QByteArray archive = env->readFile(QStringLiteral("2026.ric"));
    QCOMPARE(archive.size(), 3 * 2982);
    // Byte range of a field within a record: at(2, 218, 3) reads 3 bytes starting at 2982 + 218 =
    // 3200.
    const auto at = [&](int record, int offset, int size) { return archive.mid((record - 1) * 2982 + offset, size); };
    QCOMPARE(at(1, 0, 9), field("100/2026"));
    QCOMPARE(at(2, 0, 9), field("101/2026"));
    QCOMPARE(at(3, 0, 9), field("102/2026"));
    // Offsets count from the record's start; each expected value is a length-prefixed field, so
    // the size argument is the text length plus one.
    QCOMPARE(at(1, 31, 11), field("10/12/2026"));
    QCOMPARE(at(3, 52, 19), field("Albergo Bellavista"));
    QCOMPARE(at(2, 218, 3), field("TN"));
    QCOMPARE(at(1, 385, 12), field("Rossi Mario"));
    QCOMPARE(at(2, 385, 14), field("Bianchi Lucia"));
    QCOMPARE(at(3, 385, 15), field("Verdi Giuseppe"));
    QCOMPARE(at(1, 551, 3), field("MI"));
    QCOMPARE(at(3, 551, 3), field("RM"));
    QCOMPARE(at(1, 585, 17), field("RSSMRA70A01F205X"));
    QCOMPARE(at(1, 637, 11), field("06/12/2026"));
    QCOMPARE(at(1, 910, 23), field("Camera doppia, 4 notti"));
    QCOMPARE(at(3, 1470, 11), field("Lavanderia"));
    QCOMPARE(at(1, 1470, 1), field(""));   // typed, never saved
    QCOMPARE(at(2, 2601, 5), field("15,3"));
    QCOMPARE(at(3, 2700, 6), field("18,00"));
    QCOMPARE(at(1, 2920, 7), field("352,50"));
    QCOMPARE(at(2, 2920, 7), field("165,30"));
    QCOMPARE(at(3, 2931, 7), field("200,00"));
    QCOMPARE(at(3, 2942, 5), field("2,00"));
    QCOMPARE(at(3, 2953, 2), field("3"));
    QCOMPARE(at(2, 2957, 5), field("4,00"));
    QCOMPARE(at(1, 2968, 7), field("260,50"));
    QCOMPARE(at(2, 2968, 7), field("169,30"));
    QCOMPARE(at(3, 2968, 7), field("424,00"));
    // Offset 2979 with 3 bytes is the end of each 2982-byte record; the paid receipt 1 holds a
    // different value there from receipts 2 and 3.
    QCOMPARE(at(1, 2979, 3), QByteArray("\x02S\xEC"));
    QCOMPARE(at(2, 2979, 3), QByteArray("\x02No"));
    QCOMPARE(at(3, 2979, 3), QByteArray("\x02No"));
    // Opening the other year and returning to the first left the settings file as it was written
    // when the editor was first closed.
    QCOMPARE(env->readFile(QStringLiteral("Quorvani.ini")), settings);
}

QUORVANI_TEST(JourneyTest)
#include "test_journey.moc"
