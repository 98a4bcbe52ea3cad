/*
 * Runs the access window, the first window shown and the one whose closing ends the application.
 * OK reads the stored password through PasswordFile. When PasswordFile::matches accepts the typed
 * text, OK shows the start screen frmAvvio and hides this window; otherwise it warns and clears
 * the field. The change-password button swaps this window for frmCambiaPassword, which shows this
 * one again when it closes. OK is enabled only while the trimmed field holds text, and Return
 * presses it under the same rule.
 */
#include "shell/frmPassword.h"
#include "platform/Text.h"
#include "platform/Application.h"
#include "platform/Fields.h"
#include "platform/Look.h"
#include "platform/Messages.h"
#include "shell/PasswordFile.h"
#include "shell/WindowParts.h"
#include "shell/frmAvvio.h"
#include "shell/frmCambiaPassword.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

TfrmPassword* frmPassword = nullptr;

namespace {
constexpr int clientWidth = 434;
constexpr int clientHeight = 419;
} // namespace

TfrmPassword::TfrmPassword(QWidget* parent) : QWidget(parent, Qt::Window)
{
    using namespace WindowParts;
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral(" Quorvani - Accesso"));
    Look::makeFixedWithoutButtons(this, clientWidth, clientHeight);
    Look::style(this);
    addHeader(this, clientWidth, pictures, QStringLiteral("access"));

    const int left = 30, width = clientWidth - 60;
    lblRigo01 = addLine(this, QStringLiteral("lblRigo01"),
                        QStringLiteral("E' possibile proteggere l'accesso al programma"), {left, 94, width, 20});
    lblRigo02 = addLine(this, QStringLiteral("lblRigo02"), QStringLiteral("con una password di propria scelta."),
                        {left, 115, width, 20});
    // The two crimson lines give the password for the first access after each installation.
    lblRigo03 = addLine(this, QStringLiteral("lblRigo03"),
                        QStringLiteral("Per il primo accesso dopo ogni installazione del software,"),
                        {left, 144, width, 20}, Look::crimson);
    lblRigo04 = addLine(this, QStringLiteral("lblRigo04"),
                        QStringLiteral("usare la password \"parolainiziale\" (senza le virgolette)."),
                        {left, 165, width, 20}, Look::crimson);
    lblRigo05 = addLine(this, QStringLiteral("lblRigo05"), QStringLiteral("Immettere la password e premere OK."),
                        {left, 198, width, 20});
    lblRigo03->setFont(Look::font(QStringLiteral("Verdana"), 12));
    lblRigo04->setFont(Look::font(QStringLiteral("Verdana"), 12));
    lblRigo05->setFont(Look::font(QStringLiteral("Verdana"), 13, true));

    // The field is inset 4 pixels on each side of the 374-wide text block: x 34, width 366.
    txtPassword = addMaskedField(this, QStringLiteral("txtPassword"), QStringLiteral("effPassword"),
                                 {left + 4, 234, width - 8, 38}, &effPassword);
    cmdOK = addCommand(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), {left, 296, 180, 38});
    cmdEsci = addCommand(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"),
                         {clientWidth - left - 180, 296, 180, 38});
    btnCambiaPassword = addCommand(this, QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia Password"),
                                   {left, 350, width, 38});
    // Disabled until txtPasswordChange sees text in the field.
    cmdOK->setEnabled(false);
    lblMemory = addMemory(this);

    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    // Key release reruns the enable check; Return is routed to txtPasswordKeyDown instead.
    Fields::onKeyRelease(txtPassword, [this] { txtPasswordKeyUp(); });
    Fields::setReturnAction(txtPassword, [this] { txtPasswordKeyDown(); });
}

void TfrmPassword::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only a show() call, not a show sent by the window system, recentres the window and moves the
    // focus.
    if (event->spontaneous()) return;
    Look::centreOnScreen(this);
    FormShow();
}

void TfrmPassword::closeEvent(QCloseEvent* event)
{
    // The main window: closing it ends the application.
    event->accept();
    // Reached also through Esci, which only calls close().
    Termination::terminate();
}

void TfrmPassword::FormShow()
{
    txtPassword->setFocus();
}

void TfrmPassword::cmdOKClick()
{
    try {
        // A new PasswordFile on each press, so a password just changed in frmCambiaPassword is
        // read at once.
        const PasswordFile file;
        lblMemory->setText(file.storedValue());
        lblMemory->setText(file.password());
        // The journey has a password stored in mixed case accepted when typed in capitals, so the
        // match does not depend on case.
        if (PasswordFile::matches(lblMemory->text(), txtPassword->text())) {
            // The start screen is shown before this window hides, so some window stays on screen
            // throughout.
            frmAvvio->show();
            hide();
        } else {
            Messages::warning(QStringLiteral("Attenzione: password errata."));
            txtPassword->clear();
            txtPassword->setFocus();
        }
    } catch (...) {
        Messages::notice(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                                        "della password. Si consiglia di reinstallare il software."));
    }
}

void TfrmPassword::cmdEsciClick()
{
    close();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    // Shown before hiding, for the same reason as in cmdOKClick.
    frmCambiaPassword->show();
    hide();
}

void TfrmPassword::txtPasswordChange()
{
    cmdOK->setEnabled(!Trim(txtPassword->text()).isEmpty());
}

void TfrmPassword::txtPasswordKeyUp()
{
    txtPasswordChange();
}

void TfrmPassword::txtPasswordKeyDown()
{
    // Whitespace-only text does nothing on Return, matching OK's disabled state.
    if (!Trim(txtPassword->text()).isEmpty()) cmdOKClick();
}
