#pragma once
// What the guest search and the follow-up list do with the card chosen from their list, by the
// caller tag: "clienti" shows it in the guest registry; "ric_anagrafica" copies the guest's name
// and address block into the receipt editor; "ric_conto" copies the block, the deposit and the
// 30 account lines and blanks the receipt's two totals. The card is the line's own, read whole
// by its position before anything is written, so a failure writes nothing.
#include <QString>

class Record;
class TfrmRicevute;

// Reads card `position` and writes every target of `tag` in one step; another tag does nothing.
// A failure throws ArchiveError and leaves every target as it was.
void PickGuest(const QString& tag, int position);

// The receipt editor's guest block from `card`, and with `withAccount` the deposit, the 30 lines
// (descriptions and amounts as stored) and the two totals emptied.
void CopyGuestToReceipt(const Record& card, TfrmRicevute& editor, bool withAccount);
