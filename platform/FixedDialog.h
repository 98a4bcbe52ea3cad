#pragma once
// A dialog without window buttons that only its own commands close: Escape is ignored.
#include <QDialog>

class FixedDialog : public QDialog {
public:
    explicit FixedDialog(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
