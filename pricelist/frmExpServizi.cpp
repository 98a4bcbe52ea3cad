/*
 * Sets up the shared ExportWindow for the price list. It builds the column list and a Setup that
 * names the archive, the card layout, the output file, the sheet and the help text. The
 * constructor hands that Setup to the base class, which does the reading, the grid and the
 * writing.
 */
#include "pricelist/frmExpServizi.h"
#include "records/SchedaServizio.h"

// Starts null; this file only declares it.
TfrmExpServizi* frmExpServizi = nullptr;

namespace {

// Grid header and width, then the file's: the file says "Importo" and "Tempi e orari di
// erogazione:" and has its own widths. The warning level and the attachments are left out.
QList<ExportWindow::Column> columns()
{
    using C = ExportWindow::Column;
    // Each entry gives the record field, the grid header, the grid width, a flag, the file header
    // and the file width. The entries are listed in the order the columns are handed to the
    // window.
    return {
        C{"Descrizione", "Descrizione prodotto o servizio", 300, false, "Descrizione prodotto o servizio", 300},
        C{"Prezzo", "Prezzo", 120, true, "Importo", 200},
        C{"Tipologia", "Tipologia", 200, false, "Tipologia", 250},
        C{"Tempi", "Tempi e orari di erogazione", 300, false, "Tempi e orari di erogazione:", 300},
        C{"Supplementi", "Supplementi", 300, false, "Supplementi", 300},
        C{"Personale", "Personale addetto", 300, false, "Personale addetto", 300},
        C{"Note", "Note", 300, true, "Note", 300},
        C{"Marca", "Marca e modello", 250, false, "Marca e modello", 250},
        C{"Collocazione", "Collocazione in magazzino", 250, false, "Collocazione in magazzino", 250},
        C{"Giacenza", "Giacenza", 180, false, "Giacenza", 200},
        C{"Costo", "Costo", 120, false, "Costo", 200},
        C{"Valore", "Valore (costo x giacenza)", 180, false, "Valore (costo x giacenza)", 220},
        C{"Fornitore", "Fornitore", 250, false, "Fornitore", 250},
        C{"Ordine", "Modalità ordine merce", 300, false, "Modalità ordine merce", 300},
    };
}

ExportWindow::Setup setup()
{
    ExportWindow::Setup s;
    s.objectName = QStringLiteral("frmExpServizi");
    s.caption = QStringLiteral(" Esporta tariffario prodotti e servizi in Microsoft Excel");
    s.layout = &TSchedaServizio::layout();
    // A lambda, so the archive path is looked up each time the window asks for it rather than once
    // here.
    s.archivePath = [] { return priceListPath(); };
    s.columns = columns();
    // The sheet and file names are fixed, and the window writes the list into them.
    s.fileName = QStringLiteral("Magazzino.xls");
    s.sheetName = QStringLiteral("Tariffario Prodotti e Servizi");
    // The help topic pairs a title with the text of the help page for this export.
    s.help = exportHelpTopic(
        QStringLiteral("Esportazione tariffario prodotti e servizi in Microsoft Excel."),
        QStringLiteral("Il pulsante Esporta archivio consente di esportare il tariffario dei prodotti e servizi in un "
                       "foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado "
                       "di gestire i file in formato .XLS (ad esempio, Open Office, Libre Office o Microsoft "
                       "Office)."));
    return s;
}

} // namespace

TfrmExpServizi::TfrmExpServizi(QWidget* parent) : ExportWindow(setup(), parent)
{
}
