#pragma once
#include "platform/FixedDialog.h"
// The document folder of a stored guest card: program folder + "Cliente_" + its position, created
// when missing and opened with the system. The caller writes the position into lblMemory.
#include <QDialog>

class QLabel;
class QPushButton;

class TfrmCartella : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmCartella(QWidget* parent = nullptr);

    QPushButton* btnApriCartella;
    QPushButton* btnChiudi;
    QLabel* lblMemory;

    void btnApriCartellaClick();
    void btnChiudiClick();

    // Program folder + "Cliente_" + the trimmed position.
    QString folderPath() const;

protected:
};

extern TfrmCartella* frmCartella;
