/*
 * Computes a receipt's totals from its input texts. The line prices are summed through SumLines,
 * the advances, daily tax and days are read with AmountValue, and goods, tax and due are
 * formatted. Each failure returns early with the three totals left at "0,00" and failedField set.
 */
#include "receipts/Totals.h"
#include "common/LineSum.h"
#include "common/Numbers.h"
#include "platform/Text.h"
#include "records/SchedaRicevuta.h"

#include <cmath>
#include <optional>

namespace {
const QString Zero = QStringLiteral("0,00");
} // namespace

Totals computeTotals(const TotalsInput& input)
{
    Totals result;
    // A blank advances text becomes "0,00" before it is read, so it counts as zero instead of
    // failing AmountValue.
    result.advances = Trim(input.advances).isEmpty() ? Zero : input.advances;
    result.goods = result.tax = result.due = Zero;

    const LineSum lines = SumLines(input.lines);
    // A line that is neither a number nor an overflow stops here. An overflowing sum goes on as
    // infinity, so after the other three inputs pass, the finiteness check reports it as "Totale".
    if (!lines.computed && !lines.overflow) {
        result.failedField = TSchedaRicevuta::prezzoField(lines.failedLine);
        return result;
    }
    const double goods = lines.computed ? lines.value : HUGE_VAL;
    const struct { const QString& text; const char* field; } others[] = {
        {result.advances, "Acconti"}, {input.dailyTax, "Tassa"}, {input.days, "Giorni"}};
    double values[3];
    for (int i = 0; i < 3; ++i) {
        const auto value = AmountValue(others[i].text);
        if (!value) { result.failedField = QString::fromLatin1(others[i].field); return result; }
        values[i] = *value;
    }
    const double advances = values[0];
    // For example, a daily tax of 2.5 for 3 days gives 7.5; with goods of 100 and advances of 20,
    // due is 87.5.
    const double tax = values[1] * values[2];
    const double due = goods + tax - advances;
    if (!std::isfinite(goods) || !std::isfinite(tax) || !std::isfinite(due)) {
        result.failedField = QStringLiteral("Totale");
        return result;
    }

    result.goods = FormatTotal(GeneralForm(goods));
    result.tax = FormatTotal(GeneralForm(tax));
    result.due = FormatTotal(GeneralForm(due));
    result.computed = true;
    return result;
}
