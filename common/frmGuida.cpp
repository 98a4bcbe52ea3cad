/*
 * Builds the help window on LinkDialog with fixed pixel geometry: a gradient band with a help
 * badge and heading picture, a crimson topic title, a read-only wrapping text area, and a PDF
 * picture on the bottom row. MostraGuida creates a new window for each call and fills its title
 * and text before handing it to MostraDialogo.
 */
#include "common/frmGuida.h"
#include "platform/Dialogs.h"
#include "platform/Look.h"
#include "platform/PictureButton.h"
#include "platform/ProgramFolder.h"
#include "common/Artwork.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

TfrmGuida* frmGuida = nullptr;

namespace {
constexpr int clientWidth = 670;
constexpr int clientHeight = 572;
} // namespace

// The client size is passed to LinkDialog and reused for every placement below; no layout manager
// is used, so every widget sits at fixed coordinates.
TfrmGuida::TfrmGuida(QWidget* owner)
    : LinkDialog(owner, QStringLiteral(" Guida all'utilizzo del software"), clientWidth, clientHeight,
                 QStringLiteral("Visualizza guida in formato PDF"),
                 QLatin1Char('"') + programPath(QStringLiteral("Guida.pdf")) + QLatin1Char('"'))
{
    setObjectName(QStringLiteral("frmGuida"));

    auto* band = new QLabel(this);
    band->setGeometry(0, 0, clientWidth, 64);
    band->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                       "stop:0 #0F2C4C, stop:1 #1F6E8C);"));
    auto* badge = new QLabel(band);
    pictures.add(badge, [] { return Artwork::badge(Artwork::Glyph::Help, Artwork::amber, 40); });
    badge->setGeometry(20, 12, 40, 40);
    badge->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* heading = new QLabel(band);
    pictures.add(heading, [] {
        return Artwork::textPicture(QStringLiteral("Guida all'utilizzo di Quorvani"), 20, true, Qt::white,
                                    clientWidth - 100, 40, Qt::AlignLeft | Qt::AlignVCenter);
    });
    // The heading runs from x 76 to 24 pixels short of the right edge: 76 + (670 - 100) = 646 of
    // 670.
    heading->setGeometry(76, 12, clientWidth - 100, 40);
    heading->setStyleSheet(QStringLiteral("background: transparent;"));

    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(Look::font(QStringLiteral("Arial"), 16, true));
    Look::setTextColour(lblTitolo, Look::crimson);
    lblTitolo->setGeometry(20, 76, clientWidth - 40, 28);

    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setFont(Look::font(QStringLiteral("Verdana"), 12, true));
    txtGuida->setGeometry(20, 110, clientWidth - 40, 386);

    imgPDF = new PictureButton(this);
    imgPDF->setObjectName(QStringLiteral("imgPDF"));
    pictures.add(imgPDF, [] { return Artwork::badge(Artwork::Glyph::Pdf, QColor(0xC0, 0x39, 0x2B), 36); });
    imgPDF->setGeometry(20, 516, 36, 36);
    attachLinkPicture(imgPDF);

    // lnkWeb and btnChiudi come from LinkDialog. Only their positions are set here, beside the PDF
    // picture on the bottom row.
    lnkWeb->setGeometry(66, 520, 320, 28);
    btnChiudi->setGeometry(clientWidth - 130, 518, 110, 32);
}

void TfrmGuida::FormShow()
{
    setFixedSize(clientWidth, clientHeight);
}

void TfrmGuida::showEvent(QShowEvent* event)
{
    LinkDialog::showEvent(event);
    // Non-spontaneous show events come from the program's own show calls, not from the window
    // system, so FormShow fixes the size each time code shows the window.
    if (!event->spontaneous()) FormShow();
}

void MostraGuida(QWidget* owner, const QString& title, const QString& text)
{
    auto* window = new TfrmGuida(owner);
    window->lblTitolo->setText(title);
    window->txtGuida->setPlainText(text);
    MostraDialogo(window);
}

void MostraGuida(QWidget* owner, const HelpTopic& topic)
{
    MostraGuida(owner, topic.title, topic.text());
}
