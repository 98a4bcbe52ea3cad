#pragma once
// The monthly and the quarterly summaries: one window that first asks for a month or a quarter
// of the archive's year, then lists its receipts. The two differ only by the data of PeriodKind.
#include "reporting/SummaryDialog.h"
#include <QStringList>

class QComboBox;
class QFrame;

struct PeriodKind {
    QString objectName;
    QString caption;
    QString instruction;       // lblApri
    QStringList items;         // cboSelezione, in order
    QString initialHeading;
    QString headingPrefix;     // before the selected item in lower case, a blank and the year
    SummaryMonths (*months)(int item);   // the months of the item at that index
};

class PeriodSummaryDialog : public SummaryDialog {
    Q_OBJECT
public:
    QFrame* panSelezione;
    QComboBox* cboSelezione;
    QLabel* lblAnno;   // the year, written by the receipt editor before showing
    QLabel* lblApri;
    QPushButton* btnVisualizza;
    PictureButton* icoGuida;
    PictureButton* icoEsci;

    void FormCreate() {}
    void FormShow() override;
    void btnVisualizzaClick();
    void icoEsciClick() { close(); }

protected:
    PeriodSummaryDialog(const PeriodKind& kind, QWidget* owner);

private:
    const PeriodKind& kind;
};
