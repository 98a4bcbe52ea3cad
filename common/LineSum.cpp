/*
 * Reads each line amount as a number, a blank counting as 0, and adds them in order, stopping at
 * the first line that fails.
 */
#include "common/LineSum.h"
#include "common/Numbers.h"
#include "platform/Text.h"

#include <cmath>

std::optional<double> AmountValue(const QString& text)
{
    const QString trimmed = Trim(text);
    if (trimmed.isEmpty()) return 0.0;
    const auto value = ReadNumber(trimmed);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

LineSum SumLines(const std::array<QString, 30>& amounts)
{
    LineSum sum;
    for (int k = 0; k < int(amounts.size()); ++k) {
        const auto line = AmountValue(amounts[k]);
        if (!line) { sum.failedLine = k + 1; return sum; }
        sum.value += *line;
        // Finite values can still sum to infinity, e.g. two lines of 1e308; that line is then
        // reported as the overflow.
        if (!std::isfinite(sum.value)) { sum.failedLine = k + 1; sum.overflow = true; return sum; }
    }
    sum.computed = true;
    return sum;
}
