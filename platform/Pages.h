#pragma once
// Pages added to a stack while their window is built. A stack shows its first page at once, and
// a page shown in a window that is not shown yet is laid out there and then, to no use: the
// window lays every page out again when it shows. The page's layout is held off while it is
// added, so building a window measures nothing.
class QStackedLayout;
class QStackedWidget;
class QWidget;

int addPage(QStackedWidget* stack, QWidget* page);
int insertPage(QStackedWidget* stack, int index, QWidget* page);
int addPage(QStackedLayout* stack, QWidget* page);
