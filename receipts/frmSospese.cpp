/*
 * Fills the unpaid list each time it is shown: it empties the results panel, appends the receipts
 * whose paid flag is off from the archive at archivePath(), in insertion order, and puts the
 * cursor in the filter field.
 */
#include "receipts/frmSospese.h"
#include "platform/ArchiveError.h"
#include "records/ReceiptSearch.h"

#include <QLineEdit>

TfrmSospese* frmSospese = nullptr;

TfrmSospese::TfrmSospese(QWidget* parent)
    : ReceiptListDialog({QStringLiteral("frmSospese"), QStringLiteral(" Riepilogo ricevute non saldate"),
                         ResultList::Order::Insertion, false, QStringLiteral("Riepilogo ricevute non saldate")},
                        parent)
{
}

void TfrmSospese::FormShow()
{
    panContainer->reset();
    panContainer->list().clear();
    ListLines lines;
    try {
        UnpaidReceipts(archivePath(), lines);
    } catch (const ArchiveError&) {
        // The list keeps the receipts read before the failure.
    }
    panContainer->list().add(std::move(lines));
    txtTrova->setFocus();
}
