/*
 * Runs the change-password window: the user types the old password and the new one twice, and OK
 * replaces the stored value through PasswordFile. Showing the window clears the three fields and
 * the memory label, then sets OK's state; OK is enabled only while all three trimmed fields hold
 * text. cmdOKClick checks the old password, then the confirmation, then the characters, and stops
 * at the first failure with a notice. Closing the window, by OK or by Chiudi, shows the access
 * window frmPassword again.
 */
#include "shell/frmCambiaPassword.h"
#include "platform/ArchiveError.h"
#include "platform/Text.h"
#include "platform/Fields.h"
#include "platform/Look.h"
#include "platform/Messages.h"
#include "shell/PasswordFile.h"
#include "shell/WindowParts.h"
#include "shell/frmPassword.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

// Shared instance through which the access window opens this one; frmPassword dereferences it when
// its change button is pressed.
TfrmCambiaPassword* frmCambiaPassword = nullptr;

namespace {
// Fixed client size; the row and command geometry in the constructor is computed from clientWidth.
constexpr int clientWidth = 434;
constexpr int clientHeight = 371;

// Notice for any failure while reading or storing; it is used as it stands for exceptions that are
// not std::exception.
const QString ChangeFailed = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                                            "della password. Si consiglia di reinstallare il software.");

// The scrambled form keeps eight bits per character: a longer code could never be typed back.
bool storable(const QString& password)
{
    // Any character with a code above 255 rejects the whole text, e.g. the euro sign named in
    // cmdOKClick's notice; an empty text passes.
    for (const QChar c : password)
        if (c.unicode() > 255) return false;
    return true;
}
} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* parent) : QWidget(parent, Qt::Window)
{
    using namespace WindowParts;
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Modifica Password"));
    Look::makeFixedWithoutButtons(this, clientWidth, clientHeight);
    Look::style(this);
    addHeader(this, clientWidth, pictures, QStringLiteral("change"));

    addLine(this, QStringLiteral("lblRigo01"), QStringLiteral("Per cambiare la password, compilare i campi"),
            {24, 92, clientWidth - 48, 20});
    addLine(this, QStringLiteral("lblRigo02"), QStringLiteral("sottostanti e premere il pulsante OK."),
            {24, 112, clientWidth - 48, 20});

    // With labels 160 wide, fields start at 24 + 160 + 8 = 192 and are 434 − 192 − 28 = 214 wide.
    const int labelWidth = 160, fieldLeft = 24 + labelWidth + 8, fieldWidth = clientWidth - fieldLeft - 28;
    const auto row = [&](int y, const QString& caption, const QString& field, const QString& highlight,
                         QFrame** frame) {
        // The caption sits 8 pixels below the field's top, so the 22-high text lies near the
        // middle of the 36-high field.
        addLine(this, QString(), caption, {24, y + 8, labelWidth, 22})
            ->setFont(Look::font(QStringLiteral("Verdana"), 13, true));
        // addMaskedField returns the line edit and hands back its highlight frame through frame,
        // which is how effPasswordOld and the other two are filled.
        return addMaskedField(this, field, highlight, {fieldLeft, y, fieldWidth, 36}, frame);
    };
    txtPasswordOld = row(150, QStringLiteral("Vecchia PW:"), QStringLiteral("txtPasswordOld"),
                         QStringLiteral("effPasswordOld"), &effPasswordOld);
    txtPasswordNew = row(200, QStringLiteral("Nuova PW:"), QStringLiteral("txtPasswordNew"),
                         QStringLiteral("effPasswordNew"), &effPasswordNew);
    txtConferma = row(250, QStringLiteral("Conferma nuova PW:"), QStringLiteral("txtConferma"),
                      QStringLiteral("effConferma"), &effConferma);

    cmdOK = addCommand(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), {24, 312, 180, 38});
    cmdEsci = addCommand(this, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"),
                         {clientWidth - 24 - 180, 312, 180, 38});
    // OK starts disabled; txtPasswordChange enables it once all three fields hold text.
    cmdOK->setEnabled(false);
    lblMemory = addMemory(this);

    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
    // The order of this list is the order Return moves through: old, new, confirmation, then old
    // again.
    const QList<QWidget*> chain{txtPasswordOld, txtPasswordNew, txtConferma};
    for (QLineEdit* field : {txtPasswordOld, txtPasswordNew, txtConferma}) {
        connect(field, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtPasswordChange);
        // Key release runs the same check as a text change, so OK's state follows every keystroke.
        Fields::onKeyRelease(field, [this] { txtPasswordChange(); });
    }
    // Return walks the three fields round; it never presses OK.
    Fields::setReturnChain(chain, true);
}

