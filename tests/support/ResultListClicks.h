#pragma once
// Double-clicks a line of a result list as a user does: a click, then the second press as a
// double click. A row < 0 hits the list below its last line, where no line is.
#include "common/ResultList.h"

#include <QCoreApplication>
#include <QTest>

inline void doubleClickListRow(ResultView* list, int row)
{
    QPoint at(5, list->viewport()->height() - 3);
    if (row >= 0) {
        list->scrollTo(list->lines()->index(row));
        at = list->visualItemRect(row).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}
