#pragma once
// The Italian fiscal code (16 characters) and VAT number (11 digits), checked by their check
// character and check digit; a valid VAT number names the tax office that issued it.
#include "codes/CheckVerdict.h"
#include <QString>

// Only the letters a-z are folded; 16 characters exactly, each a digit or a letter A-Z.
CheckVerdict checkFiscalCode(QStringView text);

// 11 characters exactly, each a digit, with the right check digit.
CheckVerdict checkVatNumber(QStringView text);

// The office of a three-digit provincial code (digits 8 to 10 of a VAT number); empty for none.
QStringView taxOffice(int code);
