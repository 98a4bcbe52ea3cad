/*
 * Builds the guest search window on top of ListDialog. Ten criteria fields start a search of the
 * guest archive, which lists the matching cards in GuestLineFormat. Picking a result rereads the
 * card from the same archive with the guest card layout. The card then goes, with its position, to
 * the target named by the hidden lblMemory label. FormShow clears the previous results and puts
 * the focus on the first field.
 */
#include "guests/frmTrovaClienti.h"
#include "guests/GuestLines.h"
#include "common/PickTargets.h"
#include "records/SchedaCliente.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmTrovaClienti* frmTrovaClienti = nullptr;

namespace {

// The criteria, in the order of the Return chain (the last goes back to the first): field and
// label; the card field compared is the field's name without "txt".
CriteriaPanel::Setup criteriaSetup()
{
    return {{
                {QStringLiteral("txtCognome"), QStringLiteral("Cognome:")},
                {QStringLiteral("txtNome"), QStringLiteral("Nome:")},
                {QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:")},
                {QStringLiteral("txtIva"), QStringLiteral("Partita IVA:")},
                {QStringLiteral("txtTipologia"), QStringLiteral("Tipologia camera:")},
                {QStringLiteral("txtFormula"), QStringLiteral("Formula:")},
                {QStringLiteral("txtServizi"), QStringLiteral("Servizi richiesti:")},
                {QStringLiteral("txtSupplementi"), QStringLiteral("Supplementi:")},
                {QStringLiteral("txtQuestioni"), QStringLiteral("Questioni in sospeso:")},
                {QStringLiteral("txtNote"), QStringLiteral("Note:")},
            },
            true};
}

} // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* parent)
    : ListDialog({QStringLiteral("frmTrovaClienti"), QStringLiteral(" Trova Clienti in archivio"),
                  ResultList::Order::Sorted, true, QStringLiteral("Riepilogo Clienti in archivio")},
                 parent)
{
    // The ten field pointers follow the order of criteriaSetup's entries, and the callback starts
    // the search.
    addCriteria(criteriaSetup(), {&txtCognome, &txtNome, &txtCodFisc, &txtIva, &txtTipologia, &txtFormula, &txtServizi,
                                   &txtSupplementi, &txtQuestioni, &txtNote},
                [this] { btnCercaClick(); });
    lblMemory = hiddenLabel("lblMemory");
}

void TfrmTrovaClienti::FormShow()
{
    panContainer->reset();
    txtCognome->setFocus();
}

void TfrmTrovaClienti::btnCercaClick()
{
    // Only the criteria the panel reports as typed are passed to FindRecords.
    const QList<Criterion> typed = panAvvio->typed();
    runSearch([&] { return FindRecords(guestArchivePath(), TSchedaCliente::layout(), typed, GuestLineFormat()); });
}

ListDialog::PickSource TfrmTrovaClienti::pickSource() const
{
    return {guestArchivePath(), &TSchedaCliente::layout()};
}

void TfrmTrovaClienti::pick(const Record& record, int position)
{
    // lblMemory holds the caller tag set by whoever opened the search, and PickTargets routes the
    // record by that tag.
    PickTargets::write(lblMemory->text(), record, position);
}
