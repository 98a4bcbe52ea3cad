#pragma once
// The receipt windows' own part of the program's look: the rules of their command bar (CommandBar),
// page titles, line numbers and totals, and the pictures of their commands.
#include <QPixmap>

class QWidget;

namespace EditorLook {

// Styles the window with the program's look and these windows' own roles (Look::setRole):
// "commandBar", "command", "position", "pageTitle", "lineNumber", "total", "paid".
void style(QWidget* window);
// Those windows' own rules, for a window that passes them to Look::style itself.
QString rules();

enum class Picture {
    New, Save, Find, Unpaid, Import, Preview, Print, Pdf, First, Previous, Next, Last, Numbering,
    Export, Monthly, Quarterly, Yearly, Help, Exit,
    Erase, Logo, Check, Guest, Today, PriceList, PageBack, PageForward,
};
QPixmap picture(Picture which);
// The same picture drawn faint: a picture that stands where a command would but has no action.
QPixmap faded(const QPixmap& picture);

} // namespace EditorLook
