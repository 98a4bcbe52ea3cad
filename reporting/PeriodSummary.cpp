/*
 * Builds the selection page of a period summary window on top of SummaryDialog: a centred panel
 * with a drop-down of the PeriodKind's items, the year label and the commands. Visualizza scans
 * the archive for the months the chosen item stands for in that year and, only when the scan
 * finishes without a stop, shows the result container under a heading built from the choice. The
 * constructor inserts the selection page first and shows it, and FormShow resets the drop-down to
 * its first item.
 */
#include "reporting/PeriodSummary.h"
#include "platform/Pages.h"
#include "platform/Text.h"
#include "platform/DropDownBox.h"
#include "platform/Icons.h"
#include "platform/Look.h"
#include "platform/PictureButton.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

PeriodSummaryDialog::PeriodSummaryDialog(const PeriodKind& kind, QWidget* owner)
    : SummaryDialog(kind.objectName, kind.caption, kind.initialHeading, owner), kind(kind)
{
    // The selection panel: a card in the middle of the window.
    auto* selection = new QWidget;
    panSelezione = new QFrame;
    panSelezione->setObjectName(QStringLiteral("panSelezione"));
    Look::setRole(panSelezione, "panel");
    panSelezione->setFixedWidth(640);
    auto* outer = new QVBoxLayout(selection);
    // Stretch 1 above and 2 below sets the panel a little above the window's middle, while the
    // side stretches centre it across.
    outer->addStretch(1);
    auto* centre = new QHBoxLayout;
    centre->addStretch(1);
    centre->addWidget(panSelezione);
    centre->addStretch(1);
    outer->addLayout(centre);
    outer->addStretch(2);

    // Keeps what follows the first " - ": a caption "A - B" gives "B", and a caption with no " - "
    // gives an empty title.
    auto* title = new QLabel(kind.caption.trimmed().section(QStringLiteral(" - "), 1));
    Look::setRole(title, "panelTitle");
    cboSelezione = new DropDownBox;
    cboSelezione->setObjectName(QStringLiteral("cboSelezione"));
    cboSelezione->addItems(kind.items);
    cboSelezione->setEditable(false);
    Look::setRole(cboSelezione, "edit");
    lblAnno = new QLabel;
    lblAnno->setObjectName(QStringLiteral("lblAnno"));
    Look::setRole(lblAnno, "summaryYear");
    lblApri = new QLabel(kind.instruction);
    lblApri->setObjectName(QStringLiteral("lblApri"));
    Look::setRole(lblApri, "note");
    btnVisualizza = new QPushButton(QStringLiteral("Visualizza"));
    btnVisualizza->setObjectName(QStringLiteral("btnVisualizza"));
    Look::setRole(btnVisualizza, "button");
    // As the default button, Visualizza takes Enter pressed in the panel.
    btnVisualizza->setDefault(true);
    icoGuida = new PictureButton(QStringLiteral("Guida"), Icons::make(QStringLiteral("help"), QSize(32, 32)));
    icoGuida->setObjectName(QStringLiteral("icoGuida"));
    icoEsci = new PictureButton(QStringLiteral("Esci"), Icons::make(QStringLiteral("exit"), QSize(32, 32)));
    icoEsci->setObjectName(QStringLiteral("icoEsci"));

    auto* v = new QVBoxLayout(panSelezione);
    v->setContentsMargins(28, 18, 28, 16);
    v->setSpacing(14);
    v->addWidget(title);
    auto* choice = new QHBoxLayout;
    choice->setSpacing(16);
    choice->addWidget(cboSelezione, 1);
    choice->addWidget(lblAnno);
    v->addLayout(choice);
    v->addWidget(lblApri);
    auto* commands = new QHBoxLayout;
    commands->addWidget(btnVisualizza);
    commands->addStretch(1);
    commands->addWidget(icoGuida);
    commands->addWidget(icoEsci);
    v->addLayout(commands);

    // Index 0 puts the selection before the pages the dialog already holds.
    insertPage(pages, 0, selection);
    pages->setCurrentIndex(0);

    connect(btnVisualizza, &QPushButton::clicked, this, &PeriodSummaryDialog::btnVisualizzaClick);
    connect(icoEsci, &PictureButton::clicked, this, &PeriodSummaryDialog::icoEsciClick);
    connect(icoGuida, &PictureButton::clicked, this, &PeriodSummaryDialog::imgGuidaClick);
    // FormCreate runs only once every widget exists and its signals are connected.
    FormCreate();
}

void PeriodSummaryDialog::FormShow()
{
    cboSelezione->setCurrentIndex(0);
    cboSelezione->setFocus();
}

void PeriodSummaryDialog::btnVisualizzaClick()
{
    const int item = cboSelezione->currentIndex();
    // The year comes from the label, not the drop-down, and is trimmed for both the scan and the
    // heading.
    const QString year = Trim(lblAnno->text());
    // The drop-down's index, not its text, chooses the months through kind.months.
    const SummaryScan scan = ScanSummary(Trim(source.archivePath()), year, kind.months(item));
    // After a failure nothing new is shown: the window stays on the selection panel.
    if (scan.stop != SummaryScan::Stop::None) return;
    // The heading is the kind's prefix, the chosen item's text lowercased, a space and the year.
    panContainer->showScan(scan, kind.headingPrefix + LowerAZ(Trim(cboSelezione->currentText())) + QLatin1Char(' ')
                                     + year);
    pages->setCurrentWidget(panContainer);
    // The search field takes focus only after its page is shown.
    txtTrova->setFocus();
}
