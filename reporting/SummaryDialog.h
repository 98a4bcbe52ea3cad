#pragma once
// What the three summary windows share: a maximised dialog with the system's window buttons,
// opened by the receipt editor, that holds the summary result panel and empties it on closing.
#include "reporting/ReceiptSource.h"
#include "reporting/SummaryPanel.h"
#include <QDialog>

class QStackedWidget;

class SummaryDialog : public QDialog {
    Q_OBJECT
public:
    SummaryPanel* panContainer;
    // The result panel's controls, by their names.
    QLabel* titTipologia;
    PictureButton* imgGuida;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    ResultView* lstRecords;
    QLabel *lblTotImponibile, *lblTotImposta, *lblTotEsente, *lblTotale;
    QLabel* panInfo;
    QPushButton* btnStampa;
    QPushButton* btnEsci;

    // The archive of the receipt editor that opened the window, and its year.
    ReceiptSource source;

    virtual void FormShow() = 0;
    void FormClose();
    void btnTrovaClick() { panContainer->btnTrovaClick(); }
    void btnStampaClick() { panContainer->btnStampaClick(); }
    void btnEsciClick() { close(); }
    void imgGuidaClick() { panContainer->imgGuidaClick(); }

protected:
    SummaryDialog(const QString& objectName, const QString& caption, const QString& initialHeading, QWidget* owner);

    // The window's pages: the result panel is added by this class; a window with a selection
    // panel inserts it first and shows it.
    QStackedWidget* pages;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// The path of the year archive open in the receipt editor (its lblFile, trimmed).
