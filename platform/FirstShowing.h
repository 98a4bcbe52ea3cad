#pragma once
// Work a window leaves to its first showing (its look, its pictures). Most windows are created at
// start and many are never shown, so the start does none of it; it is done when the window is
// first shown, or earlier, while the program waits for its user, so that the first showing finds
// it done and costs about what a later one does.
#include <QEvent>
#include <functional>

class QWidget;

namespace FirstShowing {

// Runs `work` once: when `widget` is first asked to show, before it is polished or laid out, or
// earlier while the program is idle. Work given for one widget runs in the order given.
void add(QWidget* widget, std::function<void()> work);

// Runs `action` once, at the first event of `type` that `widget` receives.
void atFirst(QWidget* widget, QEvent::Type type, std::function<void()> action);

// Once `first` has been painted, does the waiting work of every window not shown yet, one window
// per turn of the event loop (a key pressed meanwhile waits for one window at most), and
// polishes and lays out each, as its showing would first do; in the next turn the window is
// painted once aside, so that its texts' glyphs and the style's pictures are cached for its
// first paint.
void prepareWhileIdleAfterPainting(QWidget* first);
// True from that call until no window waits.
bool preparingWhileIdle();

} // namespace FirstShowing
