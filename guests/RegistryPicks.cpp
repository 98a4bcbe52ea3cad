/*
 * Registers with PickTargets each place where a picker can deliver a record into the guest
 * registry, keyed by caller tag and expected layout. A guest card picked under Clienti is shown
 * through showCard. A price-list card fills one account line. The six code-table tags register the
 * window itself.
 */
#include "guests/RegistryPicks.h"
#include "common/CallerTags.h"
#include "common/PickTargets.h"
#include "common/RecordLayout.h"
#include "platform/Text.h"
#include "records/SchedaCliente.h"
#include "guests/frmClienti.h"
#include "platform/Fields.h"
#include "records/SchedaServizio.h"

#include <QLineEdit>

void AddRegistryPickTargets(TfrmClienti& registry)
{
    TfrmClienti* r = &registry;
    PickTargets::add(r, TSchedaCliente::layout(), QString(CallerTag::Clienti),
                     [r](const Record& card, int position) { r->showCard(card, position); });
    // "clienti_01".."clienti_30": Descrizione and Prezzo of the card into that account line.
    for (int line = 1; line <= CallerTag::Lines; ++line) {
        PickTargets::add(r, TSchedaServizio::layout(), CallerTag::accountLine(line), [r, line](const Record& card, int) {
            Fields::setText(r->txtDesc[line - 1], Trim(card.get(QStringLiteral("Descrizione"))));
            Fields::setText(r->txtPrezzo[line - 1], Trim(card.get(QStringLiteral("Prezzo"))));
        });
    }
    for (QLatin1StringView tag : {CallerTag::ClientiTipo, CallerTag::ClientiTipoDoc, CallerTag::ClientiStatoNasc,
                                  CallerTag::ClientiCittadinanza, CallerTag::ClientiLuogoRil, CallerTag::ClientiComuneNasc})
        PickTargets::addWindow(r, QString(tag));
}
