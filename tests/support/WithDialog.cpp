/*
 * Lists and names the top-level windows a user sees. When an environment variable names a folder,
 * it saves numbered pictures there. It also checks that one window alone is shown and active.
 */
#include "support/WithDialog.h"

#include <QDir>

QList<QWidget*> shownWindows()
{
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup) shown << w;
    return shown;
}

QStringList windowNames(const QList<QWidget*>& windows)
{
    QStringList list;
    for (QWidget* w : windows) list << w->objectName();
    list.sort();
    return list;
}

void snapWindow(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("QUORVANI_JOURNEY_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    // Static, so numbering runs across the whole run: the third picture named "x" is 03-x.png.
    static int count = 0;
    window->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder).arg(++count, 2, 10, QLatin1Char('0')).arg(name));
}

void expectOnlyShown(QWidget* window, QWidget* focus)
{
    QCOMPARE(windowNames(shownWindows()), QStringList{window->objectName()});
    // Activation can arrive later, so this waits.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    if (focus) QCOMPARE(QApplication::focusWidget(), focus);
}
