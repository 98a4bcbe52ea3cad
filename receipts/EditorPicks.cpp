/*
 * Registers what the receipt editor does with a card picked elsewhere. There is one target per
 * receipt line for price-list cards, and two for guest cards: one copies the guest block, the
 * other copies the account as well. Each target is keyed by a caller tag. Its callback writes the
 * card's fields straight into the editor's controls and ignores the position.
 */
#include "receipts/EditorPicks.h"
#include "common/CallerTags.h"
#include "common/PickTargets.h"
#include "common/RecordLayout.h"
#include "platform/Text.h"
#include "records/SchedaCliente.h"
#include "platform/Fields.h"
#include "records/SchedaServizio.h"
#include "receipts/frmRicevute.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

void AddEditorPickTargets(TfrmRicevute& editor)
{
    TfrmRicevute* e = &editor;
    // "ric_01".."ric_30": Descrizione and Prezzo of the card, as stored, into that receipt line.
    for (int line = 1; line <= CallerTag::Lines; ++line) {
        PickTargets::add(e, TSchedaServizio::layout(), CallerTag::receiptLine(line), [e, line](const Record& card, int) {
            // Values are trimmed here, unlike the guest account lines below, which are copied
            // untrimmed.
            Fields::setText(e->txtDesc[line - 1], Trim(card.get(QStringLiteral("Descrizione"))));
            Fields::setText(e->txtPrezzo[line - 1], Trim(card.get(QStringLiteral("Prezzo"))));
        });
    }
    PickTargets::add(e, TSchedaCliente::layout(), QString(CallerTag::RicAnagrafica),
                     [e](const Record& card, int) { CopyGuestToReceipt(card, *e, false); });
    PickTargets::add(e, TSchedaCliente::layout(), QString(CallerTag::RicConto),
                     [e](const Record& card, int) { CopyGuestToReceipt(card, *e, true); });
}

void CopyGuestToReceipt(const Record& card, TfrmRicevute& editor, bool withAccount)
{
    auto field = [&card](const char* name) { return card.get(QString::fromLatin1(name)); };
    // The blank always stands between surname and name.
    Fields::setText(editor.txtCliente, field("Cognome") + QLatin1Char(' ') + field("Nome"));
    Fields::setText(editor.txtViaCliente, field("Via"));
    Fields::setText(editor.txtCapCliente, field("Cap"));
    Fields::setText(editor.txtCittaCliente, field("ComuneRes"));
    Fields::setText(editor.txtProvCliente, field("ProvRes"));
    Fields::setText(editor.txtCodFiscCliente, field("CodFisc"));
    Fields::setText(editor.txtIvaCliente, field("Iva"));
    // Without the account, the deposit, lines and totals are left as they were.
    if (!withAccount) return;
    Fields::setText(editor.txtAcconti, field("Acconto"));
    for (int line = 1; line <= TSchedaCliente::Lines; ++line) {
        Fields::setText(editor.txtDesc[line - 1], card.get(TSchedaCliente::descField(line)));
        Fields::setText(editor.txtPrezzo[line - 1], card.get(TSchedaCliente::prezzoField(line)));
    }
    // The totals are emptied rather than recomputed after the lines are replaced.
    editor.txtTotCorrispettivi->clear();
    editor.txtTotale->clear();
}
