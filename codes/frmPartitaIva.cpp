/*
 * Checks an Italian VAT number: check passes the text to checkVatNumber, and report turns the
 * verdict into a single message box. A valid verdict also carries the name of the municipality
 * whose office issued the number. The constructor hands its settings to CheckDialog and binds
 * txtPartitaIva and effPartitaIva to the base's field and highlight widgets.
 */
#include "codes/frmPartitaIva.h"
#include "codes/FiscalCode.h"
#include "platform/Text.h"
#include "platform/Messages.h"

TfrmPartitaIva* frmPartitaIva = nullptr;

TfrmPartitaIva::TfrmPartitaIva(QWidget* parent)
    : CheckDialog(parent, {"frmPartitaIva", QStringLiteral(" Controllo partita IVA"),
                           QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."), "txtPartitaIva", 11, true, false}),
      txtPartitaIva(field), effPartitaIva(highlight)
{
}

CheckVerdict TfrmPartitaIva::check(const QString& text) const
{
    // Unlike the IBAN check, the text is passed on as it stands, without trimming.
    return checkVatNumber(text);
}

void TfrmPartitaIva::report(const CheckVerdict& verdict, const QString& text) const
{
    Q_UNUSED(text);
    switch (verdict.outcome) {
    case CheckOutcome::Valid:
        // The municipality comes from the verdict's name and is appended to the message, which
        // ends with a full stop.
        Messages::information(QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                             "E' stato rilasciato dall'Ufficio IVA del Comune di ")
                              + verdict.name.toString() + QLatin1Char('.'));
        break;
    case CheckOutcome::WrongLength:
        Messages::warning(QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
        break;
    // Every other outcome, including a wrong check digit, gets this message, which names no
    // office.
    default:
        Messages::warning(QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                         "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che "
                                         "lo ha rilasciato."));
        break;
    }
}
