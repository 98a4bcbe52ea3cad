/*
 * Declares the access window: the masked password field with its highlight, the OK, Esci and
 * Cambia Password commands, five text lines and their handlers; frmPassword is the shared instance
 * that the change-password window shows again when it closes.
 */
#pragma once
// The access-password window: the application's main window, the first one shown.
#include "common/LazyPictures.h"
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

class TfrmPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* parent = nullptr);

    QLineEdit* txtPassword;
    QFrame* effPassword;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;
    QPushButton* btnCambiaPassword;
    QLabel* lblRigo01;
    QLabel* lblRigo02;
    QLabel* lblRigo03;
    QLabel* lblRigo04;
    QLabel* lblRigo05;
    QLabel* lblMemory;

    void FormShow();
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();
    void txtPasswordChange();
    void txtPasswordKeyUp();
    void txtPasswordKeyDown();   // Return

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    LazyPictures pictures{this};
};

extern TfrmPassword* frmPassword;
