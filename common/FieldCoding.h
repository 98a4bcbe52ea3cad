#pragma once
// Archive fields: one length byte, then `capacity` bytes of Windows-1252 text.
#include <QByteArray>
#include <QString>
#include <optional>

QByteArray encodeField(const QString& text, int capacity);              // capacity + 1 bytes
void encodeFieldInto(char* out, const QString& text, int capacity);      // writes capacity + 1 bytes
QString decodeField(const char* field, int capacity);                    // reads capacity + 1 bytes

extern const QString FlagOn;    // "Sì"
extern const QString FlagOff;   // "No"
QString encodeFlagText(bool on);
std::optional<bool> decodeFlagText(const QString& text);  // no value: leave the control as it was
