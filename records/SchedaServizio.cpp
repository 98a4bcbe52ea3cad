/*
 * Gives the field order and widths of a price-list card, built once on first use, and the path of
 * its archive in the program folder.
 */
#include "records/SchedaServizio.h"
#include "platform/ProgramFolder.h"

const RecordLayout& TSchedaServizio::layout()
{
    // The stored order is not the window's order.
    static const RecordLayout layout({
        {"Descrizione", 55}, {"Prezzo", 10}, {"Tipologia", 50}, {"Tempi", 250}, {"Supplementi", 250},
        {"Personale", 250}, {"Note", 250}, {"Marca", 50}, {"Collocazione", 120}, {"Giacenza", 15},
        {"Sottoscorta", 15}, {"Costo", 15}, {"Valore", 15}, {"Fornitore", 250}, {"Ordine", 250},
        {"File01", 250}, {"File02", 250}, {"File03", 250}, {"Desc01", 250}, {"Desc02", 250}, {"Desc03", 250},
    });
    // Only debug builds stop on a mismatch with Size.
    Q_ASSERT(layout.size() == Size);
    return layout;
}

QString priceListPath()
{
    return programPath(QStringLiteral("Magazzino.pro"));
}
