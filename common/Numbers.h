#pragma once
// Reading texts as numbers, Rounder and FormatAmount with its variants.
#include <QByteArrayView>
#include <QString>
#include <optional>

// The whole text: spaces, optional sign, digits, optional "," and digits, optional exponent,
// spaces. At least one digit or the comma after the sign. Anything else is not a number.
std::optional<double> ReadNumber(const QString& text);
// The same on a text of single bytes, such as a stored field's: a byte outside ASCII is never
// part of a number. The value is written to `value`; false when the text is no number.
bool ReadNumberInto(QByteArrayView text, double& value);
// Made here, where a scan's loop keeps the answer in registers (see readNumber).
inline std::optional<double> ReadNumber(QByteArrayView text)
{
    double value;
    if (ReadNumberInto(text, value)) return value;
    return std::nullopt;
}

// Largest whole number not greater than value * 10^D + 0.5, divided by 10^D (10^D = 1 for D <= 0).
double Rounder(double value, int decimals);

// General decimal form: at most 15 significant digits, "," separator, no trailing zeros.
QString GeneralForm(double value);

QString FormatAmount(const QString& text, int decimals, bool blankStaysEmpty, const QString& fallback);

// The variants the windows use.
QString FormatLineAmount(const QString& text);     // 4 decimals, blank stays empty, "0,00"
QString FormatFilledAmount(const QString& text);   // 4 decimals, blank becomes "0,00"
QString FormatTotal(const QString& text);          // 2 decimals, "0,00"
QString FormatSummaryTotal(const QString& text);   // 4 decimals, "0,00"
QString FormatDays(const QString& text);           // 0 decimals, blank becomes "0", fallback "0"

// Whether an amount keeps its value when cut to the capacity of its field: losing trailing
// zeros of the decimals is harmless, losing digits is not. A blank amount always fits.
bool amountFits(const QString& amount, int capacity);
