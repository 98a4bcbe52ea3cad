/*
 * Reads the receipt archive for the summaries and the chart. Both scans walk every fixed-size
 * record, take the month and year straight from the stored bytes of the date field, compare the
 * year with the wanted year in stored form, and add up amount fields read as numbers. ScanSummary
 * also collects a formatted line per matching receipt and records where and why it stopped.
 * ScanMonthTakings sums only TotCorrispettivi into twelve months and returns nothing on any
 * failure.
 */
#include "reporting/SummaryScan.h"
#include "common/ArchiveFile.h"
#include "common/FieldCoding.h"
#include "common/Numbers.h"
#include "platform/Text.h"
#include "records/ReceiptSearch.h"
#include "records/SchedaRicevuta.h"

namespace {

const LineFormat& summaryLineFormat()
{
    static const LineFormat format(TSchedaRicevuta::layout(), ReceiptLineColumns(QStringLiteral("  Tot. corr. € ")));
    return format;
}

// Trimming removes the codes 32 and below, which are the same in Windows-1252 bytes.
QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && uchar(text.front()) <= 32) text = text.sliced(1);
    while (!text.isEmpty() && uchar(text.back()) <= 32) text.chop(1);
    return text;
}

// A field of the receipt record, resolved once.
struct Field {
    int offset;
    int capacity;
    explicit Field(const char* name)
    {
        // Resolves the name through the layout. Because the scans hold their Fields as statics,
        // this runs only on their first call.
        const RecordLayout& layout = TSchedaRicevuta::layout();
        const int index = layout.indexOf(QString::fromLatin1(name));
        offset = layout.offset(index);
        capacity = layout.field(index).capacity;
    }
    DateParts date(const char* record) const { return SplitReceiptDate(record + offset, capacity); }
    // The field read as a number straight from its bytes, as decodeField would give it trimmed:
    // the summaries read 400,000 of them.
    std::optional<double> number(const char* record) const
    {
        return ReadNumber(storedBytes(record + offset, capacity));
    }
};

// Characters `from` (1-based) to `from + count - 1` of a text padded with blanks, trimmed.
QByteArrayView paddedPart(QByteArrayView text, int from, int count)
{
    // For a date stored as dd/mm/yyyy, from 4 with count 2 gives mm and from 7 with count 4 gives
    // yyyy. A text shorter than from gives empty, and a short tail is cut to what remains.
    if (text.size() < from) return {};
    return trimmed(text.sliced(from - 1, qMin<qsizetype>(count, text.size() - from + 1)));
}

// The year as stored bytes; none when it holds a character no stored date can hold.
std::optional<QByteArray> storedYear(const QString& year)
{
    // The year is encoded and decoded again; if the round trip changes it, some character has no
    // stored form and no record can match. The encoded field is returned without its first byte.
    const QByteArray field = encodeField(year, int(year.size()));
    if (decodeField(field.constData(), int(year.size())) != year) return std::nullopt;
    return field.mid(1);
}

} // namespace

DateParts SplitReceiptDate(const char* field, int capacity)
{
    const QByteArrayView date = storedBytes(field, capacity);
    return {date.isEmpty(), paddedPart(date, 4, 2), paddedPart(date, 7, 4)};
}

int MonthOfPart(QByteArrayView part)
{
    // Anything other than exactly two ASCII digits from 01 to 12 gives 0: "3" (already trimmed)
    // and "13" both give 0.
    if (part.size() != 2 || part[0] < '0' || part[0] > '9' || part[1] < '0' || part[1] > '9') return 0;
    const int month = (part[0] - '0') * 10 + (part[1] - '0');
    return month >= 1 && month <= 12 ? month : 0;
}

QString SummaryLine(const char* record)
{
    return summaryLineFormat().line(record);
}

QString SummaryScan::total(Sum which) const
{
    return FormatSummaryTotal(GeneralForm(sums[which]));
}

SummaryScan ScanSummary(const QString& path, const QString& year, SummaryMonths months)
{
    // Static, so the fields are resolved on the first scan only.
    static const Field data("Data");
    static const std::array<Field, SummaryScan::Sums> amounts{
        Field("TotCorrispettivi"), Field("Acconti"), Field("TotTassa"), Field("Totale")};
    // A year with no stored form leaves wanted empty. Every dated record then fails the year test,
    // so the scan only sets datedSeen.
    const std::optional<QByteArray> wanted = storedYear(Trim(year));
    SummaryScan scan;
    try {
        ArchiveFile archive(path, TSchedaRicevuta::Size);
        // Reserves room for every record at the longest line length, an upper bound because only
        // matching records are appended.
        scan.lines.reserve(archive.count(), archive.count() * summaryLineFormat().longestLength());
        archive.scan([&](int position, const char* record) {
            const DateParts parts = data.date(record);
            if (parts.empty) return true;
            // Set by any dated record, even one of another month or year.
            scan.datedSeen = true;
            if (!months.includes(MonthOfPart(parts.month)) || !wanted || parts.year != QByteArrayView(*wanted)) return true;
            std::array<double, SummaryScan::Sums> values;
            for (int k = 0; k < SummaryScan::Sums; ++k) {
                const std::optional<double> value = amounts[k].number(record);
                // All four amounts are read before anything is added, so a bad record leaves the
                // lines and sums as they were before it. The scan stops and stopPosition keeps
                // that record's position.
                if (!value) {
                    scan.stop = SummaryScan::Stop::Amount;
                    scan.stopPosition = position;
                    return false;
                }
                values[k] = *value;
            }
            scan.lines.append(summaryLineFormat(), record, position);
            for (int k = 0; k < SummaryScan::Sums; ++k) scan.sums[k] += values[k];
            return true;
        });
        archive.close();
    } catch (const ArchiveError&) {
        // An archive error after an amount stop keeps Stop::Amount. Otherwise the result reports
        // Stop::Archive, with whatever lines were collected before the error.
        if (scan.stop == SummaryScan::Stop::None) scan.stop = SummaryScan::Stop::Archive;
    }
    return scan;
}

std::optional<std::array<double, 12>> ScanMonthTakings(const QString& path, const QString& year)
{
    static const Field data("Data");
    static const Field takings("TotCorrispettivi");
    const std::optional<QByteArray> wanted = storedYear(Trim(year));
    std::array<double, 12> sums{};
    try {
        bool failed = false;
        ArchiveFile archive(path, TSchedaRicevuta::Size);
        archive.scan([&](int, const char* record) {
            const DateParts parts = data.date(record);
            const int month = MonthOfPart(parts.month);
            // Unlike ScanSummary, a dated record with an unreadable month is skipped here. Past
            // this test, month is between 1 and 12, so month - 1 indexes 0 to 11.
            if (month == 0 || !wanted || parts.year != QByteArrayView(*wanted)) return true;
            const std::optional<double> value = takings.number(record);
            if (!value) {
                failed = true;
                return false;
            }
            sums[month - 1] += *value;
            return true;
        });
        archive.close();
        // A bad amount discards all twelve sums, after the archive has been closed.
        if (failed) return std::nullopt;
    } catch (const ArchiveError&) {
        return std::nullopt;
    }
    return sums;
}

double ChartValue(double sum)
{
    // The sum is formatted with GeneralForm, read back with ReadNumber and passed to Rounder with
    // 0. Text that ReadNumber cannot read counts as 0.
    return Rounder(ReadNumber(GeneralForm(sum)).value_or(0), 0);
}
