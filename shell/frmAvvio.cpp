/*
 * Builds the start window: a maximised top-level window with a painted background and a fixed
 * 1040x680 panel that stays centred as the window resizes. Every picture is a PictureButton whose
 * image is drawn on demand through LazyPictures. The buttons are built from two tables: three
 * application columns and five footer commands. Each button is written back into its member
 * through a pointer and connected to a member-function handler. An application handler shows that
 * application's window and hides this one. Closing this window, or choosing the exit command,
 * calls Termination::terminate.
 */
#include "shell/frmAvvio.h"
#include "common/StartScreen.h"
#include "guests/frmClienti.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "pricelist/frmServizi.h"
#include "receipts/frmMenuRicevute.h"
#include "common/Artwork.h"
#include "common/frmGuida.h"
#include "shell/frmInfo.h"
#include "shell/frmSplash.h"
#include "common/HelpTopics.h"
#include "common/LazyPictures.h"
#include "shell/Maker.h"
#include "platform/Misc.h"

#include <QCloseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

// It stays null until it is assigned. The finder registered in the constructor reads it on each
// call, so it sees the value assigned later.
TfrmAvvio* frmAvvio = nullptr;

namespace {

constexpr int panelWidth = 1040;
constexpr int panelHeight = 680;
// Each button is 8 pixels wider and taller than its picture.
constexpr int pictureMargin = 4;

// The background: a deep gradient with two soft lights.
class Background : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The gradient runs from the top-left corner to a point 30% across the bottom edge, so it
        // changes mostly from top to bottom.
        QLinearGradient fill(0, 0, width() * 0.3, height());
        fill.setColorAt(0, Artwork::navy);
        fill.setColorAt(1, Artwork::ocean);
        p.fillRect(rect(), fill);
        // Each light fades from translucent white at its centre to fully transparent at its
        // radius. The circle is drawn with that same radius, so its edge leaves no visible rim.
        const auto light = [&](QPointF centre, qreal radius, int alpha) {
            QRadialGradient glow(centre, radius);
            glow.setColorAt(0, QColor(255, 255, 255, alpha));
            glow.setColorAt(1, QColor(255, 255, 255, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(centre, radius, radius);
        };
        // In a 1040x680 window, the first light is centred at (884, 68) with radius 476 and alpha
        // 28.
        light(QPointF(width() * 0.85, height() * 0.1), height() * 0.7, 28);
        light(QPointF(width() * 0.1, height() * 0.95), height() * 0.5, 18);
    }
};

PictureButton* picture(LazyPictures& pictures, QWidget* parent, const char* name, std::function<QPixmap()> draw,
                       const QRect& geometry, const QString& caption = QString())
{
    auto* button = new PictureButton(parent);
    button->setObjectName(QLatin1String(name));
    // LazyPictures receives the drawing function together with the button that shows the picture;
    // the function outlives this call.
    pictures.add(button, std::move(draw));
    button->setToolTip(caption);
    // The button keeps a small margin around its picture: the picture itself fills `geometry`.
    button->setGeometry(geometry.adjusted(-pictureMargin, -pictureMargin, pictureMargin, pictureMargin));
    return button;
}

PictureButton* decoration(LazyPictures& pictures, QWidget* parent, const char* name, std::function<QPixmap()> draw,
                          const QRect& geometry)
{
    PictureButton* button = picture(pictures, parent, name, std::move(draw), geometry);
    // Decorations are drawn like the other pictures but do not respond as buttons.
    button->setClickable(false);
    return button;
}

} // namespace

