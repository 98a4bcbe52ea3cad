/*
 * Turns a text with bold tags and entities into runs of one weight, and escapes a plain text so it
 * prints as typed. runs reads the text once, left to right: a tag closes the current run and opens
 * one of the new weight, an entity adds its character, and anything else is copied. escape is its
 * inverse for the three characters that runs decodes.
 */
#include "platform/report/ReportMarkup.h"

namespace ReportMarkup {

QList<Run> runs(const QString& text, bool tags, bool bold)
{
    // Without tags the whole text is one run, even when it is empty; with tags an empty text gives
    // no runs.
    if (!tags) return {Run{text, bold}};
    QList<Run> result;
    Run current{QString(), bold};
    // Empty runs are dropped, so "<b></b>" or two tags in a row add nothing.
    auto flush = [&](bool nextBold) {
        if (!current.text.isEmpty()) result.append(current);
        current = Run{QString(), nextBold};
    };
    static const struct { QLatin1String entity; QChar character; } entities[] = {
        {QLatin1String("&amp;"), QLatin1Char('&')},
        {QLatin1String("&lt;"), QLatin1Char('<')},
        {QLatin1String("&gt;"), QLatin1Char('>')},
    };
    for (qsizetype i = 0; i < text.size();) {
        const QStringView rest = QStringView(text).mid(i);
        // Tags match in any case; the entities below match only in lower case.
        if (rest.startsWith(QLatin1String("<b>"), Qt::CaseInsensitive)) {
            flush(true);
            i += 3;
            continue;
        }
        if (rest.startsWith(QLatin1String("</b>"), Qt::CaseInsensitive)) {
            // "</b>" goes back to the object's own weight rather than to regular: with `bold` set,
            // the whole text stays bold.
            flush(bold);
            i += 4;
            continue;
        }
        bool decoded = false;
        for (const auto& e : entities) {
            if (rest.startsWith(e.entity)) {
                current.text += e.character;
                i += e.entity.size();
                decoded = true;
                break;
            }
        }
        // A lone '&' or '<' that starts no tag or entity is kept as it is.
        if (!decoded) current.text += text.at(i++);
    }
    flush(bold);
    return result;
}

QString escape(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // Each character is looked at once, so an escaped "&lt;" is not escaped again: "a<b"
        // becomes "a&lt;b", which runs turns back into "a<b".
        if (c == QLatin1Char('&')) result += QLatin1String("&amp;");
        else if (c == QLatin1Char('<')) result += QLatin1String("&lt;");
        else if (c == QLatin1Char('>')) result += QLatin1String("&gt;");
        else result += c;
    }
    return result;
}

} // namespace ReportMarkup
