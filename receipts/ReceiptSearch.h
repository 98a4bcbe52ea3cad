#pragma once
// What the receipt search and the unpaid list read from a year archive: the receipt's list
// line, the receipts matching the typed criteria, and the receipts not yet paid. Each line
// keeps the position of its receipt.
#include "common/ResultList.h"
#include <QList>
#include <QString>

// "Ric. n. <NumRic 16>  Data: <Data 10>  <Cliente 32>  C.F. <CodFiscCliente 16>  Da: <Arrivo 10>
//   A: <Partenza 10>  Totale: € <TotCorrispettivi>"
QString ReceiptLine(const char* record);
// The same columns, the last one's label given: the summaries end theirs differently.
QList<ListColumn> ReceiptLineColumns(const QString& totalLabel);

// A criterion: the record field it is compared with and the text as typed.
struct ReceiptCriterion {
    QString field;
    QString text;
};

// Whether a criterion takes part in a search: its trimmed text is not empty.
bool CriterionInUse(const ReceiptCriterion& criterion);

// Every receipt of the archive at `path` where each criterion in use occurs in its field, as
// typed (blanks included), with A-Z and a-z alike. No criterion in use lists every receipt.
// A missing archive is created empty. Failures throw ArchiveError.
QList<ListEntry> FindReceipts(const QString& path, const QList<ReceiptCriterion>& criteria);

// Appends the receipts whose paid flag is "No", in archive order. On a failure the lines
// appended so far stay and ArchiveError is thrown.
void UnpaidReceipts(const QString& path, QList<ListEntry>& lines);
