#include "common/Cp1252.h"

namespace {
// 0x80-0x9F of Windows-1252; 0 marks the five bytes the code page leaves undefined,
// which are read as the C1 control of the same value.
constexpr char16_t High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte for a character, or -1 when the code page cannot hold it.
int byteFor(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (High[i] == u) return 0x80 + i;
    // The undefined bytes keep their C1 control, so they survive a read and a write.
    if (u >= 0x80 && u <= 0x9F && High[u - 0x80] == 0) return u;
    return -1;
}
} // namespace

bool fitsCp1252(QChar c)
{
    return byteFor(c.unicode()) >= 0;
}

int cp1252Byte(char16_t c)
{
    return byteFor(c);
}

QByteArray toCp1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane is one character, so it becomes one '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        const int b = byteFor(c.unicode());
        out.append(b >= 0 ? char(b) : '?');
    }
    return out;
}

char16_t fromCp1252Byte(unsigned char b)
{
    return b >= 0x80 && b <= 0x9F && High[b - 0x80] ? High[b - 0x80] : b;
}

QString fromCp1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) d[i] = QChar(fromCp1252Byte(static_cast<unsigned char>(bytes[i])));
    return out;
}
