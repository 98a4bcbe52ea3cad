/*
 * Routes modal dialogs and the file-open dialog through replaceable handlers kept in
 * function-local statics. With no handler installed, the real Qt dialogs run; with one installed,
 * the handler answers in their place. dialogFilter rewrites the patterns of a file filter before
 * QFileDialog sees it.
 */
#include "platform/Dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QRegularExpression>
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
    // The QPointer tracks the dialog in case the handler's code deletes it, so the later close and
    // delete touch it only if it still exists; deleting a null pointer does nothing.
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
    return QFileDialog::getOpenFileName(parent, caption, QString(), dialogFilter(filter));
}

QString dialogFilter(const QString& filter)
{
    // Only whole patterns inside a filter's parentheses: "(*.*)", "(*.bmp *.*)".
    static const QRegularExpression patterns(QStringLiteral(R"(\(([^()]*)\))"));
    QString read;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& m : patterns.globalMatch(filter)) {
        QStringList list = m.captured(1).split(u' ');
        for (QString& pattern : list)
            if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
        // Copies the text before each pair of parentheses unchanged, then the rewritten patterns:
        // "All files (*.*)" gives "All files (*", and the text after the last match adds ")".
        read += filter.mid(done, m.capturedStart(1) - done) + list.join(u' ');
        done = m.capturedEnd(1);
    }
    return read + filter.mid(done);
}

OpenFileHandler setOpenFileHandler(OpenFileHandler handler)
{
    OpenFileHandler previous = std::move(currentOpenFileHandler());
    currentOpenFileHandler() = std::move(handler);
    return previous;
}

} // namespace Dialogs
