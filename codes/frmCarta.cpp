/*
 * The card check dialog: CheckDialog supplies the window and the field, checkCard judges the text,
 * and report turns the verdict into a message.
 */
#include "codes/frmCarta.h"
#include "codes/Iban.h"
#include "platform/Text.h"
#include "platform/Messages.h"

TfrmCarta* frmCarta = nullptr;

// The field takes up to 30 characters through the digit filter, with trimUpperOnRelease set.
// txtNumero and effNumero point at the base class's field and highlight.
TfrmCarta::TfrmCarta(QWidget* parent)
    : CheckDialog(parent, {"frmCarta", QStringLiteral(" Controllo carta di credito"),
                           QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."), "txtNumero", 30, true, true}),
      txtNumero(field), effNumero(highlight)
{
}

CheckVerdict TfrmCarta::check(const QString& text) const
{
    return checkCard(text);
}

void TfrmCarta::report(const CheckVerdict& verdict, const QString& text) const
{
    switch (verdict.outcome) {
    case CheckOutcome::Valid:
        // The valid message repeats the number, trimmed, and names the family checkCard found from
        // its first digits.
        Messages::information(QStringLiteral("Il numero di carta di credito ") + Trim(text)
                              + QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ")
                              + verdict.name.toString() + QLatin1Char('.'));
        break;
    case CheckOutcome::Empty:
        Messages::warning(QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il "
                                         "pulsante di controllo."));
        break;
    // Wrong, and any outcome other than Valid and Empty, ends here, and the message says that no
    // card type can be given.
    default:
        Messages::warning(QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                         "Non è quindi possibile fornire informazioni relative al tipo di carta di "
                                         "credito."));
        break;
    }
}
