/*
 * Builds the receipt's list line from seven record fields and passes it, with the receipt layout,
 * to the shared criteria search and flag search.
 */
#include "records/ReceiptSearch.h"
#include "common/CriteriaSearch.h"
#include "common/FieldCoding.h"
#include "records/SchedaRicevuta.h"

QList<ListColumn> ReceiptLineColumns(const QString& totalLabel)
{
    // Each entry is a label, the record field it prints and a width; only the label of the last
    // one varies.
    return {
        {QStringLiteral("Ric. n. "), QStringLiteral("NumRic"), 16},
        {QStringLiteral("  Data: "), QStringLiteral("Data"), 10},
        {QStringLiteral("  "), QStringLiteral("Cliente"), 32},
        {QStringLiteral("  C.F. "), QStringLiteral("CodFiscCliente"), 16},
        {QStringLiteral("  Da: "), QStringLiteral("Arrivo"), 10},
        {QStringLiteral("  A: "), QStringLiteral("Partenza"), 10},
        {totalLabel, QStringLiteral("TotCorrispettivi"), 0},
    };
}

const LineFormat& ReceiptLineFormat()
{
    // Built once on first use and shared by ReceiptLine, FindReceipts and UnpaidReceipts, so all
    // three print the same columns.
    static const LineFormat format(TSchedaRicevuta::layout(), ReceiptLineColumns(QStringLiteral("  Totale: € ")));
    return format;
}

QString ReceiptLine(const char* record)
{
    return ReceiptLineFormat().line(record);
}

ListLines FindReceipts(const QString& path, const QList<Criterion>& criteria)
{
    return FindRecords(path, TSchedaRicevuta::layout(), criteria, ReceiptLineFormat());
}

void UnpaidReceipts(const QString& path, ListLines& lines)
{
    // Receipts are chosen by the stored off value of the Saldata field, and lines are appended to
    // the caller's list.
    FindFlagged(path, TSchedaRicevuta::layout(), QStringLiteral("Saldata"), StoredFlagOff, ReceiptLineFormat(), lines);
}
