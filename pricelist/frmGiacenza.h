#pragma once
// The stock adjustment: adds a quantity to the price list's stock or takes it out, and on
// "Applica e chiudi" writes the new stock into the price list's field. Reads and writes no file.
#include "platform/FixedDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmGiacenza : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget* parent = nullptr);

    QLineEdit* txtGiacenza;
    QLabel* lblAggiunta;   // "Quantità da aggiungere:" or "Quantità da sottrarre:", set by the caller
    QLineEdit* txtAggiunta;
    QPushButton* btnTotale;
    QLineEdit* txtTotale;
    QPushButton* btnAggiorna;
    QPushButton* btnChiudi;

    void FormShow();
    void btnTotaleClick();
    void btnAggiornaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TfrmGiacenza* frmGiacenza;
