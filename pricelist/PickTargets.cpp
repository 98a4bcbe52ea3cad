/*
 * Sends a chosen price-list card to the place its caller tag names, through a table of tags and
 * target functions built on first use. PickCard trims the tag, looks it up and calls the target.
 * The receipt and account targets copy the card's Descrizione and Prezzo into line `line` of their
 * window. The price-list target passes on the whole card and its position. Each target writes
 * nothing when its window pointer is null.
 */
#include "pricelist/PickTargets.h"
#include "common/CallerTags.h"
#include "common/RecordLayout.h"
#include "common/Text.h"
#include "guests/frmClienti.h"
#include "platform/Fields.h"
#include "pricelist/frmServizi.h"
#include "receipts/frmRicevute.h"

#include <QHash>
#include <QLineEdit>
#include <functional>

namespace {

using Target = std::function<void(const Record& card, int position)>;

const QHash<QString, Target>& targets()
{
    static const QHash<QString, Target> table = [] {
        QHash<QString, Target> t;
        t.insert(QString(CallerTag::Servizi), PickIntoPriceList);
        // Each line number gets a receipt tag and an account tag. The lambdas capture the line by
        // value and ignore the position.
        for (int line = 1; line <= CallerTag::Lines; ++line) {
            t.insert(CallerTag::receiptLine(line), [line](const Record& card, int) { PickIntoReceiptLine(line, card); });
            t.insert(CallerTag::accountLine(line), [line](const Record& card, int) { PickIntoAccountLine(line, card); });
        }
        return t;
    }();
    return table;
}

} // namespace

void PickCard(const QString& tag, const Record& card, int position)
{
    // A tag missing from the table calls nothing.
    const auto target = targets().constFind(Trim(tag));
    if (target != targets().constEnd()) (*target)(card, position);
}

void PickIntoPriceList(const Record& card, int position)
{
    if (frmServizi) frmServizi->showCard(card, position);
}

void PickIntoReceiptLine(int line, const Record& card)
{
    if (!frmRicevute) return;
    Fields::setText(frmRicevute->txtDesc[line - 1], Trim(card.get(QStringLiteral("Descrizione"))));
    Fields::setText(frmRicevute->txtPrezzo[line - 1], Trim(card.get(QStringLiteral("Prezzo"))));
}

void PickIntoAccountLine(int line, const Record& card)
{
    if (!frmClienti) return;
    Fields::setText(frmClienti->txtDesc[line - 1], Trim(card.get(QStringLiteral("Descrizione"))));
    Fields::setText(frmClienti->txtPrezzo[line - 1], Trim(card.get(QStringLiteral("Prezzo"))));
}
