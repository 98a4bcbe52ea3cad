#include "receipts/frmTrovaRicevute.h"
#include "common/ArchiveError.h"
#include "common/CallerTags.h"
#include "common/RecordNavigator.h"
#include "common/Text.h"
#include "platform/Fields.h"
#include "platform/Look.h"
#include "receipts/EditorLook.h"
#include "platform/FieldFrame.h"
#include "receipts/ReceiptSearch.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmTrovaRicevute* frmTrovaRicevute = nullptr;

namespace {

// The criteria: field, label, and the record field it is compared with (the field's name
// without "txt").
struct CriterionField {
    QLineEdit* TfrmTrovaRicevute::*member;
    const char* name;
    const char* label;
};
const CriterionField CriterionFields[] = {
    {&TfrmTrovaRicevute::txtNumRic, "txtNumRic", "Ricevuta n."},
    {&TfrmTrovaRicevute::txtData, "txtData", "Data emissione:"},
    {&TfrmTrovaRicevute::txtCliente, "txtCliente", "Cognome e nome Cliente:"},
    {&TfrmTrovaRicevute::txtCittaCliente, "txtCittaCliente", "Città di residenza:"},
    {&TfrmTrovaRicevute::txtIvaCliente, "txtIvaCliente", "Partita IVA:"},
    {&TfrmTrovaRicevute::txtCodFiscCliente, "txtCodFiscCliente", "Codice fiscale:"},
    {&TfrmTrovaRicevute::txtArrivo, "txtArrivo", "Data arrivo:"},
    {&TfrmTrovaRicevute::txtPartenza, "txtPartenza", "Data partenza:"},
    {&TfrmTrovaRicevute::txtCamera, "txtCamera", "Camera n."},
    {&TfrmTrovaRicevute::txtNote, "txtNote", "Note:"},
};

QLabel* hiddenLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->hide();
    return label;
}

} // namespace

TfrmTrovaRicevute::TfrmTrovaRicevute(QWidget* parent)
    : ReceiptListDialog({QStringLiteral("frmTrovaRicevute"), QStringLiteral(" Trova ricevute in archivio"),
                         ResultList::Order::Sorted, true, QStringLiteral("Riepilogo ricevute in archivio")},
                        parent)
{
    lblTrovate = panContainer->lblTrovate;

    panAvvio = new QWidget;
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    auto* criteriaLayout = new QVBoxLayout(panAvvio);
    criteriaLayout->setContentsMargins(0, 0, 0, 0);
    criteriaLayout->setSpacing(2);
    for (const char* text : {"Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da "
                             "trovare e premere il pulsante Cerca.",
                             "Lasciare in bianco tutti gli altri campi.",
                             "Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."}) {
        auto* note = new QLabel(QString::fromUtf8(text));
        note->setWordWrap(true);
        Look::setRole(note, "note");
        criteriaLayout->addWidget(note);
    }
    criteriaLayout->addSpacing(8);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(0);
    int row = 0;
    for (const CriterionField& c : CriterionFields) {
        auto* field = new QLineEdit;
        field->setObjectName(QString::fromLatin1(c.name));
        Look::setRole(field, "edit");
        this->*c.member = field;
        criteria.append(field);
        auto* label = new QLabel(QString::fromUtf8(c.label));
        Look::setRole(label, "caption");
        auto* frame = new FieldFrame(field, QStringLiteral("eff") + field->objectName().mid(3));
        highlights.append(frame->highlight());
        grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(frame, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    criteriaLayout->addLayout(grid);
    criteriaLayout->addStretch(1);

    lblAttendere = new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."));
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    Look::setRole(lblAttendere, "warningNote");
    lblAttendere->hide();
    btnCerca = new QPushButton(QStringLiteral("Cerca"));
    btnCerca->setObjectName(QStringLiteral("btnCerca"));
    btnAnnulla = new QPushButton(QStringLiteral("Chiudi"));
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    for (QPushButton* b : {btnCerca, btnAnnulla}) {
        Look::setRole(b, "button");
        b->setAutoDefault(false);
    }
    auto* commands = new QHBoxLayout;
    commands->addWidget(lblAttendere);
    commands->addStretch(1);
    commands->addWidget(btnCerca);
    commands->addWidget(btnAnnulla);
    criteriaLayout->addLayout(commands);

    rootLayout->insertWidget(0, panAvvio);
    panContainer->hide();

    lblConta = hiddenLabel("lblConta", this);
    lblMemory = hiddenLabel("lblMemory", this);

    Fields::setReturnChain(QList<QWidget*>(criteria.begin(), criteria.end()), true);
    connect(btnCerca, &QPushButton::pressed, this, &TfrmTrovaRicevute::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaRicevute::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmTrovaRicevute::btnAnnullaClick);
}

bool TfrmTrovaRicevute::loadsIntoEditor() const
{
    return Trim(lblMemory->text()) == CallerTag::Ricevute;
}

void TfrmTrovaRicevute::FormShow()
{
    panContainer->reset();
    txtNumRic->setFocus();
}

void TfrmTrovaRicevute::FormClose()
{
    ReceiptListDialog::FormClose();
    lblAttendere->hide();
}

void TfrmTrovaRicevute::btnCercaMouseDown()
{
    lblAttendere->show();
    lblAttendere->repaint();
}

void TfrmTrovaRicevute::btnCercaClick()
{
    QList<ReceiptCriterion> typed;
    for (QLineEdit* field : criteria) typed.append({field->objectName().mid(3), field->text()});
    lblConta->setText(QString::number(std::count_if(typed.begin(), typed.end(), CriterionInUse)));

    QList<ListEntry> lines;
    try {
        lines = FindReceipts(archivePath(), typed);
    } catch (const ArchiveError&) {
        Messages::notice(ArchiveFailureMessage);
        return;
    }
    ResultList& list = panContainer->list();
    list.clear();
    list.add(lines);
    panContainer->setCount(list.count(), CountSchede);
    panAvvio->hide();
    panContainer->show();
    txtTrova->clear();
    txtTrova->setFocus();
}
