#include "pricelist/PickTargets.h"
#include "common/ArchiveFile.h"
#include "common/CallerTags.h"
#include "common/RecordLayout.h"
#include "common/Text.h"
#include "guests/frmClienti.h"
#include "platform/Fields.h"
#include "pricelist/SchedaServizio.h"
#include "pricelist/frmServizi.h"
#include "receipts/frmRicevute.h"

#include <QHash>
#include <QLineEdit>
#include <functional>

namespace {

using Target = std::function<void(int position)>;

const QHash<QString, Target>& targets()
{
    static const QHash<QString, Target> table = [] {
        QHash<QString, Target> t;
        t.insert(QString(CallerTag::Servizi), PickIntoPriceList);
        for (int line = 1; line <= CallerTag::Lines; ++line) {
            t.insert(CallerTag::receiptLine(line), [line](int position) { PickIntoReceiptLine(line, position); });
            t.insert(CallerTag::accountLine(line), [line](int position) { PickIntoAccountLine(line, position); });
        }
        return t;
    }();
    return table;
}

Record readCard(int position)
{
    ArchiveFile archive(priceListPath(), TSchedaServizio::Size);
    Record card(TSchedaServizio::layout(), archive.readAt(position));
    archive.close();
    return card;
}

} // namespace

void PickCard(const QString& tag, int position)
{
    const auto target = targets().constFind(Trim(tag));
    if (target != targets().constEnd()) (*target)(position);
}

void PickIntoPriceList(int position)
{
    if (frmServizi) frmServizi->showCard(position);
}

void PickIntoReceiptLine(int line, int position)
{
    if (!frmRicevute) return;
    const Record card = readCard(position);
    Fields::setText(frmRicevute->txtDesc[line - 1], Trim(card.get(QStringLiteral("Descrizione"))));
    Fields::setText(frmRicevute->txtPrezzo[line - 1], Trim(card.get(QStringLiteral("Prezzo"))));
}

void PickIntoAccountLine(int line, int position)
{
    if (!frmClienti) return;
    const Record card = readCard(position);
    Fields::setText(frmClienti->txtDesc[line - 1], Trim(card.get(QStringLiteral("Descrizione"))));
    Fields::setText(frmClienti->txtPrezzo[line - 1], Trim(card.get(QStringLiteral("Prezzo"))));
}
