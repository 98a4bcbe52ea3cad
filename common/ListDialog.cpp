/*
 * Builds the list window around a ResultsPanel, copying its controls into members, with an
 * optional CriteriaPanel above it that keeps the results hidden until runSearch fills the list.
 * Subclasses supply FormShow, pickSource and pick; a double click reads the chosen line's record
 * through pickSource and hands it to pick. Archive failures from a search or a pick show
 * ArchiveFailureMessage rather than leaving these methods.
 */
#include "common/ListDialog.h"
#include "platform/ArchiveError.h"
#include "common/CriteriaPanel.h"
#include "common/RecordNavigator.h"
#include "platform/Application.h"
#include "platform/Look.h"
#include "platform/Messages.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

const QString PickedRecordGoneMessage = QStringLiteral(
    "Attenzione: la scheda scelta è stata modificata oppure non è più presente in archivio.\n\r\n\r"
    "Per richiamarne i dati è necessario ripetere la ricerca.");

namespace {
constexpr int DesignWidth = 862;
constexpr int ClientHeight = 560;
constexpr int ScreenMargin = 24;
} // namespace

int ListWindowWidth(int lineWidth, int besideLines, int areaWidth)
{
    return std::max(DesignWidth, std::min(lineWidth + besideLines, areaWidth - 2 * ScreenMargin));
}

ListDialog::ListDialog(const Setup& setup, QWidget* parent, const QString& lookRules) : FixedDialog(parent)
{
    setObjectName(setup.objectName);
    setWindowTitle(setup.caption);
    // Starts at the design size; fitToLines widens it once lines are known.
    setFixedSize(DesignWidth, ClientHeight);
    // Styled before its controls exist: a window built to be shown at once takes its look as it
    // is built (Look::style).
    Look::style(this, lookRules);

    ResultsPanel::Setup panel;
    panel.order = setup.order;
    panel.explanations = {
        QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere "
                       "il pulsante Trova."),
        QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo "
                       "clic su Trova."),
    };
    panel.hint = QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
    panel.countLine = setup.countLine;
    panel.printTitle = setup.printTitle;
    panContainer = new ResultsPanel(panel, this);
    lstRecords = panContainer->lstRecords;
    txtTrova = panContainer->txtTrova;
    btnTrova = panContainer->btnTrova;
    btnStampa = panContainer->btnStampa;
    btnChiudi = panContainer->btnChiudi;
    lblTrovate = panContainer->lblTrovate;

    for (QLabel* label : panContainer->findChildren<QLabel*>()) Look::setRole(label, "note");
    Look::setRole(txtTrova, "edit");
    for (QPushButton* b : {btnTrova, btnStampa, btnChiudi}) Look::setRole(b, "button");
    for (QPushButton* b : {btnStampa, btnChiudi}) b->setAutoDefault(false);

    rootLayout = new QVBoxLayout(this);
    rootLayout->setContentsMargins(16, 14, 16, 12);
    rootLayout->addWidget(panContainer);

    connect(btnChiudi, &QPushButton::clicked, this, &ListDialog::btnChiudiClick);
    connect(panContainer, &ResultsPanel::lineDoubleClicked, this, &ListDialog::lstRecordsDblClick);
}

void ListDialog::lstRecordsDblClick()
{
    // Without a selected line nothing is read, and only the close below happens.
    if (const std::optional<ListEntry> chosen = panContainer->list().selected()) {
        try {
            const PickSource source = pickSource();
            if (const auto found = ReadChosenRecord(source.path, *source.layout, *chosen))
                pick(found->record, found->position);
            else
                // The archive was read, and no record gives the line any more: the cause is the
                // archive's change since the list was filled, not the user's rights.
                Messages::notice(PickedRecordGoneMessage);
        } catch (const ArchiveError&) {
            // On a read failure pick is never called, so the target is left unwritten.
            Messages::notice(ArchiveFailureMessage);
        }
    }
    // Closes on every path: picked, gone, failed or nothing selected.
    close();
}

void ListDialog::addCriteria(const CriteriaPanel::Setup& setup, const QList<QLineEdit**>& fields,
                             const std::function<void()>& cerca)
{
    panAvvio = new CriteriaPanel(setup);
    // Pairs fields by index and stops at the shorter list: extra out-pointers stay untouched,
    // extra panel fields get no member.
    for (qsizetype i = 0; i < fields.size() && i < panAvvio->fields.size(); ++i) *fields[i] = panAvvio->fields[i];
    btnCerca = panAvvio->btnCerca;
    btnAnnulla = panAvvio->btnAnnulla;
    lblAttendere = panAvvio->lblAttendere;
    lblConta = panAvvio->lblConta;
    // Index 0 puts the criteria above panContainer, which stays hidden until runSearch shows it.
    rootLayout->insertWidget(0, panAvvio);
    panContainer->hide();
    connect(btnAnnulla, &QPushButton::clicked, this, &ListDialog::btnAnnullaClick);
    connect(panAvvio, &CriteriaPanel::searchRequested, this, cerca);
}

void ListDialog::runSearch(const std::function<ListLines()>& search)
{
    ListLines lines;
    try {
        lines = search();
    } catch (const ArchiveError&) {
        // On failure nothing changes: the old list stays, the criteria panel stays shown and the
        // window keeps its size.
        Messages::notice(ArchiveFailureMessage);
        return;
    }
    ResultList& list = panContainer->list();
    // Cleared first, so a repeated search replaces the lines instead of adding to them.
    list.clear();
    list.add(std::move(lines));
    if (lblTrovate) panContainer->setCount(list.count(), CountSchede);
    if (panAvvio) panAvvio->hide();
    panContainer->show();
    fitToLines();
    txtTrova->clear();
    txtTrova->setFocus();
}

QLabel* ListDialog::hiddenLabel(const char* name)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->hide();
    return label;
}

void ListDialog::fitToLines()
{
    // Beside the lines: the window's margins, the list's frame and its vertical scroll bar.
    lstRecords->ensurePolished();
    const QMargins margins = rootLayout->contentsMargins();
    const int beside = margins.left() + margins.right() + 2 * lstRecords->frameWidth()
        + lstRecords->verticalScrollBar()->sizeHint().width();
    // The window's decoration width, taken off the screen area so the whole window, not only its
    // client part, fits within the margins.
    const int frame = frameGeometry().width() - width();
    setFixedSize(ListWindowWidth(lstRecords->lineWidth(), beside, Look::screenArea(this).width() - frame),
                 ClientHeight);
    Look::centreOnScreen(this);
}

void ListDialog::FormClose()
{
    panContainer->list().clear();
    // lblAttendere exists only with a criteria panel; hiding it keeps the waiting note from
    // showing when the window is opened again.
    if (panAvvio) lblAttendere->hide();
}

void ListDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shows that come from the window system, such as restoring a minimised window, neither rerun
    // FormShow nor resize.
    if (event->spontaneous()) return;
    ErrorReport::guarded([this] { FormShow(); });
    // The lists are filled by FormShow; a search starts on its criteria at the design width.
    fitToLines();
}

void ListDialog::closeEvent(QCloseEvent* event)
{
    ErrorReport::guarded([this] { FormClose(); });
    QDialog::closeEvent(event);
}
