#pragma once
// Opening a file, folder, web address or mail link with the system. Never through a shell.
#include <QUrl>
#include <functional>

namespace Desktop {
void openUrl(const QUrl& url);                       // result ignored, as the callers want
using Handler = std::function<void(const QUrl&)>;
Handler setHandler(Handler handler);                 // a test records the URLs instead
} // namespace Desktop
