#pragma once
// The bytes of a spreadsheet export's table, written out by hand for the export tests: every cell
// carries the text number format both spreadsheet programs read.
#include <QByteArray>
#include <QList>
#include <QPair>

// A cell of the look given ("text-align: left;", "text-align: right; font-weight: bold;", ...);
// a header cell has its width.
inline QByteArray sheetCell(const QByteArray& look, const QByteArray& content, int width = -1)
{
    return "<td style=\"" + look + " mso-number-format:'\\@';\""
           + (width >= 0 ? " width=" + QByteArray::number(width) : QByteArray()) + " sdnum=\"1040;0;@\">" + content
           + "</td>";
}

inline QByteArray sheetRow(const QList<QByteArray>& cells, const QByteArray& look = "text-align: left;")
{
    QByteArray row("<tr>");
    for (const QByteArray& cell : cells) row += sheetCell(look, cell);
    return row + "</tr>";
}

// Everything from the table on: the header of (label, width) columns, the rows given (each already
// written), then the end of the document.
inline QByteArray sheetTable(const QList<QPair<QByteArray, int>>& header, const QList<QByteArray>& rows)
{
    QByteArray t = "<table x:str><tr>";
    for (const auto& [label, width] : header) t += sheetCell("text-align: left; font-weight: bold;", label, width);
    return t + "</tr>" + rows.join() + "</table></body></html>";
}

inline QByteArray sheetTable(const QList<QPair<QByteArray, int>>& header, const QList<QList<QByteArray>>& rows)
{
    QList<QByteArray> written;
    for (const QList<QByteArray>& row : rows) written << sheetRow(row);
    return sheetTable(header, written);
}

inline QByteArray tableOf(const QByteArray& document)
{
    return document.mid(document.indexOf("<table x:str>"));
}
