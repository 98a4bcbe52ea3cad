#pragma once
// The totals of a receipt, computed from the texts of its inputs without any window.
#include <QString>
#include <array>

struct TotalsInput {
    std::array<QString, 30> lines;   // txtPrezzo01..txtPrezzo30
    QString advances;                // txtAcconti
    QString dailyTax;                // txtTassa
    QString days;                    // txtGiorni
};

struct Totals {
    QString advances;     // the advances text afterwards: "0,00" when it was blank
    QString goods;        // txtTotCorrispettivi
    QString tax;          // txtTotTassa
    QString due;          // txtTotale
    bool computed = false;
    // When not computed: the record field of the first input that is not a number
    // ("Prezzo07", "Acconti", "Tassa", "Giorni"), or "Totale" when a total overflows;
    // the three totals are then "0,00".
    QString failedField;
};

// Sums the 30 lines in order, multiplies the daily tax by the days, subtracts the advances.
// Each total is rounded to the cent from its unrounded value.
Totals computeTotals(const TotalsInput& input);
