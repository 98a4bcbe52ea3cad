#pragma once
// The simple tags of text objects that honour them: <b> and </b> switch bold type, and the
// entities &amp; &lt; &gt; stand for the characters they escape. Nothing else is markup.
#include <QList>
#include <QString>

namespace ReportMarkup {

struct Run {
    QString text;
    bool bold = false;
    bool operator==(const Run&) const = default;
};

// Splits a text into runs of the same weight; `bold` is the object's own weight.
QList<Run> runs(const QString& text, bool tags, bool bold);

// Escapes a user's text for an object that honours tags, so that only the program's own
// tags are markup: "sconto <10% & extra" prints exactly as typed.
QString escape(const QString& text);

} // namespace ReportMarkup
