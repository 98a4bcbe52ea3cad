#pragma once
#include "platform/FixedDialog.h"
// What the receipt search and the unpaid list share: a fixed-size dialog centred on the screen
// that only its own commands close, the results panel with the receipt list, and the double
// click that shows the chosen receipt in the editor.
#include "common/ResultsPanel.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class ReceiptListDialog : public FixedDialog {
    Q_OBJECT
public:
    ResultsPanel* panContainer;
    ResultView* lstRecords;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QPushButton* btnStampa;
    QPushButton* btnChiudi;

    void btnTrovaClick() { panContainer->btnTrovaClick(); }
    void btnStampaClick() { panContainer->btnStampaClick(); }
    void btnChiudiClick() { close(); }
    // Shows the selected line's own receipt in the editor, then closes the window.
    void lstRecordsDblClick();
    virtual void FormShow() = 0;
    virtual void FormClose();

protected:
    struct Setup {
        QString objectName;
        QString caption;
        ResultList::Order order;
        bool countLine;
        QString printTitle;
    };
    ReceiptListDialog(const Setup& setup, QWidget* parent);

    QVBoxLayout* rootLayout;   // holds panContainer

    // Whether a double click may load a receipt (the search checks its caller tag).
    virtual bool loadsIntoEditor() const { return true; }
    // The path of the year archive open in the editor.
    static QString archivePath();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
