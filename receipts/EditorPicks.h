#pragma once
// What the receipt editor receives from the pickers: a price-list card into a receipt line, a
// guest card's block (and account) into the receipt.
class Record;
class TfrmRicevute;

// Registers the editor's pick targets; they go with the editor.
void AddEditorPickTargets(TfrmRicevute& editor);

// The receipt editor's guest block from `card`, and with `withAccount` the deposit, the 30 lines
// (descriptions and amounts as stored) and the two totals emptied.
void CopyGuestToReceipt(const Record& card, TfrmRicevute& editor, bool withAccount);
