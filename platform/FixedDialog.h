#pragma once
// A dialog without window buttons that only its own commands close: Escape is ignored, and
// Return presses the command that has the focus, as Space does. Each time it is shown it stands
// centred on the screen, or on the window that opened it.
#include <QDialog>

class FixedDialog : public QDialog {
public:
    enum class Centre { OnScreen, OnOwner };

    explicit FixedDialog(QWidget* parent = nullptr, Centre centre = Centre::OnScreen);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Centre centre;
};
