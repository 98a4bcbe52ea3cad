/*
 * Reads the code tables from compiled-in resources into one cache per run, and builds the table
 * window around a ResultsPanel whose list, find box and buttons the dialog exposes as its own
 * members. A window is filled from its rows, then opened with a caller tag written into the hidden
 * lblMemory. On a double click, the dialog finds the CodePick for that tag and writes the chosen
 * row's parts into the controls it names, on the window PickTargets returns for the same tag.
 * Subclasses decide how a row splits into code, name and province. FixedCodeTable fills itself
 * once, at construction.
 */
#include "codes/CodeTable.h"
#include "codes/CodeTableTexts.h"
#include "common/PickTargets.h"
#include "common/ResultList.h"
#include "common/ResultsPanel.h"
#include "platform/Pages.h"
#include "platform/Text.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Fields.h"
#include "platform/Look.h"

#include <QCloseEvent>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
// Every window of a table fills from the same rows: read each table once per run.
QHash<QString, QStringList>& tablesRead()
{
    // A function-local static built at first use, so every window shares one cache keyed by
    // resource path.
    static QHash<QString, QStringList> tables;
    return tables;
}
} // namespace

void ForgetCodeTableRows()
{
    // Windows already filled keep their rows; only the reads that come after this go to the file
    // again.
    tablesRead().clear();
}

QStringList CodeTableRows(const QString& resource)
{
    QHash<QString, QStringList>& tables = tablesRead();
    auto it = tables.constFind(resource);
    // A table already read is returned from the cache without touching the file, even when it was
    // read as empty.
    if (it != tables.constEnd()) return *it;
    QFile file(resource);
    // A resource that cannot be opened gives no rows and is not cached, so the next call tries
    // again.
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Rows are split on line feeds only and empty lines are dropped, so a final newline adds no
    // row.
    QStringList rows = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    tables.insert(resource, rows);
    return rows;
}

CodeTableDialog::CodeTableDialog(const Setup& setup, QWidget* parent) : FixedDialog(parent), picks(setup.picks)
{
    setObjectName(setup.objectName);
    setWindowTitle(setup.caption);
    Look::makeFixedWithoutButtons(this, setup.width, setup.height);

    ResultsPanel::Setup panel;
    panel.order = ResultList::Order::Insertion;
    panel.itemWidth = 600;
    // All explanations but the last go above the find box, and the last becomes the hint below the
    // list. With three texts that is two above and one below; an empty list gives no explanations
    // and an empty hint.
    panel.explanations = setup.explanations.mid(0, setup.explanations.size() - 1);
    panel.hint = setup.explanations.value(setup.explanations.size() - 1);
    panel.countLine = false;
    panel.printTitle = setup.printTitle;
    panel.findMemory = setup.findMemory;
    panContainer = new ResultsPanel(panel);
    lstRecords = panContainer->lstRecords;
    txtTrova = panContainer->txtTrova;
    btnTrova = panContainer->btnTrova;
    btnStampa = panContainer->btnStampa;
    btnChiudi = panContainer->btnChiudi;
    txtTrova->setFont(Look::font(QStringLiteral("Verdana"), 16));

    // Never shown: ShowCodeTable writes the caller tag here and lstRecordsDblClick reads it back.
    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    for (QLabel* label : panContainer->findChildren<QLabel*>()) Look::setRole(label, "note");
    Look::setRole(txtTrova, "edit");
    for (QPushButton* b : {btnTrova, btnStampa, btnChiudi}) Look::setRole(b, "button");
    // Print and close never become the default button, so pressing Enter in the dialog neither
    // prints nor closes it.
    for (QPushButton* b : {btnStampa, btnChiudi}) b->setAutoDefault(false);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 14, 16, 12);
    // The list panel is the first page of the stack; a subclass may add a front panel and make
    // that current instead.
    panels = new QStackedLayout;
    addPage(panels, panContainer);
    root->addLayout(panels);
    Look::style(this);

    connect(btnChiudi, &QPushButton::clicked, this, &CodeTableDialog::btnChiudiClick);
    connect(panContainer, &ResultsPanel::lineDoubleClicked, this, &CodeTableDialog::lstRecordsDblClick);
}

