#include "receipts/ReceiptListDialog.h"
#include "common/ArchiveError.h"
#include "common/RecordNavigator.h"
#include "common/Text.h"
#include "platform/Application.h"
#include "platform/Look.h"
#include "receipts/EditorLook.h"
#include "receipts/frmRicevute.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
constexpr int ClientWidth = 862;
constexpr int ClientHeight = 560;
constexpr int ItemWidth = 1400;
} // namespace

ReceiptListDialog::ReceiptListDialog(const Setup& setup, QWidget* parent) : FixedDialog(parent)
{
    setObjectName(setup.objectName);
    setWindowTitle(setup.caption);
    setFixedSize(ClientWidth, ClientHeight);
    EditorLook::style(this);

    ResultsPanel::Setup panel;
    panel.order = setup.order;
    panel.itemWidth = ItemWidth;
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

    for (QLabel* label : panContainer->findChildren<QLabel*>()) Look::setRole(label, "note");
    Look::setRole(txtTrova, "edit");
    for (QPushButton* b : {btnTrova, btnStampa, btnChiudi}) Look::setRole(b, "button");
    for (QPushButton* b : {btnStampa, btnChiudi}) b->setAutoDefault(false);

    rootLayout = new QVBoxLayout(this);
    rootLayout->setContentsMargins(16, 14, 16, 12);
    rootLayout->addWidget(panContainer);

    connect(btnChiudi, &QPushButton::clicked, this, &ReceiptListDialog::btnChiudiClick);
    connect(panContainer, &ResultsPanel::lineDoubleClicked, this, &ReceiptListDialog::lstRecordsDblClick);
}

QString ReceiptListDialog::archivePath()
{
    return Trim(frmRicevute->lblFile->text());
}

void ReceiptListDialog::lstRecordsDblClick()
{
    // The line is only what the user chose; its own receipt is read again by position, whole,
    // so a line shared by two receipts never loads the other one.
    const std::optional<int> position = panContainer->list().selectedPosition();
    if (position && loadsIntoEditor()) {
        try {
            frmRicevute->showReceipt(*position);
        } catch (const ArchiveError&) {
            Messages::notice(ArchiveFailureMessage);
        }
    }
    close();
}

void ReceiptListDialog::FormClose()
{
    panContainer->list().clear();
}

void ReceiptListDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    ErrorReport::guarded([this] { FormShow(); });
}

void ReceiptListDialog::closeEvent(QCloseEvent* event)
{
    ErrorReport::guarded([this] { FormClose(); });
    QDialog::closeEvent(event);
}

