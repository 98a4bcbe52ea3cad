// Grabs every window created at start, as it first shows and again with its first field focused,
// into PNG files, so that a change meant to leave the look alone can be checked byte for byte:
//
//   QT_QPA_PLATFORM=offscreen grab_windows [--idle] [--anew] FOLDER   (then: cmp or diff -r two such folders)
//
// With --idle the windows are first prepared as while the program waits for its user (the
// password window shown and painted, then the idle time let run to its end); without it each
// window takes its look as it is first shown. With --anew the windows grabbed are instead those
// that their owners' commands build anew at each opening (the searches, lists, prints, exports,
// summaries), each opened by a click on its command in its owner, shown.
// The windows run as in the tests: a temporary program folder, a fixed clock, recorded messages.
// Developer tool, not run by CI.
#include "app/WindowList.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/FirstShowing.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextStream>

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

void hideAll()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->hide();
    settle();
}

// The first control Tab reaches that one types into.
QWidget* firstField(QWidget* window)
{
    QWidget* w = window;
    for (int i = 0; i < 2000; ++i) {
        w = w->nextInFocusChain();
        if (w == window) break;
        const bool typed = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w);
        if (typed && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
    }
    return nullptr;
}

// Grabs `window`, shown, into FOLDER/NAME.png, and again with its first field focused.
void grab(QWidget* window, const QString& name, const QDir& out)
{
    // A grab of a window never exposed would compare as a different look: say which.
    if (!QTest::qWaitForWindowExposed(window)) qWarning("%s was not exposed", qPrintable(name));
    settle();
    window->grab().toImage().save(out.filePath(name + QStringLiteral(".png")));
    if (QWidget* field = firstField(window)) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        field->setFocus(Qt::TabFocusReason);
        settle();
        window->grab().toImage().save(out.filePath(name + QStringLiteral("_focus.png")));
    }
}

// The windows built anew at each opening: the owner and its command.
struct Command {
    const char* owner;
    const char* command;
};
const Command anewCommands[] = {
    {"frmRicevute", "cmdTrova"}, {"frmRicevute", "cmdSospese"}, {"frmRicevute", "cmdImporta"},
    {"frmRicevute", "cmdNumerazione"}, {"frmRicevute", "btnLogo"}, {"frmRicevute", "cmdStampa"},
    {"frmRicevute", "cmdAnteprima"}, {"frmRicevute", "cmdPDF"}, {"frmRicevute", "cmdEsporta"},
    {"frmRicevute", "cmdRiepMensile"}, {"frmRicevute", "cmdRiepTrimestrale"}, {"frmRicevute", "cmdRiepAnnuale"},
    {"frmClienti", "cmdTrova"}, {"frmClienti", "cmdSegnalati"}, {"frmClienti", "cmdStampa"},
    {"frmClienti", "cmdEsporta"}, {"frmServizi", "cmdTrova"}, {"frmServizi", "cmdSottoscorta"},
    {"frmServizi", "cmdStampa"}, {"frmServizi", "cmdEsporta"}, {"frmServizi", "btnAggiungi"},
    {"frmAvvio", "imgInfo"}, {"frmAvvio", "imgCopyright"},
};

// Opens each window built anew by a click on its command in its shown owner and grabs it as the
// dialog handler receives it; returns how many were grabbed.
int grabBuiltAnew(const QList<QWidget*>& windows, const QDir& out)
{
    int n = 0;
    for (const Command& c : anewCommands) {
        QWidget* owner = nullptr;
        for (QWidget* w : windows)
            if (w->objectName() == QLatin1String(c.owner)) owner = w;
        QWidget* button = owner ? owner->findChild<QWidget*>(QLatin1String(c.command)) : nullptr;
        if (!button) {
            qWarning("%s has no %s", c.owner, c.command);
            continue;
        }
        hideAll();
        owner->show();
        if (!QTest::qWaitForWindowExposed(owner)) qWarning("%s was not exposed", c.owner);
        settle();
        const QString name = QStringLiteral("%1_%2_%3").arg(n + 1, 2, 10, QLatin1Char('0')).arg(QLatin1String(c.owner), QLatin1String(c.command));
        bool opened = false;
        const Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            grab(dialog, name, out);
            opened = true;
        });
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        if (opened) ++n;
        else qWarning("%s opened no window", qPrintable(name));
    }
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    QuorvaniApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    const bool idle = args.removeAll(QStringLiteral("--idle")) > 0;
    const bool anew = args.removeAll(QStringLiteral("--anew")) > 0;
    if (args.size() < 2) {
        QTextStream(stderr) << "grab_windows [--idle] [--anew] FOLDER\n";
        return 2;
    }
    QDir out(args[1]);
    out.mkpath(QStringLiteral("."));
    // The text cursor stands still, so two grabs of a focused field agree.
    QApplication::setCursorFlashTime(0);
    TestEnvironment env;
    const QList<QWidget*> windows = createWindows();
    if (idle) {
        windows.first()->show();
        FirstShowing::prepareWhileIdleAfterPainting(windows.first());
        while (FirstShowing::preparingWhileIdle()) QApplication::processEvents();
    }
    int n = 0;
    if (anew) {
        n = grabBuiltAnew(windows, out);
    } else {
        for (QWidget* window : windows) {
            ++n;
            const QString name = QStringLiteral("%1_%2").arg(n, 2, 10, QLatin1Char('0')).arg(window->objectName());
            // With --idle the first window is the one shown at start: grabbed from that showing.
            if (!(idle && n == 1)) {
                hideAll();
                window->show();
            }
            grab(window, name, out);
        }
    }
    hideAll();
    QTextStream(stdout) << n << " windows grabbed into " << out.absolutePath() << "\n";
    destroyWindows();
    return 0;
}
