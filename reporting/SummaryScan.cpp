#include "reporting/SummaryScan.h"
#include "common/ArchiveFile.h"
#include "common/FieldCoding.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "receipts/ReceiptSearch.h"
#include "receipts/SchedaRicevuta.h"

namespace {

const LineFormat& summaryLineFormat()
{
    static const LineFormat format(TSchedaRicevuta::layout(), ReceiptLineColumns(QStringLiteral("  Tot. corr. € ")));
    return format;
}

// A field of the receipt record, resolved once.
struct Field {
    int offset;
    int capacity;
    explicit Field(const char* name)
    {
        const RecordLayout& layout = TSchedaRicevuta::layout();
        const int index = layout.indexOf(QString::fromLatin1(name));
        offset = layout.offset(index);
        capacity = layout.field(index).capacity;
    }
    QString read(const char* record) const { return decodeField(record + offset, capacity); }
};

} // namespace

DateParts SplitReceiptDate(const QString& date)
{
    const QString padded = Trim(date) + QString(10, QLatin1Char(' '));
    return {Trim(MidStr(padded, 4, 2)), Trim(MidStr(padded, 7, 4))};
}

int MonthOfPart(const QString& part)
{
    if (part.size() != 2 || !IsStrANumber(part)) return 0;
    const int month = part.toInt();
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
    static const Field data("Data");
    static const std::array<Field, SummaryScan::Sums> amounts{
        Field("TotCorrispettivi"), Field("Acconti"), Field("TotTassa"), Field("Totale")};
    const QString wanted = Trim(year);
    SummaryScan scan;
    try {
        ArchiveFile archive(path, TSchedaRicevuta::Size);
        archive.scan([&](int position, const char* record) {
            const QString date = data.read(record);
            if (date.isEmpty()) return true;
            scan.datedSeen = true;
            const DateParts parts = SplitReceiptDate(date);
            if (!months.includes(MonthOfPart(parts.month)) || parts.year != wanted) return true;
            std::array<double, SummaryScan::Sums> values;
            for (int k = 0; k < SummaryScan::Sums; ++k) {
                const std::optional<double> value = ReadNumber(amounts[k].read(record));
                if (!value) {
                    scan.stop = SummaryScan::Stop::Amount;
                    scan.stopPosition = position;
                    return false;
                }
                values[k] = *value;
            }
            scan.lines.append({SummaryLine(record), position});
            for (int k = 0; k < SummaryScan::Sums; ++k) scan.sums[k] += values[k];
            return true;
        });
        archive.close();
    } catch (const ArchiveError&) {
        if (scan.stop == SummaryScan::Stop::None) scan.stop = SummaryScan::Stop::Archive;
    }
    return scan;
}

std::optional<std::array<double, 12>> ScanMonthTakings(const QString& path, const QString& year)
{
    static const Field data("Data");
    static const Field takings("TotCorrispettivi");
    const QString wanted = Trim(year);
    std::array<double, 12> sums{};
    try {
        bool failed = false;
        ArchiveFile archive(path, TSchedaRicevuta::Size);
        archive.scan([&](int, const char* record) {
            const DateParts parts = SplitReceiptDate(data.read(record));
            const int month = MonthOfPart(parts.month);
            if (month == 0 || parts.year != wanted) return true;
            const std::optional<double> value = ReadNumber(takings.read(record));
            if (!value) {
                failed = true;
                return false;
            }
            sums[month - 1] += *value;
            return true;
        });
        archive.close();
        if (failed) return std::nullopt;
    } catch (const ArchiveError&) {
        return std::nullopt;
    }
    return sums;
}

double ChartValue(double sum)
{
    return Rounder(ReadNumber(GeneralForm(sum)).value_or(0), 0);
}
