/*
 * Reads receipts out of a year archive for the search and the unpaid list. Both functions scan the
 * archive record by record through ArchiveFile and turn each kept record into a line with one
 * shared LineFormat built from the receipt layout. FindReceipts first resolves each criterion in
 * use to its field's offset and capacity and folds its text once, so the scan only decodes and
 * compares. UnpaidReceipts resolves the paid flag the same way and appends to the caller's list
 * instead of returning a new one.
 */
#include "receipts/ReceiptSearch.h"
#include "common/ArchiveFile.h"
#include "common/FieldCoding.h"
#include "common/FindNext.h"
#include "common/Text.h"
#include "receipts/SchedaRicevuta.h"

namespace {

const LineFormat& receiptLineFormat()
{
    // Built on the first call and kept for the program's life, so every ReceiptLine call reuses
    // the same columns with the "Totale: €" label.
    static const LineFormat format(TSchedaRicevuta::layout(), ReceiptLineColumns(QStringLiteral("  Totale: € ")));
    return format;
}

// A criterion resolved against the record layout, its text folded once.
struct Resolved {
    int offset;
    int capacity;
    QString folded;
};

} // namespace

QList<ListColumn> ReceiptLineColumns(const QString& totalLabel)
{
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

QString ReceiptLine(const char* record)
{
    return receiptLineFormat().line(record);
}

bool CriterionInUse(const ReceiptCriterion& criterion)
{
    return !Trim(criterion.text).isEmpty();
}

QList<ListEntry> FindReceipts(const QString& path, const QList<ReceiptCriterion>& criteria)
{
    const RecordLayout& layout = TSchedaRicevuta::layout();
    QList<Resolved> inUse;
    for (const ReceiptCriterion& c : criteria) {
        // Blank criteria are skipped, so with none in use `inUse` stays empty and the loop in the
        // scan lets every record through.
        if (!CriterionInUse(c)) continue;
        const int index = layout.indexOf(c.field);
        inUse.append({layout.offset(index), layout.field(index).capacity, LowerAZ(c.text)});
    }
    QList<ListEntry> lines;
    ArchiveFile archive(path, TSchedaRicevuta::Size);
    archive.scan([&](int position, const char* record) {
        for (const Resolved& c : inUse)
            if (!ContainsFolded(decodeField(record + c.offset, c.capacity), c.folded)) return true;
        lines.append({ReceiptLine(record), position});
        return true;
    });
    archive.close();
    return lines;
}

void UnpaidReceipts(const QString& path, QList<ListEntry>& lines)
{
    const RecordLayout& layout = TSchedaRicevuta::layout();
    const int flag = layout.indexOf(QStringLiteral("Saldata"));
    const int offset = layout.offset(flag), capacity = layout.field(flag).capacity;
    ArchiveFile archive(path, TSchedaRicevuta::Size);
    archive.scan([&](int position, const char* record) {
        // Only a flag that decodes to exactly FlagOff counts as unpaid; any other text in the
        // field leaves the receipt out.
        if (decodeField(record + offset, capacity) == FlagOff) lines.append({ReceiptLine(record), position});
        return true;
    });
    archive.close();
}
