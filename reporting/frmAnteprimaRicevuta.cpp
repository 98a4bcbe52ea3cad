/*
 * Sets up the receipt dialog for the on-screen preview: the base class gets the caption, the
 * heading, two help paragraphs, the button text and the picture, and its sheet gets the Preview
 * output. The button fills the sheet and then opens the preview.
 */
#include "reporting/frmAnteprimaRicevuta.h"

TfrmAnteprimaRicevuta* frmAnteprimaRicevuta = nullptr;

TfrmAnteprimaRicevuta::TfrmAnteprimaRicevuta(QWidget* owner)
    : RicevutaDialog(owner,
                     {QStringLiteral(" Anteprima di stampa ricevuta corrente"),
                      QStringLiteral("Anteprima di stampa"),
                      {QStringLiteral("Questa operazione consente di\nvisualizzare in anteprima i dati che\n"
                                      "appariranno in stampa."),
                       QStringLiteral("Fare clic su Mostra anteprima\nper visualizzare il documento\n"
                                      "sullo schermo prima di eseguire\nla stampa su carta.")},
                      QStringLiteral("Mostra anteprima"),
                      EditorLook::Picture::Preview},
                     RicevutaSheet::Output::Preview)
{
    setObjectName(QStringLiteral("frmAnteprimaRicevuta"));
}

void TfrmAnteprimaRicevuta::btnStampaClick()
{
    // The sheet is filled from the current data before the preview reads it, and the dialog closes
    // once the preview returns.
    prepareSheet();
    repDuplice.preview(this);
    close();
}
