#pragma once
#include "platform/FixedDialog.h"
// The small dialog every print, preview and PDF command opens first: a picture, a title, two
// explanatory paragraphs, "Annulla" and the command's own button.
#include <QPixmap>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;

class PrintDialogFrame : public FixedDialog {
    Q_OBJECT
public:
    struct Texts {
        QString caption;
        QString title;
        QStringList explanation;   // two paragraphs, their lines joined by line breaks
        QString command;
        QPixmap picture;
        bool separated = false;    // a rule between the two paragraphs
    };

    QLabel* lblTitolo;
    QLabel* lblSpiegazione1;
    QLabel* lblSpiegazione2;
    QPushButton* btnAnnulla;
    QPushButton* btnStampa;

    void btnAnnullaClick();
    // Runs through the general error report: a failure leaves the dialog open.
    virtual void btnStampaClick() = 0;

protected:
    // Centred on the window that opened it.
    PrintDialogFrame(QWidget* owner, const Texts& texts);
};
