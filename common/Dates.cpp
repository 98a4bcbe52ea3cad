/*
 * Reads day/month dates with an optional year, writes dates as dd/mm/yyyy, and checks and formats
 * four-digit years. ReadDate drives a small Scanner over the text: the day, a slash, the month,
 * then an optional year that is widened to four digits, then only trailing spaces. QDate does the
 * final validity check.
 */
#include "common/Dates.h"
#include "platform/Text.h"
#include "platform/Clock.h"

namespace {
class Scanner {
public:
    explicit Scanner(const QString& text) : s(text) {}

    void skipSpaces()
    {
        while (pos < s.size() && s.at(pos) == u' ') ++pos;
    }
    bool take(char16_t c)
    {
        if (pos < s.size() && s.at(pos) == c) { ++pos; return true; }
        return false;
    }
    // Spaces, then a run of digits that stops at the first non-digit or once the value reaches 1000.
    bool number(int& value, int& length)
    {
        skipSpaces();
        value = 0;
        length = 0;
        // The cap on the value stops a long run: "12345" reads as 1234 and leaves "5", which later
        // fails the end check.
        while (pos < s.size() && value < 1000) {
            const char16_t c = s.at(pos).unicode();
            if (c < u'0' || c > u'9') break;
            value = value * 10 + (c - u'0');
            ++length;
            ++pos;
        }
        return length > 0;
    }
    bool atEnd() const { return pos == s.size(); }

private:
    // Holds a reference to the text, so the text must outlive the Scanner, as it does inside
    // ReadDate.
    const QString& s;
    qsizetype pos = 0;
};
} // namespace

std::optional<QDate> ReadDate(const QString& text)
{
    Scanner scan(text);
    int day = 0, month = 0, year = 0, length = 0;
    // length is shared between the numbers, and only the year's length is read afterwards.
    if (!scan.number(day, length) || !scan.take(u'/') || !scan.number(month, length))
        return std::nullopt;

    const int currentYear = Clock::today().year();
    if (scan.take(u'/')) {
        if (!scan.number(year, length)) return std::nullopt;
        // One or two digits map into the century window that starts 50 years back. In 2024 the
        // base is 1974, so "30" gives 1930, which is below 1974 and becomes 2030, while "80" gives
        // 1980. "0030" has four digits and stays year 30.
        if (length <= 2) {
            const int base = currentYear - 50;
            year += base / 100 * 100;
            if (year < base) year += 100;
        }
        // A single trailing slash is accepted, as in "1/2/24/".
        scan.take(u'/');
    } else {
        // With no year given, "3/4" means 3 April of the current year.
        year = currentYear;
    }
    scan.skipSpaces();
    if (!scan.atEnd()) return std::nullopt;

    // This refuses year 0, from "0000", and anything beyond four digits that QDate would otherwise
    // accept.
    if (year < 1 || year > 9999) return std::nullopt;
    const QDate date(year, month, day);
    // QDate refuses days the month lacks, such as 31/04 or 29/02 in a year that is not a leap
    // year.
    if (!date.isValid()) return std::nullopt;
    return date;
}

bool IsDate(const QString& text)
{
    return ReadDate(text).has_value();
}

QString DateText(const QDate& date)
{
    // Day and month are padded to two digits and the year to four: 5 March 987 gives "05/03/0987".
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString StampaEseguita()
{
    const QDateTime now = Clock::now();
    return QStringLiteral("Stampa eseguita in data ") + DateText(now.date()) + QStringLiteral(" alle ore ") +
           now.time().toString(QStringLiteral("HH:mm:ss"));
}

bool IsYear(const QString& text)
{
    // The size check refuses the empty text that IsStrANumber would accept, as well as "024".
    return text.size() == 4 && IsStrANumber(text);
}

QString CurrentYearText()
{
    return QStringLiteral("%1").arg(Clock::today().year(), 4, 10, QLatin1Char('0'));
}

const QString YearRefused = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
