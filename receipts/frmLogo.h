#pragma once
#include "platform/FixedDialog.h"
// The issuer logo window: shows Logo.bmp, lets the user pick a JPEG or bitmap picture, clear the
// logo or go back to the built-in picture, and stores the picture shown as Logo.bmp.
// A dialog created by the receipt editor; nothing is written into it before it is shown.
#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;
class PictureButton;

// The picture shown: held at its own size, drawn scaled to fit the area, keeping its proportions.
class LogoView : public QWidget {
public:
    explicit LogoView(const QSize& area, QWidget* parent = nullptr);
    void setImage(const QImage& image);
    QImage image() const { return picture; }
    // Where the picture is drawn, inside the area.
    QRect drawnRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture;
};

class TfrmLogo : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmLogo(QWidget* parent = nullptr);

    static constexpr QSize LogoArea{297, 184};

    QLabel *lblIstruzioni1, *lblIstruzioni2;
    LogoView* imgLogo;
    LogoView* imgTemp;     // hidden: the built-in picture
    LogoView* imgBianco;   // hidden: 2 x 2 white, the cleared logo
    QPushButton *btnApplica, *btnAnnulla, *btnSfoglia;
    PictureButton *btnCancLogo, *imgEuro;

    void FormShow();
    void btnSfogliaClick();
    void btnCancLogoClick();
    void imgEuroClick();
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TfrmLogo* frmLogo;
