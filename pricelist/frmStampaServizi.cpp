/*
 * Prints the card on the price-list window by trimming its fifteen edit fields and writing each
 * into the design row of the same name. The print dialog base calls fill. FillCardPrint needs only
 * a report and a value list, so it does not depend on the window.
 */
#include "pricelist/frmStampaServizi.h"
#include "platform/Text.h"
#include "platform/report/Report.h"
#include "platform/report/ReportRows.h"
#include "pricelist/frmServizi.h"

#include <QLineEdit>

TfrmStampaServizi* frmStampaServizi = nullptr;

const QString CardPrintDesign = QStringLiteral(":/forms/repDocumento.json");

namespace {

// The design's rows, named after the price list's fields.
const char* const Rows[] = {
    "Descrizione", "Prezzo", "Tipologia", "Tempi", "Supplementi", "Personale", "Note", "Marca",
    "Collocazione", "Giacenza", "Sottoscorta", "Costo", "Valore", "Fornitore", "Ordine",
};
// This controls the loop, and the value list is read by the same index. A shorter list gives empty
// text for the missing rows, because QStringList::value returns an empty string when the index is
// out of range.
constexpr int RowCount = int(std::size(Rows));

} // namespace

void FillCardPrint(Report& report, const QStringList& values)
{
    for (int i = 0; i < RowCount; ++i) {
        const QString row = QString::fromLatin1(Rows[i]);
        // Each row is a band named "band" plus the field, holding one text named "txt" plus the
        // field. For example, Giacenza fills txtGiacenza in bandGiacenza.
        FillGrowingRow(report, QStringLiteral("band") + row, {{QStringLiteral("txt") + row, values.value(i)}});
    }
}

TfrmStampaServizi::TfrmStampaServizi(QWidget* owner)
    : ScreenPrintDialog(owner, QStringLiteral(" Stampa scheda corrente"), QStringLiteral("Stampa scheda corrente"),
                        CardPrintDesign)
{
    setObjectName(QStringLiteral("frmStampaServizi"));
}

void TfrmStampaServizi::fill(Report& report)
{
    const TfrmServizi* card = frmServizi;
    auto value = [](const QLineEdit* field) { return Trim(field->text()); };
    // The order must match Rows. Indexes 9 and 10, stock and warning level, get wording around the
    // trimmed number: "5" becomes "N. 5 pezzi disponibili".
    const QStringList values = {
        value(card->txtDescrizione), value(card->txtPrezzo), value(card->txtTipologia), value(card->txtTempi),
        value(card->txtSupplementi), value(card->txtPersonale), value(card->txtNote), value(card->txtMarca),
        value(card->txtCollocazione),
        QStringLiteral("N. ") + value(card->txtGiacenza) + QStringLiteral(" pezzi disponibili"),
        QStringLiteral("Avviso a n. ") + value(card->txtSottoscorta) + QStringLiteral(" pezzi rimasti"),
        value(card->txtCosto), value(card->txtValore), value(card->txtFornitore), value(card->txtOrdine),
    };
    FillCardPrint(report, values);
}
