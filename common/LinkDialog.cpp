/*
 * WebLink turns raw left-button presses into pressed, released and clicked signals, and LinkDialog
 * recolours the link on those signals and opens its target on a click; a picture attached through
 * attachLinkPicture feeds the same three handlers, so label and picture behave as one link.
 */
#include "common/LinkDialog.h"
#include "platform/Look.h"
#include "platform/PictureButton.h"
#include "platform/Misc.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

WebLink::WebLink(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setFont(Look::font(QStringLiteral("Tahoma"), 14, false, true));
    setCursor(Qt::PointingHandCursor);
    Look::setTextColour(this, Look::linkRest);
}

void WebLink::mousePressEvent(QMouseEvent* event)
{
    // Only the left button counts; other buttons leave the colour alone.
    if (event->button() == Qt::LeftButton) emit pressed();
}

void WebLink::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    emit released();
    // A release is always reported so the colour comes back, but a click only when the pointer is
    // still over the label, so dragging off before release opens nothing.
    if (rect().contains(event->position().toPoint())) emit clicked();
}

LinkDialog::LinkDialog(QWidget* owner, const QString& caption, int clientWidth, int clientHeight,
                       const QString& linkText, const QString& linkTarget, Centre centre)
    : FixedDialog(owner, centre), target(linkTarget)
{
    setWindowTitle(caption);
    Look::makeFixedWithoutButtons(this, clientWidth, clientHeight);
    Look::style(this);

    lnkWeb = new WebLink(linkText, this);
    lnkWeb->setObjectName(QStringLiteral("lnkWeb"));
    connect(lnkWeb, &WebLink::pressed, this, &LinkDialog::lnkWebMouseDown);
    connect(lnkWeb, &WebLink::released, this, &LinkDialog::lnkWebMouseUp);
    connect(lnkWeb, &WebLink::clicked, this, &LinkDialog::lnkWebClick);

    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    Look::setRole(btnChiudi, "button");
    btnChiudi->setAutoDefault(false);
    connect(btnChiudi, &QPushButton::clicked, this, &LinkDialog::btnChiudiClick);
}

void LinkDialog::attachLinkPicture(PictureButton* picture)
{
    picture->setCursor(Qt::PointingHandCursor);
    connect(picture, &PictureButton::pressed, this, &LinkDialog::lnkWebMouseDown);
    connect(picture, &PictureButton::released, this, &LinkDialog::lnkWebMouseUp);
    connect(picture, &PictureButton::clicked, this, &LinkDialog::lnkWebClick);
}


void LinkDialog::btnChiudiClick()
{
    close();
}

void LinkDialog::lnkWebClick()
{
    Look::setTextColour(lnkWeb, Look::linkRest);
    TMisc::Open(target);
}

void LinkDialog::lnkWebMouseDown()
{
    // Only lnkWeb is recoloured, also when the press comes from the attached picture.
    Look::setTextColour(lnkWeb, Look::linkPressed);
}

void LinkDialog::lnkWebMouseUp()
{
    Look::setTextColour(lnkWeb, Look::linkRest);
}
