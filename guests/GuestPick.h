#pragma once
// What the guest search and the follow-up list do with the card chosen from their list, by the
// caller tag: "clienti" shows it in the guest registry; "ric_anagrafica" copies the guest's name
// and address block into the receipt editor; "ric_conto" copies the block, the deposit and the
// 30 account lines and blanks the receipt's two totals. The card comes read whole
// (ReadChosenRecord), so each target is written in one step.
#include <QString>

class Record;
class TfrmRicevute;

// Writes `card`, stored at `position` of Clienti.pro, into every target of `tag`; another tag
// does nothing.
void PickGuest(const QString& tag, const Record& card, int position);

// The receipt editor's guest block from `card`, and with `withAccount` the deposit, the 30 lines
// (descriptions and amounts as stored) and the two totals emptied.
void CopyGuestToReceipt(const Record& card, TfrmRicevute& editor, bool withAccount);
