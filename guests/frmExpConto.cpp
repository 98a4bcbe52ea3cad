/*
 * Exports the account of the guest shown in the registry to a Conto.xls sheet. ContoFoglio
 * describes three columns and 31 rows whose cells are read from the registry's controls when asked
 * for. The dialog's button builds that description from the global frmClienti and passes it to
 * EsportaFoglio.
 */
#include "guests/frmExpConto.h"
#include "platform/Text.h"
#include "guests/frmClienti.h"
#include "platform/Icons.h"

#include <QLabel>
#include <QLineEdit>

TfrmExpConto* frmExpConto = nullptr;

namespace {
const QString Confirmation = QStringLiteral(
    "Questa operazione esporterà in un foglio di Excel i servizi e le consumazioni presenti nel conto del Cliente."
    "\r\n\r\nSi conferma l'esportazione dei dati?");
} // namespace

Foglio ContoFoglio(const TfrmClienti& registry)
{
    using Align = FoglioCella::Align;
    Foglio foglio;
    foglio.confirmation = Confirmation;
    foglio.fileName = QStringLiteral("Conto.xls");
    foglio.sheetName = QStringLiteral("Conto del Cliente");
    foglio.columns = {{QStringLiteral("Data"), 150},
                      {QStringLiteral("Descrizione servizio o consumazione"), 500},
                      {QStringLiteral("Importo"), 200}};
    foglio.rows = TfrmClienti::Lines + 1;
    const TfrmClienti* r = &registry;
    // Captures a pointer, not copies of the texts, so each cell shows the control's text at the
    // moment it is read, and the registry must outlive the sheet description.
    foglio.cell = [r](int row, int column) -> FoglioCella {
        if (row == TfrmClienti::Lines) {
            if (column == 0) {
                FoglioCella blank(QStringLiteral(" "));
                blank.untrimmed = true;
                return blank;
            }
            if (column == 1) return {QStringLiteral("TOTALE:"), Align::Right, true};
            // Only the total is trimmed; if computeTotal failed, this is the "---" left in
            // txtTotale.
            return {Trim(r->txtTotale->text()), Align::Right, true};
        }
        // Row r reads the controls of line r+1 untrimmed; the amount stays text and is only
        // right-aligned.
        if (column == 0) return FoglioCella(r->txtData[row]->text());
        if (column == 1) return FoglioCella(r->txtDesc[row]->text());
        return {r->txtPrezzo[row]->text(), Align::Right};
    };
    return foglio;
}

TfrmExpConto::TfrmExpConto(QWidget* owner)
    : PrintDialogFrame(owner, {QStringLiteral(" Esporta e stampa dati in Microsoft Excel"),
                               QString(),
                               {QStringLiteral("Fare clic sul pulsante in calce\nper esportare i dati in\nformato XLS."),
                                QStringLiteral("Il foglio di Excel potrà quindi essere\npersonalizzato prima di "
                                               "procedere\nalla stampa su carta.")},
                               QStringLiteral("Esporta e stampa"),
                               Icons::make(QStringLiteral("export")),
                               true})
{
    setObjectName(QStringLiteral("frmExpConto"));
    setFixedSize(377, 292);
    lblTitolo->hide();
}

EsitoFoglio TfrmExpConto::esporta()
{
    // Dereferences the global registry, so frmClienti must be set before the button is used;
    // results other than Aperto leave the dialog open.
    const EsitoFoglio esito = EsportaFoglio(ContoFoglio(*frmClienti));
    if (esito == EsitoFoglio::Aperto) close();
    return esito;
}

void TfrmExpConto::btnStampaClick()
{
    esporta();
}
