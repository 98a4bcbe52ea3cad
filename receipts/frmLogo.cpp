/*
 * Shows and edits the issuer logo. LogoView holds a QImage and paints it scaled into a fixed area.
 * TfrmLogo shows one view and keeps two hidden ones that hold the built-in picture and a 2 x 2
 * white image. Each picture button copies an image into the visible view, either read from a
 * picked file or taken from a hidden view, and Applica stores whatever the visible view holds. The
 * stored logo is reloaded on every show the program requests, so choices that were never applied
 * are discarded.
 */
#include "receipts/frmLogo.h"
#include "platform/ArchiveError.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Icons.h"
#include "platform/Look.h"
#include "platform/Messages.h"
#include "platform/PictureButton.h"
#include "common/EditorLook.h"
#include "common/IssuerLogo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmLogo* frmLogo = nullptr;

namespace {
const QString NotAPicture = QStringLiteral(
    "Attenzione: il file scelto non è un'immagine in formato Jpeg o Bitmap leggibile.\n\r\n\r"
    "Il logo mostrato resta quello di prima.");
const QString TooLarge = QStringLiteral(
    "Attenzione: l'immagine scelta è troppo grande; sono ammesse immagini fino a 100 megapixel "
    "(ad esempio 10000x10000 pixel).\n\r\n\rIl logo mostrato resta quello di prima.");
const QString NotSaved = QStringLiteral(
    "Attenzione: il sistema non permette di salvare il logo della Ditta; il logo precedente resta invariato.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
} // namespace

LogoView::LogoView(const QSize& area, QWidget* parent) : QWidget(parent)
{
    setFixedSize(area);
}

void LogoView::setImage(const QImage& image)
{
    picture = image;
    update();
}

QRect LogoView::drawnRect() const
{
    // A null picture gives an empty rectangle.
    if (picture.isNull()) return {};
    // Fits the picture to the widget while keeping its proportions. For example, a 594 x 184
    // picture in the 297 x 184 area is drawn as 297 x 92, placed 46 pixels from the top.
    const QSize size = picture.size().scaled(this->size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void LogoView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(drawnRect(), picture);
}

TfrmLogo::TfrmLogo(QWidget* parent) : FixedDialog(parent, Centre::OnOwner)
{
    setObjectName(QStringLiteral("frmLogo"));
    setWindowTitle(QStringLiteral("Impostazione logo Ditta"));
    Look::makeFixedWithoutButtons(this, 362, 371);
    EditorLook::style(this);

    lblIstruzioni1 = new QLabel(QStringLiteral("Caricare il logo della Ditta in formato Jpeg o Bitmap"), this);
    lblIstruzioni1->setObjectName(QStringLiteral("lblIstruzioni1"));
    lblIstruzioni2 = new QLabel(QStringLiteral("con dimensioni uguali a 297x184 pixel."), this);
    lblIstruzioni2->setObjectName(QStringLiteral("lblIstruzioni2"));
    for (QLabel* label : {lblIstruzioni1, lblIstruzioni2}) {
        Look::setRole(label, "note");
        label->setAlignment(Qt::AlignHCenter);
    }

    // imgLogo is the only view on screen; it sits inside a white frame with 6-pixel margins.
    imgLogo = new LogoView(LogoArea, this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("shpLogo"));
    frame->setStyleSheet(QStringLiteral("QFrame#shpLogo { background: #ffffff; border: 1px solid #9aaec6; }"));
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(6, 6, 6, 6);
    frameLayout->addWidget(imgLogo);

    imgTemp = new LogoView(LogoArea, this);
    imgTemp->setObjectName(QStringLiteral("imgTemp"));
    // The hidden views serve only as holders: imgEuroClick and a failed store copy from imgTemp,
    // and btnCancLogoClick copies from imgBianco.
    imgTemp->setImage(IssuerLogo::builtIn());
    imgTemp->hide();
    imgBianco = new LogoView(QSize(2, 2), this);
    imgBianco->setObjectName(QStringLiteral("imgBianco"));
    QImage white(2, 2, QImage::Format_RGB32);
    white.fill(Qt::white);
    imgBianco->setImage(white);
    imgBianco->hide();

    btnCancLogo = new PictureButton(QStringLiteral("Nessun logo"), Icons::make(QStringLiteral("trash"), QSize(26, 26)), this);
    btnCancLogo->setObjectName(QStringLiteral("btnCancLogo"));
    imgEuro = new PictureButton(QStringLiteral("Predefinito"), Icons::make(QStringLiteral("euro"), QSize(26, 26)), this);
    imgEuro->setObjectName(QStringLiteral("imgEuro"));
    for (PictureButton* button : {btnCancLogo, imgEuro}) {
        button->setFixedSize(96, 52);
        Look::setTextColour(button, QColor(0x1f, 0x4e, 0x79));
    }

    btnSfoglia = new QPushButton(QStringLiteral("Sfoglia..."), this);
    btnSfoglia->setObjectName(QStringLiteral("btnSfoglia"));
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    for (QPushButton* button : {btnSfoglia, btnAnnulla, btnApplica}) {
        Look::setRole(button, "button");
        // None of the three buttons becomes the default when it takes the focus.
        button->setAutoDefault(false);
    }
    // Tab goes from Applica to Annulla and then to Sfoglia, starting from the focus that FormShow
    // puts on Applica.
    setTabOrder(btnApplica, btnAnnulla);
    setTabOrder(btnAnnulla, btnSfoglia);

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(btnCancLogo);
    pictures->addStretch(1);
    pictures->addWidget(btnSfoglia);
    pictures->addStretch(1);
    pictures->addWidget(imgEuro);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnApplica);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(18, 14, 18, 14);
    root->setSpacing(6);
    root->addWidget(lblIstruzioni1);
    root->addWidget(lblIstruzioni2);
    root->addSpacing(4);
    root->addWidget(frame, 0, Qt::AlignHCenter);
    root->addLayout(pictures);
    root->addStretch(1);
    root->addLayout(buttons);

    connect(btnSfoglia, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
    connect(btnCancLogo, &PictureButton::clicked, this, &TfrmLogo::btnCancLogoClick);
    connect(imgEuro, &PictureButton::clicked, this, &TfrmLogo::imgEuroClick);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmLogo::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmLogo::btnAnnullaClick);
}

void TfrmLogo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shows from the window system, such as a restore after minimising, skip FormShow, so the
    // picture being edited is kept; only a show requested by the program reloads the stored logo.
    if (event->spontaneous()) return;
    ErrorReport::guarded([this] { FormShow(); });
}

