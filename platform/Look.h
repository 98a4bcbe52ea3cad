#pragma once
// The program's one look: the style of its windows and controls by role, the focus highlight,
// fonts, colours and window placement.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <optional>

class QFrame;
class QWidget;

namespace Look {

// Styles the window and every control below it that carries a role; `moreRules` are a window
// kind's own rules, added after the program's. The look takes effect before the window is first
// shown (see FirstShowing; at once if it shows already, or if it has no controls yet and stands
// under a sheet already, as a window built by a shown window's command); the last call before
// that is the one in force.
void style(QWidget* window, const QString& moreRules = QString());
// Roles: "edit", "year", "caption", "heading", "panel", "panelTitle", "button", "status", "note",
// "smallNote", "warningNote", and the window kinds' own.
void setRole(QWidget* control, const char* role);
// The rectangle drawn around the field that has the focus, styled when it first shows.
void styleHighlight(QFrame* highlight);

// Sizes are in pixels, as the layouts give them.
QFont font(const QString& family, int pixels, bool bold = false, bool underline = false);

inline const QColor crimson{0xDC, 0x14, 0x3C};
inline const QColor linkRest{0x00, 0x00, 0x8B};      // dark blue
inline const QColor linkPressed{0xFF, 0xA5, 0x00};   // orange

// A fixed-size window with a title bar and no window buttons.
void makeFixedWithoutButtons(QWidget* window, int clientWidth, int clientHeight);
// The part of the window's screen that windows may cover (without panels and docks); a test
// fixes it (std::nullopt: the screen's own again).
QRect screenArea(const QWidget* window);
void setScreenArea(const std::optional<QRect>& area);
void centreOnScreen(QWidget* window);
// For a maximised window about to appear, once its showing has written its texts: laid out
// whole now, so that its minimum is final, and its size before the window manager maximises it
// becomes the screen's area. A window whose minimum grows after it appears asks for a new size
// if it then seems smaller (a window manager may report the window's first size while it
// maximises it), and the window manager then un-maximises it.
void keepMaximised(QWidget* window);
void centreOn(QWidget* window, const QWidget* owner);

void setTextColour(QWidget* widget, const QColor& colour);
QColor textColour(const QWidget* widget);

} // namespace Look
