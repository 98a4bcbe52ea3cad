#pragma once
#include "platform/FixedDialog.h"
// What the four identifier checks share: a fixed dialog centred on the screen with an instruction,
// one edit field in Courier New 20 bold with its highlight, and the commands "Controlla" and
// "Chiudi". The caller writes the text to check into the field before showing it; the verdict is
// a message box, and nothing comes back.
#include "codes/CheckVerdict.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class CheckDialog : public FixedDialog {
    Q_OBJECT
public:
    QLabel* lblIstruzioni;
    QPushButton* btnControlla;
    QPushButton* btnChiudi;

    void FormShow();
    void btnControllaClick();
    void btnChiudiClick();

protected:
    struct Texts {
        const char* name;          // the window's name
        QString caption;
        QString instruction;
        const char* field;         // the edit field's name; its highlight is "eff" + the rest
        int typingLimit;
        bool digitsOnly;           // the digit filter, else any key
        bool trimUpperOnRelease;
    };
    CheckDialog(QWidget* parent, const Texts& texts);

    QLineEdit* field;
    QFrame* highlight;

    // The verdict on the field's text, and the message each verdict shows.
    virtual CheckVerdict check(const QString& text) const = 0;
    virtual void report(const CheckVerdict& verdict, const QString& text) const = 0;

    void showEvent(QShowEvent* event) override;
};
