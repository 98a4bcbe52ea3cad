/*
 * Base for the receipt list dialogs. It is styled with the editor's rules and reads the archive
 * named in the receipt editor's file label. A pick loads into the editor only when loadsIntoEditor
 * says so.
 */
#include "receipts/ReceiptListDialog.h"
#include "platform/Text.h"
#include "common/EditorLook.h"
#include "records/ReceiptSearch.h"
#include "records/SchedaRicevuta.h"
#include "receipts/frmRicevute.h"

#include <QLabel>

ReceiptListDialog::ReceiptListDialog(const Setup& setup, QWidget* parent)
    : ListDialog(setup, parent, EditorLook::rules())
{
}

QString ReceiptListDialog::archivePath()
{
    // The label is read at each call, so the list follows the archive the editor shows at that
    // moment.
    return Trim(frmRicevute->lblFile->text());
}

ListDialog::PickSource ReceiptListDialog::pickSource() const
{
    return {archivePath(), &TSchedaRicevuta::layout()};
}

void ReceiptListDialog::pick(const Record& record, int position)
{
    if (loadsIntoEditor()) frmRicevute->showReceipt(record, position);
}
