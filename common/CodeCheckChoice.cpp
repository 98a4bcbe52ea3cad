#include "common/CodeCheckChoice.h"
#include "platform/Text.h"

CodeCheck codeCheckFor(const QString& code)
{
    const QString trimmed = Trim(code);
    // IsStrANumber holds for the empty text, which still opens the fiscal-code dialog.
    if (trimmed.isEmpty() || !IsStrANumber(trimmed)) return CodeCheck::FiscalCode;
    return CodeCheck::VatNumber;
}
