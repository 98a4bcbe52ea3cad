#include "platform/Dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QPointer>

namespace {
Dialogs::Handler& currentHandler()
{
    static Dialogs::Handler handler;
    return handler;
}
Dialogs::OpenFileHandler& currentOpenFileHandler()
{
    static Dialogs::OpenFileHandler handler;
    return handler;
}
} // namespace

void MostraDialogo(QDialog* dialog)
{
    if (!dialog) return;
    QPointer<QDialog> guard(dialog);
    if (auto& handler = currentHandler()) {
        dialog->setModal(true);
        dialog->show();
        handler(dialog);
        if (guard && guard->isVisible()) guard->close();
    } else {
        dialog->exec();
    }
    delete guard.data();
}

namespace Dialogs {

Handler setHandler(Handler handler)
{
    Handler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

QString openFile(QWidget* parent, const QString& caption, const QString& filter)
{
    if (auto& handler = currentOpenFileHandler()) return handler(caption, filter);
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

OpenFileHandler setOpenFileHandler(OpenFileHandler handler)
{
    OpenFileHandler previous = std::move(currentOpenFileHandler());
    currentOpenFileHandler() = std::move(handler);
    return previous;
}

} // namespace Dialogs
