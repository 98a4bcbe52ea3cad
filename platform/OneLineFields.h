#pragma once
// One-line fields hold one line: a line break or a tab that reaches one (pasted, dropped) becomes
// a blank, so it is neither stored nor breaks the list lines and their print.
#include <QString>

class QObject;
class QEvent;

namespace OneLineFields {
// The text with each line break (CR LF, CR or LF) and each tab turned into one blank.
QString oneLine(const QString& text);
// Called for every event before delivery: gives each line edit, as it is first polished, the
// filter that turns CR, LF and TAB into blanks (a CR LF pair is one line break, one blank).
void watch(QObject* receiver, QEvent* event);
} // namespace OneLineFields
