#include "common/Numbers.h"
#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {
bool isDigit(char32_t c)
{
    return c >= '0' && c <= '9';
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
// The common case of an amount: sign, at most 15 digits with or without a comma, blanks after.
// The digits make an exact whole number and one division by an exact power of ten rounds it
// correctly, to the very double from_chars gives for the same digits. False for anything else.
template <class Unit>
bool plainDecimal(const Unit* text, qsizetype n, double& result)
{
    static constexpr double Powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    quint64 digits = 0;
    int count = 0, decimals = 0;
    while (i < n && isDigit(text[i])) digits = digits * 10 + (text[i++] - '0'), ++count;
    const bool comma = i < n && text[i] == ',';
    if (comma) {
        ++i;
        while (i < n && isDigit(text[i])) digits = digits * 10 + (text[i++] - '0'), ++count, ++decimals;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n || count > 15 || (count == 0 && !comma)) return false;
    const double value = double(digits) / Powers[decimals];
    result = negative ? -value : value;
    return true;
}

// The grammar of ReadNumber over any text of code units (QString or single bytes); the value is
// written to `result`, false when the text is no number. Not an optional: scans read two numbers
// a record, and an optional handed back goes through memory in two parts and is read back whole,
// which the processor waits for.
template <class Unit>
bool readNumber(const Unit* text, qsizetype n, double& result)
{
    qsizetype i = 0;
    while (i < n && text[i] == ' ') ++i;
    if (plainDecimal(text + i, n - i, result)) return true;

    // The number is rebuilt in the form from_chars reads, which never depends on the locale.
    std::string form;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') form += '-';
        ++i;
    }
    std::string whole, fraction;
    long long exponentValue = 0;
    while (i < n && isDigit(text[i])) whole += char(text[i++]);
    bool comma = false;
    if (i < n && text[i] == ',') {
        comma = true;
        ++i;
        while (i < n && isDigit(text[i])) fraction += char(text[i++]);
    }
    if (whole.empty() && !comma) return false;
    form += whole.empty() ? "0" : whole;
    if (!fraction.empty()) form += '.' + fraction;

    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        std::string exponent = "e";
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            if (text[i] == '-') exponent += '-';
            ++i;
        }
        const qsizetype digitsStart = i;
        while (i < n && isDigit(text[i])) {
            exponentValue = std::min<long long>(exponentValue * 10 + (text[i] - '0'), ExponentCap);
            exponent += char(text[i++]);
        }
        if (exponent.size() > 1 && exponent[1] == '-') exponentValue = -exponentValue;
        if (i == digitsStart) return false;
        form += exponent;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) return false;

    double value = 0;
    const auto [end, ec] = std::from_chars(form.data(), form.data() + form.size(), value);
    if (ec == std::errc::result_out_of_range && end == form.data() + form.size() && belowOne(whole, fraction, exponentValue)) {
        result = 0.0;   // smaller than the smallest double: a number whose value is 0
        return true;
    }
    if (ec != std::errc() || end != form.data() + form.size()) return false;
    result = value;
    return true;
}

} // namespace

std::optional<double> ReadNumber(const QString& text)
{
    double value;
    if (readNumber(text.utf16(), text.size(), value)) return value;
    return std::nullopt;
}

bool ReadNumberInto(QByteArrayView text, double& value)
{
    return readNumber(reinterpret_cast<const unsigned char*>(text.data()), text.size(), value);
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
