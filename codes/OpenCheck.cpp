/*
 * Opens each identifier check as a dialog owned by the calling widget, with the trimmed field text
 * already written into the dialog's edit field.
 */
#include "codes/OpenCheck.h"
#include "codes/frmCarta.h"
#include "codes/frmCodFisc.h"
#include "codes/frmIban.h"
#include "codes/frmPartitaIva.h"
#include "common/CodeCheckChoice.h"
#include "platform/Text.h"
#include "platform/Dialogs.h"
#include "platform/Fields.h"

#include <QLineEdit>

namespace OpenCheck {

namespace {
// The pointer to member picks which of the dialog's field pointers gets the text. The text is
// written after the dialog is built and before MostraDialogo shows it.
template <class Dialog>
void open(QWidget* owner, QLineEdit* Dialog::*field, const QString& text)
{
    auto* dialog = new Dialog(owner);
    Fields::setText(dialog->*field, text);
    MostraDialogo(dialog);
}
} // namespace

void fiscalCode(QWidget* owner, const QString& fieldText)
{
    const QString text = Trim(fieldText);
    // codeCheckFor decides on the trimmed text: VatNumber opens the VAT-number dialog, and any
    // other answer opens the fiscal-code dialog.
    if (codeCheckFor(text) == CodeCheck::VatNumber) open(owner, &TfrmPartitaIva::txtPartitaIva, text);
    else open(owner, &TfrmCodFisc::txtCodFisc, text);
}

void vatNumber(QWidget* owner, const QString& fieldText)
{
    open(owner, &TfrmPartitaIva::txtPartitaIva, Trim(fieldText));
}

void iban(QWidget* owner, const QString& fieldText)
{
    open(owner, &TfrmIban::txtIban, Trim(fieldText));
}

void card(QWidget* owner, const QString& fieldText)
{
    open(owner, &TfrmCarta::txtNumero, Trim(fieldText));
}

} // namespace OpenCheck
