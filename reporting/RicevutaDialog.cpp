#include "reporting/RicevutaDialog.h"
#include "platform/Application.h"
#include "platform/Look.h"
#include "receipts/EditorLook.h"
#include "receipts/IssuerLogo.h"
#include "receipts/frmRicevute.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RicevutaDialog::RicevutaDialog(QWidget* owner, const Texts& texts, RicevutaSheet::Output output)
    : FixedDialog(owner), repDuplice(RicevutaSheet::designPath(output)), texts(texts)
{
    FormCreate();
}

void RicevutaDialog::FormCreate()
{
    setWindowTitle(texts.caption);

    setFixedSize(430, 262);
    EditorLook::style(this);

    auto* icon = new QLabel(this);
    icon->setPixmap(EditorLook::picture(texts.picture));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    icon->setFixedWidth(48);

    lblTitolo = new QLabel(texts.title, this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    Look::setRole(lblTitolo, "panelTitle");
    lblSpiegazione1 = new QLabel(texts.explanation.value(0), this);
    lblSpiegazione1->setObjectName(QStringLiteral("lblSpiegazione1"));
    lblSpiegazione2 = new QLabel(texts.explanation.value(1), this);
    lblSpiegazione2->setObjectName(QStringLiteral("lblSpiegazione2"));
    for (QLabel* label : {lblSpiegazione1, lblSpiegazione2}) Look::setRole(label, "note");

    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnStampa = new QPushButton(texts.command, this);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    btnStampa->setDefault(true);
    for (QPushButton* button : {btnAnnulla, btnStampa}) Look::setRole(button, "button");
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    // A failure while preparing, printing or writing reaches the general error report and the
    // dialog stays open.
    connect(btnStampa, &QPushButton::clicked, this, [this] { ErrorReport::guarded([this] { btnStampaClick(); }); });

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->hide();
    imgTemp = new QLabel(this);
    imgTemp->setObjectName(QStringLiteral("imgTemp"));
    imgTemp->setPixmap(QPixmap::fromImage(IssuerLogo::builtIn()));
    imgTemp->hide();

    auto* text = new QVBoxLayout;
    text->setSpacing(10);
    text->addWidget(lblTitolo);
    text->addWidget(lblSpiegazione1);
    text->addWidget(lblSpiegazione2);
    text->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(icon);
    body->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnStampa);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 16);
    layout->setSpacing(14);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
}

void RicevutaDialog::FormShow()
{
    imgLogo->setPixmap(QPixmap::fromImage(IssuerLogo::stored()));
}

void RicevutaDialog::btnAnnullaClick()
{
    close();
}

void RicevutaDialog::prepareSheet()
{
    RicevutaSheet::fill(repDuplice, imgLogo->pixmap().toImage(),
                        [](const QString& control) { return RicevutaSheet::controlText(frmRicevute, control); });
    repDuplice.prepare();
}

void RicevutaDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

