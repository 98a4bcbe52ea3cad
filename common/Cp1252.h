#pragma once
// Windows-1252: Latin-1 with a 32-entry table for 0x80-0x9F. A character the code page
// cannot hold is written as '?'.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

QByteArray toCp1252(const QString& text);
QString fromCp1252(QByteArrayView bytes);
// The character of one byte.
char16_t fromCp1252Byte(unsigned char byte);
bool fitsCp1252(QChar c);
// The byte of a character, or -1 when the code page cannot hold it.
int cp1252Byte(char16_t c);
