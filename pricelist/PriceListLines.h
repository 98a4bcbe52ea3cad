#pragma once
// What the price-list search and the below-minimum list read from Magazzino.pro: a card's list
// line, the cards the criteria find and the cards whose stock has fallen to their warning
// level. Each line keeps the position of its card.
#include "common/CriteriaSearch.h"
#include "common/ResultList.h"
#include <QList>
#include <QString>

// "<Descrizione 35>  Tipo: <Tipologia 25>  Importo: € <Prezzo 10>  Giacenza: <Giacenza 12>
//   Note: <Note>"
const LineFormat& PriceListLineFormat();
QString PriceListLine(const char* record);

// Every card of the archive at `path` that the criteria find (FindRecords).
ListLines FindCards(const QString& path, const QList<Criterion>& criteria);

// Appends the cards whose stock is at or below their warning level, in archive order. A card
// whose stock or level is not a number is left out. On a failure the lines appended so far
// stay and ArchiveError is thrown.
void BelowMinimumCards(const QString& path, ListLines& lines);
