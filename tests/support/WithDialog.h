#pragma once
// Opening a dialog with a command, as a user does, and working on it while it is shown modally
// through the Dialogs seam. Used by the journey and by the command tables of the windows.
//
// Set QUORVANI_JOURNEY_SHOTS to a folder to keep a picture of every dialog opened this way.
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>

// The windows a user sees: top-level, visible, not a tooltip or a popup list.
QList<QWidget*> shownWindows();

// The object names of `windows`, sorted.
QStringList windowNames(const QList<QWidget*>& windows);

// A picture of a window, when asked for by QUORVANI_JOURNEY_SHOTS.
void snapWindow(QWidget* window, const QString& name);

// Exactly `window` is shown, active, with the focus on `focus` (unless null).
void expectOnlyShown(QWidget* window, QWidget* focus);

// Opens a dialog with a click on `command` of `owner` and lets `act` work on it while it is shown
// modally: it must be a `Dialog` named `name`, owned by `owner`, modal, shown above the owner
// alone and active. Afterwards the dialog is gone and the owner is the one window shown, its
// focus kept. Check QTest::currentTestFailed() after the call.
template <class Dialog>
void withDialog(QWidget* owner, QWidget* command, const QString& name, const std::function<void(Dialog*)>& act)
{
    const int topLevels = QApplication::topLevelWidgets().size();
    QWidget* focus = QApplication::focusWidget();
    bool shown = false;
    QPointer<QDialog> opened;
    {
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            shown = true;
            opened = dialog;
            auto* typed = qobject_cast<Dialog*>(dialog);
            QVERIFY2(typed, dialog->metaObject()->className());
            QCOMPARE(dialog->objectName(), name);
            QCOMPARE(dialog->parentWidget(), owner);
            QVERIFY(dialog->isModal());
            QCOMPARE(windowNames(shownWindows()), windowNames({dialog, owner}));
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(dialog));
            snapWindow(dialog, name);
            act(typed);
        });
        QTest::mouseClick(command, Qt::LeftButton);
    }
    // Without a dialog, `act` and every check in it never ran.
    QVERIFY2(shown, qPrintable(name + QStringLiteral(" was not opened")));
    QVERIFY2(opened.isNull(), qPrintable(name + QStringLiteral(" was not deleted")));
    QCOMPARE(QApplication::topLevelWidgets().size(), topLevels);
    // The window system gives the activation back to the owner of a closed dialog; the
    // offscreen platform has no window manager to do it.
    owner->activateWindow();
    expectOnlyShown(owner, focus);
}
