#include "pricelist/frmStampaServizi.h"
#include "common/Dates.h"
#include "common/Text.h"
#include "platform/Icons.h"
#include "platform/Look.h"
#include "platform/report/Report.h"
#include "platform/report/ReportFonts.h"
#include "pricelist/frmServizi.h"

#include <QLineEdit>
#include <QShowEvent>

TfrmStampaServizi* frmStampaServizi = nullptr;

const QString CardPrintDesign = QStringLiteral(":/forms/repDocumento.json");

namespace {

// The design's rows, named after the price list's fields.
const char* const Rows[] = {
    "Descrizione", "Prezzo", "Tipologia", "Tempi", "Supplementi", "Personale", "Note", "Marca",
    "Collocazione", "Giacenza", "Sottoscorta", "Costo", "Valore", "Fornitore", "Ordine",
};
constexpr int RowCount = int(std::size(Rows));

constexpr double BandBelowText = 2;   // mm from the last line of a value to the row's end

} // namespace

void FillCardPrint(Report& report, const QStringList& values, const QString& footer)
{
    for (int i = 0; i < RowCount; ++i) {
        const QString row = QString::fromLatin1(Rows[i]);
        ReportObject& memo = report.object(QStringLiteral("txt") + row);
        const double width = memo.rect.width() - memo.padLeft - memo.padRight;
        const QStringList lines = ReportFonts::wrap(memo.font, values.value(i), width);
        report.setLines(memo.name, lines);
        const double textHeight = memo.padTop + lines.size() * memo.lineHeight + memo.padBottom;
        const double memoHeight = qMax(memo.rect.height(), textHeight);
        memo.rect.setHeight(memoHeight);
        const QString band = QStringLiteral("band") + row;
        const double bandHeight = qMax(report.height(band), memo.rect.bottom() + BandBelowText);
        report.setHeight(band, bandHeight);
        report.object(QStringLiteral("box") + row).rect.setHeight(bandHeight);
        report.object(QStringLiteral("sep") + row).rect.moveTop(bandHeight);
    }
    report.setText(QStringLiteral("txtCalce"), footer);
}

TfrmStampaServizi::TfrmStampaServizi(QWidget* owner)
    : PrintDialogFrame(owner,
                       {QStringLiteral(" Stampa scheda corrente"),
                        QStringLiteral("Stampa scheda corrente"),
                        {QStringLiteral("Questa operazione provvederà a\nstampare la scheda corrente su carta\n"
                                        "con i dati immessi dall'utente."),
                         QStringLiteral("Premere il pulsante Stampa per\ndare avvio alla stampa oppure\n"
                                        "premere Annulla per annullare\nl'operazione.")},
                        QStringLiteral("Stampa"),
                        Icons::make(QStringLiteral("print"))})
{
    setObjectName(QStringLiteral("frmStampaServizi"));
}

void TfrmStampaServizi::btnStampaClick()
{
    const TfrmServizi* card = frmServizi;
    auto value = [](const QLineEdit* field) { return Trim(field->text()); };
    const QStringList values = {
        value(card->txtDescrizione), value(card->txtPrezzo), value(card->txtTipologia), value(card->txtTempi),
        value(card->txtSupplementi), value(card->txtPersonale), value(card->txtNote), value(card->txtMarca),
        value(card->txtCollocazione),
        QStringLiteral("N. ") + value(card->txtGiacenza) + QStringLiteral(" pezzi disponibili"),
        QStringLiteral("Avviso a n. ") + value(card->txtSottoscorta) + QStringLiteral(" pezzi rimasti"),
        value(card->txtCosto), value(card->txtValore), value(card->txtFornitore), value(card->txtOrdine),
    };
    Report repDocumento(CardPrintDesign);
    FillCardPrint(repDocumento, values, StampaEseguita());
    repDocumento.prepare();
    repDocumento.print(this);
    close();   // printed or cancelled in the print dialog alike
}

void TfrmStampaServizi::showEvent(QShowEvent* event)
{
    PrintDialogFrame::showEvent(event);
    if (!event->spontaneous() && parentWidget()) Look::centreOn(this, parentWidget());
}
