/*
 * Base for the card-print dialogs. The constructor gives the frame its caption, title, two fixed
 * paragraphs, the Stampa command and the print icon, and keeps the design name for the click.
 */
#include "common/ScreenPrintDialog.h"
#include "common/Dates.h"
#include "platform/Icons.h"
#include "platform/report/Report.h"

ScreenPrintDialog::ScreenPrintDialog(QWidget* owner, const QString& caption, const QString& title, const QString& design)
    : PrintDialogFrame(owner,
                       {caption,
                        title,
                        {QStringLiteral("Questa operazione provvederà a\nstampare la scheda corrente su carta\n"
                                        "con i dati immessi dall'utente."),
                         QStringLiteral("Premere il pulsante Stampa per\ndare avvio alla stampa oppure\n"
                                        "premere Annulla per annullare\nl'operazione.")},
                        QStringLiteral("Stampa"),
                        Icons::make(QStringLiteral("print"))}),
      design(design)
{
}

void ScreenPrintDialog::btnStampaClick()
{
    Report report(design);
    // The subclass fills the design first and txtCalce is written after it, so the footer carries
    // the print stamp whatever fill set.
    fill(report);
    report.setText(QStringLiteral("txtCalce"), StampaEseguita());
    report.prepare();
    report.print(this);
    close();   // printed or cancelled in the print dialog alike
}
