/*
 * Sets up the receipt dialog for printing with its caption, heading, help paragraphs, button text
 * and picture. The button fills the sheet, prints it and closes the dialog.
 */
#include "reporting/frmStampaRicevuta.h"

TfrmStampaRicevuta* frmStampaRicevuta = nullptr;

// The sheet is built with the Print output, so the one that print later sends is laid out for
// paper.
TfrmStampaRicevuta::TfrmStampaRicevuta(QWidget* owner)
    : RicevutaDialog(owner,
                     {QStringLiteral(" Stampa ricevuta corrente"),
                      QStringLiteral("Stampa ricevuta corrente"),
                      {QStringLiteral("Questa operazione provvederà a\nstampare la ricevuta corrente su carta\n"
                                      "con i dati immessi dall'utente."),
                       QStringLiteral("Premere il pulsante Stampa per\ndare avvio alla stampa oppure\n"
                                      "premere Annulla per annullare\nl'operazione.")},
                      QStringLiteral("Stampa"),
                      EditorLook::Picture::Print},
                     RicevutaSheet::Output::Print)
{
    setObjectName(QStringLiteral("frmStampaRicevuta"));
}

void TfrmStampaRicevuta::btnStampaClick()
{
    // The sheet is filled from the current data before print reads it.
    prepareSheet();
    repDuplice.print(this);
    close();   // printed or cancelled in the print dialog alike
}
