// Opens the maximised windows again and again as a user does, by clicking the command that opens
// each with xdotool, and tells how many came up maximised. For scripts/open-windows, which runs
// it on a virtual screen with a window manager; no use offscreen.
//
//   [OPEN_WINDOWS_TRACE=1] open_windows [-n COUNT] [-settle MS] [-idle] WINDOW...
//       WINDOW: editor, registry, pricelist, monthly, quarterly, yearly, chart (or all)
//       -idle: the windows prepared first as while the program waits for its user
// Prints one line per window: its name, the openings, how many were maximised, and the sizes of
// those that were not; then the openings in which the window's minimum size grew after it
// appeared, which count as failures too: such a minimum un-maximises the window whenever the
// window manager has just reported a smaller size, which a loaded machine shows in a few
// openings of a hundred, while the grown minimum is there in every one. The program folder is
// a new temporary folder, so every archive is empty.
#include "app/WindowList.h"
#include "platform/Application.h"
#include "platform/FirstShowing.h"
#include "platform/PictureButton.h"
#include "platform/ProgramFolder.h"
#include "receipts/frmMenuRicevute.h"
#include "receipts/frmRicevute.h"
#include "shell/frmAvvio.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

struct Target {
    QString name;
    QString objectName;                       // the window that opens
    std::function<QWidget*()> opener;         // the window holding the command, shown first
    std::function<QWidget*()> command;        // the control clicked
};

QList<Target> targets()
{
    auto start = [] { return static_cast<QWidget*>(frmAvvio); };
    auto menu = [] { return static_cast<QWidget*>(frmMenuRicevute); };
    auto editor = [] { return static_cast<QWidget*>(frmRicevute); };
    return {
        {QStringLiteral("editor"), QStringLiteral("frmRicevute"), menu, [] { return frmMenuRicevute->btnApriFatture; }},
        {QStringLiteral("registry"), QStringLiteral("frmClienti"), start, [] { return frmAvvio->imgClienti; }},
        {QStringLiteral("pricelist"), QStringLiteral("frmServizi"), start, [] { return frmAvvio->imgServizi; }},
        {QStringLiteral("monthly"), QStringLiteral("frmRiepMensile"), editor, [] { return frmRicevute->cmdRiepMensile; }},
        {QStringLiteral("quarterly"), QStringLiteral("frmRiepTrimestrale"), editor,
         [] { return frmRicevute->cmdRiepTrimestrale; }},
        {QStringLiteral("yearly"), QStringLiteral("frmRiepAnnuale"), editor, [] { return frmRicevute->cmdRiepAnnuale; }},
        {QStringLiteral("chart"), QStringLiteral("frmStatistiche"), menu, [] { return frmMenuRicevute->btnApriRiepStats; }},
    };
}

QWidget* shownWindow(const QString& objectName)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName && w->isVisible()) return w;
    return nullptr;
}

// The window manager's word: both maximised states in _NET_WM_STATE.
bool maximisedByManager(QWidget* window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QStringLiteral("_NET_WM_STATE")});
    xprop.waitForFinished();
    const QByteArray state = xprop.readAllStandardOutput();
    return state.contains("_NET_WM_STATE_MAXIMIZED_VERT") && state.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
}

// Runs the event loop for `ms`, or until `done` holds.
bool waitFor(int ms, const std::function<bool()>& done = {})
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (done && done()) return true;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done && done();
}

// Without --sync: the move and the click reach the server in order all the same, and with the
// pointer already there (each opening after the first) this xdotool waits seconds for a motion
// that never comes, or for good, so that clicks were lost and given again.
void click(QWidget* control)
{
    const QPoint at = control->mapToGlobal(control->rect().center());
    QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("mousemove"),
                                                        QString::number(at.x()), QString::number(at.y()),
                                                        QStringLiteral("click"), QStringLiteral("1")});
}

// Every window but `keep` closed or hidden, `keep` shown and settled.
void bringUp(QWidget* keep, int settle)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != keep && w->isVisible()) {
            if (w->isModal()) w->close();
            else w->hide();
        }
    if (keep == frmRicevute) {
        frmRicevute->lblFile->setText(programPath(QStringLiteral("2026.ric")));
        frmRicevute->lblAnno->setText(QStringLiteral("2026"));
    }
    if (!keep->isVisible()) keep->show();
    waitFor(settle);
    keep->activateWindow();
    waitFor(settle / 4);
}

// With OPEN_WINDOWS_TRACE set, on the error output: each window's showing, sizes, minimum sizes,
// layout passes and state changes as they come, and the openings that were not maximised.
class Trace : public QObject {
public:
    QElapsedTimer clock;
    Trace() { clock.start(); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isWindow()) return false;
        switch (e->type()) {
        case QEvent::Show: case QEvent::Resize: case QEvent::WindowStateChange: case QEvent::LayoutRequest:
        case QEvent::Expose: case QEvent::Move:
            fprintf(stderr, "%s\n", qPrintable(QStringLiteral("%1ms %2 type=%3 size=%4x%5 min=%6x%7 state=%8")
                         .arg(clock.elapsed()).arg(w->objectName()).arg(int(e->type()))
                         .arg(w->width()).arg(w->height()).arg(w->minimumWidth()).arg(w->minimumHeight())
                         .arg(int(w->windowState()))));
            break;
        default: break;
        }
        return false;
    }
};

