#pragma once
// The cross-reference of a written PDF, checked in its bytes. Poppler repairs a broken table
// as it reads, so a file read back through it can pass with offsets that a strict reader
// refuses. Every PDF whose bytes the program patches after the writer is checked here too.
#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>

// Why the cross-reference of `pdf` does not hold, or empty: `startxref` names the offset of the
// last "xref"; every object in use in that table starts at its offset with "N G obj"; every object
// in the file has its entry; and the trailer's /Size counts the entries.
inline QString crossReferenceFault(const QByteArray& pdf)
{
    const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    // A few bytes at `at`, line ends shown, for a message.
    const auto shown = [&](qsizetype at) {
        return QString::fromLatin1(pdf.mid(at, 12)).replace(u'\r', QLatin1String("\\r")).replace(u'\n', QLatin1String("\\n"));
    };
    const auto startsAt = [&](qsizetype at, const QByteArray& word) {
        return at >= 0 && at < pdf.size() && (at == 0 || blank(pdf.at(at - 1))) && pdf.mid(at, word.size()) == word;
    };

    static const QRegularExpression end(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    const QRegularExpressionMatch tail = end.match(QString::fromLatin1(pdf.right(100)));
    if (!tail.hasMatch()) return QStringLiteral("no startxref and %%EOF at the end");
    const qsizetype table = tail.captured(1).toLongLong();
    if (!startsAt(table, "xref"))
        return QStringLiteral("startxref %1 points at \"%2\", not at xref")
            .arg(table).arg(shown(table));
    const qsizetype trailer = pdf.indexOf("trailer", table);
    if (trailer < 0) return QStringLiteral("no trailer after the table");

    // Subsections "first count", each followed by count entries "offset generation n|f".
    const QList<QByteArray> tokens = pdf.mid(table + 4, trailer - table - 4).simplified().split(' ');
    QSet<qint64> listed;
    qint64 entries = 0;
    for (qsizetype i = 0; i + 1 < tokens.size();) {
        const qint64 first = tokens[i].toLongLong(), count = tokens[i + 1].toLongLong();
        i += 2;
        if (count <= 0 || i + 3 * count > tokens.size()) return QStringLiteral("a subsection of the table is cut short");
        for (qint64 k = 0; k < count; ++k, i += 3) {
            const QByteArray& kind = tokens[i + 2];
            if (kind == "f") continue;
            if (kind != "n") return QStringLiteral("entry %1 is neither in use nor free").arg(first + k);
            const qsizetype at = tokens[i].toLongLong();
            const QByteArray header = QByteArray::number(first + k) + ' ' + QByteArray::number(tokens[i + 1].toInt()) + " obj";
            if (!startsAt(at, header))
                return QStringLiteral("object %1 listed at %2, where the file has \"%3\"")
                    .arg(first + k).arg(at).arg(shown(at));
            listed.insert(first + k);
        }
        entries += count;
    }
    if (listed.isEmpty()) return QStringLiteral("the table lists no object");

    static const QRegularExpression object(QStringLiteral("(?:^|[\\r\\n])(\\d+) \\d+ obj\\b"));
    for (const QRegularExpressionMatch& m : object.globalMatch(QString::fromLatin1(pdf.left(table))))
        if (!listed.contains(m.captured(1).toLongLong()))
            return QStringLiteral("object %1 has no entry in the table").arg(m.captured(1));

    static const QRegularExpression size(QStringLiteral("/Size (\\d+)"));
    const QRegularExpressionMatch s = size.match(QString::fromLatin1(pdf.mid(trailer)));
    if (!s.hasMatch() || s.captured(1).toLongLong() != entries)
        return QStringLiteral("the trailer's /Size is %1, the table has %2 entries").arg(s.captured(1)).arg(entries);
    return {};
}
