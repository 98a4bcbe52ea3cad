#include "platform/FixedDialog.h"

#include <QKeyEvent>
#include <QPushButton>

FixedDialog::FixedDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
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
