#include "platform/FirstShowing.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace FirstShowing {

namespace {

// The work waiting for one widget, run at its first showing or when the idle time reaches it.
class Waiting : public QObject {
public:
    explicit Waiting(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

    QList<std::function<void()>> work;

    void run()
    {
        parent()->removeEventFilter(this);
        // Gone from the widget's children first, so that work given from now on runs at once.
        setParent(nullptr);
        deleteLater();
        const QList<std::function<void()>> todo = std::move(work);
        work.clear();
        for (const auto& item : todo) item();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        // The widget's own polish on its first showing (asked to show, not shown yet) comes
        // before any of its controls is polished or laid out; a polish while the window is built
        // (a size asked for) waits for the showing.
        const bool showing = event->type() == QEvent::Polish && widget->testAttribute(Qt::WA_WState_Created)
                             && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (showing || event->type() == QEvent::Show) run();
        return false;
    }
};

Waiting* waitingFor(const QObject* widget)
{
    for (QObject* child : widget->children())
        if (auto* waiting = dynamic_cast<Waiting*>(child)) return waiting;
    return nullptr;
}

// The windows with waiting work, in the order it was first given.
QList<QPointer<QWidget>>& waitingWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

bool idleRuns = false;

// The waiting work of the window and of its controls; true if there was any.
bool prepare(QWidget* window)
{
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    QList<Waiting*> waiting;
    if (Waiting* own = waitingFor(window)) waiting.append(own);
    for (QWidget* control : controls)
        if (Waiting* its = waitingFor(control)) waiting.append(its);
    if (waiting.isEmpty()) return false;
    for (Waiting* item : waiting) item->run();
    // Polished and laid out now, as a showing would first do. A window polished while it was
    // built skips its controls, so each is asked.
    window->ensurePolished();
    for (QWidget* control : controls) control->ensurePolished();
    if (QLayout* layout = window->layout()) layout->activate();
    return true;
}

// A window's first paint draws texts in fonts and sizes the program may not have drawn yet (each
// glyph rasterised, then cached for the whole program) and fills the style's caches: painted once
// into a picture that is dropped, the window finds them ready at its showing.
void paintAside(QWidget* window)
{
    window->grab();
}

void prepareNextWindow()
{
    QList<QPointer<QWidget>>& windows = waitingWindows();
    while (!windows.isEmpty()) {
        const QPointer<QWidget> window = windows.takeFirst();
        if (window && !window->isVisible() && prepare(window)) {
            // Painted aside in a turn of its own, then the next window.
            QTimer::singleShot(0, qApp, [window] {
                if (window && !window->isVisible()) paintAside(window);
                QTimer::singleShot(0, qApp, prepareNextWindow);
            });
            return;
        }
    }
    idleRuns = false;
}

// An action run once, at the first event of one kind its widget receives.
class AtFirst : public QObject {
public:
    AtFirst(QWidget* widget, QEvent::Type type, std::function<void()> action)
        : QObject(widget), type(type), action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent() || event->type() != type) return false;
        watched->removeEventFilter(this);
        deleteLater();
        action();
        return false;
    }

private:
    QEvent::Type type;
    std::function<void()> action;
};

} // namespace

void add(QWidget* widget, std::function<void()> work)
{
    if (widget->isVisible()) {
        work();
        return;
    }
    Waiting* waiting = waitingFor(widget);
    if (!waiting) waiting = new Waiting(widget);
    waiting->work.append(std::move(work));
    QWidget* window = widget->window();
    QList<QPointer<QWidget>>& windows = waitingWindows();
    windows.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
    if (!windows.contains(window)) windows.append(window);
}

void atFirst(QWidget* widget, QEvent::Type type, std::function<void()> action)
{
    new AtFirst(widget, type, std::move(action));
}

void prepareWhileIdleAfterPainting(QWidget* first)
{
    if (idleRuns) return;
    idleRuns = true;
    if (first->isVisible() && first->testAttribute(Qt::WA_Mapped))
        QTimer::singleShot(0, qApp, prepareNextWindow);
    else  // queued behind whatever the paint itself has queued
        atFirst(first, QEvent::Paint, [] { QTimer::singleShot(0, qApp, prepareNextWindow); });
}

bool preparingWhileIdle()
{
    return idleRuns;
}

} // namespace FirstShowing
