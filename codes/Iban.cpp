#include "codes/Iban.h"

namespace {

constexpr bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Codes 32 and below are blanks to trimming.
QStringView trimmed(QStringView text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first].unicode() <= 32) ++first;
    while (last > first && text[last - 1].unicode() <= 32) --last;
    return text.mid(first, last - first);
}

} // namespace

CheckVerdict checkIban(QStringView text)
{
    if (text.size() != 27) return {CheckOutcome::WrongLength, {}};
    // Blanks removed, a-z folded: at most 27 characters.
    char16_t packed[27];
    int size = 0;
    for (QChar c : text) {
        char16_t u = c.unicode();
        if (u == u' ') continue;
        if (u >= u'a' && u <= u'z') u = char16_t(u - u'a' + u'A');
        packed[size++] = u;
    }
    // The first "IBAN" in it is dropped.
    for (int i = 0; i + 4 <= size; ++i) {
        if (packed[i] == u'I' && packed[i + 1] == u'B' && packed[i + 2] == u'A' && packed[i + 3] == u'N') {
            for (int k = i; k + 4 < size; ++k) packed[k] = packed[k + 4];
            size -= 4;
            break;
        }
    }
    if (size == 0) return {CheckOutcome::Wrong, {}};
    // The first four characters go to the end; letters become 10 to 35. The remainder of the
    // digit string by 97, digit by digit, is the remainder of the number.
    int remainder = 0;
    const int head = size < 4 ? size : 4;
    for (int n = 0; n < size; ++n) {
        const char16_t c = packed[(n + head) % size];
        if (isDigit(c)) remainder = (remainder * 10 + (c - u'0')) % 97;
        else if (c >= u'A' && c <= u'Z') remainder = (remainder * 100 + (c - u'A' + 10)) % 97;
        else return {CheckOutcome::Wrong, {}};
    }
    return {remainder == 1 ? CheckOutcome::Valid : CheckOutcome::Wrong, {}};
}

CheckVerdict checkCard(QStringView text)
{
    const QStringView shown = trimmed(text);
    if (shown.isEmpty()) return {CheckOutcome::Empty, {}};
    char16_t digits[20];
    int count = 0;
    for (qsizetype i = 0; i < text.size() && i < 20; ++i)
        if (isDigit(text[i].unicode())) digits[count++] = text[i].unicode();
    // Card numbers have 12 to 19 digits (ISO/IEC 7812); "42" passing the Luhn digit is no card.
    if (count < 12 || count > 19) return {CheckOutcome::Wrong, {}};
    int sum = 0;
    bool twice = true;   // the digit just before the check digit is doubled
    for (int i = count - 2; i >= 0; --i, twice = !twice) {
        int value = digits[i] - u'0';
        if (twice) {
            value *= 2;
            if (value >= 10) value -= 9;
        }
        sum += value;
    }
    if ((10 - sum % 10) % 10 != digits[count - 1] - u'0') return {CheckOutcome::Wrong, {}};

    QStringView family;
    switch (digits[0]) {
    case u'3': {
        const QStringView two = shown.left(2);
        if (two == u"30" || two == u"36" || two == u"38") family = u"Diner's Club / Carte Blanche";
        else if (two == u"34" || two == u"37") family = u"American Express";
        else if (two == u"31" || two == u"33" || two == u"35") family = u"JCB";
        break;
    }
    case u'4': family = u"Visa"; break;
    case u'5': family = u"MasterCard"; break;
    case u'6': family = u"Discover"; break;
    default: break;
    }
    if (family.isEmpty()) return {CheckOutcome::Wrong, {}};
    return {CheckOutcome::Valid, family};
}
