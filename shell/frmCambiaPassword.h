/*
 * Declares the change-password window: three masked fields with their highlight frames, the OK and
 * close commands and their handlers; frmCambiaPassword is the shared instance through which the
 * access window opens it.
 */
#pragma once
// The change-password window.
#include "common/LazyPictures.h"
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

class TfrmCambiaPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget* parent = nullptr);

    QLineEdit* txtPasswordOld;
    QLineEdit* txtPasswordNew;
    QLineEdit* txtConferma;
    QFrame* effPasswordOld;
    QFrame* effPasswordNew;
    QFrame* effConferma;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;
    QLabel* lblMemory;

    void FormShow();
    void FormClose();
    void cmdOKClick();
    void cmdEsciClick();
    // Change and key release of any of the three fields.
    void txtPasswordChange();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    LazyPictures pictures{this};
    // Shows the notice, then clears both new-password fields.
    void askNewPasswordAgain(const QString& notice);
};

extern TfrmCambiaPassword* frmCambiaPassword;
