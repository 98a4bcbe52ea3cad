/*
 * Checks an IBAN: check trims the text and hands it to checkIban, and report turns the verdict's
 * outcome into a single message box. The constructor hands its settings to CheckDialog and binds
 * txtIban and effIban to the base's field and highlight widgets.
 */
#include "codes/frmIban.h"
#include "codes/Iban.h"
#include "platform/Text.h"
#include "platform/Messages.h"

TfrmIban* frmIban = nullptr;

TfrmIban::TfrmIban(QWidget* parent)
    : CheckDialog(parent, {"frmIban", QStringLiteral(" Controllo IBAN"),
                           QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."), "txtIban", 27, false, true}),
      txtIban(field), effIban(highlight)
{
}

CheckVerdict TfrmIban::check(const QString& text) const
{
    // Blanks around the typed text are removed before it is checked.
    return checkIban(Trim(text));
}

void TfrmIban::report(const CheckVerdict& verdict, const QString& text) const
{
    Q_UNUSED(text);
    switch (verdict.outcome) {
    case CheckOutcome::Valid:
        Messages::information(QStringLiteral("L'IBAN digitato è VALIDO."));
        break;
    case CheckOutcome::WrongLength:
        Messages::warning(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
        break;
    // Every outcome other than Valid and WrongLength gets the same generic error.
    default:
        Messages::warning(QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
        break;
    }
}
