/*
 * Sets up the guest-archive export window purely as data: setup() fills an ExportWindow::Setup
 * with the window names, the record layout, the archive path, the column list, the output file and
 * sheet, and the help text. The constructor hands that to ExportWindow, which does the showing and
 * the writing; the subclass adds no state or behaviour of its own.
 */
#include "guests/frmExpClienti.h"
#include "records/SchedaCliente.h"

// Nothing in this file assigns it, so it stays null until other code stores a window here.
TfrmExpClienti* frmExpClienti = nullptr;

namespace {

// Grid header and width, then the file's: the file says "Comune di residenza". Sex, province of
// birth, the hidden codes, the identity document, the payment data, the follow-up flag, the
// account and the attachments are left out.
QList<ExportWindow::Column> columns()
{
    using C = ExportWindow::Column;
    // Each first string repeats a registry control's name without its txt prefix, giving 25
    // exported fields in all.
    return {
        C{"Cognome", "Cognome", 200, false, "Cognome", 250},
        C{"Nome", "Nome", 160, false, "Nome", 250},
        C{"Tipo", "Tipo di alloggiato", 180, false, "Tipo di alloggiato", 250},
        C{"CodFisc", "Codice fiscale", 160, false, "Codice fiscale", 200},
        C{"DataNasc", "Data nascita", 110, false, "Data nascita", 150},
        C{"ComuneNasc", "Comune nascita", 180, true, "Comune nascita", 250},
        C{"StatoNasc", "Stato nascita", 150, false, "Stato nascita", 250},
        C{"Cittadinanza", "Cittadinanza", 150, false, "Cittadinanza", 250},
        C{"Via", "Via e numero civico", 250, false, "Via e numero civico", 250},
        C{"Cap", "CAP", 70, false, "CAP", 80},
        C{"ComuneRes", "Comune residenza", 180, true, "Comune di residenza", 250},
        C{"ProvRes", "Prov.", 60, false, "Prov.", 60},
        C{"Iva", "Partita IVA", 130, false, "Partita IVA", 200},
        C{"TelCasa", "Tel. casa", 130, false, "Tel. casa", 200},
        C{"TelUff", "Tel. ufficio", 130, true, "Tel. ufficio", 200},
        C{"Cellulare", "Cellulare", 130, false, "Cellulare", 200},
        C{"Fax", "Fax", 130, true, "Fax", 200},
        C{"Email", "E-mail", 220, true, "E-mail", 250},
        C{"Tariffa", "Tariffa applicata", 180, true, "Tariffa applicata", 250},
        C{"Tipologia", "Tipologia camera", 180, true, "Tipologia camera", 250},
        C{"Formula", "Formula", 180, false, "Formula", 250},
        C{"Supplementi", "Supplementi", 250, true, "Supplementi", 280},
        C{"Servizi", "Servizi richiesti", 300, true, "Servizi richiesti", 300},
        C{"Note", "Note", 300, true, "Note", 300},
        C{"Questioni", "Questioni in sospeso", 300, true, "Questioni in sospeso", 300},
    };
}

ExportWindow::Setup setup()
{
    ExportWindow::Setup s;
    s.objectName = QStringLiteral("frmExpClienti");
    s.caption = QStringLiteral(" Esporta archivio Clienti in Microsoft Excel");
    // Takes the address of the layout that TSchedaCliente::layout() returns by reference, so that
    // object must live at least as long as the window reads through it.
    s.layout = &TSchedaCliente::layout();
    // A lambda rather than a string, so the archive path is looked up each time the window calls
    // it instead of being fixed when the window is built.
    s.archivePath = [] { return guestArchivePath(); };
    s.columns = columns();
    s.fileName = QStringLiteral("Clienti.xls");
    s.sheetName = QStringLiteral("Anagrafica Clienti");
    s.help = exportHelpTopic(
        QStringLiteral("Esportazione archivio Clienti in Microsoft Excel."),
        QStringLiteral("Il pulsante Esporta archivio consente di esportare l'archivio anagrafico dei Clienti in un "
                       "foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado "
                       "di gestire i file in formato .XLS (ad esempio, Open Office, Libre Office o Microsoft "
                       "Office)."));
    return s;
}

} // namespace

// setup() runs in the initializer list, before ExportWindow is built, so it must not touch this
// object.
TfrmExpClienti::TfrmExpClienti(QWidget* parent) : ExportWindow(setup(), parent)
{
}
