/*
 * Turns a piece of text into a URL and hands it to the desktop. Enclosing double quotes are taken
 * off first. Then a "mailto:" link is rebuilt part by part, an http, https or ftp address is
 * parsed tolerantly, and any other text is taken as a local path.
 */
#include "platform/Misc.h"
#include "platform/Desktop.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace {

QString withoutEnclosingQuotes(const QString& text)
{
    // At least two characters are needed, so a lone `"` does not count as both the opening and the
    // closing quote. For example, "\"a b\"" gives "a b".
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}

// "mailto:address?subject=...&body=..." with blanks and accented letters as typed: QUrl encodes them.
QUrl mailUrl(const QString& link)
{
    // Skips the scheme by its length, whatever its case, because UrlFor matched it
    // case-insensitively.
    const QString rest = link.mid(int(qstrlen("mailto:")));
    const qsizetype question = rest.indexOf(QLatin1Char('?'));
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // DecodedMode takes the address as typed, so QUrl does the encoding itself.
    url.setPath(question < 0 ? rest : rest.left(question), QUrl::DecodedMode);
    if (question >= 0) {
        QUrlQuery query;
        // For example, "subject=Hi&body" gives the item subject with the value "Hi" and the item
        // body with an empty value. Empty items, as between "&&", are dropped.
        for (const QString& item : rest.mid(question + 1).split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
            const qsizetype equals = item.indexOf(QLatin1Char('='));
            const QString name = equals < 0 ? item : item.left(equals);
            const QString value = equals < 0 ? QString() : item.mid(equals + 1);
            query.addQueryItem(name, value);
        }
        url.setQuery(query);
    }
    return url;
}

bool isWebAddress(const QString& text)
{
    static const QRegularExpression scheme(QStringLiteral("^(https?|ftp)://"),
                                           QRegularExpression::CaseInsensitiveOption);
    return scheme.match(text).hasMatch();
}

} // namespace

QUrl TMisc::UrlFor(const QString& text)
{
    const QString target = withoutEnclosingQuotes(text);
    // Mail links are tested before web addresses, and whatever matches neither is opened as a
    // local file.
    if (target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) return mailUrl(target);
    if (isWebAddress(target)) return QUrl(target, QUrl::TolerantMode);
    return QUrl::fromLocalFile(target);
}

void TMisc::Open(const QString& text)
{
    Desktop::openUrl(UrlFor(text));
}
