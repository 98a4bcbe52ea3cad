#pragma once
// Tab through a window as a user does, and the controls Tab ought to reach.
#include <QApplication>
#include <QComboBox>
#include <QStringList>
#include <QTest>
#include <QWidget>

// The control that has the focus; a selection box's own line edit counts as the box.
inline QWidget* focusedControl()
{
    QWidget* now = QApplication::focusWidget();
    if (now && qobject_cast<QComboBox*>(now->parentWidget())) return now->parentWidget();
    return now;
}

// The names of the controls Tab visits, from `first` (which takes the focus) until the focus
// comes back to it, or stops, or `limit` presses have gone by.
inline QStringList tabWalk(QWidget* first, int limit = 200)
{
    first->setFocus(Qt::TabFocusReason);
    QStringList names;
    QWidget* now = focusedControl();
    for (int i = 0; i < limit && now; ++i) {
        names << now->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* next = focusedControl();
        if (next == first || next == now) break;
        now = next;
    }
    return names;
}

// The names of the controls of `window` that Tab can reach now: shown, enabled, taking the focus
// by Tab (a selection box's line edit is reached as its box), sorted.
inline QStringList tabStops(QWidget* window)
{
    QStringList names;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()
            && !qobject_cast<QComboBox*>(w->parentWidget()))
            names << w->objectName();
    names.sort();
    return names;
}