TfrmAvvio::TfrmAvvio(QWidget* parent) : QWidget(parent, Qt::Window)
{
    using Artwork::Glyph;
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral(" Quorvani"));
    // The finder returns whatever the global holds when it is called, not its value now.
    StartScreen::setFinder([] { return static_cast<QWidget*>(frmAvvio); });
    // Never smaller than its pictures: restoring and shrinking the window must not cut any off.
    setMinimumSize(panelWidth, panelHeight);
    setWindowState(Qt::WindowMaximized);

    shpSfondo = new Background(this);
    shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setFixedSize(panelWidth, panelHeight);
    QWidget* pan = panContainer;

    // Heading: the mark, the name and what it is for.
    const int headingLeft = (panelWidth - (124 + 18 + 560)) / 2;
    imgLogo = decoration(pictures, pan, "imgLogo", [] { return Artwork::productLogo(124); },
                         {headingLeft, 16, 124, 124});
    imgTitolo = decoration(pictures, pan, "imgTitolo", [] {
        return Artwork::textPicture(QStringLiteral("Quorvani"), 66, true, Qt::white, 560, 86,
                                    Qt::AlignLeft | Qt::AlignVCenter);
    }, {headingLeft + 142, 20, 560, 86});
    imgSottotitolo = decoration(pictures, pan, "imgSottotitolo", [] {
        return Artwork::textPicture(QStringLiteral("Ricevute, Clienti e tariffario per le strutture ricettive"), 19,
                                    false, QColor(0xD6, 0xE6, 0xF2), 560, 30, Qt::AlignLeft | Qt::AlignVCenter);
    }, {headingLeft + 144, 104, 560, 30});

    // The three applications, one column each: picture, command and description.
    struct Column {
        // These are pointers to the form's members, so the loop can store each new button in its
        // own field.
        PictureButton** image;
        PictureButton** button;
        PictureButton** description;
        const char* names[3];
        Glyph glyph;
        QColor accent;
        QString command;
        QString text;
        void (TfrmAvvio::*handler)();
    };
    const Column columns[] = {
        {&imgRicevute, &btnRicevute, &infRicevute, {"imgRicevute", "btnRicevute", "infRicevute"}, Glyph::Receipt,
         Artwork::amber, QStringLiteral("Emissione Ricevute"),
         QStringLiteral("Ricevute per pernottamenti e consumazioni, stampa e PDF, riepiloghi e grafici "
                        "degli incassi mensili."),
         &TfrmAvvio::imgRicevuteClick},
        {&imgClienti, &btnClienti, &infClienti, {"imgClienti", "btnClienti", "infClienti"}, Glyph::Guests,
         Artwork::teal, QStringLiteral("Anagrafica Clienti"),
         QStringLiteral("Schede degli ospiti con documenti, recapiti, conto Cliente, allegati e ricerche."),
         &TfrmAvvio::imgClientiClick},
        {&imgServizi, &btnServizi, &infServizi, {"imgServizi", "btnServizi", "infServizi"}, Glyph::PriceTag,
         Artwork::plum, QStringLiteral("Prodotti e Servizi"),
         QStringLiteral("Tariffario con prezzi, giacenze, scorte minime, allegati e stampa delle schede."),
         &TfrmAvvio::imgServiziClick},
    };
    static constexpr int columnWidth = 300, gap = 40;
    // Three 300-pixel columns with two 40-pixel gaps take 980 pixels, so the first column starts
    // at 30 and the others at 370 and 710.
    const int columnsLeft = (panelWidth - (3 * columnWidth + 2 * gap)) / 2;
    int x = columnsLeft;
    for (const Column& column : columns) {
        *column.image = picture(pictures, pan, column.names[0], [column] {
            return Artwork::applicationTile(column.glyph, column.accent, columnWidth, 200);
        }, {x, 172, columnWidth, 200}, column.command);
        *column.button = picture(pictures, pan, column.names[1], [column] {
            return Artwork::commandPill(column.command, column.accent, columnWidth - 40, 52);
        }, {x + 20, 386, columnWidth - 40, 52}, column.command);
        *column.description = picture(pictures, pan, column.names[2], [column] {
            return Artwork::textPicture(column.text, 15, false, QColor(0xE6, 0xEE, 0xF5), columnWidth, 78,
                                        Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
        }, {x, 448, columnWidth, 78}, column.command);
        // The picture, the command and the description of a column all call the same handler.
        for (PictureButton* target : {*column.image, *column.button, *column.description})
            connect(target, &PictureButton::clicked, this, column.handler);
        x += columnWidth + gap;
    }

    // The footer commands.
    struct Command {
        PictureButton** target;
        const char* name;
        Glyph glyph;
        QColor accent;
        QString caption;
        void (TfrmAvvio::*handler)();
    };
    const Command commands[] = {
        {&imgInfo, "imgInfo", Glyph::Info, Artwork::ocean, QStringLiteral("Informazioni"), &TfrmAvvio::imgInfoClick},
        {&imgCopyright, "imgCopyright", Glyph::Copyright, Artwork::ocean, QStringLiteral("Crediti"),
         &TfrmAvvio::imgCopyrightClick},
        {&imgGuida, "imgGuida", Glyph::Help, Artwork::ocean, QStringLiteral("Guida"), &TfrmAvvio::imgGuidaClick},
        {&imgSito, "imgSito", Glyph::Globe, Artwork::ocean, Maker::webAddressShown, &TfrmAvvio::imgSitoClick},
        {&imgEsci, "imgEsci", Glyph::Exit, QColor(0xC0, 0x39, 0x2B), QStringLiteral("Esci"),
         &TfrmAvvio::imgEsciClick},
    };
    static constexpr int commandWidth = 140, commandGap = 26;
    // Five 140-pixel commands with four 26-pixel gaps take 804 pixels, so they start at 118, 284,
    // 450, 616 and 782.
    x = (panelWidth - (5 * commandWidth + 4 * commandGap)) / 2;
    for (const Command& command : commands) {
        *command.target = picture(pictures, pan, command.name, [command] {
            return Artwork::footerCommand(command.glyph, command.caption, command.accent, commandWidth, 92);
        }, {x, 570, commandWidth, 92}, command.caption);
        connect(*command.target, &PictureButton::clicked, this, command.handler);
        x += commandWidth + commandGap;
    }
}

void TfrmAvvio::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The background always covers the whole client area.
    shpSfondo->setGeometry(rect());
    // The panel is centred. A 1920x1040 window places it at (440, 180); qMax keeps it at 0 when
    // the window is narrower or shorter than the panel.
    panContainer->move(qMax(0, (width() - panelWidth) / 2), qMax(0, (height() - panelHeight) / 2));
}

void TfrmAvvio::closeEvent(QCloseEvent* event)
{
    // The close is accepted, and then the whole program is ended.
    event->accept();
    FormClose();
}

void TfrmAvvio::FormClose()
{
    Termination::terminate();
}

void TfrmAvvio::imgRicevuteClick()
{
    // The target window is shown before this one is hidden. frmMenuRicevute must already have been
    // created when the click arrives.
    frmMenuRicevute->show();
    hide();
}

void TfrmAvvio::imgClientiClick()
{
    frmClienti->show();
    hide();
}

void TfrmAvvio::imgServiziClick()
{
    frmServizi->show();
    hide();
}

void TfrmAvvio::imgInfoClick()
{
    // The dialog is created with this window as its parent and handed to MostraDialogo.
    MostraDialogo(new TfrmInfo(this));
}

void TfrmAvvio::imgCopyrightClick()
{
    MostraDialogo(new TfrmSplash(this));
}

void TfrmAvvio::imgGuidaClick()
{
    MostraGuida(this, startScreenHelpTopic());
}

void TfrmAvvio::imgSitoClick()
{
    TMisc::Open(Maker::webAddress);
}

void TfrmAvvio::imgEsciClick()
{
    // The exit command ends the program directly, by the same call the close path uses.
    Termination::terminate();
}
