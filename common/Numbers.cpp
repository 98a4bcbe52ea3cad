#include "common/Numbers.h"
#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {
bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Beyond any exponent a double can reach, and far from overflowing a long long.
constexpr long long ExponentCap = 1000000000;

// Whether the number written with these digits and exponent is below 1 in magnitude: then a
// result out of range is an underflow, not an overflow.
bool belowOne(const std::string& whole, const std::string& fraction, long long exponent)
{
    const std::size_t lead = whole.find_first_not_of('0');
    if (lead != std::string::npos) return qsizetype(whole.size() - lead) + exponent <= 0;
    const std::size_t first = fraction.find_first_not_of('0');
    if (first == std::string::npos) return true;
    return exponent - qsizetype(first) <= 0;
}
} // namespace

std::optional<double> ReadNumber(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text.at(i) == u' ') ++i;

    // The number is rebuilt in the form from_chars reads, which never depends on the locale.
    std::string form;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        if (text.at(i) == u'-') form += '-';
        ++i;
    }
    std::string whole, fraction;
    long long exponentValue = 0;
    while (i < n && isDigit(text.at(i))) whole += char(text.at(i++).unicode());
    bool comma = false;
    if (i < n && text.at(i) == u',') {
        comma = true;
        ++i;
        while (i < n && isDigit(text.at(i))) fraction += char(text.at(i++).unicode());
    }
    if (whole.empty() && !comma) return std::nullopt;
    form += whole.empty() ? "0" : whole;
    if (!fraction.empty()) form += '.' + fraction;

    if (i < n && (text.at(i) == u'E' || text.at(i) == u'e')) {
        ++i;
        std::string exponent = "e";
        if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
            if (text.at(i) == u'-') exponent += '-';
            ++i;
        }
        const qsizetype digitsStart = i;
        while (i < n && isDigit(text.at(i))) {
            exponentValue = std::min<long long>(exponentValue * 10 + (text.at(i).unicode() - u'0'), ExponentCap);
            exponent += char(text.at(i++).unicode());
        }
        if (exponent.size() > 1 && exponent[1] == '-') exponentValue = -exponentValue;
        if (i == digitsStart) return std::nullopt;
        form += exponent;
    }
    while (i < n && text.at(i) == u' ') ++i;
    if (i != n) return std::nullopt;

    double value = 0;
    const auto [end, ec] = std::from_chars(form.data(), form.data() + form.size(), value);
    if (ec == std::errc::result_out_of_range && end == form.data() + form.size() && belowOne(whole, fraction, exponentValue))
        return 0.0;   // smaller than the smallest double: a number whose value is 0
    if (ec != std::errc() || end != form.data() + form.size()) return std::nullopt;
    return value;
}

double Rounder(double value, int decimals)
{
    long double factor = 1;
    for (int d = 0; d < decimals; ++d) factor *= 10;
    const long double scaled = static_cast<long double>(value) * factor + 0.5L;
    return static_cast<double>(std::floor(scaled) / factor);
}

QString GeneralForm(double value)
{
    if (value == 0 || !std::isfinite(value)) return QStringLiteral("0");
    // 15 significant digits, correctly rounded and independent of any locale: "d.dddddddddddddde+XX".
    const QString scientific = QString::number(std::fabs(value), 'e', 14);
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(e);
    digits.remove(u'.');
    const int exponent = scientific.mid(e + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0')) digits.chop(1);

    QString out;
    if (exponent < 0) {
        out = QStringLiteral("0,") + QString(-exponent - 1, u'0') + digits;
    } else if (exponent + 1 >= digits.size()) {
        out = digits + QString(exponent + 1 - digits.size(), u'0');
    } else {
        out = digits.left(exponent + 1) + u',' + digits.mid(exponent + 1);
    }
    return value < 0 ? u'-' + out : out;
}

QString FormatAmount(const QString& text, int decimals, bool blankStaysEmpty, const QString& fallback)
{
    if (Trim(text).isEmpty()) return blankStaysEmpty ? QString() : fallback;
    const std::optional<double> number = ReadNumber(text);
    if (!number) return fallback;
    QString out = GeneralForm(Rounder(*number, decimals));
    if (decimals >= 1) {
        const qsizetype comma = out.indexOf(u',');
        if (comma < 0) out += QStringLiteral(",00");
        else if (out.size() - comma - 1 == 1) out += u'0';
    }
    return out;
}

QString FormatLineAmount(const QString& text)
{
    return FormatAmount(text, 4, true, QStringLiteral("0,00"));
}

QString FormatFilledAmount(const QString& text)
{
    return FormatAmount(text, 4, false, QStringLiteral("0,00"));
}

QString FormatTotal(const QString& text)
{
    return FormatAmount(text, 2, false, QStringLiteral("0,00"));
}

QString FormatSummaryTotal(const QString& text)
{
    return FormatAmount(text, 4, false, QStringLiteral("0,00"));
}

QString FormatDays(const QString& text)
{
    return FormatAmount(text, 0, false, QStringLiteral("0"));
}

bool amountFits(const QString& amount, int capacity)
{
    const QString text = Trim(amount);
    if (text.size() <= capacity) return true;
    const std::optional<double> whole = ReadNumber(text);
    const std::optional<double> cut = ReadNumber(Trim(text.left(capacity)));
    return whole && cut && *whole == *cut;
}
