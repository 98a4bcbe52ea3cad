#pragma once
// The application object, its terminate path and the general error report.
#include <QApplication>
#include <functional>
#include <exception>

class QuorvaniApplication : public QApplication {
public:
    QuorvaniApplication(int& argc, char** argv);
    // A failure that escapes a handler reaches the general error report instead of ending the run.
    // Only a last resort: Qt's input handling is built without exceptions and skips its own
    // clean-up when one passes through it, so commands report their failures themselves
    // (ErrorReport::guarded).
    bool notify(QObject* receiver, QEvent* event) override;
};

namespace Termination {
// Ends the application: the only way the run ends.
void terminate();
// A test observes termination instead of quitting the event loop.
using Handler = std::function<void()>;
Handler setHandler(Handler handler);
} // namespace Termination

namespace ErrorReport {
// An error box with the failure's own message.
void show(const std::exception& failure);
void showUnknown();
// Runs the body and reports any failure it throws: for code that Qt calls outside notify().
void guarded(const std::function<void()>& body);
} // namespace ErrorReport
