/*
 * Writes price-list cards as text lines and makes lists of them: the cards that match some
 * criteria, or those whose stock is at or below their minimum. One static LineFormat over the card
 * layout serves single lines, searches and the below-minimum scan, so every list lays out a card
 * the same way. NumberField finds a field's place in the layout once, then reads its number
 * straight from each raw record during the scan.
 */
#include "pricelist/PriceListLines.h"
#include "common/ArchiveFile.h"
#include "common/FieldCoding.h"
#include "common/Numbers.h"
#include "common/RecordDigest.h"
#include "records/SchedaServizio.h"

#include <optional>

const LineFormat& PriceListLineFormat()
{
    static const LineFormat format(TSchedaServizio::layout(),
                                   {
                                       {QString(), QStringLiteral("Descrizione"), 35},
                                       {QStringLiteral("  Tipo: "), QStringLiteral("Tipologia"), 25},
                                       {QStringLiteral("  Importo: € "), QStringLiteral("Prezzo"), 10},
                                       {QStringLiteral("  Giacenza: "), QStringLiteral("Giacenza"), 12},
                                       {QStringLiteral("  Note: "), QStringLiteral("Note"), 0},
                                   });
    return format;
}

namespace {

// A number field of a card as the scan hands it over; none when it is not a number.
struct NumberField {
    int offset;
    int capacity;
    explicit NumberField(const QString& name)
    {
        const RecordLayout& layout = TSchedaServizio::layout();
        const int index = layout.indexOf(name);
        // The name is looked up as given, once for each static NumberField.
        offset = layout.offset(index);
        capacity = layout.field(index).capacity;
    }
    // The field's bytes are read at its offset and capacity in the raw record. The result is empty
    // when they hold no number.
    std::optional<double> read(const char* record) const { return ReadNumber(storedBytes(record + offset, capacity)); }
};

} // namespace

QString PriceListLine(const char* record)
{
    return PriceListLineFormat().line(record);
}

ListLines FindCards(const QString& path, const QList<Criterion>& criteria)
{
    return FindRecords(path, TSchedaServizio::layout(), criteria, PriceListLineFormat());
}

void BelowMinimumCards(const QString& path, ListLines& lines)
{
    // Static, so the layout lookups happen only on the first call.
    static const NumberField stock(QStringLiteral("Giacenza"));
    static const NumberField level(QStringLiteral("Sottoscorta"));
    ArchiveFile archive(path, TSchedaServizio::Size);
    // Room is reserved as if every card were listed.
    lines.reserve(archive.count(), archive.count() * PriceListLineFormat().longestLength());
    archive.scan([&](int position, const char* record) {
        // A card that cannot be compared says nothing about the cards after it.
        const std::optional<double> s = stock.read(record), l = level.read(record);
        // A card is listed only when both fields are numbers and the stock is at or below the
        // minimum: a stock of 5 against a minimum of 5 is listed, and 6 is not.
        if (s && l && *s <= *l) lines.append(PriceListLineFormat(), record, position, RecordDigest(record, TSchedaServizio::Size));
        return true;
    });
    archive.close();
}
