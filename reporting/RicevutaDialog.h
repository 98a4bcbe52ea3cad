#pragma once
#include "platform/PrintDialogFrame.h"
// What the print, preview and PDF dialogs of the receipt add to the print dialog frame: the logo
// loaded when it is shown, and the sheet filled from the controls of the receipt editor that
// opened them, as they are on screen.
#include "platform/report/Report.h"
#include "common/EditorLook.h"
#include "reporting/ReceiptSource.h"
#include "reporting/RicevutaSheet.h"

#include <QStringList>

class QLabel;

class RicevutaDialog : public PrintDialogFrame {
    Q_OBJECT
public:
    struct Texts {
        QString caption;
        QString title;
        QStringList explanation;   // two paragraphs, their lines joined by line breaks
        QString command;
        EditorLook::Picture picture;
    };

    QLabel* imgLogo;   // hidden: the logo given to both copies
    QLabel* imgTemp;   // hidden: the built-in picture used when Logo.bmp cannot be loaded

    Report repDuplice;
    // The receipt on screen in the window that opened this one.
    ReceiptSource source;

    void FormCreate();
    void FormShow();

protected:
    RicevutaDialog(QWidget* owner, const Texts& texts, RicevutaSheet::Output output);
    // Gives both copies the logo and the receipt on screen, and prepares the sheet anew.
    void prepareSheet();
    void showEvent(QShowEvent* event) override;
};
