#pragma once
// Where the price-list picker writes the chosen card, by the caller tag in its lblMemory: one
// table of the 61 tags. Every write reads the card at its position whole first, then writes its
// target in one step; a card that cannot be read throws ArchiveError and nothing is written.
#include <QString>

// Writes the card at `position` (1-based) of Magazzino.pro into the target of `tag` (trimmed
// here). A tag that is none of the 61 writes nothing.
void PickCard(const QString& tag, int position);

// The targets of the table. Each writes only when its window exists.
// "servizi": the whole card and its position into the price-list window.
void PickIntoPriceList(int position);
// "ric_01".."ric_30": Descrizione and Prezzo, as stored, into the receipt line `line`.
void PickIntoReceiptLine(int line, int position);
// "clienti_01".."clienti_30": Descrizione and Prezzo into the guest account's line `line`.
void PickIntoAccountLine(int line, int position);
