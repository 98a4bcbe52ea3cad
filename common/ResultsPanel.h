#pragma once
// The results panel of a list window: the find box with "Trova", its explanations, the list,
// the count line where the window has one, a hint, and the commands "Stampa" and "Chiudi".
// The window places the panel, connects "Chiudi" and says what a double click does.
#include "common/FindNext.h"
#include "common/ResultList.h"
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

class ResultsPanel : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        ResultList::Order order = ResultList::Order::Sorted;
        int itemWidth = ResultView::FitLines;
        QStringList explanations;          // above the find box
        QString hint;                      // below the list; none when empty
        bool countLine = false;            // lblTrovate below the list
        QString printTitle;                // the title of the list print
        Messages::Kind emptyListKind = Messages::Kind::Notice;
        FindMemory* findMemory = nullptr;  // the text searched last, when the window class keeps it
        bool returnToTrova = true;         // Return in the find box moves to "Trova"
        QWidget* underList = nullptr;      // a block of the window's own right below the list
        std::function<void()> print;       // the window's own print instead of the list print
    };

    explicit ResultsPanel(const Setup& setup, QWidget* parent = nullptr);

    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    ResultView* lstRecords;
    QLabel* lblTrovate = nullptr;
    QPushButton* btnStampa;
    QPushButton* btnChiudi;

    ResultList& list() { return results; }
    FindNext& finder() { return find; }

    // Forgets the text searched last, empties the find box and selects the first line (if any).
    void reset();
    void setCount(int lines, const QString& what);

    void btnTrovaClick();
    void btnStampaClick();

signals:
    // The list was double-clicked, on a line or not; delivered after the list has finished with
    // the mouse event.
    void lineDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Setup s;
    ResultList results;
    FindNext find;
};
