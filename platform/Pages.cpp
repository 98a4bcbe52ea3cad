/*
 * Adds a page to a stack with the page's own layout disabled during the call, and enables it again
 * afterwards.
 */
#include "platform/Pages.h"

#include <QLayout>
#include <QStackedLayout>
#include <QStackedWidget>

namespace {
template <class Add>
int withLayoutHeldOff(QWidget* page, Add add)
{
    QLayout* layout = page->layout();
    // A page with no layout, or with a layout its caller already disabled, is left as it is, so
    // that layout stays disabled.
    const bool held = layout && layout->isEnabled();
    if (held) layout->setEnabled(false);
    const int index = add();
    if (held) layout->setEnabled(true);
    return index;
}
} // namespace

int addPage(QStackedWidget* stack, QWidget* page)
{
    return withLayoutHeldOff(page, [&] { return stack->addWidget(page); });
}

int insertPage(QStackedWidget* stack, int index, QWidget* page)
{
    return withLayoutHeldOff(page, [&] { return stack->insertWidget(index, page); });
}

int addPage(QStackedLayout* stack, QWidget* page)
{
    return withLayoutHeldOff(page, [&] { return stack->addWidget(page); });
}
