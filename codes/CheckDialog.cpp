/*
 * Builds a fixed-size dialog from a Texts bundle: an instruction panel with an icon, one framed
 * code field, and the Chiudi and Controlla buttons. Controlla passes the field's text to check,
 * hands the verdict and that text to report, and then either puts focus back on the field or
 * closes the dialog. Each non-spontaneous showing focuses the field through FormShow.
 */
#include "codes/CheckDialog.h"
#include "platform/Application.h"
#include "platform/FieldFrame.h"
#include "platform/Fields.h"
#include "platform/Icons.h"
#include "platform/Look.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// Applies only to line edits whose role is "code", which the field gets below.
const char* const Sheet = R"(
QLineEdit[role="code"] {
    font: bold 20px "Courier New";
    color: #1b2733;
    background: #ffffff;
    border: 1px solid #9aaec6;
    border-radius: 3px;
    padding: 3px 6px;
}
)";
} // namespace

CheckDialog::CheckDialog(QWidget* parent, const Texts& texts) : FixedDialog(parent)
{
    setObjectName(QString::fromLatin1(texts.name));
    setWindowTitle(texts.caption);
    Look::makeFixedWithoutButtons(this, 520, 180);
    Look::style(this, QString::fromUtf8(Sheet));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panIstruzioni"));
    Look::setRole(panel, "panel");
    lblIstruzioni = new QLabel(texts.instruction, panel);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    lblIstruzioni->setWordWrap(true);
    Look::setRole(lblIstruzioni, "caption");
    auto* icon = new QLabel(panel);
    icon->setPixmap(Icons::make(QStringLiteral("check"), QSize(24, 24)));
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(10, 8, 12, 8);
    panelLayout->setSpacing(10);
    panelLayout->addWidget(icon);
    panelLayout->addWidget(lblIstruzioni, 1);

    field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(texts.field));
    Look::setRole(field, "code");
    // The frame's name is "eff" followed by the field name minus its first three characters, so a
    // field named "txtCodice" gives "effCodice".
    auto* frame = new FieldFrame(field, QStringLiteral("eff") + QString::fromLatin1(texts.field).mid(3));
    highlight = frame->highlight();

    btnChiudi = new QPushButton(QStringLiteral("Chiudi"));
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnControlla = new QPushButton(QStringLiteral("Controlla"));
    btnControlla->setObjectName(QStringLiteral("btnControlla"));
    for (QPushButton* button : {btnChiudi, btnControlla}) {
        Look::setRole(button, "button");
        // With auto-default off, neither button becomes the default, so Return in the field does
        // not press one on its own; Return is handled by Fields::setReturnNext below.
        button->setAutoDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnChiudi);
    buttons->addWidget(btnControlla);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 14, 16, 14);
    root->setSpacing(12);
    root->addWidget(panel);
    root->addWidget(frame);
    root->addStretch(1);
    root->addLayout(buttons);

    Fields::setTypingLimit(field, texts.typingLimit);
    if (texts.digitsOnly) Fields::setKeyFilter(field, Fields::KeyFilter::Digits);
    if (texts.trimUpperOnRelease) Fields::setTrimUpperOnRelease(field);
    Fields::setReturnNext(field, btnControlla);
    connect(btnControlla, &QPushButton::clicked, this, &CheckDialog::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &CheckDialog::btnChiudiClick);
}

void CheckDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimizing, so
    // only a show() from the program refocuses the field.
    if (event->spontaneous()) return;
    FormShow();
}

void CheckDialog::FormShow()
{
    field->setFocus();
}

void CheckDialog::btnControllaClick()
{
    const QString text = field->text();
    const CheckVerdict verdict = check(text);
    report(verdict, text);
    // A verdict that keeps the dialog open puts focus back on the field so the user can retype the
    // code.
    if (verdict.keepsDialogOpen()) field->setFocus();
    else close();
}

void CheckDialog::btnChiudiClick()
{
    close();
}
