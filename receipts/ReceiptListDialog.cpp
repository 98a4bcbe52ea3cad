#include "receipts/ReceiptListDialog.h"
#include "common/Text.h"
#include "receipts/EditorLook.h"
#include "receipts/frmRicevute.h"

#include <QLabel>

ReceiptListDialog::ReceiptListDialog(const Setup& setup, QWidget* parent) : ListDialog(setup, parent)
{
    EditorLook::style(this);
}

QString ReceiptListDialog::archivePath()
{
    return Trim(frmRicevute->lblFile->text());
}

void ReceiptListDialog::pick(int position)
{
    if (loadsIntoEditor()) frmRicevute->showReceipt(position);
}
