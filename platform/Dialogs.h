#pragma once
// Modal dialogs and the file-open dialog. MostraDialogo creates nothing: it shows the dialog
// modally and deletes it after it closes. A test installs a handler that receives the dialog
// (already shown, so its FormShow has run) instead of the modal loop, acts on its controls
// and closes it; a dialog the handler leaves open is closed when the handler returns.
#include <QString>
#include <functional>

class QDialog;
class QWidget;

void MostraDialogo(QDialog* dialog);

namespace Dialogs {

using Handler = std::function<void(QDialog*)>;

// Installs a test handler; returns the previous one. An empty handler restores exec().
Handler setHandler(Handler handler);

// Scoped installation for a test.
class ScopedHandler {
public:
    explicit ScopedHandler(Handler handler) : previous(setHandler(std::move(handler))) {}
    ~ScopedHandler() { setHandler(std::move(previous)); }
private:
    Handler previous;
};

// The file-open dialog. Empty when the user cancels. A test scripts the answer.
QString openFile(QWidget* parent, const QString& caption, const QString& filter);
using OpenFileHandler = std::function<QString(const QString& caption, const QString& filter)>;
OpenFileHandler setOpenFileHandler(OpenFileHandler handler);
// The filter as the file dialog here reads it: "*.*" means every file (as the filters are
// written), but here it would hide the files whose names hold no dot, so it becomes "*".
QString dialogFilter(const QString& filter);

} // namespace Dialogs
