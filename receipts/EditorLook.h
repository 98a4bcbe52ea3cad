#pragma once
// The look of the receipt windows: one style sheet that gives each control its role's look,
// and the pictures of their commands.
#include <QPixmap>

class QWidget;

namespace EditorLook {

// Styles the window and every control below it that carries a role.
void style(QWidget* window);
// Roles: "edit", "year", "caption", "heading", "panel", "panelTitle", "commandBar", "command", "position",
// "pageTitle", "lineNumber", "total", "calculate", "paid", "status", "note", "smallNote",
// "warningNote".
void setRole(QWidget* control, const char* role);

enum class Picture {
    New, Save, Find, Unpaid, Import, Preview, Print, Pdf, First, Previous, Next, Last, Numbering,
    Export, Monthly, Quarterly, Yearly, Help, Exit,
    Erase, Logo, Check, Guest, Today, PriceList, PageBack, PageForward,
};
QPixmap picture(Picture which);
// The same picture drawn faint: a picture that stands where a command would but has no action.
QPixmap faded(const QPixmap& picture);

} // namespace EditorLook
