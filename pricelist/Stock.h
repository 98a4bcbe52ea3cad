#pragma once
// The stock arithmetic of the price list, without any window.
#include <QString>
#include <optional>

// The value of the goods in stock: cost x stock rounded to two decimals, padded to at least two
// ("2,5" and "5" give "12,50"). Empty when the cost or the stock is not a number.
std::optional<QString> stockValue(const QString& cost, const QString& stock);

// The stock after adding or taking out a quantity, as the plain number. Whole numbers are
// computed exactly (a 16-digit stock plus a 16-digit quantity keeps every digit); other numbers
// as decimals. Empty when a value is not a number.
std::optional<QString> adjustedStock(const QString& stock, const QString& quantity, bool subtract);

// A count as leaving its field leaves it: a whole number keeps every digit (a 16-digit quantity
// included); any other text is rounded as FormatDays does, "0" when blank or not a number.
QString normaliseCount(const QString& text);
