#pragma once
// The follow-up list: the guest cards flagged for follow-up, as a sorted list; a double click
// shows the chosen card in the guest registry.
#include "common/ListDialog.h"

class TfrmTrovaSegnalati : public ListDialog {
    Q_OBJECT
public:
    // Opens and closes the guest archive, which leaves an empty Clienti.pro when it is missing;
    // the list itself is read when the window is shown, so an instance that is never shown
    // costs the same whatever the archive holds.
    explicit TfrmTrovaSegnalati(QWidget* parent = nullptr);

    void FormShow() override;

protected:
    PickSource pickSource() const override;
    void pick(const Record& record, int position) override;
};

extern TfrmTrovaSegnalati* frmTrovaSegnalati;
