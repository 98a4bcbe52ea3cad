/*
 * Sets up the receipt search dialog: ten criterion fields tied to btnCercaClick, a hidden tag
 * label that decides where a double-clicked result goes, and the search itself, which hands the
 * typed criteria to FindReceipts over archivePath() and shows the results sorted.
 */
#include "receipts/frmTrovaRicevute.h"
#include "common/CallerTags.h"
#include "common/CriteriaPanel.h"
#include "platform/Text.h"
#include "records/ReceiptSearch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmTrovaRicevute* frmTrovaRicevute = nullptr;

namespace {

// The criteria, in the order of the Return chain: field and label; the record field compared
// is the field's name without "txt".
CriteriaPanel::Setup criteriaSetup()
{
    return {{
                {QStringLiteral("txtNumRic"), QStringLiteral("Ricevuta n.")},
                {QStringLiteral("txtData"), QStringLiteral("Data emissione:")},
                {QStringLiteral("txtCliente"), QStringLiteral("Cognome e nome Cliente:")},
                {QStringLiteral("txtCittaCliente"), QStringLiteral("Città di residenza:")},
                {QStringLiteral("txtIvaCliente"), QStringLiteral("Partita IVA:")},
                {QStringLiteral("txtCodFiscCliente"), QStringLiteral("Codice fiscale:")},
                {QStringLiteral("txtArrivo"), QStringLiteral("Data arrivo:")},
                {QStringLiteral("txtPartenza"), QStringLiteral("Data partenza:")},
                {QStringLiteral("txtCamera"), QStringLiteral("Camera n.")},
                {QStringLiteral("txtNote"), QStringLiteral("Note:")},
            },
            true};
}

} // namespace

TfrmTrovaRicevute::TfrmTrovaRicevute(QWidget* parent)
    : ReceiptListDialog({QStringLiteral("frmTrovaRicevute"), QStringLiteral(" Trova ricevute in archivio"),
                         ResultList::Order::Sorted, true, QStringLiteral("Riepilogo ricevute in archivio")},
                        parent)
{
    // The member addresses follow the order of criteriaSetup, so each member receives the field of
    // the matching name; btnCercaClick is the action the panel is given.
    addCriteria(criteriaSetup(), {&txtNumRic, &txtData, &txtCliente, &txtCittaCliente, &txtIvaCliente,
                                   &txtCodFiscCliente, &txtArrivo, &txtPartenza, &txtCamera, &txtNote},
                [this] { btnCercaClick(); });
    // The label is only read by loadsIntoEditor.
    lblMemory = hiddenLabel("lblMemory");
}

bool TfrmTrovaRicevute::loadsIntoEditor() const
{
    // Only the Ricevute tag, compared after trimming, sends a double-clicked result into the
    // editor.
    return Trim(lblMemory->text()) == CallerTag::Ricevute;
}

void TfrmTrovaRicevute::FormShow()
{
    // Only the results panel is reset here; the criterion fields are not touched, so text typed
    // earlier stays.
    panContainer->reset();
    txtNumRic->setFocus();
}

void TfrmTrovaRicevute::btnCercaClick()
{
    // The lambda captures this local by reference, which holds only while runSearch calls it
    // before btnCercaClick returns.
    const QList<Criterion> typed = panAvvio->typed();
    runSearch([&] { return FindReceipts(archivePath(), typed); });
}
