/*
 * Computes the stock figures of the price list. A stock value is cost times stock, read as
 * decimals. An adjusted stock is first tried as an exact sum or difference of two whole numbers
 * and otherwise done in decimals. A count leaving its field keeps a whole number digit for digit
 * and otherwise goes through FormatDays. The wholeNumber helper decides which path a value takes.
 */
#include "pricelist/Stock.h"
#include "common/Numbers.h"
#include "platform/Text.h"

#include <QRegularExpression>

std::optional<QString> stockValue(const QString& cost, const QString& stock)
{
    const std::optional<double> c = ReadNumber(cost);
    const std::optional<double> s = ReadNumber(stock);
    // Either value failing to parse makes the whole result empty; the caller picks the fallback
    // text.
    if (!c || !s) return std::nullopt;
    return FormatTotal(GeneralForm(*c * *s));
}

namespace {
// A whole number of at most 18 digits, which 64 bits hold exactly.
std::optional<qint64> wholeNumber(const QString& text)
{
    // The text is trimmed first, and the sign is captured apart from the digits. "007" gives 7,
    // and "+12" gives 12.
    static const QRegularExpression whole(QStringLiteral("^([+-]?)([0-9]{1,18})$"));
    const QRegularExpressionMatch m = whole.match(Trim(text));
    if (!m.hasMatch()) return std::nullopt;
    const qint64 magnitude = m.captured(2).toLongLong();
    // The sign is applied after the digits are read, so "-0" gives 0.
    return m.captured(1) == QLatin1String("-") ? -magnitude : magnitude;
}
} // namespace

std::optional<QString> adjustedStock(const QString& stock, const QString& quantity, bool subtract)
{
    const std::optional<qint64> s = wholeNumber(stock);
    const std::optional<qint64> q = wholeNumber(quantity);
    // A value that is not whole, such as "2,5", skips this exact path and is handled by the
    // decimal path below.
    if (s && q) {
        qint64 total = 0;
        const bool overflow = subtract ? __builtin_sub_overflow(*s, *q, &total) : __builtin_add_overflow(*s, *q, &total);
        if (!overflow) return QString::number(total);
    }
    const std::optional<double> ds = ReadNumber(stock);
    const std::optional<double> dq = ReadNumber(quantity);
    if (!ds || !dq) return std::nullopt;
    // Decimal path: "2,5" plus "1" gives whatever GeneralForm makes of 3.5.
    return GeneralForm(subtract ? *ds - *dq : *ds + *dq);
}

QString normaliseCount(const QString& text)
{
    // "0012" becomes "12" here, without any rounding.
    if (const std::optional<qint64> whole = wholeNumber(text)) return QString::number(*whole);
    return FormatDays(text);
}
