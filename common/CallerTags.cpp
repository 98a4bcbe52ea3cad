/*
 * Builds and reads the price-list picker's line tags, a kind prefix followed by a two-digit line
 * number, so a tag made by receiptLine or accountLine reads back to the same line.
 */
#include "common/CallerTags.h"

namespace CallerTag {
namespace {

constexpr QLatin1StringView ReceiptPrefix{"ric_"};
constexpr QLatin1StringView AccountPrefix{"clienti_"};

QString lineTag(QLatin1StringView prefix, int line)
{
    return QString(prefix) + QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
}

int lineOf(QLatin1StringView prefix, const QString& tag)
{
    // The length must be exactly the prefix plus two characters, so "ric_7" and "ric_007" both
    // give 0.
    if (tag.size() != prefix.size() + 2 || !tag.startsWith(prefix)) return 0;
    const QChar tens = tag.at(prefix.size());
    const QChar units = tag.at(prefix.size() + 1);
    // Only the ASCII digits: QChar::isDigit would take other scripts' digits too.
    if (tens < QLatin1Char('0') || tens > QLatin1Char('9') || units < QLatin1Char('0') || units > QLatin1Char('9'))
        return 0;
    const int line = (tens.unicode() - '0') * 10 + (units.unicode() - '0');
    // "ric_00" and "ric_31" are well formed but fall outside 1..Lines, so they give 0.
    return line >= 1 && line <= Lines ? line : 0;
}

} // namespace

QString receiptLine(int line)
{
    return lineTag(ReceiptPrefix, line);
}

QString accountLine(int line)
{
    return lineTag(AccountPrefix, line);
}

int receiptLineOf(const QString& tag)
{
    return lineOf(ReceiptPrefix, tag);
}

int accountLineOf(const QString& tag)
{
    return lineOf(AccountPrefix, tag);
}

} // namespace CallerTag
