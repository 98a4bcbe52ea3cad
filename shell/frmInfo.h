#pragma once
// The information window: the product, and the maker's contact address as a mail link.
#include "common/LinkDialog.h"

class PictureButton;
class QLabel;

class TfrmInfo : public LinkDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* owner = nullptr);

    QLabel* imgLogo;
    QLabel* imgInformazioni;
    PictureButton* imgEmail;

    // "mailto:" with the maker's address, the subject and the opening of the message.
    static QString mailLink();

protected:
};

extern TfrmInfo* frmInfo;
