#pragma once
// The receipts menu: chooses the year whose archive the receipt editor opens, or leads to the
// takings chart, or back to the start screen. Long-lived window.
#include <QWidget>

class PictureButton;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmMenuRicevute : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMenuRicevute(QWidget* parent = nullptr);

    QLineEdit* txtAnnoFatture;
    QPushButton* btnApriFatture;
    QPushButton* btnApriRiepStats;
    PictureButton* imgEsci;
    PictureButton* imgGuida;
    QLabel* lblInformazioni;
    QLabel* lblMemory;   // where closing leads: "avvio", "ricevute" or "statistiche_ric"

    void FormCreate();
    void FormShow();
    void FormClose();
    void btnApriFattureClick();
    void btnApriRiepStatsClick();
    void imgEsciClick();
    void imgGuidaClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

extern TfrmMenuRicevute* frmMenuRicevute;
