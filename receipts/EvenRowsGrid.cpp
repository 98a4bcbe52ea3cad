#include "receipts/EvenRowsGrid.h"

#include <QList>

void EvenRowsGrid::setGeometry(const QRect& rect)
{
    // The rows that do not stretch keep the height they ask for; the rest is shared by the others.
    QList<int> rowHint(rowCount(), 0);
    for (int i = 0; i < count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (rowSpan == 1) rowHint[row] = std::max(rowHint[row], itemAt(i)->sizeHint().height());
    }
    int fixed = 0;
    int stretching = 0;
    for (int row = 0; row < rowCount(); ++row) {
        if (rowStretch(row) > 0) ++stretching;
        else fixed += rowHint[row];
    }
    const QMargins margins = contentsMargins();
    const int shared = rect.height() - margins.top() - margins.bottom() - fixed
                       - std::max(0, verticalSpacing()) * (rowCount() - 1);
    QRect even = rect;
    if (stretching > 1 && shared > 0) even.setHeight(rect.height() - shared % stretching);
    QGridLayout::setGeometry(even);
}
