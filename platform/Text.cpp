/*
 * Provides string helpers: trimming, case folding and comparison limited to ASCII letters,
 * Left/Right/Mid that count a surrogate pair as one character, and a digit-only test.
 */
#include "platform/Text.h"

QString Trim(const QString& text)
{
    // Every code unit up to 32, meaning control characters and the space, is trimmed from both
    // ends.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32) ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32) --end;
    // When nothing is trimmed, the text itself is returned.
    if (begin == 0 && end == text.size()) return text;
    return text.mid(begin, end - begin);
}

namespace {
QString foldAZ(const QString& text, char16_t from, char16_t to)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        // Only the 26 ASCII letters change. For example, UpperAZ("àb") gives "àB".
        if (u >= from && u <= from + 25) c = QChar(char16_t(u - from + to));
    }
    return out;
}
} // namespace

QString UpperAZ(const QString& text)
{
    return foldAZ(text, u'a', u'A');
}

QString LowerAZ(const QString& text)
{
    return foldAZ(text, u'A', u'a');
}

bool SameTextAZ(const QString& a, const QString& b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        // Lower and upper ASCII letters are 32 apart, so "Ab" and "aB" compare equal.
        if (x >= u'a' && x <= u'z') x = char16_t(x - 32);
        if (y >= u'a' && y <= u'z') y = char16_t(y - 32);
        if (x != y) return false;
    }
    return true;
}

namespace {
// Characters, not UTF-16 units: a character outside the Basic Multilingual Plane is one
// character and is never split into half a surrogate pair.
bool pairAt(const QString& s, qsizetype i)
{
    return i + 1 < s.size() && s.at(i).isHighSurrogate() && s.at(i + 1).isLowSurrogate();
}

// The index just after `count` characters from `from`, or the end of the text.
qsizetype forward(const QString& s, qsizetype from, qsizetype count)
{
    qsizetype i = from;
    for (; count > 0 && i < s.size(); --count) i += pairAt(s, i) ? 2 : 1;
    return i;
}
} // namespace

QString LeftStr(const QString& s, int n)
{
    if (n <= 0) return {};
    return s.left(forward(s, 0, n));
}

QString RightStr(const QString& s, int n)
{
    if (n <= 0) return {};
    qsizetype i = s.size();
    // Steps back two units when the two before `i` form a pair, so the result never starts with
    // half a pair.
    for (; n > 0 && i > 0; --n) i -= (i >= 2 && pairAt(s, i - 2)) ? 2 : 1;
    return s.mid(i);
}

QString MidStr(const QString& s, int p, int n)
{
    // Positions are 1-based, and anything below 1 counts as 1. For example, MidStr("abcdef", 2, 3)
    // gives "bcd".
    if (p < 1) p = 1;
    if (n <= 0) return {};
    const qsizetype begin = forward(s, 0, p - 1);
    // A start past the last character gives an empty string.
    if (begin >= s.size()) return {};
    return s.mid(begin, forward(s, begin, n) - begin);
}

bool IsStrANumber(const QString& s)
{
    // An empty string passes, since the loop never runs.
    for (QChar c : s)
        if (c.unicode() < u'0' || c.unicode() > u'9') return false;
    return true;
}
