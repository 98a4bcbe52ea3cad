/*
 * Provides the help texts of the reporting windows as two functions that each build a HelpTopic by
 * value on every call: a heading string and a list of paragraph strings, in Italian. Nothing is
 * cached or shared, so a caller may keep or alter the returned topic without affecting later
 * calls.
 */
#include "reporting/ReportingTopics.h"

// The one topic for the monthly, quarterly and yearly summaries, so its paragraphs cover all
// three: the M, T and A buttons, choosing a month or quarter (or nothing, for the whole year),
// Visualizza with the total at the foot of the list, Trova moving to the next receipt of the same
// client on each press, and Stampa riepilogo.
HelpTopic summariesHelpTopic()
{
    // Each QStringLiteral is one paragraph, and its adjacent literal pieces are joined at compile
    // time into a single string with no line breaks.
    return {QStringLiteral("Riepiloghi ricevute emesse."),
            {
                QStringLiteral("Quorvani consente di ottenere i riepiloghi mensili, trimestrali e annuali delle "
                               "ricevute emesse utilizzando i pulsanti contraddistinti, rispettivamente, dalle "
                               "lettere M, T e A."),
                QStringLiteral("Dopo aver premuto il pulsante relativo alla tipologia di riepilogo prescelta, "
                               "bisogna selezionare un mese o un trimestre all'interno dell'archivio annuale aperto "
                               "dall'utente. Ovviamente, se si vuole ottenere il riepilogo di tutte le ricevute "
                               "emesse nell'anno solare non bisognerà effettuare nessuna selezione. A questo punto, "
                               "facendo clic sul pulsante Visualizza, si ottiene l'elenco completo di tutte le "
                               "ricevute emesse nell'intervallo di tempo selezionato con in calce il totale "
                               "complessivo incassato."),
                QStringLiteral("Per rintracciare una certa ricevuta nell'elenco del riepilogo si può utilizzare la "
                               "funzione di ricerca presente in cima alla schermata di lavoro. A tal fine, si può, "
                               "ad esempio, indicare il nome del Cliente e premere il pulsante Trova. Così facendo, "
                               "la prima ricevuta in elenco riferita al Cliente indicato apparirà selezionata nella "
                               "parte visibile dell'elenco. Per spostarsi sulla ricevuta successiva intestata allo "
                               "stesso Cliente, basterà fare nuovamente clic sul pulsante Trova."),
                QStringLiteral("Il pulsante Stampa riepilogo permette di ottenere su carta il riepilogo "
                               "visualizzato in quel momento."),
            }};
}

// The topic of the monthly takings chart: choosing the year and pressing Apri, the twelve
// three-dimensional bars and the pie alternative, totals rounded to the euro, and Stampa grafico
// printing the chart together with the monthly figures.
HelpTopic chartHelpTopic()
{
    // The rounding to the euro described in the first paragraph corresponds to ChartValue in
    // SummaryScan.cpp, which passes each month's sum to Rounder with 0.
    return {QStringLiteral("Grafici statistici incassi mensili."),
            {
                QStringLiteral("L'applicazione Statistiche ricevute emesse consente di visualizzare e stampare "
                               "grafici statistici sulle entrate mensili in base alle ricevute emesse nell'anno "
                               "solare selezionato. L'utente può scegliere se visualizzare i dati sotto forma di "
                               "grafico a torta oppure di grafico a barre tridimensionali. Il grafico mostra le "
                               "entrate relative a ciascun mese dell'anno arrotondando i totali all'euro."),
                QStringLiteral("La prima operazione da eseguire per visualizzare i grafici statistici è quella di "
                               "indicare l'anno solare di interesse. A questo punto, facendo clic sul pulsante "
                               "Apri, si avrà accesso ad una nuova finestra in cui compare il grafico statistico "
                               "degli incassi."),
                QStringLiteral("Il grafico che appare è costituito da dodici barre tridimensionali, ognuna "
                               "corrispondente a un mese dell'anno solare. Più la barra è alta, più le entrate sono "
                               "maggiori. L'utente ha la possibilità di visualizzare le stesse statistiche sotto "
                               "forma di grafico a torta facendo clic sull'apposito pulsante posizionato in basso. "
                               "Per tornare a visualizzare il grafico a barre, basta premere il pulsante "
                               "corrispondente."),
                QStringLiteral("Il pulsante Stampa grafico consente di ottenere su carta il grafico visualizzato in "
                               "quel momento unitamente ai dati relativi alle entrate mensili."),
            }};
}
