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

// A text looked for with A-Z and a-z alike, already folded (LowerAZ): as characters, and as the
// code page's bytes for text kept in them. Text in the code page never holds a text it cannot.
struct FoldedText {
    explicit FoldedText(const QString& folded);
    QString text;
    QByteArray bytes;
    bool fits;   // whether the code page holds every character of it
};

// Whether the folded bytes occur in `text`, Windows-1252 bytes with their A-Z folded to a-z: each
// byte is one character and no two bytes the same one, so the answer is the one the decoded
// text gives. An empty text to look for is found nowhere.
bool ContainsFoldedBytes(QByteArrayView text, QByteArrayView folded);
