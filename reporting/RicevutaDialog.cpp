/*
 * Adds the hidden logo labels to the receipt's print, preview and PDF dialogs: imgLogo takes the
 * stored logo on each show, and prepareSheet fills both sheet copies from that logo and from the
 * opener's controls.
 */
#include "reporting/RicevutaDialog.h"
#include "common/EditorLook.h"
#include "common/IssuerLogo.h"

#include <QLabel>
#include <QShowEvent>

RicevutaDialog::RicevutaDialog(QWidget* owner, const Texts& texts, RicevutaSheet::Output output)
    : PrintDialogFrame(owner, {texts.caption, texts.title, texts.explanation, texts.command,
                               EditorLook::picture(texts.picture)}),
      repDuplice(RicevutaSheet::designPath(output))
{
    FormCreate();
}

void RicevutaDialog::FormCreate()
{
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->hide();
    imgTemp = new QLabel(this);
    imgTemp->setObjectName(QStringLiteral("imgTemp"));
    imgTemp->setPixmap(QPixmap::fromImage(IssuerLogo::builtIn()));
    imgTemp->hide();
}

void RicevutaDialog::FormShow()
{
    // Reloaded on every show, so a logo stored after the dialog was built is still used.
    imgLogo->setPixmap(QPixmap::fromImage(IssuerLogo::stored()));
}

void RicevutaDialog::prepareSheet()
{
    RicevutaSheet::fill(repDuplice, imgLogo->pixmap().toImage(),
                        [this](const QString& control) { return source.controlText(control); });
    repDuplice.prepare();
}

void RicevutaDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore from minimised, and
    // those do not reload the logo.
    if (!event->spontaneous()) FormShow();
}

