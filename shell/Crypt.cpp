/*
 * Scrambles a password into hexadecimal and back. Each character is XORed with the high byte of a
 * running 16-bit key and written as two upper-case hex digits. The key then advances from the
 * scrambled byte. Decoding starts from the same key and advances it the same way, so it replays
 * the same key sequence; the two directions must stay in step.
 */
#include "shell/Crypt.h"

namespace {
constexpr quint16 initialKey = 0xC5E3;
constexpr quint16 multiplier = 47093;
constexpr quint16 increment = 60218;

// The key is always advanced with the scrambled value, in both directions.
quint16 nextKey(quint16 key, quint8 scrambled)
{
    // quint16 arithmetic wraps modulo 65536, so the key always stays within 16 bits.
    return quint16((quint32(scrambled) + key) * multiplier + increment);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    return -1;
}
} // namespace

QString TCrypt::Encripta(const QString& text)
{
    static const char digits[] = "0123456789ABCDEF";
    QString result;
    result.reserve(text.size() * 2);
    quint16 key = initialKey;
    for (const QChar ch : text) {
        // Only the low eight bits survive, so characters above 0xFF do not come back unchanged.
        // For example, 'A' (0x41) XOR 0xC5, the high byte of initialKey, gives 0x84, written "84".
        const quint8 c = quint8(ch.unicode() & 0xFF) ^ quint8(key >> 8);
        result += QLatin1Char(digits[c >> 4]);
        result += QLatin1Char(digits[c & 0x0F]);
        key = nextKey(key, c);
    }
    return result;
}

QString TCrypt::Desencripta(const QString& hex)
{
    // Integer division drops a trailing odd digit.
    const qsizetype pairs = hex.size() / 2;
    QString result;
    result.reserve(pairs);
    quint16 key = initialKey;
    for (qsizetype i = 0; i < pairs; ++i) {
        const int high = hexDigit(hex[2 * i]);
        const int low = hexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            throw CryptError("not a hexadecimal pair: " + hex.mid(2 * i, 2).toStdString());
        const quint8 c = quint8(high * 16 + low);
        result += QChar(char16_t(c ^ quint8(key >> 8)));
        key = nextKey(key, c);
    }
    return result;
}
