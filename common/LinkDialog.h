#pragma once
#include "platform/FixedDialog.h"
// What the help, information and credits windows share: a fixed dialog without window buttons,
// one underlined link (with a picture that acts as the same link) and "Chiudi".
// The link turns orange while the mouse button is held on it and dark blue again on release.
#include "common/LazyPictures.h"
#include <QDialog>
#include <QLabel>
#include <QString>

class PictureButton;
class QPushButton;

class WebLink : public QLabel {
    Q_OBJECT
public:
    WebLink(const QString& text, QWidget* parent);

signals:
    void pressed();
    void released();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class LinkDialog : public FixedDialog {
    Q_OBJECT
public:
    WebLink* lnkWeb;
    QPushButton* btnChiudi;

    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();

    // The text handed to TMisc::Open by the link.
    QString linkTarget() const { return target; }

protected:
    LinkDialog(QWidget* owner, const QString& caption, int clientWidth, int clientHeight,
               const QString& linkText, const QString& linkTarget, Centre centre = Centre::OnScreen);
    // The picture beside the link runs the link's three handlers.
    void attachLinkPicture(PictureButton* picture);
    // Only the window's own commands close it: Escape does not.

    LazyPictures pictures{this};

private:
    QString target;
};
