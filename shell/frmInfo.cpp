/*
 * Builds the information window on LinkDialog: a product logo, the name, an information card and a
 * contact line whose picture and link lead to a prefilled mail. Each picture is registered with
 * LazyPictures as a lambda that draws it rather than as a finished picture. lnkWeb and btnChiudi
 * come from the base class and are only placed here.
 */
#include "shell/frmInfo.h"
#include "platform/Look.h"
#include "platform/PictureButton.h"
#include "common/Artwork.h"
#include "shell/Maker.h"

#include <QLabel>
#include <QPushButton>

TfrmInfo* frmInfo = nullptr;

namespace {
constexpr int clientWidth = 473;
constexpr int clientHeight = 579;
} // namespace

QString TfrmInfo::mailLink()
{
    // Joins the mailto scheme, the maker's address, the subject part and the body part into one
    // string, in that order.
    return QStringLiteral("mailto:") + Maker::email + QStringLiteral("?subject=") + QStringLiteral("Software Quorvani")
           + QStringLiteral("&body=")
           + QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
}

TfrmInfo::TfrmInfo(QWidget* owner)
    : LinkDialog(owner, QStringLiteral(" Informazioni su Quorvani"), clientWidth, clientHeight, Maker::email,
                 QLatin1Char('"') + mailLink() + QLatin1Char('"'))
{
    setObjectName(QStringLiteral("frmInfo"));

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    pictures.add(imgLogo, [] { return Artwork::productLogo(132); });
    // Centred horizontally: (473 − 132) / 2 = 170.
    imgLogo->setGeometry((clientWidth - 132) / 2, 28, 132, 132);

    auto* name = new QLabel(this);
    pictures.add(name, [] {
        return Artwork::textPicture(QStringLiteral("Quorvani"), 34, true, Artwork::navy, clientWidth, 48,
                                    Qt::AlignCenter);
    });
    name->setGeometry(0, 168, clientWidth, 48);

    imgInformazioni = new QLabel(this);
    imgInformazioni->setObjectName(QStringLiteral("imgInformazioni"));
    pictures.add(imgInformazioni, [] { return Artwork::informationCard(clientWidth - 48, 176); });
    imgInformazioni->setGeometry(24, 236, clientWidth - 48, 176);

    auto* contact = new QLabel(QStringLiteral("Per informazioni e assistenza:"), this);
    contact->setFont(Look::font(QStringLiteral("Tahoma"), 13));
    contact->setGeometry(36, 440, clientWidth - 72, 22);

    imgEmail = new PictureButton(this);
    imgEmail->setObjectName(QStringLiteral("imgEmail"));
    pictures.add(imgEmail, [] { return Artwork::badge(Artwork::Glyph::Mail, Artwork::teal, 32); });
    imgEmail->setGeometry(36, 468, 32, 32);
    attachLinkPicture(imgEmail);
    // The link text starts at 78, ten pixels to the right of the 32-wide picture at 36.
    lnkWeb->setGeometry(78, 470, 300, 28);

    // Close ends 24 pixels from the right edge: it starts at 473 − 134 = 339 and is 110 wide,
    // ending at 449.
    btnChiudi->setGeometry(clientWidth - 134, clientHeight - 50, 110, 32);
}

