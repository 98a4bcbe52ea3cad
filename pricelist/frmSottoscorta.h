#pragma once
// The below-minimum list: the cards of Magazzino.pro whose stock has fallen to or below their
// warning level, sorted; a double click shows the card in the price-list window.
#include "common/ListDialog.h"

class TfrmSottoscorta : public ListDialog {
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget* parent = nullptr);

    void FormShow() override;

protected:
    PickSource pickSource() const override;
    void pick(const Record& record, int position) override;
};

extern TfrmSottoscorta* frmSottoscorta;
