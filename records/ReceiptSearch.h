#pragma once
// What the receipt search, the unpaid list and the summaries read from a year archive: the receipt's list
// line, the receipts matching the typed criteria, and the receipts not yet paid. Each line
// keeps the position of its receipt.
#include "common/CriteriaSearch.h"
#include "common/ResultList.h"
#include <QList>
#include <QString>

// "Ric. n. <NumRic 16>  Data: <Data 10>  <Cliente 32>  C.F. <CodFiscCliente 16>  Da: <Arrivo 10>
//   A: <Partenza 10>  Totale: € <TotCorrispettivi>"
const LineFormat& ReceiptLineFormat();
QString ReceiptLine(const char* record);
// The same columns, the last one's label given: the summaries end theirs differently.
QList<ListColumn> ReceiptLineColumns(const QString& totalLabel);

// Every receipt of the archive at `path` that the criteria find (FindRecords).
ListLines FindReceipts(const QString& path, const QList<Criterion>& criteria);

// Appends the receipts whose paid flag is "No", in archive order. On a failure the lines
// appended so far stay and ArchiveError is thrown.
void UnpaidReceipts(const QString& path, ListLines& lines);
