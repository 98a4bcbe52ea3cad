#include "guests/frmTrovaSegnalati.h"
#include "platform/ArchiveError.h"
#include "common/CallerTags.h"
#include "guests/GuestLines.h"
#include "common/PickTargets.h"
#include "records/SchedaCliente.h"

#include <QLineEdit>

TfrmTrovaSegnalati* frmTrovaSegnalati = nullptr;

TfrmTrovaSegnalati::TfrmTrovaSegnalati(QWidget* parent)
    : ListDialog({QStringLiteral("frmTrovaSegnalati"), QStringLiteral(" Riepilogo Clienti segnalati"),
                  ResultList::Order::Sorted, false, QStringLiteral("Riepilogi Clienti segnalati")},
                 parent)
{
    try {
        ensureGuestArchive();
    } catch (const ArchiveError&) {
        // A listing that fails ends silently; so does this first opening.
    }
}

void TfrmTrovaSegnalati::FormShow()
{
    panContainer->reset();
    ListLines lines;
    try {
        FlaggedGuests(guestArchivePath(), lines);
    } catch (const ArchiveError&) {
        // The lines read before the failure are listed.
    }
    panContainer->list().clear();
    panContainer->list().add(std::move(lines));
    txtTrova->setFocus();
}

// The chosen card is found whatever its flag now.
ListDialog::PickSource TfrmTrovaSegnalati::pickSource() const
{
    return {guestArchivePath(), &TSchedaCliente::layout()};
}

void TfrmTrovaSegnalati::pick(const Record& record, int position)
{
    PickTargets::write(QString(CallerTag::Clienti), record, position);
}
