#include "common/Cp1252.h"

#include <algorithm>
#include <bit>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

FoldedText::FoldedText(const QString& folded)
    : text(folded), bytes(toCp1252(folded)), fits(std::all_of(folded.cbegin(), folded.cend(), fitsCp1252))
{
}

namespace {
inline unsigned char foldByte(unsigned char b)
{
    return (b >= 'A' && b <= 'Z') ? b + ('a' - 'A') : b;
}
} // namespace

bool ContainsFoldedBytes(QByteArrayView text, QByteArrayView folded)
{
    const qsizetype n = folded.size();
    if (n == 0 || n > text.size()) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const auto* f = reinterpret_cast<const unsigned char*>(folded.data());
    const qsizetype lastStart = text.size() - n;
    const auto matchesAt = [&](qsizetype i) {
        qsizetype j = 1;
        while (j < n && foldByte(bytes[i + j]) == f[j]) ++j;
        return j == n;
    };
    qsizetype i = 0;
#ifdef __SSE2__
    // Find-next reads 100,000 lines: the places of the first byte are found sixteen bytes at a
    // time, A-Z folded by adding the case bit.
    const __m128i first = _mm_set1_epi8(char(f[0]));
    const __m128i beforeA = _mm_set1_epi8('A' - 1), afterZ = _mm_set1_epi8('Z' + 1), caseBit = _mm_set1_epi8(0x20);
    for (; i + 16 <= lastStart + 1; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const __m128i upper = _mm_and_si128(_mm_cmpgt_epi8(chunk, beforeA), _mm_cmplt_epi8(chunk, afterZ));
        const __m128i lower = _mm_or_si128(chunk, _mm_and_si128(upper, caseBit));
        for (auto at = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(lower, first))); at != 0; at &= at - 1)
            if (matchesAt(i + std::countr_zero(at))) return true;
    }
#endif
    for (; i <= lastStart; ++i)
        if (foldByte(bytes[i]) == f[0] && matchesAt(i)) return true;
    return false;
}
