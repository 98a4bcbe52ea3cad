/*
 * The fiscal-code check dialog: a field of up to 16 characters that accepts any key, judged by
 * checkFiscalCode.
 */
#include "codes/frmCodFisc.h"
#include "codes/FiscalCode.h"
#include "platform/Text.h"
#include "platform/Messages.h"

TfrmCodFisc* frmCodFisc = nullptr;

TfrmCodFisc::TfrmCodFisc(QWidget* parent)
    : CheckDialog(parent, {"frmCodFisc", QStringLiteral(" Controllo codice fiscale"),
                           QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."), "txtCodFisc", 16, false, true}),
      txtCodFisc(field), effCodFisc(highlight)
{
}

CheckVerdict TfrmCodFisc::check(const QString& text) const
{
    return checkFiscalCode(text);
}

void TfrmCodFisc::report(const CheckVerdict& verdict, const QString& text) const
{
    // None of the messages repeat the text, so it goes unused.
    Q_UNUSED(text);
    switch (verdict.outcome) {
    case CheckOutcome::Valid:
        Messages::information(QStringLiteral("Il codice fiscale digitato è VALIDO."));
        break;
    // An empty field ends here too, because checkFiscalCode reports any length but 16, zero
    // included, as WrongLength.
    case CheckOutcome::WrongLength:
        Messages::warning(QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
        break;
    default:
        Messages::warning(QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
        break;
    }
}
