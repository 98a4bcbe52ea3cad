#pragma once
// One-line fields hold one line: a line break or a tab that reaches one (pasted, dropped) becomes
// a blank, so it is neither stored nor breaks the list lines and their print.
#include <QString>

class QObject;
class QEvent;

namespace OneLineFields {
// The rule, for characters and for the bytes of archive fields alike (lines of records that
// another program wrote show their tabs and line breaks as blanks too): each line break (CR LF,
// CR or LF) and each tab turned into one blank. Writes the `size` units of `text` so at `out`,
// which has room for as many, and returns how many it wrote.
template <class Unit>
qsizetype oneLineInto(const Unit* text, qsizetype size, Unit* out)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const Unit c = text[i];
        if (c == Unit('\r') && i + 1 < size && text[i + 1] == Unit('\n')) continue;   // CR LF: one blank
        out[n++] = c == Unit('\r') || c == Unit('\n') || c == Unit('\t') ? Unit(' ') : c;
    }
    return n;
}
// The text with each line break and each tab turned into one blank.
QString oneLine(const QString& text);
// Called for every event before delivery: gives each line edit, as it is first polished, the
// filter that turns CR, LF and TAB into blanks (a CR LF pair is one line break, one blank).
void watch(QObject* receiver, QEvent* event);
} // namespace OneLineFields
