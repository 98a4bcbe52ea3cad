/*
 * Defines the monthly summary kind: window name, caption, prompt, the twelve month choices,
 * headings, and the map from the chosen item to the months scanned.
 */
#include "reporting/frmRiepMensile.h"

TfrmRiepMensile* frmRiepMensile = nullptr;

namespace {
const PeriodKind Monthly{
    QStringLiteral("frmRiepMensile"),
    QStringLiteral(" Quorvani - Riepilogo mensile ricevute emesse"),
    QStringLiteral("Selezionare un mese dell'anno e premere Visualizza."),
    {QStringLiteral("GENNAIO"), QStringLiteral("FEBBRAIO"), QStringLiteral("MARZO"), QStringLiteral("APRILE"),
     QStringLiteral("MAGGIO"), QStringLiteral("GIUGNO"), QStringLiteral("LUGLIO"), QStringLiteral("AGOSTO"),
     QStringLiteral("SETTEMBRE"), QStringLiteral("OTTOBRE"), QStringLiteral("NOVEMBRE"), QStringLiteral("DICEMBRE")},
    QStringLiteral("Ricevute emesse nel mese."),
    QStringLiteral("Ricevute emesse nel mese di "),
    [](int item) { return SummaryMonths::month(item + 1); },
};
} // namespace

TfrmRiepMensile::TfrmRiepMensile(QWidget* owner) : PeriodSummaryDialog(Monthly, owner) {}
