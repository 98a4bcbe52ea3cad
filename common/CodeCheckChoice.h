#pragma once
// Which check a fiscal-code button opens: a code made only of digits is a VAT number.
#include <QString>

enum class CodeCheck {
    FiscalCode,   // the fiscal-code dialog
    VatNumber,    // the VAT-number dialog
};

// The trimmed text: empty or holding any character other than 0-9 is checked as a fiscal code,
// digits only as a VAT number.
CodeCheck codeCheckFor(const QString& code);
