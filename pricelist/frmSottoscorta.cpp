/*
 * Fills the below-minimum list each time the dialog is shown and sends a picked card back to the
 * price-list window. FormShow empties the list, collects the lines from the price-list archive,
 * adds them and reports a read failure. pickSource and pick tell the shared list dialog which
 * archive and layout a pick reads, and which tag receives it.
 */
#include "pricelist/frmSottoscorta.h"
#include "platform/ArchiveError.h"
#include "common/RecordNavigator.h"
#include "platform/Messages.h"
#include "common/CallerTags.h"
#include "common/PickTargets.h"
#include "pricelist/PriceListLines.h"
#include "records/SchedaServizio.h"

#include <QLineEdit>

TfrmSottoscorta* frmSottoscorta = nullptr;

TfrmSottoscorta::TfrmSottoscorta(QWidget* parent)
    : ListDialog({QStringLiteral("frmSottoscorta"), QStringLiteral(" Materiali in esaurimento"),
                  ResultList::Order::Sorted, false, QStringLiteral("Materiali in esaurimento")},
                 parent)
{
}

void TfrmSottoscorta::FormShow()
{
    panContainer->reset();
    panContainer->list().clear();
    ListLines lines;
    bool failed = false;
    try {
        BelowMinimumCards(priceListPath(), lines);
    } catch (const ArchiveError&) {
        failed = true;
    }
    // A listing cut short keeps what it read, and says it could not read the rest.
    panContainer->list().add(std::move(lines));
    txtTrova->setFocus();
    // The notice comes only after the lines are added and focus is set.
    if (failed) Messages::notice(ArchiveFailureMessage);
}

ListDialog::PickSource TfrmSottoscorta::pickSource() const
{
    return {priceListPath(), &TSchedaServizio::layout()};
}

void TfrmSottoscorta::pick(const Record& record, int position)
{
    // This is the fixed Servizi tag, not a tag stored at open time, so a pick from this list goes
    // to the same target every time.
    PickTargets::write(QString(CallerTag::Servizi), record, position);
}
