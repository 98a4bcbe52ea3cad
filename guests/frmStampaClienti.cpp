/*
 * Fills the guest card print from the registry window. For each name in GuestCardRows, the
 * registry control txt<name> is found by object name, and its trimmed text goes into the report
 * band band<name>. The dialog itself only names its design and hands its report to FillGuestCard
 * along with the global registry window.
 */
#include "guests/frmStampaClienti.h"
#include "platform/Text.h"
#include "guests/frmClienti.h"
#include "platform/Fields.h"
#include "platform/report/Report.h"
#include "platform/report/ReportRows.h"

TfrmStampaClienti* frmStampaClienti = nullptr;

const QString GuestCardDesign = QStringLiteral(":/forms/scheda_cliente.json");

// Sex, province of birth, payment data, the follow-up flag, the account, the attachments and the
// hidden codes are not printed.
const QStringList GuestCardRows = {
    "Cognome",  "Nome",     "Tipo",      "CodFisc", "DataNasc",  "ComuneNasc", "StatoNasc", "Cittadinanza",
    "Via",      "Cap",      "ComuneRes", "ProvRes", "Iva",       "TipoDoc",    "NumDoc",    "LuogoRil",
    "DataRil",  "DataSca",  "TelCasa",   "TelUff",  "Cellulare", "Fax",        "Email",     "Tariffa",
    "Tipologia", "Formula", "Supplementi", "Servizi", "Note",    "Questioni",
};

void FillGuestCard(Report& report, const TfrmClienti& registry)
{
    for (const QString& row : GuestCardRows) {
        const QString name = QStringLiteral("txt") + row;
        const QWidget* control = registry.findChild<const QWidget*>(name);
        // A row whose control is missing stops the whole fill with a ReportError naming the
        // control, so a renamed registry control shows up here and not as a blank row.
        if (!control) throw ReportError(QStringLiteral("Campo \"%1\" non trovato.").arg(name));
        FillGrowingRow(report, QStringLiteral("band") + row, {{name, Trim(Fields::text(control))}});
    }
}

TfrmStampaClienti::TfrmStampaClienti(QWidget* owner)
    : ScreenPrintDialog(owner, QStringLiteral(" Stampa scheda corrente"), QStringLiteral("Stampa scheda corrente"),
                        GuestCardDesign)
{
    setObjectName(QStringLiteral("frmStampaClienti"));
    setFixedSize(364, 287);
}

void TfrmStampaClienti::fill(Report& report)
{
    // Reads the global registry window, so frmClienti must exist whenever the report is filled.
    FillGuestCard(report, *frmClienti);
}
