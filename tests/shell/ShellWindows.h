#pragma once
// The long-lived windows of the shell, created as at start and destroyed with the fixture.
#include "shell/frmAvvio.h"
#include "shell/frmCambiaPassword.h"
#include "shell/frmPassword.h"
#include "shell/PasswordFile.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QByteArray>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QTest>

struct ShellWindows {
    ShellWindows()
    {
        frmPassword = new TfrmPassword;
        frmAvvio = new TfrmAvvio;
        frmCambiaPassword = new TfrmCambiaPassword;
    }
    ~ShellWindows()
    {
        delete frmCambiaPassword;
        delete frmAvvio;
        delete frmPassword;
        frmCambiaPassword = nullptr;
        frmAvvio = nullptr;
        frmPassword = nullptr;
    }
    ShellWindows(const ShellWindows&) = delete;
    ShellWindows& operator=(const ShellWindows&) = delete;
};

// The bytes of a password file holding `value`, as the program writes it.
inline QByteArray passwordFileBytes(const QString& value)
{
    return QByteArray("\xEF\xBB\xBF[Accesso]\nValore=") + value.toUtf8() + "\n\n";
}

// Shows a window and waits until it is the active one, so focus checks mean something.
inline bool showActive(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Types a text as key presses; characters that have no key of their own arrive as typed text.
inline void typeText(QWidget* field, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(field, char(c.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}
