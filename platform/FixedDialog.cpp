#include "platform/FixedDialog.h"
#include "platform/Look.h"

#include <QKeyEvent>
#include <QPushButton>

FixedDialog::FixedDialog(QWidget* parent, Centre centre) : QDialog(parent), centre(centre)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

bool FixedDialog::event(QEvent* event)
{
    const bool done = QDialog::event(event);
    // Placed here rather than in showEvent, which the dialogs override: after their own showing
    // (which may size them) and before the window appears.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        if (centre == Centre::OnOwner) Look::centreOn(this, parentWidget());
        else Look::centreOnScreen(this);
    }
    return done;
}

void FixedDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // A field's Return chain may end on a command that is not the dialog's default: a second
    // Return presses it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* command = qobject_cast<QPushButton*>(focusWidget());
        if (command && command->isEnabled() && command->isVisible()) {
            event->accept();
            command->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}
