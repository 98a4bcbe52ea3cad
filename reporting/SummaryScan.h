#pragma once
// What the summaries and the takings chart read from a year archive, without any window: one
// pass over the archive, the receipt dates split by position, the amounts read as numbers.
#include "common/ResultList.h"
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// The month and year parts of a stored receipt date, split by position: the trimmed date padded
// with 10 blanks, characters 4-5 the month and 7-10 the year, both trimmed. Only "dd/mm/yyyy"
// dates give a month and a year that count. The parts are views into the stored bytes, so a scan
// of 100,000 receipts makes no text for them.
struct DateParts {
    bool empty = true;      // the date is blank
    QByteArrayView month;
    QByteArrayView year;
};
DateParts SplitReceiptDate(const char* field, int capacity);
// 1 to 12 for the month parts "01" to "12", 0 for any other text.
int MonthOfPart(QByteArrayView part);

// The months a summary lists: the whole year, one month or one quarter.
class SummaryMonths {
public:
    static SummaryMonths wholeYear() { return SummaryMonths(0xFFF, true); }
    static SummaryMonths month(int month) { return SummaryMonths(1u << (month - 1), false); }
    static SummaryMonths quarter(int quarter) { return SummaryMonths(7u << (3 * (quarter - 1)), false); }
    // The yearly summary takes every date of the year, whatever its month part.
    bool includes(int month) const { return any || (month >= 1 && (bits >> (month - 1) & 1)); }

private:
    SummaryMonths(unsigned bits, bool any) : bits(bits), any(any) {}
    unsigned bits;
    bool any;
};

// "Ric. n. <NumRic 16>  Data: <Data 10>  <Cliente 32>  C.F. <CodFiscCliente 16>  Da: <Arrivo 10>
//   A: <Partenza 10>  Tot. corr. € <TotCorrispettivi>"
QString SummaryLine(const char* record);

struct SummaryScan {
    // The four sums, in the order of the totals block.
    enum Sum { Corrispettivi, Acconti, Tassa, Saldato, Sums };
    enum class Stop { None, Archive, Amount };

    ListLines lines;                   // the receipts listed, in archive order
    std::array<double, Sums> sums{};   // of the receipts listed only
    bool datedSeen = false;            // a receipt with a date was read (the heading changes)
    Stop stop = Stop::None;            // why the scan ended early
    int stopPosition = 0;              // the receipt whose amount is not a number (1-based)

    // A sum as the totals show it: general decimal form, then 4 decimals ("1250,50", "0,00").
    QString total(Sum which) const;
};

// Lists the receipts of the archive at `path` with a date in `months` of `year` (compared with
// the trimmed year part) and sums their TotCorrispettivi, Acconti, TotTassa and Totale.
// A missing archive is created empty. A failure (the archive, or an amount that is not a
// number) ends the scan at that receipt, which is neither listed nor summed.
SummaryScan ScanSummary(const QString& path, const QString& year, SummaryMonths months);

// The takings of each month of `year` (index 0 is January): the sums of TotCorrispettivi of the
// receipts dated "dd/mm/yyyy" in that month and year. None after any failure.
std::optional<std::array<double, 12>> ScanMonthTakings(const QString& path, const QString& year);

// A month's value on the chart: the sum written in general decimal form, read back and rounded
// to the euro, so that 0,01 + 2,01 + 0,48 (2,4999... as a double) gives 3.
double ChartValue(double sum);
