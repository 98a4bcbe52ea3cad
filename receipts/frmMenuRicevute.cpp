/*
 * Builds the receipts menu and routes the user on from it. Each button only writes a caller tag
 * into the hidden lblMemory label and closes the window; closeEvent then reads the tag and shows
 * the start screen, the receipt editor or the chart. Opening the archive also writes the chosen
 * year's path, the year and a title into the editor's widgets before closing. FormShow resets the
 * year and the tag on every show the program requests, so closing in any other way leads back to
 * the start screen.
 */
#include "receipts/frmMenuRicevute.h"
#include "common/CallerTags.h"
#include "common/Dates.h"
#include "platform/Text.h"
#include "common/StartScreen.h"
#include "platform/Fields.h"
#include "platform/Icons.h"
#include "platform/Look.h"
#include "platform/Messages.h"
#include "platform/PictureButton.h"
#include "common/EditorLook.h"
#include "records/SchedaRicevuta.h"
#include "receipts/frmRicevute.h"
#include "reporting/frmStatistiche.h"
#include "common/HelpTopics.h"
#include "common/frmGuida.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmMenuRicevute* frmMenuRicevute = nullptr;

namespace {
// These are the three tags FormClose recognises; lblMemory holds one of them while the window is
// open.
const QString ToStart = CallerTag::Avvio;
const QString ToEditor = CallerTag::Ricevute;
const QString ToChart = CallerTag::StatisticheRic;
} // namespace

