#pragma once
// The credits window: the maker and its web address.
#include "common/LinkDialog.h"

class PictureButton;
class QLabel;

class TfrmSplash : public LinkDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* owner = nullptr);

    QLabel* imgLogo;
    PictureButton* imgWeb;

protected:
};

extern TfrmSplash* frmSplash;
