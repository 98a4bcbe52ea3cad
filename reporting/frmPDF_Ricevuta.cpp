/*
 * Sets up the receipt dialog for PDF output with its own caption, heading, help paragraphs, button
 * text and picture. The button fills the sheet, writes it to Ricevuta.pdf in the program folder
 * and offers to open the file.
 */
#include "reporting/frmPDF_Ricevuta.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/Misc.h"

TfrmPDF_Ricevuta* frmPDF_Ricevuta = nullptr;

TfrmPDF_Ricevuta::TfrmPDF_Ricevuta(QWidget* owner)
    : RicevutaDialog(owner,
                     {QStringLiteral(" Esportazione ricevuta corrente in PDF"),
                      QStringLiteral("Esporta in PDF"),
                      {QStringLiteral("Questa operazione provvederà a\nesportare in formato PDF il documento\n"
                                      "con i dati immessi nei campi di testo."),
                       QStringLiteral("Premere il pulsante Crea PDF\nper esportare il documento in\n"
                                      "un file PDF oppure fare clic su\nAnnulla se si desidera annullare\n"
                                      "l'operazione.")},
                      QStringLiteral("Crea PDF"),
                      EditorLook::Picture::Pdf},
                     RicevutaSheet::Output::Pdf)
{
    setObjectName(QStringLiteral("frmPDF_Ricevuta"));
}

void TfrmPDF_Ricevuta::btnStampaClick()
{
    // The target is always the same file name under the program folder.
    const QString target = programPath(QStringLiteral("Ricevuta.pdf"));
    // The sheet is filled from the current data before the export reads it.
    prepareSheet();
    repDuplice.exportPdf(target, QStringLiteral("Ricevuta"), QStringLiteral("Velcoria"), QStringLiteral("Fattura"));
    // The dialog closes only if the user opens the file; answering no leaves it open on the same
    // receipt.
    if (Messages::confirm(QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                         "Si vuole aprire il file?"))) {
        TMisc::Open(QLatin1Char('"') + target + QLatin1Char('"'));
        close();
    }
}
