#pragma once
// Where the price-list picker writes the chosen card, by the caller tag in its lblMemory: one
// table of the 61 tags. The card comes read whole (ReadChosenRecord), so each target is written
// in one step.
#include <QString>

class Record;

// Writes `card`, stored at `position` (1-based) of Magazzino.pro, into the target of `tag`
// (trimmed here). A tag that is none of the 61 writes nothing.
void PickCard(const QString& tag, const Record& card, int position);

// The targets of the table. Each writes only when its window exists.
// "servizi": the whole card and its position into the price-list window.
void PickIntoPriceList(const Record& card, int position);
// "ric_01".."ric_30": Descrizione and Prezzo, as stored, into the receipt line `line`.
void PickIntoReceiptLine(int line, const Record& card);
// "clienti_01".."clienti_30": Descrizione and Prezzo into the guest account's line `line`.
void PickIntoAccountLine(int line, const Record& card);
