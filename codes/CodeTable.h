#pragma once
// The code-table window: a fixed list of rows (code, "  -  ", name) with find-next and print,
// whose double click writes the row's code and name straight into the guest registry's controls
// chosen by the caller tag, then closes. The tables of guest types, identity documents,
// countries and municipalities are this window with their rows.
#include "common/FindNext.h"
#include "platform/FixedDialog.h"
#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class ResultsPanel;
class ResultView;

// The rows of a table compiled in under codes/data, one per line, as stored; each table is read
// once a run.
QStringList CodeTableRows(const QString& resource);
// Forgets the tables read: the next window reads its table again, as the first one of a run does
// (the benchmark of the windows created at start times that reading).
void ForgetCodeTableRows();

// Where a pick goes for one caller tag: the registry's controls by name; no province control
// where the tag takes none.
struct CodePick {
    QString tag;
    const char* codeControl;
    const char* nameControl;
    const char* provinceControl = nullptr;
};

class CodeTableDialog : public FixedDialog {
    Q_OBJECT
public:
    ResultsPanel* panContainer;
    ResultView* lstRecords;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QPushButton* btnStampa;
    QPushButton* btnChiudi;
    QLabel* lblMemory;   // hidden: the caller tag

    void btnTrovaClick();
    void btnStampaClick();
    void btnChiudiClick() { close(); }
    // Writes the selected row's parts into the controls of the caller tag, then closes; a failure,
    // no selected row or a tag of another table closes without writing.
    void lstRecordsDblClick();
    virtual void FormShow() {}
    virtual void FormClose();

protected:
    struct Setup {
        QString objectName;
        QString caption;
        QString printTitle;
        QStringList explanations;   // above the find box; the last text goes below the list
        FindMemory* findMemory;     // the class's memory of the text searched last; none: the window's
        QList<CodePick> picks;
        int width;
        int height;
    };
    CodeTableDialog(const Setup& setup, QWidget* parent);

    // The parts of a row a pick writes: code, name (trimmed) and province.
    struct Parts {
        QString code;
        QString name;
        QString province;
    };
    virtual Parts split(const QString& row) const = 0;

    // Empties the find box and the list, then adds the rows in table order.
    void fill(const QStringList& rows);

    // The place of the list panel; a table with a panel in front of it adds it here.
    QStackedLayout* panels;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QList<CodePick> picks;
};

// The three tables whose rows are a code, "  -  " and a name padded to a fixed width: the code is
// the row's first `codeLength` characters, the name its last `nameLength`.
class FixedCodeTable : public CodeTableDialog {
    Q_OBJECT
protected:
    FixedCodeTable(const Setup& setup, const QString& resource, int codeLength, int nameLength, QWidget* parent);
    Parts split(const QString& row) const override;

private:
    int codeLength;
    int nameLength;
};

// Opens a table for the caller `tag` as the registry's pickers do: the tag in lblMemory, then
// shown modally and destroyed.
void ShowCodeTable(CodeTableDialog* table, const QString& tag);
