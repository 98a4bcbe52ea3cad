#pragma once
// What the export windows' tests look at in the grid: its columns as shown, a row's texts, and a
// cell opened for editing as a user does it.
#include "common/ExportGrid.h"
#include "common/ExportWindow.h"

#include <QLineEdit>
#include <QTest>

// The grid's columns as the user sees them: headers, widths, and those whose cells can be edited.
struct GridColumns {
    QStringList headers;
    QList<int> widths;
    QStringList editable;
};

inline GridColumns gridColumns(const ExportWindow* w)
{
    GridColumns shown;
    for (int c = 0; c < w->model()->columnCount(); ++c) {
        const QString header = w->model()->headerData(c, Qt::Horizontal).toString();
        shown.headers << header;
        shown.widths << w->grdRecords->columnWidth(c);
        if (w->model()->flags(w->model()->index(0, c)) & Qt::ItemIsEditable) shown.editable << header;
    }
    return shown;
}

inline QStringList gridRow(const ExportWindow* w, int r)
{
    QStringList out;
    for (int c = 0; c < w->model()->columnCount(); ++c) out << w->model()->text(r, c);
    return out;
}

// Double-clicks a grid cell as a user does; the editor that opens, if any.
inline QLineEdit* openCell(ExportWindow* w, int r, int c)
{
    const QModelIndex index = w->model()->index(r, c);
    w->grdRecords->scrollTo(index);
    const QPoint at = w->grdRecords->visualRect(index).center();
    QTest::mouseClick(w->grdRecords->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w->grdRecords->viewport(), Qt::LeftButton, {}, at);
    return w->grdRecords->viewport()->findChild<QLineEdit*>();
}
