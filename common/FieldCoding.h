#pragma once
// Archive fields: one length byte, then `capacity` bytes of Windows-1252 text.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

QByteArray encodeField(const QString& text, int capacity);              // capacity + 1 bytes
void encodeFieldInto(char* out, const QString& text, int capacity);      // writes capacity + 1 bytes
QString decodeField(const char* field, int capacity);                    // reads capacity + 1 bytes
// The counted bytes of a field, trimmed as decodeField trims its text (the codes 32 and below are
// the same bytes): scans of 100,000 records test these without making a text of each, several a
// record, so it is written here, where every scan's loop can take it in.
inline QByteArrayView storedBytes(const char* field, int capacity)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(field + 1);
    int begin = 0, end = qMin(int(static_cast<unsigned char>(field[0])), capacity);
    while (begin < end && bytes[begin] <= 32) ++begin;
    while (end > begin && bytes[end - 1] <= 32) --end;
    return QByteArrayView(field + 1 + begin, end - begin);
}

extern const QString FlagOn;    // "Sì"
extern const QString FlagOff;   // "No"
// The two flags as stored bytes.
extern const QByteArray StoredFlagOn;
extern const QByteArray StoredFlagOff;
QString encodeFlagText(bool on);
std::optional<bool> decodeFlagText(const QString& text);  // no value: leave the control as it was
