#include "common/ResultsPanel.h"
#include "common/ListPrint.h"
#include "platform/Application.h"
#include "platform/Fields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

ResultsPanel::ResultsPanel(const Setup& setup, QWidget* parent)
    : QWidget(parent),
      txtTrova(new QLineEdit),
      btnTrova(new QPushButton(QStringLiteral("Trova"))),
      lstRecords(new ResultView),
      btnStampa(new QPushButton(QStringLiteral("Stampa"))),
      btnChiudi(new QPushButton(QStringLiteral("Chiudi"))),
      s(setup),
      results(lstRecords, setup.order, setup.itemWidth),
      find(setup.emptyListKind, setup.findMemory)
{
    setObjectName(QStringLiteral("panContainer"));
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    btnTrova->setObjectName(QStringLiteral("btnTrova"));
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    for (const QString& text : s.explanations) {
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        root->addWidget(label);
    }
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(txtTrova, 1);
    findRow->addWidget(btnTrova);
    root->addLayout(findRow);
    root->addWidget(lstRecords, 1);
    if (s.underList) root->addWidget(s.underList);
    if (s.countLine) {
        lblTrovate = new QLabel;
        lblTrovate->setObjectName(QStringLiteral("lblTrovate"));
        root->addWidget(lblTrovate);
    }
    if (!s.hint.isEmpty()) root->addWidget(new QLabel(s.hint));
    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(btnStampa);
    commands->addWidget(btnChiudi);
    root->addLayout(commands);

    // Return in the find box only moves to "Trova"; pressing it is the user's choice.
    if (s.returnToTrova) Fields::setReturnNext(txtTrova, btnTrova);
    connect(btnTrova, &QPushButton::clicked, this, &ResultsPanel::btnTrovaClick);
    // The print has no failure handling of its own: a failure goes to the general error report
    // here, as Qt's handling of the click cannot pass an exception on.
    connect(btnStampa, &QPushButton::clicked, this, [this] { ErrorReport::guarded([this] { btnStampaClick(); }); });
    // A double click anywhere in the list counts, also below the last line where it leaves no
    // line selected: the window then closes without loading anything.
    lstRecords->viewport()->installEventFilter(this);
}

bool ResultsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lstRecords->viewport() && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Queued: the window's handler runs once the list has finished with the mouse event (and
        // has selected the line under it), so it may close the window and empty the list.
        QMetaObject::invokeMethod(this, &ResultsPanel::lineDoubleClicked, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void ResultsPanel::reset()
{
    find.forget();
    if (lstRecords->count() > 0) SelectRow(lstRecords, 0);
    txtTrova->clear();
}

void ResultsPanel::setCount(int lines, const QString& what)
{
    if (lblTrovate) lblTrovate->setText(CountLine(lines, what));
}

void ResultsPanel::btnTrovaClick()
{
    find.run(lstRecords, txtTrova->text());
}

void ResultsPanel::btnStampaClick()
{
    if (s.print) s.print();
    else PrintList(s.printTitle, results.printLines(), window());
}
