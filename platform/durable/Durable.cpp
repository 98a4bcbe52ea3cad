#include "platform/durable/Durable.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QThread>

#include <cerrno>

namespace Durable {

namespace {

// How long a write waits for another running copy of the program writing the same file.
constexpr int WaitForOtherCopy = 5000;

std::function<void(Step)>& stepHook()
{
    static std::function<void(Step)> hook;
    return hook;
}

std::function<void()>& waitHook()
{
    static std::function<void()> hook;
    return hook;
}

int planted = 0;

// Input that reaches the program while it waits is dropped: a click on a command must not run
// once the write has ended, in a window the user has meanwhile given up on.
class InputDropped : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void reach(Step step)
{
    if (stepHook()) stepHook()(step);
}

void onStep(std::function<void(Step)> hook)
{
    stepHook() = std::move(hook);
}

void failLocks(int error)
{
    planted = error;
}

int plantedLockError()
{
    return planted;
}

bool cannotLock(int error)
{
    return error != EWOULDBLOCK && error != EAGAIN && error != EACCES && error != EINTR;
}

bool waitForOtherCopy(const std::function<bool()>& attempt)
{
    if (attempt()) return true;
    const QDeadlineTimer deadline(WaitForOtherCopy);
    const bool windows = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
        && QThread::currentThread() == QCoreApplication::instance()->thread();
    InputDropped dropped;
    if (windows) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        QCoreApplication::instance()->installEventFilter(&dropped);
    }
    const auto shown = qScopeGuard([&] {
        if (!windows) return;
        QCoreApplication::instance()->removeEventFilter(&dropped);
        QGuiApplication::restoreOverrideCursor();
    });
    while (!deadline.hasExpired()) {
        if (waitHook()) waitHook()();
        if (windows) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(20);
        if (attempt()) return true;
    }
    return false;
}

void onWait(std::function<void()> hook)
{
    waitHook() = std::move(hook);
}

} // namespace Durable
