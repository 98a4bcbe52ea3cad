/*
 * Sets up an ExportWindow for the receipt year archive, with a fixed list of columns, the record
 * layout, the file and sheet names and the help topic. The window reads its archive path through a
 * getter that setSource installs, and the constructor installs one from a default ReceiptSource.
 */
#include "reporting/frmExpRicevute.h"
#include "platform/Text.h"
#include "records/SchedaRicevuta.h"

#include <QLabel>

TfrmExpRicevute* frmExpRicevute = nullptr;

namespace {

// Grid header and width, then the file's; the editable columns change only what is exported.
QList<ExportWindow::Column> columns()
{
    using C = ExportWindow::Column;
    // Each column gives the field, the grid header, the grid width, whether the column is
    // editable, the file header and the file width. There are nineteen columns, one for each
    // receipt field listed.
    return {
        C{"NumRic", "Ricevuta n.", 150, false, "Ricevuta n.", 180},
        C{"Data", "Data emissione", 120, true, "Data emissione", 180},
        C{"Camera", "Camera n.", 200, false, "Camera n.", 200},
        C{"Arrivo", "Data arrivo", 120, true, "Data arrivo", 180},
        C{"Partenza", "Data partenza", 120, false, "Data partenza", 180},
        C{"Cliente", "Cognome e nome Cliente", 250, false, "Cognome e nome Cliente", 250},
        C{"ViaCliente", "Via e numero civico", 250, false, "Via e numero civico", 250},
        C{"CittaCliente", "Città di residenza", 250, false, "Città di residenza", 250},
        C{"ProvCliente", "Prov.", 80, true, "Prov.", 120},
        C{"IvaCliente", "Partita IVA", 200, false, "Partita IVA", 200},
        C{"CodFiscCliente", "Codice fiscale", 200, false, "Codice fiscale", 200},
        C{"Note", "Note", 350, true, "Note", 350},
        C{"TotCorrispettivi", "Tot. corrispettivi", 180, false, "Tot. corrispettivi", 180},
        C{"Acconti", "Acconti", 180, true, "Acconti", 180},
        C{"Tassa", "Tassa soggiorno", 180, true, "Tassa soggiorno", 180},
        C{"Giorni", "Giorni permanenza", 120, true, "Giorni permanenza", 150},
        C{"TotTassa", "Tot. tassa soggiorno", 180, true, "Tot. tassa soggiorno", 180},
        C{"Totale", "Totale saldato", 180, true, "Totale saldato", 180},
        C{"Saldata", "Saldata", 80, true, "Saldata", 80},
    };
}

ExportWindow::Setup setup()
{
    ExportWindow::Setup s;
    s.objectName = QStringLiteral("frmExpRicevute");
    s.caption = QStringLiteral(" Esporta archivio ricevute in Microsoft Excel");
    // The address of the record layout that TSchedaRicevuta::layout() returns is stored, not a
    // copy of it.
    s.layout = &TSchedaRicevuta::layout();
    s.columns = columns();
    s.fileName = QStringLiteral("Archivio_Ricevute.xls");
    s.sheetName = QStringLiteral("Archivio Ricevute");
    // The help comes from receiptExportHelpTopic, the same function declared for use outside this
    // file.
    s.help = receiptExportHelpTopic();
    return s;
}

} // namespace

HelpTopic receiptExportHelpTopic()
{
    return exportHelpTopic(
        QStringLiteral("Esportazione archivio ricevute in Microsoft Excel."),
        QStringLiteral("Il pulsante Esporta archivio consente di esportare l'archivio annuale delle ricevute in un "
                       "foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado "
                       "di gestire i file in formato .XLS (ad esempio, Open Office, Libre Office o Microsoft "
                       "Office)."));
}

TfrmExpRicevute::TfrmExpRicevute(QWidget* parent) : ExportWindow(setup(), parent)
{
    // A default source is installed at once, so the window has a path getter before any call to
    // setSource.
    setSource(ReceiptSource());
}

void TfrmExpRicevute::setSource(const ReceiptSource& source)
{
    // The source's path getter is copied into the lambda and called each time the window asks for
    // the path, with surrounding blanks trimmed.
    setArchivePath([path = source.archivePath] { return Trim(path()); });
}
