/*
 * Sets up the price-list search dialog. Ten criteria fields are bound to card fields, and a search
 * runs FindCards over the price-list archive with the typed criteria. A pick hands the chosen card
 * to whatever tag the hidden lblMemory label holds. pick reads that label's text at the moment of
 * the pick, so the tag set by whoever opened the dialog decides where the card goes.
 */
#include "pricelist/frmTrovaServizi.h"
#include "common/PickTargets.h"
#include "pricelist/PriceListLines.h"
#include "records/SchedaServizio.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmTrovaServizi* frmTrovaServizi = nullptr;

namespace {

// The criteria, in the order of the Return chain, which wraps: field and label; the card field
// compared is the field's name without "txt". Price, stock, level, cost and value are none.
CriteriaPanel::Setup criteriaSetup()
{
    // These are ten entries, in the same order as the pointer list the constructor passes to
    // addCriteria.
    return {{
                {QStringLiteral("txtDescrizione"), QStringLiteral("Descrizione prodotto o servizio:")},
                {QStringLiteral("txtTipologia"), QStringLiteral("Tipologia:")},
                {QStringLiteral("txtTempi"), QStringLiteral("Tempi e orari di erogazione:")},
                {QStringLiteral("txtSupplementi"), QStringLiteral("Supplementi:")},
                {QStringLiteral("txtPersonale"), QStringLiteral("Personale addetto:")},
                {QStringLiteral("txtNote"), QStringLiteral("Note:")},
                {QStringLiteral("txtMarca"), QStringLiteral("Marca e modello:")},
                {QStringLiteral("txtCollocazione"), QStringLiteral("Collocazione in magazzino:")},
                {QStringLiteral("txtFornitore"), QStringLiteral("Fornitore:")},
                {QStringLiteral("txtOrdine"), QStringLiteral("Modalità di ordine merce:")},
            },
            true};
}

} // namespace

TfrmTrovaServizi::TfrmTrovaServizi(QWidget* parent)
    : ListDialog({QStringLiteral("frmTrovaServizi"), QStringLiteral(" Trova prodotto o servizio in tariffario"),
                  ResultList::Order::Sorted, true, QStringLiteral("Riepilogo prodotti e servizi in tariffario")},
                 parent)
{
    // Passing the addresses of the member pointers lets addCriteria set them to the edits it
    // builds. The lambda given here calls btnCercaClick.
    addCriteria(criteriaSetup(), {&txtDescrizione, &txtTipologia, &txtTempi, &txtSupplementi, &txtPersonale, &txtNote,
                                   &txtMarca, &txtCollocazione, &txtFornitore, &txtOrdine},
                [this] { btnCercaClick(); });
    lblMemory = hiddenLabel("lblMemory");
    // The count starts at zero because no search has run yet.
    lblTrovate->setText(QStringLiteral("Il presente elenco contiene 0 schede."));
}

void TfrmTrovaServizi::FormShow()
{
    panContainer->reset();
    txtDescrizione->setFocus();
}

void TfrmTrovaServizi::btnCercaClick()
{
    // The lambda captures this local list by reference. It must therefore be called before
    // btnCercaClick returns, since typed is destroyed then.
    const QList<Criterion> typed = panAvvio->typed();
    runSearch([&] { return FindCards(priceListPath(), typed); });
}

ListDialog::PickSource TfrmTrovaServizi::pickSource() const
{
    return {priceListPath(), &TSchedaServizio::layout()};
}

void TfrmTrovaServizi::pick(const Record& record, int position)
{
    PickTargets::write(lblMemory->text(), record, position);
}
