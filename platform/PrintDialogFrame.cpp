/*
 * Implements the base of the print dialogs: a fixed 430×262 dialog built from Texts. The picture
 * sits at the left, the title and the two paragraphs (with an optional rule between them) at the
 * right, and the buttons at the bottom right. Annulla closes the dialog. The command button calls
 * the subclass's btnStampaClick through ErrorReport::guarded.
 */
#include "platform/PrintDialogFrame.h"
#include "platform/Application.h"
#include "platform/Look.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PrintDialogFrame::PrintDialogFrame(QWidget* owner, const Texts& texts) : FixedDialog(owner, Centre::OnOwner)
{
    setWindowTitle(texts.caption);
    setFixedSize(430, 262);
    Look::style(this);

    auto* icon = new QLabel(this);
    icon->setPixmap(texts.picture);
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    icon->setFixedWidth(48);

    lblTitolo = new QLabel(texts.title, this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    Look::setRole(lblTitolo, "panelTitle");
    // value() gives an empty string when the list is shorter, so a missing paragraph leaves its
    // label blank.
    lblSpiegazione1 = new QLabel(texts.explanation.value(0), this);
    lblSpiegazione1->setObjectName(QStringLiteral("lblSpiegazione1"));
    lblSpiegazione2 = new QLabel(texts.explanation.value(1), this);
    lblSpiegazione2->setObjectName(QStringLiteral("lblSpiegazione2"));
    for (QLabel* label : {lblSpiegazione1, lblSpiegazione2}) Look::setRole(label, "note");

    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnStampa = new QPushButton(texts.command, this);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    // As the default button, it is the one the Enter key presses.
    btnStampa->setDefault(true);
    for (QPushButton* button : {btnAnnulla, btnStampa}) Look::setRole(button, "button");
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    // Only the command goes through the error report; Annulla just closes.
    connect(btnStampa, &QPushButton::clicked, this, [this] { ErrorReport::guarded([this] { btnStampaClick(); }); });

    auto* text = new QVBoxLayout;
    text->setSpacing(10);
    text->addWidget(lblTitolo);
    text->addWidget(lblSpiegazione1);
    if (texts.separated) {
        auto* rule = new QFrame(this);
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Sunken);
        text->addWidget(rule);
    }
    text->addWidget(lblSpiegazione2);
    // The stretch keeps the text at the top when the dialog is taller than the text.
    text->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(icon);
    // Stretch factor 1 gives the text column all the width the 48-pixel icon leaves.
    body->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnStampa);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 16);
    layout->setSpacing(14);
    // The body takes the spare height, so the buttons stay at the bottom.
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
}

void PrintDialogFrame::btnAnnullaClick()
{
    close();
}
