#pragma once
// A dialog without window buttons that only its own commands close: Escape is ignored, and
// Return presses the command that has the focus, as Space does.
#include <QDialog>

class FixedDialog : public QDialog {
public:
    explicit FixedDialog(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
