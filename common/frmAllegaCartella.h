#pragma once
#include "platform/FixedDialog.h"
// Up to three attached files of the card on screen, each with a description. The caller writes
// its tag into lblMemory and its six values into the fields; "Applica e chiudi" writes them back
// into the hidden labels of the window the tag names.
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class PictureButton;

class TfrmAllegaCartella : public FixedDialog {
    Q_OBJECT
public:
    static constexpr int Files = 3;

    explicit TfrmAllegaCartella(QWidget* parent = nullptr);

    // Index 0 is attachment 1 (txtFile01, btnSfoglia01, btnApri01, imgCancella01, txtDesc01).
    std::array<QLineEdit*, Files> txtFile;
    std::array<QPushButton*, Files> btnSfoglia;
    std::array<QPushButton*, Files> btnApri;
    std::array<PictureButton*, Files> imgCancella;
    std::array<QLineEdit*, Files> txtDesc;
    QPushButton* btnApplica;
    QPushButton* btnAnnulla;
    QLabel* lblMemory;

    void btnSfogliaClick(int n);     // 0-based
    void btnApriClick(int n);
    void imgCancellaClick(int n);
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
};

extern TfrmAllegaCartella* frmAllegaCartella;

// Opens the window for `caller` (the guest registry or the price list) under `tag`, with the trimmed
// texts of the caller's lblFile01..03 and lblDesc01..03, the labels "Applica e chiudi" writes back.
void MostraAllegati(QWidget* caller, const QString& tag);
