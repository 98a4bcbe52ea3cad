#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QProcess>

namespace {
Desktop::Handler& handlerSlot()
{
    static Desktop::Handler handler;
    return handler;
}
} // namespace

namespace Desktop {
void openUrl(const QUrl& url)
{
    if (auto& handler = handlerSlot()) { handler(url); return; }
    // The system's opener gets the URL as its one argument, percent-encoded, as the platform's
    // own services would hand it over; started here, it opens under any display plugin.
#if defined(Q_OS_MACOS)
    QProcess::startDetached(QStringLiteral("open"), {QString::fromLatin1(url.toEncoded())});
#elif defined(Q_OS_UNIX)
    QProcess::startDetached(QStringLiteral("xdg-open"), {QString::fromLatin1(url.toEncoded())});
#else
    QDesktopServices::openUrl(url);
#endif
}

Handler setHandler(Handler handler)
{
    Handler previous = std::move(handlerSlot());
    handlerSlot() = std::move(handler);
    return previous;
}
} // namespace Desktop
