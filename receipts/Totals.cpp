#include "receipts/Totals.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "receipts/SchedaRicevuta.h"

#include <cmath>
#include <optional>

namespace {

const QString Zero = QStringLiteral("0,00");

// A blank input counts as 0; any other text must read as a finite number.
std::optional<double> inputValue(const QString& text)
{
    const QString trimmed = Trim(text);
    if (trimmed.isEmpty()) return 0.0;
    const auto value = ReadNumber(trimmed);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

} // namespace

Totals computeTotals(const TotalsInput& input)
{
    Totals result;
    result.advances = Trim(input.advances).isEmpty() ? Zero : input.advances;
    result.goods = result.tax = result.due = Zero;

    double goods = 0;
    for (int k = 0; k < TSchedaRicevuta::Lines; ++k) {
        const auto line = inputValue(input.lines[k]);
        if (!line) { result.failedField = TSchedaRicevuta::prezzoField(k + 1); return result; }
        goods += *line;
    }
    const struct { const QString& text; const char* field; } others[] = {
        {result.advances, "Acconti"}, {input.dailyTax, "Tassa"}, {input.days, "Giorni"}};
    double values[3];
    for (int i = 0; i < 3; ++i) {
        const auto value = inputValue(others[i].text);
        if (!value) { result.failedField = QString::fromLatin1(others[i].field); return result; }
        values[i] = *value;
    }
    const double advances = values[0];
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