// The minimum size of the window named `objectName` as it appears: at the end of its showing,
// once it has asked the window system to map it and before any later turn of the event loop.
class Appearing : public QObject {
public:
    explicit Appearing(const QString& objectName) : objectName(objectName) {}
    std::optional<QSize> minimum;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ShowToParent && !minimum) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w->isWindow() && w->objectName() == objectName) minimum = w->minimumSize();
        }
        return false;
    }

private:
    QString objectName;
};

} // namespace

int main(int argc, char** argv)
{
    QuorvaniApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    int count = 100;
    int settle = 400;
    bool idle = false;
    QStringList wanted;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("-n") && i + 1 < args.size()) count = args[++i].toInt();
        else if (args[i] == QLatin1String("-settle") && i + 1 < args.size()) settle = args[++i].toInt();
        else if (args[i] == QLatin1String("-idle")) idle = true;
        else wanted << args[i];
    }
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    // The year's archive, empty, as the editor creates it.
    QFile archive(programPath(QStringLiteral("2026.ric")));
    archive.open(QIODevice::WriteOnly);
    archive.close();
    const QList<QWidget*> windows = createWindows();
    // -idle: as at start, the password window shown and the idle time let run to its end, so the
    // first opening of each window is the one a user meets.
    if (idle) {
        windows.first()->show();
        FirstShowing::prepareWhileIdleAfterPainting(windows.first());
        while (FirstShowing::preparingWhileIdle()) QApplication::processEvents();
        windows.first()->hide();
    }
    QTextStream out(stdout);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    out << "screen " << area.width() << "x" << area.height() << "\n";
    out.flush();

    int failed = 0;
    for (const Target& t : targets()) {
        if (!wanted.contains(t.name) && !wanted.contains(QLatin1String("all"))) continue;
        int maximised = 0;
        int grew = 0;
        int lost = 0;
        QStringList others;
        QMap<QString, int> minima;   // "before->after" and how many times
        for (int round = 0; round < count; ++round) {
            QWidget* opener = t.opener();
            bringUp(opener, settle);
            if (opener == frmMenuRicevute) frmMenuRicevute->txtAnnoFatture->setText(QStringLiteral("2026"));
            // Measured and closed from a timer: a modal window runs its own event loop until closed.
            bool done = false;
            QElapsedTimer shown;
            QTimer poll;
            Trace trace;
            Appearing appearing(t.objectName);
            app.installEventFilter(&appearing);
            const bool tracing = qEnvironmentVariableIsSet("OPEN_WINDOWS_TRACE");
            QObject::connect(&poll, &QTimer::timeout, [&] {
                // A message box would hold the opening: told, and closed.
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    others << QStringLiteral("message:") + box->text().left(40).simplified().replace(u' ', u'_');
                    box->reject();
                    return;
                }
                QWidget* window = shownWindow(t.objectName);
                if (!window) return;
                if (!shown.isValid()) shown.start();
                // Long enough for the window manager to have answered every request of the showing.
                if (shown.elapsed() < settle) return;
                poll.stop();
                const QSize minimum = window->minimumSize();
                if (appearing.minimum && *appearing.minimum != minimum) {
                    ++grew;
                    ++minima[QStringLiteral("%1x%2->%3x%4").arg(appearing.minimum->width())
                                 .arg(appearing.minimum->height()).arg(minimum.width()).arg(minimum.height())];
                    if (tracing) fprintf(stderr, "---- MINIMUM GREW AFTER APPEARING\n");
                }
                if (maximisedByManager(window) && (window->windowState() & Qt::WindowMaximized)) ++maximised;
                else {
                    others << QStringLiteral("%1x%2").arg(window->width()).arg(window->height());
                    if (tracing) fprintf(stderr, "---- NOT MAXIMISED\n");
                }
                window->close();
                done = true;
            });
            if (tracing) app.installEventFilter(&trace);
            if (tracing) fprintf(stderr, "==== round %d\n", round);
            poll.start(20);
            click(t.command());
            // A click that came before the opener was ready to take it is given again.
            if (!waitFor(3000, [&] { return done || shown.isValid(); })) click(t.command());
            if (!waitFor(settle + 10000, [&] { return done; })) {
                // Neither click reached the command (the opener was busy): not an opening, tried again.
                if (++lost < count) --round;
            }
            poll.stop();
            app.removeEventFilter(&appearing);
            if (tracing) app.removeEventFilter(&trace);
            waitFor(50);
        }
        out << t.name << ": " << maximised << " of " << count << " maximised";
        if (lost) out << ", " << lost << " clicks lost and given again";
        if (!others.isEmpty()) out << " (others: " << others.join(QLatin1Char(' ')) << ")";
        if (grew) {
            out << "; minimum grown after appearing in " << grew << " (";
            for (auto m = minima.cbegin(); m != minima.cend(); ++m)
                out << (m == minima.cbegin() ? "" : ", ") << m.key() << " " << m.value() << " times";
            out << ")";
        }
        out << "\n";
        out.flush();
        failed += count - maximised + grew;
    }
    destroyWindows();
    return failed == 0 ? 0 : 1;
}
