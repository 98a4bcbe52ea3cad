#include "platform/Look.h"
#include "platform/FirstShowing.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace Look {

namespace {
const char* const Sheet = R"(
[role="window"], QDialog {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e3ebf4, stop:1 #f3f6fa);
}
[role="edit"] {
    font: bold 12pt "Verdana";
    color: #1b2733;
    background: #ffffff;
    border: 1px solid #9aaec6;
    border-radius: 3px;
    padding: 1px 4px;
    min-height: 22px;
}
QLineEdit[role="year"] {
    font: bold 14pt "Verdana";
    color: #1b2733;
    background: #ffffff;
    border: 1px solid #9aaec6;
    border-radius: 3px;
    padding: 2px 4px;
}
QLineEdit[role="year"]:focus { border: 2px solid #e67e22; }
/* The drop-down area draws no arrow once shaped here: DropDownBox draws it. A box one types in
   stands in a field frame, whose highlight marks its focus; a box one only chooses in marks it
   as the year field does. */
QComboBox[role="edit"]::drop-down { border: none; width: 18px; }
QComboBox[role="edit"]:!editable:focus { border: 2px solid #e67e22; padding: 0px 3px; }
QFrame[role="panel"] {
    background: #ffffff;
    border: 1px solid #b4c3d6;
    border-radius: 8px;
}
QLabel[role="panelTitle"] {
    font: bold 10pt "Verdana";
    color: #1f4e79;
    border: none;
    border-bottom: 2px solid #d6e2ef;
    padding: 0px 0px 2px 0px;
    margin-bottom: 1px;
}
QLabel[role="heading"] { font: bold 10pt "Verdana"; color: #1f4e79; }
QLabel[role="caption"] { font: 9pt "Verdana"; color: #2b4a6b; border: none; background: transparent; }
QPushButton[role="button"] {
    font: bold 10pt "Verdana";
    color: #ffffff;
    border: 1px solid #1e4266;
    border-radius: 5px;
    padding: 5px 12px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4f86bd, stop:1 #2a5a8a);
}
QPushButton[role="button"]:hover { background: #5b95cf; }
QPushButton[role="button"]:pressed { background: #244f7a; }
QPushButton[role="button"]:focus { border: 2px solid #e67e22; padding: 4px 11px; }
QPushButton[role="button"]:disabled { color: #e4ebf3; background: #a3b6ca; border-color: #8aa0b8; }
QLabel[role="status"] {
    font: 9pt "Verdana";
    color: #24466b;
    background: #ffffff;
    border: 1px solid #c3cfdd;
    border-radius: 4px;
    padding: 3px 8px;
}
[role="note"] { font: 9pt "Verdana"; color: #1b2733; }
[role="smallNote"] { font: 8pt "Verdana"; color: #1b2733; }
QGroupBox { font: bold 9pt "Verdana"; color: #1f4e79; border: 1px solid #b4c3d6; border-radius: 6px;
            margin-top: 10px; padding-top: 6px; background: #ffffff; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 2px; }
QLabel[role="warningNote"] { font: 9pt "Verdana"; color: #8b0000; }
)";
} // namespace

namespace {

// A sheet set on a window before its controls exist restyles each control as it is added and
// again as it is laid out, which made the start slow; set on the finished window, it styles each
// control once. The last sheet given before the window shows is the one in force.
const char* const WaitingSheet = "lookWaiting";

// Whether a window or control already takes a sheet from the widgets it stands in: a window
// built by a command of a window that shows (a search), or a control of such a window.
bool underASheet(const QWidget* widget)
{
    for (const QWidget* above = widget->parentWidget(); above; above = above->parentWidget())
        if (!above->styleSheet().isEmpty()) return true;
    return false;
}

bool hasControls(const QWidget* widget)
{
    return widget->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

void setSheetBeforeShowing(QWidget* widget, const QString& sheet)
{
    // Under a sheet already, a widget's own sheet set once it is finished restyles every control
    // it holds, each of them styled again when the window shows: a window built to be shown at
    // once (a search opened by its command) opens half as fast again. Set while it is still
    // empty, its controls take it as they are added, which costs far less.
    if (widget->isVisible() || (!hasControls(widget) && !widget->property(WaitingSheet).isValid()
                                && underASheet(widget))) {
        widget->setStyleSheet(sheet);
        return;
    }
    const bool waiting = widget->property(WaitingSheet).isValid();
    widget->setProperty(WaitingSheet, sheet);
    if (waiting) return;
    FirstShowing::add(widget, [widget] {
        const QString sheet = widget->property(WaitingSheet).toString();
        widget->setProperty(WaitingSheet, QVariant());
        widget->setStyleSheet(sheet);
        if (!widget->isWindow()) return;
        // The controls take the sizes of their new fonts and margins before the window is painted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // An item view that takes its look while hidden keeps the scroll steps it measured then,
        // for a size without its scroll bars: its items are laid out again when the window
        // shows, every control in place.
        if (!widget->isVisible())
            FirstShowing::atFirst(widget, QEvent::Show, [widget] {
                for (QAbstractItemView* view : widget->findChildren<QAbstractItemView*>())
                    if (view->isVisible()) view->doItemsLayout();
            });
    });
}

} // namespace

void style(QWidget* window, const QString& moreRules)
{
    setRole(window, "window");
    setSheetBeforeShowing(window, QString::fromUtf8(Sheet) + moreRules);
}

void setRole(QWidget* control, const char* role)
{
    control->setProperty("role", QString::fromLatin1(role));
}

void styleHighlight(QFrame* highlight)
{
    setSheetBeforeShowing(highlight, QStringLiteral(
        "QFrame { border: 2px solid #e67e22; border-radius: 5px; background: #fff4e0; }"));
}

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
    const Qt::WindowFlags kind = window->windowFlags() & Qt::WindowType_Mask;
    window->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(clientWidth, clientHeight);
}

namespace {
std::optional<QRect>& fixedScreenArea()
{
    static std::optional<QRect> area;
    return area;
}
} // namespace

QRect screenArea(const QWidget* window)
{
    if (fixedScreenArea()) return *fixedScreenArea();
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void setScreenArea(const std::optional<QRect>& area)
{
    fixedScreenArea() = area;
}

void centreOnScreen(QWidget* window)
{
    const QRect area = screenArea(window);
    if (area.isEmpty()) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

void keepMaximised(QWidget* window)
{
    if (!(window->windowState() & Qt::WindowMaximized)) return;
    // An activated layout tells the layout around it of its new size only through an event posted
    // to that one's widget, laid out in a later turn of the event loop, one nesting level a turn:
    // activated from the innermost outwards, each finds the sizes of those inside it final.
    // findChildren lists every control before those it holds, so backwards they come first.
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (auto control = controls.crbegin(); control != controls.crend(); ++control)
        if (QLayout* layout = (*control)->layout()) layout->activate();
    if (QLayout* layout = window->layout()) layout->activate();
    const QRect area = screenArea(window);
    if (area.isEmpty() || window->size() == area.size()) return;
    window->resize(area.size());
    // A resize drops the maximised state from the window's own record.
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void centreOn(QWidget* window, const QWidget* owner)
{
    if (!owner || !owner->isVisible()) { centreOnScreen(window); return; }
    QRect frame = window->frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    window->move(frame.topLeft());
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QColor textColour(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

} // namespace Look
