#pragma once
// The Italian IBAN (27 characters) checked with the ISO 13616 check digits (ISO 7064 MOD 97-10),
// and payment-card numbers checked with the Luhn digit and named by their family.
#include "codes/CheckVerdict.h"
#include <QString>

// `text` trimmed by the caller: 27 characters exactly, blanks inside counted.
CheckVerdict checkIban(QStringView text);

// `text` as the field holds it: the digits among its first 20 characters, 12 to 19 of them,
// with the right Luhn digit and a known family (from the trimmed text's first two characters).
CheckVerdict checkCard(QStringView text);
