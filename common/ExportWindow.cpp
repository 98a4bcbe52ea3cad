/*
 * Builds a fixed export dialog from a Setup: the grid, a command bar and a status label for hints.
 * The archive is read when the program shows the window, not when it is created. FormShow records
 * in archiveRead whether the fill succeeded. cmdEsportaClick refuses to write after a failed fill;
 * otherwise it builds a Foglio whose cell callback reads the grid's current text row by row during
 * the export.
 */
#include "common/ExportWindow.h"
#include "platform/ArchiveError.h"
#include "common/RecordNavigator.h"
#include "platform/Application.h"
#include "platform/CommandBar.h"
#include "platform/Fields.h"
#include "platform/Icons.h"
#include "platform/Look.h"
#include "platform/Messages.h"
#include "platform/PictureButton.h"
#include "common/frmGuida.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

const QString ExportWindow::InitialInfo = QStringLiteral("Esportazione archivio in Microsoft Excel.");

namespace {

const char* const GridRules = R"(
QTableView {
    font: 9pt "Verdana";
    color: #1b2733;
    background: #ffffff;
    alternate-background-color: #edf3fa;
    gridline-color: #c9d6e4;
    border: 1px solid #9aaec6;
    selection-background-color: #2f6496;
    selection-color: #ffffff;
}
QHeaderView::section {
    font: bold 9pt "Verdana";
    color: #ffffff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4f86bd, stop:1 #2a5a8a);
    border: none;
    border-right: 1px solid #1e4266;
    padding: 3px 5px;
}
)";

// Only the grid's part of each column is copied. FormShow and cmdEsportaClick walk s.columns in
// the same order, so grid column i + 1 shows and exports s.columns[i].
QList<ExportGridColumn> gridColumns(const QList<ExportWindow::Column>& columns)
{
    QList<ExportGridColumn> out;
    for (const ExportWindow::Column& c : columns) out.append({c.header, c.width, c.editable});
    return out;
}

} // namespace

ExportWindow::ExportWindow(const Setup& setup, QWidget* parent) : FixedDialog(parent), s(setup)
{
    setObjectName(s.objectName);
    setWindowTitle(s.caption);
    Look::makeFixedWithoutButtons(this, s.size.width(), s.size.height());
    Look::style(this, CommandBar::styleRules() + QString::fromUtf8(GridRules));

    // Nothing is read here: the window is created at start and must cost nothing.
    auto* model = new ExportGridModel(gridColumns(s.columns), s.designRows, this);
    grdRecords = new ExportGridView(model, this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));

    auto* bar = new CommandBar(this);
    // The group break separates the export command from help and exit.
    cmdEsporta = bar->add(QStringLiteral("cmdEsporta"), QStringLiteral("Esporta archivio"), Icons::make(QStringLiteral("export")));
    bar->endGroup();
    cmdGuida = bar->add(QStringLiteral("cmdGuida"), QStringLiteral("Guida"), Icons::make(QStringLiteral("help")));
    cmdEsci = bar->add(QStringLiteral("cmdEsci"), QStringLiteral("Esci"), Icons::make(QStringLiteral("exit")));

    panInfo = new QLabel(InitialInfo, this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    Look::setRole(panInfo, "status");
    // With a zero minimum and an Ignored horizontal policy, a long hint cannot widen the
    // fixed-size window.
    panInfo->setMinimumWidth(0);
    panInfo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 10);
    layout->setSpacing(8);
    layout->addWidget(grdRecords, 1);
    layout->addWidget(bar);
    layout->addWidget(panInfo);

    // Only the export, and FormShow through showEvent, run inside ErrorReport::guarded.
    connect(cmdEsporta, &PictureButton::clicked, this, [this] { ErrorReport::guarded([this] { cmdEsportaClick(); }); });
    connect(cmdGuida, &PictureButton::clicked, this, &ExportWindow::cmdGuidaClick);
    connect(cmdEsci, &PictureButton::clicked, this, &ExportWindow::cmdEsciClick);

    Fields::setHint(cmdEsporta, panInfo, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    Fields::setHint(cmdGuida, panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    Fields::setHint(cmdEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    for (QWidget* area : std::initializer_list<QWidget*>{this, bar, panInfo, grdRecords, grdRecords->viewport()})
        Fields::clearsHint(area, panInfo);
}

void ExportWindow::FormShow()
{
    QStringList fields;
    for (const Column& c : s.columns) fields << c.field;
    // archiveRead is cleared before the fill, so any failure leaves it false. Only ArchiveError is
    // caught here; other exceptions leave the method.
    archiveRead = false;
    try {
        // archivePath is called on every fill, so a path set through setArchivePath is asked again
        // each time.
        model()->fillFromArchive(s.archivePath(), *s.layout, fields);
        archiveRead = true;
    } catch (const ArchiveError&) {
        Messages::notice(ArchiveFailureMessage);
    }
}

EsitoFoglio ExportWindow::cmdEsportaClick()
{
    // The edit must be committed before the cells are read, or the value still in an open editor
    // would be missing from the file.
    grdRecords->commitOpenEdit();
    if (!archiveRead) {
        Messages::notice(ArchiveFailureMessage);
        return EsitoFoglio::Fallito;
    }
    Foglio foglio;
    foglio.confirmation = s.confirmation;
    foglio.fileName = s.fileName;
    foglio.sheetName = s.sheetName;
    for (const Column& c : s.columns) foglio.columns.append({c.sheetLabel, c.sheetWidth});
    const ExportGridModel* grid = model();
    // This count includes design rows. For example, an empty archive with designRows 10 exports 10
    // rows, empty unless edited.
    foglio.rows = grid->rowCount();
    // Grid column 0 ("N.") is not exported.
    foglio.cell = [grid](int row, int column) { return FoglioCella(grid->text(row, column + 1)); };
    return EsportaFoglio(foglio);
}

void ExportWindow::cmdGuidaClick()
{
    MostraGuida(this, s.help);
}

void ExportWindow::cmdEsciClick()
{
    close();
}

void ExportWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show, one coming from the window system, does not re-read the archive; only a
    // show asked for by the program fills the grid.
    if (event->spontaneous()) return;
    ErrorReport::guarded([this] { FormShow(); });
}

HelpTopic exportHelpTopic(const QString& title, const QString& first)
{
    // The topic's paragraphs are the caller's first, then the two shared ones.
    return {
        title,
        {
            first,
            QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona "
                           "di Excel. Questa operazione crea in tempo reale un file in formato .XLS contenente le "
                           "schede in archivio, che potrà essere aperto immediatamente rispondendo affermativamente "
                           "al messaggio di domanda che appare."),
            QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un "
                           "nome qualsiasi."),
        },
    };
}
