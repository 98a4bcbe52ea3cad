#pragma once
// Fonts, colours and window placement shared by the windows of the shell.
#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace Look {

// Sizes are in pixels, as the layouts give them.
QFont font(const QString& family, int pixels, bool bold = false, bool underline = false);

inline const QColor crimson{0xDC, 0x14, 0x3C};
inline const QColor linkRest{0x00, 0x00, 0x8B};      // dark blue
inline const QColor linkPressed{0xFF, 0xA5, 0x00};   // orange

// A fixed-size window with a title bar and no window buttons.
void makeFixedWithoutButtons(QWidget* window, int clientWidth, int clientHeight);
void centreOnScreen(QWidget* window);
void centreOn(QWidget* window, const QWidget* owner);

void setTextColour(QWidget* widget, const QColor& colour);
QColor textColour(const QWidget* widget);

} // namespace Look
