#pragma once
// The sum of the 30 line amounts that a receipt and a guest account share.
#include <QString>
#include <array>
#include <optional>

// A blank amount counts as 0; any other text must read as a finite number.
std::optional<double> AmountValue(const QString& text);

struct LineSum {
    double value = 0;
    bool computed = false;
    // When not computed: the 1-based line whose amount is not a number, or at which the sum
    // overflowed (`overflow` set).
    int failedLine = 0;
    bool overflow = false;
};

// Adds the amounts in line order, in double precision.
LineSum SumLines(const std::array<QString, 30>& amounts);