TfrmMenuRicevute::TfrmMenuRicevute(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMenuRicevute"));
    setWindowTitle(QStringLiteral(" Quorvani - Emissione ricevute"));
    setWindowState(Qt::WindowMaximized);
    EditorLook::style(this);

    // One card in the middle of the window.
    auto* outer = new QVBoxLayout(this);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("panMenu"));
    Look::setRole(card, "panel");
    card->setFixedWidth(620);
    outer->addStretch(1);
    auto* centre = new QHBoxLayout;
    centre->addStretch(1);
    centre->addWidget(card);
    centre->addStretch(1);
    outer->addLayout(centre);
    outer->addStretch(1);

    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(28, 20, 28, 18);
    v->setSpacing(12);
    auto* title = new QLabel(QStringLiteral("Emissione ricevute"));
    title->setObjectName(QStringLiteral("imgTitolo"));
    title->setAlignment(Qt::AlignCenter);
    Look::setRole(title, "pageTitle");
    v->addWidget(title);

    lblInformazioni = new QLabel(QStringLiteral(
        "In questo ambiente è possibile emettere ricevute per i propri Clienti e visualizzare grafici "
        "statistici degli incassi mensili."));
    lblInformazioni->setObjectName(QStringLiteral("lblInformazioni"));
    lblInformazioni->setWordWrap(true);
    Look::setRole(lblInformazioni, "note");
    v->addWidget(lblInformazioni);

    auto caption = [](const QString& text) {
        auto* label = new QLabel(text);
        Look::setRole(label, "heading");
        return label;
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(14);
    txtAnnoFatture = new QLineEdit;
    txtAnnoFatture->setObjectName(QStringLiteral("txtAnnoFatture"));
    txtAnnoFatture->setAlignment(Qt::AlignCenter);
    Look::setRole(txtAnnoFatture, "year");
    txtAnnoFatture->setFixedWidth(96);
    btnApriFatture = new QPushButton(QStringLiteral("Apri"));
    btnApriFatture->setObjectName(QStringLiteral("btnApriFatture"));
    btnApriRiepStats = new QPushButton(QStringLiteral("Apri"));
    btnApriRiepStats->setObjectName(QStringLiteral("btnApriRiepStats"));
    for (QPushButton* b : {btnApriFatture, btnApriRiepStats}) {
        Look::setRole(b, "button");
        b->setFixedWidth(96);
        // Return in the year field leads here; a second Return opens, as Space does.
        b->setAutoDefault(true);
    }
    auto* archiveIcon = new QLabel;
    archiveIcon->setPixmap(Icons::make(QStringLiteral("list"), QSize(36, 36)));
    auto* chartIcon = new QLabel;
    chartIcon->setPixmap(Icons::make(QStringLiteral("chart"), QSize(36, 36)));
    auto* yearLabel = new QLabel(QStringLiteral("Anno:"));
    Look::setRole(yearLabel, "note");
    grid->addWidget(archiveIcon, 0, 0);
    grid->addWidget(caption(QStringLiteral("Archivio ricevute:")), 0, 1);
    grid->addWidget(yearLabel, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(txtAnnoFatture, 0, 3);
    grid->addWidget(btnApriFatture, 0, 4);
    grid->addWidget(chartIcon, 1, 0);
    grid->addWidget(caption(QStringLiteral("Grafici statistici incassi mensili:")), 1, 1, 1, 3);
    grid->addWidget(btnApriRiepStats, 1, 4);
    grid->setColumnStretch(1, 1);
    v->addLayout(grid);

    imgGuida = new PictureButton(QStringLiteral("Guida"), Icons::make(QStringLiteral("help"), QSize(32, 32)));
    imgGuida->setObjectName(QStringLiteral("imgGuida"));
    imgEsci = new PictureButton(QStringLiteral("Esci"), Icons::make(QStringLiteral("exit"), QSize(32, 32)));
    imgEsci->setObjectName(QStringLiteral("imgEsci"));
    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(imgGuida);
    commands->addWidget(imgEsci);
    v->addLayout(commands);

    // Starts with the start-screen tag, so closing before any show still leads back to the start
    // screen.
    lblMemory = new QLabel(ToStart, this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    setTabOrder(txtAnnoFatture, btnApriFatture);
    setTabOrder(btnApriFatture, btnApriRiepStats);
    // Only digits can be typed, up to four as set in FormCreate; IsYear still checks the value
    // before the archive opens.
    Fields::setKeyFilter(txtAnnoFatture, Fields::KeyFilter::Digits);
    Fields::setReturnNext(txtAnnoFatture, btnApriFatture);
    connect(btnApriFatture, &QPushButton::clicked, this, &TfrmMenuRicevute::btnApriFattureClick);
    connect(btnApriRiepStats, &QPushButton::clicked, this, &TfrmMenuRicevute::btnApriRiepStatsClick);
    connect(imgEsci, &PictureButton::clicked, this, &TfrmMenuRicevute::imgEsciClick);
    connect(imgGuida, &PictureButton::clicked, this, &TfrmMenuRicevute::imgGuidaClick);
    FormCreate();
}

void TfrmMenuRicevute::FormCreate()
{
    Fields::setTypingLimit(txtAnnoFatture, 4);
}

void TfrmMenuRicevute::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous shows leave the typed year and the tag as they are.
    if (!event->spontaneous()) FormShow();
}

void TfrmMenuRicevute::closeEvent(QCloseEvent* event)
{
    FormClose();
    // The close is never refused; the next window has already been shown in FormClose by the time
    // it is accepted.
    event->accept();
}

void TfrmMenuRicevute::FormShow()
{
    // Each show the program requests puts back the current year, dropping whatever was typed the
    // last time.
    txtAnnoFatture->setText(CurrentYearText());
    lblMemory->setText(ToStart);
    txtAnnoFatture->setFocus();
}

void TfrmMenuRicevute::btnApriFattureClick()
{
    const QString year = txtAnnoFatture->text();
    // A refused year keeps the menu open with the focus back in the field; the editor is not
    // touched.
    if (!IsYear(year)) {
        Messages::warning(YearRefused);
        txtAnnoFatture->setFocus();
        return;
    }
    // The editor learns its archive only through these label texts, so they are set before close
    // leads to it.
    frmRicevute->lblFile->setText(yearArchivePath(year));
    frmRicevute->lblAnno->setText(year);
    frmRicevute->setWindowTitle(QStringLiteral(" Quorvani - Archivio ricevute anno ") + year);
    lblMemory->setText(ToEditor);
    // close triggers closeEvent, which reads the tag written just above.
    close();
}

void TfrmMenuRicevute::btnApriRiepStatsClick()
{
    lblMemory->setText(ToChart);
    close();
}

void TfrmMenuRicevute::imgEsciClick()
{
    close();
}

void TfrmMenuRicevute::imgGuidaClick()
{
    MostraGuida(this, receiptsHelpTopic());
}

void TfrmMenuRicevute::FormClose()
{
    // The text is trimmed before it is compared; a tag other than the three shows no window.
    const QString tag = Trim(lblMemory->text());
    // The casts give the conditional one pointer type across the three windows.
    QWidget* next = tag == ToStart  ? StartScreen::window()
                   : tag == ToEditor ? static_cast<QWidget*>(frmRicevute)
                   : tag == ToChart  ? static_cast<QWidget*>(frmStatistiche)
                                     : nullptr;
    if (next) next->show();
}
