#pragma once
// The dialogs that print what a window shows, saved or not (the price-list card, the guest card,
// the guest account): the print frame with its two paragraphs; "Stampa" fills the design from that window, writes the footer with the clock's date and
// time, prints through the print dialog and closes, printed or cancelled alike.
#include "platform/PrintDialogFrame.h"

class Report;

class ScreenPrintDialog : public PrintDialogFrame {
    Q_OBJECT
public:
    void btnStampaClick() override;

protected:
    // `design`: the report design under forms/.
    ScreenPrintDialog(QWidget* owner, const QString& caption, const QString& title, const QString& design);
    // Sets the design's values from the window on screen (txtCalce excepted).
    virtual void fill(Report& report) = 0;

private:
    QString design;
};
