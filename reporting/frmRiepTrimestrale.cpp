/*
 * Defines the quarterly summary kind: window name, caption, prompt, the four quarter choices,
 * headings, and the map from the chosen item to the months scanned.
 */
#include "reporting/frmRiepTrimestrale.h"

TfrmRiepTrimestrale* frmRiepTrimestrale = nullptr;

namespace {
const PeriodKind Quarterly{
    QStringLiteral("frmRiepTrimestrale"),
    QStringLiteral(" Quorvani - Riepilogo trimestrale ricevute emesse"),
    QStringLiteral("Selezionare un trimestre dell'anno e premere Visualizza."),
    {QStringLiteral("GENNAIO, FEBBRAIO, MARZO"), QStringLiteral("APRILE, MAGGIO, GIUGNO"),
     QStringLiteral("LUGLIO, AGOSTO, SETTEMBRE"), QStringLiteral("OTTOBRE, NOVEMBRE, DICEMBRE")},
    QStringLiteral("Ricevute emesse nel trimestre."),
    QStringLiteral("Ricevute emesse nel trimestre di "),
    [](int item) { return SummaryMonths::quarter(item + 1); },
};
} // namespace

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget* owner) : PeriodSummaryDialog(Quarterly, owner) {}
