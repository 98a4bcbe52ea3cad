#pragma once
// The takings chart: asks for a year, reads that year's archive from the program folder and shows
// the twelve months' takings as bars or as a pie, and prints them. Long-lived window.
#include "reporting/TakingsChart.h"
#include <QWidget>
#include <array>

class PictureButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

class TfrmStatistiche : public QWidget {
    Q_OBJECT
public:
    explicit TfrmStatistiche(QWidget* parent = nullptr);

    // Year panel.
    QWidget* panAvvio;
    QLineEdit* txtAnno;
    QLabel* lblApri;
    QPushButton* btnApri;
    PictureButton* imgGuida;
    PictureButton* imgEsci;
    QLabel* lblFile;
    // memGennaio .. memDicembre: the month sums as text, January first.
    std::array<QLabel*, 12> mem;

    // Chart panel.
    QWidget* panContainer;
    QLabel* lblTitolo;
    PictureButton* cmdGuida;
    TakingsChart* ChartStats;
    QPushButton* btnTorta;
    QPushButton* btnBarre;
    QPushButton* btnStampa;
    QPushButton* btnEsci;
    QLabel* panInfo;

    void FormCreate();
    void FormShow();
    void FormClose();
    void btnApriClick();
    void btnBarreClick();
    void btnTortaClick();
    void btnStampaClick();
    void btnEsciClick() { close(); }
    void imgEsciClick() { close(); }
    void imgGuidaClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QStackedWidget* pages;
};

extern TfrmStatistiche* frmStatistiche;
