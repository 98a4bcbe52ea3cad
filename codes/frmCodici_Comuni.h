#pragma once
// The municipality table: a province is chosen first, then its list is shown; a double click
// writes the municipality's code and name (and, for the place of birth, its province) into the
// guest registry.
#include "codes/CodeTable.h"

class QComboBox;
class QFrame;

class TfrmCodici_Comuni : public CodeTableDialog {
    Q_OBJECT
public:
    explicit TfrmCodici_Comuni(QWidget* parent = nullptr);

    QFrame* panAvvio;
    QComboBox* txtProv;
    QLabel* Risultato;
    QLabel* imgGuida01;   // shown while the province is to be chosen
    QLabel* imgGuida02;   // shown once one is chosen
    QPushButton* btnCerca;
    QPushButton* btnAnnulla;
    QLabel* lblAttendere;

    void FormShow() override;
    void FormClose() override;
    void txtProvChange();
    void btnCercaMouseDown();
    void btnCercaClick();

protected:
    Parts split(const QString& row) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TfrmCodici_Comuni* frmCodici_Comuni;

extern const QString NoProvinceWarning;   // "Ricerca non applicabile: non è stata selezionata nessuna provincia."
