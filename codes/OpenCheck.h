#pragma once
// Opening a check from a caller's icon: the dialog is created owned by the caller, given the
// field's trimmed text and shown with MostraDialogo. The receipt editor and the guest registry
// both open their checks this way.
#include <QString>

class QWidget;

namespace OpenCheck {

// A fiscal code: empty or holding any non-digit opens the fiscal-code check, digits only the
// VAT-number check (a business's fiscal code is its VAT number).
void fiscalCode(QWidget* owner, const QString& fieldText);
void vatNumber(QWidget* owner, const QString& fieldText);
void iban(QWidget* owner, const QString& fieldText);
void card(QWidget* owner, const QString& fieldText);

} // namespace OpenCheck
