/*
 * Builds the credits window on LinkDialog, centred on its owner: the maker's logo, a picture of
 * the credits text and a web picture beside the base class's link. Pictures are registered with
 * LazyPictures as drawing lambdas; lnkWeb and btnChiudi come from the base and are only placed
 * here.
 */
#include "shell/frmSplash.h"
#include "platform/Look.h"
#include "platform/PictureButton.h"
#include "common/Artwork.h"
#include "shell/Maker.h"

#include <QLabel>
#include <QPushButton>

TfrmSplash* frmSplash = nullptr;

namespace {
constexpr int clientWidth = 661;
constexpr int clientHeight = 467;
} // namespace

TfrmSplash::TfrmSplash(QWidget* owner)
    : LinkDialog(owner, QStringLiteral(" Quorvani - realizzato da ") + Maker::name, clientWidth, clientHeight,
                 Maker::webAddressShown, Maker::webAddress, Centre::OnOwner)
{
    setObjectName(QStringLiteral("frmSplash"));

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    pictures.add(imgLogo, [] { return Artwork::makerLogo(420, 150); });
    // (661 − 420) / 2 = 120 centres the logo.
    imgLogo->setGeometry((clientWidth - 420) / 2, 48, 420, 150);

    auto* credits = new QLabel(this);
    pictures.add(credits, [] {
        return Artwork::textPicture(QStringLiteral("Progettazione, sviluppo e assistenza\n"
                                                   "Quorvani Software\n\n"
                                                   "Grafica e testi della guida: il gruppo di lavoro di Quorvani"),
                                    15, false, Artwork::navy, clientWidth - 80, 120, Qt::AlignCenter);
    });
    credits->setGeometry(40, 222, clientWidth - 80, 120);

    imgWeb = new PictureButton(this);
    imgWeb->setObjectName(QStringLiteral("imgWeb"));
    pictures.add(imgWeb, [] { return Artwork::badge(Artwork::Glyph::Globe, Artwork::ocean, 32); });
    imgWeb->setGeometry(40, clientHeight - 54, 32, 32);
    attachLinkPicture(imgWeb);
    // The link starts at 82, ten pixels to the right of the 32-wide picture at 40, and sits two
    // pixels lower.
    lnkWeb->setGeometry(82, clientHeight - 52, 260, 28);

    // Ends 24 pixels from the right: 661 − 134 = 527, plus the width of 110, gives 637.
    btnChiudi->setGeometry(clientWidth - 134, clientHeight - 52, 110, 32);
}

