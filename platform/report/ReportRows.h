#pragma once
// A row of a design that grows with its values: each memo named gets its text wrapped to its
// width, whole, and the band grows so that the tallest one fits with the room the design leaves
// below it. The band's objects that span its whole height (frames, column rules) stretch with it,
// those on its lower edge (a separator) move down with it.
#include <QList>
#include <QString>
#include <utility>

class Report;

void FillGrowingRow(Report& report, const QString& band, const QList<std::pair<QString, QString>>& memos);
