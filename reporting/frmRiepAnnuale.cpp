/*
 * Runs the yearly summary dialog. On each showing it scans the archive for every receipt of the
 * year, shows the lines and totals read, and warns when a failure cut the scan short.
 */
#include "reporting/frmRiepAnnuale.h"
#include "platform/Text.h"
#include "platform/Messages.h"

#include <QLabel>
#include <QLineEdit>

TfrmRiepAnnuale* frmRiepAnnuale = nullptr;

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget* owner)
    : SummaryDialog(QStringLiteral("frmRiepAnnuale"), QStringLiteral(" Quorvani - Riepilogo annuale ricevute emesse"),
                    QStringLiteral("Ricevute emesse nell'anno solare."), owner)
{
    FormCreate();
}

QString IncompleteSummaryWarning(const SummaryScan& scan)
{
    // Only an amount failure names a receipt, by its 1-based position; any other stop gets the
    // general text.
    if (scan.stop == SummaryScan::Stop::Amount)
        return QStringLiteral("Attenzione: il riepilogo è incompleto.\n\r\n\rLa ricevuta in posizione %1 "
                              "dell'archivio contiene un importo non valido: l'elenco e i totali comprendono solo "
                              "le ricevute che la precedono.")
            .arg(scan.stopPosition);
    return QStringLiteral("Attenzione: il riepilogo è incompleto.\n\r\n\rNon è stato possibile leggere tutto "
                          "l'archivio: l'elenco e i totali comprendono solo le ricevute lette.");
}

void TfrmRiepAnnuale::FormShow()
{
    // The year is trimmed, as the scan compares it with the trimmed year part of each date.
    const QString year = Trim(source.year());
    const SummaryScan scan = ScanSummary(Trim(source.archivePath()), year, SummaryMonths::wholeYear());
    // A failure keeps what was read; the totals and the count are those of the lines listed.
    panContainer->showScan(scan, QStringLiteral("Ricevute emesse nell'anno ") + year);
    txtTrova->setFocus();
    // The warning comes after the partial list is shown and focus is set, so the list stays
    // visible behind the message.
    if (scan.stop != SummaryScan::Stop::None) Messages::warning(IncompleteSummaryWarning(scan));
}
