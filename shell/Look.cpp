/*
 * Small window helpers shared by the shell. Fonts are sized in pixels. Windows are fixed in size
 * and centred using their frame geometry, so the title bar counts. Text colour is set through the
 * palette.
 */
#include "shell/Look.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Look {

QFont font(const QString& family, int pixels, bool bold, bool underline)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

void makeFixedWithoutButtons(QWidget* window, int clientWidth, int clientHeight)
{
    // Only the window-type bits are kept, which drops any earlier hints. CustomizeWindowHint with
    // WindowTitleHint then leaves a title bar without window buttons.
    const Qt::WindowFlags kind = window->windowFlags() & Qt::WindowType_Mask;
    window->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(clientWidth, clientHeight);
}

void centreOnScreen(QWidget* window)
{
    // A window not yet placed on a screen falls back to the primary one; with no screen at all it
    // is not moved.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void centreOn(QWidget* window, const QWidget* owner)
{
    // When the owner is missing or hidden, the window is centred on the screen instead.
    if (!owner || !owner->isVisible()) { centreOnScreen(window); return; }
    QRect frame = window->frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    window->move(frame.topLeft());
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    // Both roles are set: WindowText colours labels and Text colours edit fields. textColour reads
    // back only WindowText.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QColor textColour(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

} // namespace Look
