/*
 * Fills the guest account print from the registry's controls: the guest name, then each of the
 * TfrmClienti::Lines account lines in its own band, then the total. Every text is trimmed. The
 * dialog hands its report to FillGuestAccount along with the global registry window.
 */
#include "guests/frmStampaConto.h"
#include "platform/Text.h"
#include "guests/frmClienti.h"
#include "platform/report/Report.h"
#include "platform/report/ReportRows.h"

#include <QLabel>
#include <QLineEdit>

TfrmStampaConto* frmStampaConto = nullptr;

const QString GuestAccountDesign = QStringLiteral(":/forms/conto_cliente.json");

void FillGuestAccount(Report& report, const TfrmClienti& registry)
{
    report.setText(QStringLiteral("txtCliente"), Trim(registry.txtCliente->text()));
    for (int k = 0; k < TfrmClienti::Lines; ++k) {
        // Two-digit line number, padded with a zero: k = 0 gives "01" and k = 9 gives "10", which
        // name bandRiga01, txtData01 and so on.
        const QString n = QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0'));
        FillGrowingRow(report, QStringLiteral("bandRiga") + n,
                       {{QStringLiteral("txtData") + n, Trim(registry.txtData[k]->text())},
                        {QStringLiteral("txtDesc") + n, Trim(registry.txtDesc[k]->text())},
                        {QStringLiteral("txtPrezzo") + n, Trim(registry.txtPrezzo[k]->text())}});
    }
    report.setText(QStringLiteral("txtTotale"), Trim(registry.txtTotale->text()));
}

TfrmStampaConto::TfrmStampaConto(QWidget* owner)
    : ScreenPrintDialog(owner, QStringLiteral(" Stampa conto Cliente"), QStringLiteral("Stampa conto Cliente"),
                        GuestAccountDesign)
{
    setObjectName(QStringLiteral("frmStampaConto"));
    setFixedSize(364, 287);
}

void TfrmStampaConto::fill(Report& report)
{
    FillGuestAccount(report, *frmClienti);
}
