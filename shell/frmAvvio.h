#pragma once
// The start screen: leads to the three applications, the information and credits windows,
// the help topic and the maker's web site, and ends the application.
#include "common/LazyPictures.h"
#include <QWidget>

class PictureButton;

class TfrmAvvio : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget* parent = nullptr);

    QWidget* shpSfondo;
    QWidget* panContainer;
    PictureButton* imgLogo;
    PictureButton* imgTitolo;
    PictureButton* imgSottotitolo;
    PictureButton* imgRicevute;
    PictureButton* btnRicevute;
    PictureButton* infRicevute;
    PictureButton* imgClienti;
    PictureButton* btnClienti;
    PictureButton* infClienti;
    PictureButton* imgServizi;
    PictureButton* btnServizi;
    PictureButton* infServizi;
    PictureButton* imgInfo;
    PictureButton* imgCopyright;
    PictureButton* imgGuida;
    PictureButton* imgSito;
    PictureButton* imgEsci;

    void FormClose();
    void imgRicevuteClick();
    void imgClientiClick();
    void imgServiziClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgEsciClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    LazyPictures pictures{this};
};

extern TfrmAvvio* frmAvvio;
