/*
 * Encodes text into fixed-size fields of one length byte followed by Windows-1252 bytes, decodes
 * them back, and maps the two flag words to and from booleans. encodeField wraps encodeFieldInto
 * in a fresh zeroed buffer.
 */
#include "common/FieldCoding.h"
#include "common/Cp1252.h"
#include "platform/Text.h"

#include <cstring>

const QString FlagOn = QStringLiteral("S\u00EC");
const QString FlagOff = QStringLiteral("No");
const QByteArray StoredFlagOn = QByteArrayLiteral("S\xEC");
const QByteArray StoredFlagOff = QByteArrayLiteral("No");

void encodeFieldInto(char* out, const QString& text, int capacity)
{
    const QByteArray bytes = toCp1252(Trim(text));
    // Longer text is cut to the capacity: 40 encoded bytes going into a capacity of 30 store a
    // length byte of 30 and only the first 30 bytes.
    const int length = int(qMin<qsizetype>(bytes.size(), capacity));
    out[0] = char(static_cast<unsigned char>(length));
    std::memcpy(out + 1, bytes.constData(), size_t(length));
    // The bytes after the counted ones carry no meaning; zeros keep files reproducible.
    std::memset(out + 1 + length, 0, size_t(capacity - length));
}

QByteArray encodeField(const QString& text, int capacity)
{
    QByteArray out(capacity + 1, '\0');
    encodeFieldInto(out.data(), text, capacity);
    return out;
}

QString decodeField(const char* field, int capacity)
{
    // A length byte beyond the capacity is clamped, so reading never goes past the field.
    const int length = qMin(int(static_cast<unsigned char>(field[0])), capacity);
    return Trim(fromCp1252(QByteArrayView(field + 1, length)));
}

QString encodeFlagText(bool on)
{
    return on ? FlagOn : FlagOff;
}

std::optional<bool> decodeFlagText(const QString& text)
{
    if (text == FlagOn) return true;
    if (text == FlagOff) return false;
    return std::nullopt;
}