void TfrmCambiaPassword::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shows sent by the window system, such as restoring a minimised window, neither recentre nor
    // reset the fields; only a show() call does.
    if (event->spontaneous()) return;
    Look::centreOnScreen(this);
    FormShow();
}

void TfrmCambiaPassword::closeEvent(QCloseEvent* event)
{
    // Closing is always accepted; FormClose runs before this window is hidden, so the access
    // window is already shown by then.
    event->accept();
    FormClose();
}

void TfrmCambiaPassword::FormShow()
{
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    // clear() on a field that is already empty emits no textChanged, so the check is run directly
    // to leave OK disabled.
    txtPasswordChange();
    txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::FormClose()
{
    // The access window returns with an empty password field and memory label, and the focus in
    // its field.
    frmPassword->txtPassword->clear();
    frmPassword->lblMemory->clear();
    frmPassword->show();
    frmPassword->txtPassword->setFocus();
}

void TfrmCambiaPassword::cmdOKClick()
{
    try {
        // A fresh PasswordFile on each press; any exception from reading it or from store lands in
        // the handlers below.
        PasswordFile file;
        lblMemory->setText(file.storedValue());
        lblMemory->setText(file.password());
        // A wrong old password clears only that field; the new and confirmation fields keep their
        // text.
        if (!PasswordFile::matches(lblMemory->text(), txtPasswordOld->text())) {
            Messages::notice(QStringLiteral("Attenzione: vecchia password errata."));
            txtPasswordOld->clear();
            txtPasswordOld->setFocus();
            return;
        }
        // Both texts are trimmed before comparing, so spaces at either end do not count as a
        // mismatch.
        if (Trim(txtPasswordNew->text()) != Trim(txtConferma->text())) {
            askNewPasswordAgain(QStringLiteral("Attenzione: la nuova password non è stata confermata "
                                               "correttamente. E' necessario reinserire entrambi i valori."));
            return;
        }
        if (!storable(txtPasswordNew->text())) {
            askNewPasswordAgain(QStringLiteral("Attenzione: la nuova password contiene caratteri non ammessi, "
                                               "come il simbolo dell'euro. E' necessario reinserire entrambi i "
                                               "valori utilizzando lettere, cifre e simboli comuni."));
            return;
        }
        // The file is written only after all three checks pass; the success notice comes before
        // close() returns to the access window.
        file.store(txtPasswordNew->text());
        Messages::notice(QStringLiteral("Modifica della password completata con successo."));
        close();
    } catch (const std::exception& failure) {
        // Reinstalling would not mend a data folder that cannot hold the undo copy.
        Messages::notice(failureMessage(failure, ChangeFailed));
    } catch (...) {
        Messages::notice(ChangeFailed);
    }
}

void TfrmCambiaPassword::askNewPasswordAgain(const QString& notice)
{
    // Shared by both new-password failures: the new and confirmation fields are cleared together,
    // the old password stays, and the focus goes to the new field.
    Messages::notice(notice);
    txtPasswordNew->clear();
    txtConferma->clear();
    txtPasswordNew->setFocus();
}

void TfrmCambiaPassword::cmdEsciClick()
{
    close();
}

void TfrmCambiaPassword::txtPasswordChange()
{
    // Whitespace-only text counts as empty, so three spaces in any of the fields keep OK disabled.
    cmdOK->setEnabled(!Trim(txtPasswordOld->text()).isEmpty() && !Trim(txtPasswordNew->text()).isEmpty()
                      && !Trim(txtConferma->text()).isEmpty());
}
