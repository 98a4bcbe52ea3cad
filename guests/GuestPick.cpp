/*
 * Routes a chosen guest card by its trimmed caller tag. The registry tag goes to frmClienti's
 * showCard with its position, and the two receipt tags go to CopyGuestToReceipt with or without
 * the account. Any other tag is ignored, and a target window that does not exist is skipped.
 */
#include "guests/GuestPick.h"
#include "common/CallerTags.h"
#include "common/RecordLayout.h"
#include "common/Text.h"
#include "guests/SchedaCliente.h"
#include "guests/frmClienti.h"
#include "platform/Fields.h"
#include "receipts/frmRicevute.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

void PickGuest(const QString& tag, const Record& card, int position)
{
    const QString caller = Trim(tag);
    if (caller == CallerTag::Clienti) {
        if (frmClienti) frmClienti->showCard(card, position);
        return;
    }
    const bool withAccount = caller == CallerTag::RicConto;
    if (!withAccount && caller != CallerTag::RicAnagrafica) return;
    if (frmRicevute) CopyGuestToReceipt(card, *frmRicevute, withAccount);
}

void CopyGuestToReceipt(const Record& card, TfrmRicevute& editor, bool withAccount)
{
    // Each field is read from the card by name, the name being given as a Latin-1 literal.
    auto field = [&card](const char* name) { return card.get(QString::fromLatin1(name)); };
    // The blank always stands between surname and name.
    Fields::setText(editor.txtCliente, field("Cognome") + QLatin1Char(' ') + field("Nome"));
    Fields::setText(editor.txtViaCliente, field("Via"));
    Fields::setText(editor.txtCapCliente, field("Cap"));
    Fields::setText(editor.txtCittaCliente, field("ComuneRes"));
    Fields::setText(editor.txtProvCliente, field("ProvRes"));
    Fields::setText(editor.txtCodFiscCliente, field("CodFisc"));
    Fields::setText(editor.txtIvaCliente, field("Iva"));
    if (!withAccount) return;
    Fields::setText(editor.txtAcconti, field("Acconto"));
    for (int line = 1; line <= TSchedaCliente::Lines; ++line) {
        Fields::setText(editor.txtDesc[line - 1], card.get(TSchedaCliente::descField(line)));
        Fields::setText(editor.txtPrezzo[line - 1], card.get(TSchedaCliente::prezzoField(line)));
    }
    // The two totals are emptied rather than computed from the copied lines.
    editor.txtTotCorrispettivi->clear();
    editor.txtTotale->clear();
}