void CodeTableDialog::fill(const QStringList& rows)
{
    txtTrova->clear();
    panContainer->list().clear();
    ListLines entries;
    // Each row is keyed by its place counted from 1: the first row of the table gets 1, the tenth
    // gets 10.
    for (int i = 0; i < rows.size(); ++i) entries.append(rows[i], i + 1);
    panContainer->list().add(std::move(entries));
    txtTrova->setFocus();
}

void CodeTableDialog::btnTrovaClick() { panContainer->btnTrovaClick(); }

void CodeTableDialog::btnStampaClick() { panContainer->btnStampaClick(); }

void CodeTableDialog::lstRecordsDblClick()
{
    try {
        // With no row selected the row is negative, so every pick is skipped and the window just
        // closes.
        const int row = SelectedRow(lstRecords);
        const QString tag = Trim(lblMemory->text());
        QWidget* target = PickTargets::window(tag);
        // Only the first pick whose tag matches is used, since every path through a matching pick
        // ends in break.
        for (const CodePick& pick : picks) {
            if (pick.tag != tag || row < 0 || !target) continue;
            const Parts parts = split(lstRecords->item(row)->text());
            QWidget* code = target->findChild<QWidget*>(QLatin1String(pick.codeControl));
            QWidget* name = target->findChild<QWidget*>(QLatin1String(pick.nameControl));
            QWidget* province =
                pick.provinceControl ? target->findChild<QWidget*>(QLatin1String(pick.provinceControl)) : nullptr;
            // All or nothing: a registry without one of the controls gets none of the parts.
            if (!code || !name || (pick.provinceControl && !province)) break;
            // The province slot is null when the pick names no province control. The loop below
            // skips it, so only the code and the name are written.
            const std::pair<QWidget*, QString> writes[] = {{code, parts.code}, {name, parts.name}, {province, parts.province}};
            for (const auto& [control, text] : writes) {
                if (!control) continue;
                Fields::setText(control, text);
                // A long name shows its beginning.
                if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setCursorPosition(0);
            }
            break;
        }
    } catch (...) {
        // A failed pick writes nothing more and closes the window, as any pick does.
    }
    close();
}

void CodeTableDialog::FormClose()
{
    panContainer->list().clear();
}

void CodeTableDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A show that comes from the window system, such as restoring a minimised window, does not run
    // FormShow again; only a show made by the application does.
    if (event->spontaneous()) return;
    ErrorReport::guarded([this] { FormShow(); });
}

void CodeTableDialog::closeEvent(QCloseEvent* event)
{
    // FormClose runs before the base close handling, inside ErrorReport::guarded as FormShow is.
    ErrorReport::guarded([this] { FormClose(); });
    QDialog::closeEvent(event);
}

FixedCodeTable::FixedCodeTable(const Setup& setup, const QString& resource, int codeLength, int nameLength,
                               QWidget* parent)
    : CodeTableDialog(setup, parent), codeLength(codeLength), nameLength(nameLength)
{
    try {
        // The rows come from the cache for the whole run, so only the first window of a table in a
        // run reads the resource.
        fill(CodeTableRows(resource));
    } catch (...) {
        // The list keeps the rows added before the failure.
    }
}

CodeTableDialog::Parts FixedCodeTable::split(const QString& row) const
{
    // With codeLength 3 and nameLength 30, a 38-character row gives characters 1 to 3 as the code
    // and 9 to 38, trimmed, as the name; the province stays empty.
    return {LeftStr(row, codeLength), Trim(RightStr(row, nameLength)), {}};
}

QStringList CodeTableExplanations()
{
    return {QStringLiteral("Immettere una o più parole consecutive presenti nella voce in elenco da cercare e premere il "
                           "pulsante Trova."),
            QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo "
                           "clic su Trova."),
            QStringLiteral("Per importare una voce dall'elenco, selezionarla con un doppio clic.")};
}

void ShowCodeTable(CodeTableDialog* table, const QString& tag)
{
    // The tag is set before the dialog is shown, so any pick made while it is open reads this
    // caller's tag.
    table->lblMemory->setText(tag);
    MostraDialogo(table);
}
