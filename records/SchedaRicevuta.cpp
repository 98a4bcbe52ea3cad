/*
 * Describes each receipt of a year archive as an ordered list of named fixed-width fields, built
 * once and shared through TSchedaRicevuta::layout(), with helpers that name the numbered line
 * fields and the archive file for a year.
 */
#include "records/SchedaRicevuta.h"
#include "platform/Text.h"
#include "platform/ProgramFolder.h"

namespace {
QList<FieldDef> receiptFields()
{
    QList<FieldDef> fields = {
        {"NumRic", 30}, {"Data", 20},
        {"Ditta", 50}, {"ViaDitta", 50}, {"CapDitta", 12}, {"CittaDitta", 50}, {"ProvDitta", 2},
        {"IvaDitta", 30}, {"CodFiscDitta", 30}, {"Libero01", 50}, {"Libero02", 50},
        {"Cliente", 50}, {"ViaCliente", 50}, {"CapCliente", 12}, {"CittaCliente", 50}, {"ProvCliente", 2},
        {"IvaCliente", 30}, {"CodFiscCliente", 30},
        {"Camera", 20}, {"Arrivo", 10}, {"Partenza", 10}, {"Note", 250},
    };
    // All thirty descriptions are stored before all thirty prices, not in pairs per line.
    for (int k = 1; k <= TSchedaRicevuta::Lines; ++k) fields.append({TSchedaRicevuta::descField(k), 55});
    for (int k = 1; k <= TSchedaRicevuta::Lines; ++k) fields.append({TSchedaRicevuta::prezzoField(k), 10});
    fields += QList<FieldDef>{
        {"TotCorrispettivi", 10}, {"Acconti", 10}, {"Tassa", 10}, {"Giorni", 3},
        {"TotTassa", 10}, {"Totale", 10}, {"Saldata", 2},
    };
    return fields;
}
} // namespace

const RecordLayout& TSchedaRicevuta::layout()
{
    static const RecordLayout layout(receiptFields());
    return layout;
}

QString TSchedaRicevuta::descField(int line)
{
    return QStringLiteral("Desc%1").arg(line, 2, 10, QLatin1Char('0'));
}

QString TSchedaRicevuta::prezzoField(int line)
{
    return QStringLiteral("Prezzo%1").arg(line, 2, 10, QLatin1Char('0'));
}

QString yearArchivePath(const QString& year)
{
    // A year typed with surrounding spaces names the same file as the bare year.
    return programPath(Trim(year) + QStringLiteral(".ric"));
}
