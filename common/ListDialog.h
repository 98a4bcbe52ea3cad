#pragma once
// A list window: a fixed-size dialog centred on the screen that only its own commands close,
// holding the results panel (ResultsPanel) and, for a search, a criteria panel (CriteriaPanel)
// in the same place. Once its list is filled the window is as wide as its lines, where the
// screen allows. A double click reads the chosen line's own record again (ReadChosenRecord: the
// record with the bytes read when the list was filled, at the position the line keeps or where
// the archive now holds it) and hands it on (pick); a failure writes nothing and shows the
// archive notice, a record the archive no longer holds as it was listed writes nothing and says
// so (PickedRecordGoneMessage), and the window closes all the same.
#include "common/CriteriaPanel.h"
#include "common/ResultsPanel.h"
#include "platform/FixedDialog.h"
#include <QList>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

extern const QString PickedRecordGoneMessage;   // "Attenzione: la scheda scelta è stata modificata..."

// The client width of a list window whose lines are `lineWidth` pixels wide, with `besideLines`
// pixels of the window beside them, on a screen area `areaWidth` pixels wide: the lines whole
// where the area allows less a margin on each side, and never narrower than the design width.
int ListWindowWidth(int lineWidth, int besideLines, int areaWidth);

class ListDialog : public FixedDialog {
    Q_OBJECT
public:
    struct Setup {
        QString objectName;
        QString caption;
        ResultList::Order order = ResultList::Order::Sorted;
        bool countLine = false;
        QString printTitle;
    };

    ResultsPanel* panContainer;
    ResultView* lstRecords;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QPushButton* btnStampa;
    QPushButton* btnChiudi;
    QLabel* lblTrovate = nullptr;   // the count line, where the window has one

    // The criteria panel of a search (none in the lists), with its commands "Cerca" and "Chiudi",
    // the waiting note and the number of criteria the last search used (hidden).
    CriteriaPanel* panAvvio = nullptr;
    QPushButton* btnCerca = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QLabel* lblAttendere = nullptr;
    QLabel* lblConta = nullptr;

    void btnAnnullaClick() { close(); }
    void btnTrovaClick() { panContainer->btnTrovaClick(); }
    void btnStampaClick() { panContainer->btnStampaClick(); }
    void btnChiudiClick() { close(); }
    // Hands the selected line's own record on (pick), then closes the window.
    void lstRecordsDblClick();
    virtual void FormShow() = 0;
    virtual void FormClose();

protected:
    // `lookRules`: the window kind's own rules after the program's (Look::style).
    ListDialog(const Setup& setup, QWidget* parent, const QString& lookRules = QString());

    // Where a double click finds the chosen line's record: the archive and its layout.
    struct PickSource {
        QString path;
        const RecordLayout* layout;
    };
    virtual PickSource pickSource() const = 0;
    // What a double click does with the chosen record, read whole: writes its target in one step.
    virtual void pick(const Record& record, int position) = 0;

    // Places a criteria panel made from `setup` where the results will be (they stay hidden until
    // a search has run); each field of the panel also goes into its member in `fields`, in the
    // order of the setup; "Cerca" runs `cerca`.
    void addCriteria(const CriteriaPanel::Setup& setup, const QList<QLineEdit**>& fields,
                     const std::function<void()>& cerca);
    // One press of "Cerca": the window's search gives the lines; on a failure the archive
    // notice shows and the criteria stay. Otherwise the list, its count and the find box show.
    void runSearch(const std::function<ListLines()>& search);

    // A hidden label of the window, such as the caller tag lblMemory.
    QLabel* hiddenLabel(const char* name);

    // Sizes the window to its lines (ListWindowWidth) and centres it on the screen.
    void fitToLines();

    QVBoxLayout* rootLayout;   // holds the criteria panel, if any, and panContainer

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
