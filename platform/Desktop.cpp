#include "platform/Desktop.h"

#include <QDesktopServices>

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
    QDesktopServices::openUrl(url);
}

Handler setHandler(Handler handler)
{
    Handler previous = std::move(handlerSlot());
    handlerSlot() = std::move(handler);
    return previous;
}
} // namespace Desktop
