/*
 * Holds two helpers for saving a receipt, without any window: one rewrites a typed date of issue
 * with a four-digit year, and the other builds the receipt's amount fields with their warning
 * captions once.
 */
#include "receipts/SaveChecks.h"
#include "common/Dates.h"
#include "common/Numbers.h"
#include "platform/Text.h"
#include "records/SchedaRicevuta.h"

#include <QList>
#include <QRegularExpression>

QString issueDateToStore(const QString& typed)
{
    // Spaces may stand before each number; a year may be followed by one more "/".
    static const QRegularExpression date(QStringLiteral("^ *([0-9]+)/ *([0-9]+)(?:/ *([0-9]+)/?)? *$"));
    const QString text = Trim(typed);
    const QRegularExpressionMatch m = date.match(text);
    const std::optional<QDate> read = ReadDate(text);
    // The typed text is returned as it is when the pattern or ReadDate refuses it, or when the
    // year has three or more digits. A missing year leaves the third group empty and passes. For
    // example, "5/ 3/7" gives the groups 5, 3 and 7 and is stored as "5/3/" followed by ReadDate's
    // year, padded to four digits.
    if (!m.hasMatch() || !read || m.captured(3).size() >= 3) return typed;
    return m.captured(1) + QLatin1Char('/') + m.captured(2) + QLatin1Char('/')
        + QStringLiteral("%1").arg(read->year(), 4, 10, QLatin1Char('0'));
}

const QList<AmountField>& receiptAmountFields()
{
    static const QList<AmountField> fields = [] {
        QList<AmountField> list;
        // One entry per line price from 1 to TSchedaRicevuta::Lines, named by prezzoField, then
        // the five totals; the lambda runs only on the first call.
        for (int k = 1; k <= TSchedaRicevuta::Lines; ++k)
            list.append({TSchedaRicevuta::prezzoField(k), QStringLiteral("Importo riga %1").arg(k)});
        list += QList<AmountField>{
            {QStringLiteral("TotCorrispettivi"), QStringLiteral("Tot. corrispettivi")},
            {QStringLiteral("Acconti"), QStringLiteral("Acconti")},
            {QStringLiteral("Tassa"), QStringLiteral("Tassa soggiorno")},
            {QStringLiteral("TotTassa"), QStringLiteral("Tot. tassa")},
            {QStringLiteral("Totale"), QStringLiteral("TOTALE")},
        };
        return list;
    }();
    return fields;
}
