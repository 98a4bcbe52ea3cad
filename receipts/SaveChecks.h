#pragma once
// What the receipt save checks beyond its four warnings, without any window: the date of issue
// stored with a four-digit year, and amounts that the archive could not hold unchanged (amountFits).
#include "common/Numbers.h"
#include <QString>

// The date text to store for a date of issue that IsDate accepts: without a year, or with a
// one- or two-digit year, day and month as typed followed by the four-digit year the text was
// read as ("1/2" in 2026 gives "1/2/2026", "01/02/24" gives "01/02/2024"); any other date as typed.
QString issueDateToStore(const QString& typed);

// The amount fields of a receipt, in screen order, and the caption that names each in a warning.
struct AmountField {
    QString field;     // record field: "Prezzo01".."Prezzo30", "TotCorrispettivi", ...
    QString caption;   // "Importo riga 1", "Tot. corrispettivi", ...
};
const QList<AmountField>& receiptAmountFields();