void TfrmLogo::FormShow()
{
    // A missing or unreadable Logo.bmp shows the built-in picture, without a word.
    imgLogo->setImage(IssuerLogo::stored());
    btnApplica->setFocus();
}

void TfrmLogo::btnSfogliaClick()
{
    // Upper-case extensions too: a camera's FOTO.JPG must show where names are case-sensitive.
    const QString file = Dialogs::openFile(
        this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
        QStringLiteral("Immagine JPEG (*.jpg *.jpeg *.JPG *.JPEG);;Immagine Bitmap (*.bmp *.BMP)"));
    // An empty name leaves the shown picture as it is.
    if (file.isEmpty()) return;
    const QImage picture = IssuerLogo::read(file);
    // Showing the built-in picture here would let "Applica e chiudi" silently replace the
    // user's logo with it.
    if (picture.isNull()) {
        // tooLarge only chooses which warning explains the null image; the shown picture stays
        // either way.
        Messages::warning(IssuerLogo::tooLarge(file) ? TooLarge : NotAPicture);
        return;
    }
    imgLogo->setImage(picture);
}

void TfrmLogo::btnCancLogoClick()
{
    // Clearing shows the 2 x 2 white picture, which Applica then stores like any other picture.
    imgLogo->setImage(imgBianco->image());
}

void TfrmLogo::imgEuroClick()
{
    imgLogo->setImage(imgTemp->image());
}

void TfrmLogo::btnApplicaClick()
{
    try {
        // Stores exactly the image held by imgLogo, whichever button put it there.
        IssuerLogo::store(imgLogo->image());
    } catch (const ArchiveError& failure) {
        // Closing without a word would pass the failure off as an applied logo.
        imgLogo->setImage(imgTemp->image());
        Messages::warning(failureMessage(failure, NotSaved));
    }
    close();
}

void TfrmLogo::btnAnnullaClick()
{
    // Closes without storing anything; the next show reloads the stored logo.
    close();
}
