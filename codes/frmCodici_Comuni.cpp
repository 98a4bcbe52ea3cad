/*
 * The municipality table window. It opens on a front panel where a province is chosen from a
 * drop-down box, then shows the base class's list panel filled with that province's
 * municipalities. The box lists Provinces() in order, so its current index is the province's place
 * in that list. The province's list code, not its box code, finds the rows in MunicipalityLists.
 * An event filter keeps the box choose-only, swaps the two guide pictures and shows the wait note
 * as soon as Cerca is pressed. A double click writes the code and the name into the registry, plus
 * the province for the first caller tag.
 */
#include "codes/frmCodici_Comuni.h"
#include "codes/Comuni.h"
#include "common/CallerTags.h"
#include "common/RecordNavigator.h"
#include "common/ResultsPanel.h"
#include "platform/Pages.h"
#include "platform/Text.h"
#include "platform/Icons.h"
#include "platform/Look.h"
#include "platform/Messages.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

TfrmCodici_Comuni* frmCodici_Comuni = nullptr;

// The warning shown when Cerca is pressed before any province is chosen.
const QString NoProvinceWarning = QStringLiteral("Ricerca non applicabile: non è stata selezionata nessuna provincia.");

namespace {
const QString Caption = QStringLiteral(" Tabella Codici per Comuni d'Italia");
const QString PrintTitle = QStringLiteral("Tabella Codici per Comuni d'Italia");
} // namespace

TfrmCodici_Comuni::TfrmCodici_Comuni(QWidget* parent)
    : CodeTableDialog(
          {QStringLiteral("frmCodici_Comuni"), Caption, PrintTitle,
           {QStringLiteral("Immettere una o più lettere consecutive presenti nel nome del Comune in elenco da cercare e "
                           "premere il pulsante Trova."),
            QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo "
                           "clic su Trova."),
            QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.")},
           nullptr,   // each window keeps its own, forgotten at every showing
           {{CallerTag::ClientiComuneNasc, "txtCodComuneNasc", "txtComuneNasc", "txtProvNasc"},
            {CallerTag::ClientiLuogoRil, "txtCodLuogoRil", "txtLuogoRil"}},
           620, 600},
          parent)
{
    // The front panel: title, instructions, the province box with its guide pictures, the
    // selection line, the hidden wait note and the commands.
    panAvvio = new QFrame;
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    auto* title = new QLabel(QStringLiteral("CODICI PER COMUNI D'ITALIA"));
    Look::setRole(title, "panelTitle");
    auto* line1 = new QLabel(QStringLiteral("Selezionare la sigla di provincia del Comune di interesse"));
    auto* line2 = new QLabel(QStringLiteral("e fare clic sul pulsante Cerca."));
    for (QLabel* l : {line1, line2}) {
        Look::setRole(l, "note");
        l->setAlignment(Qt::AlignHCenter);
    }

    txtProv = new QComboBox;
    txtProv->setObjectName(QStringLiteral("txtProv"));
    // A fixed-pitch face at 20 pixels for the two-letter codes; the typewriter hint asks for a
    // fixed-pitch substitute if Courier New is missing.
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPixelSize(20);
    txtProv->setFont(courier);
    txtProv->setFixedWidth(110);
    for (const Province& p : Provinces()) txtProv->addItem(p.code);
    // No province is selected at the start, so Risultato keeps its opening text until a choice is
    // made, and Cerca pressed without a choice gets the warning.
    txtProv->setCurrentIndex(-1);
    // The box and Cerca both pass through eventFilter: the box for its keys and focus, Cerca for
    // the mouse press.
    txtProv->installEventFilter(this);

    imgGuida01 = new QLabel;
    imgGuida01->setObjectName(QStringLiteral("imgGuida01"));
    imgGuida01->setPixmap(Icons::make(QStringLiteral("list"), QSize(48, 48)));
    imgGuida02 = new QLabel;
    imgGuida02->setObjectName(QStringLiteral("imgGuida02"));
    imgGuida02->setPixmap(Icons::make(QStringLiteral("search"), QSize(48, 48)));
    // The first picture shows while a province is still to be chosen, and the second once one is
    // chosen.
    imgGuida02->hide();

    Risultato = new QLabel(QStringLiteral("Nessuna provincia selezionata."));
    Risultato->setObjectName(QStringLiteral("Risultato"));
    Risultato->setAlignment(Qt::AlignHCenter);
    Look::setRole(Risultato, "heading");

    btnCerca = new QPushButton(QStringLiteral("Cerca"));
    btnCerca->setObjectName(QStringLiteral("btnCerca"));
    btnAnnulla = new QPushButton(QStringLiteral("Chiudi"));
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    for (QPushButton* b : {btnCerca, btnAnnulla}) {
        Look::setRole(b, "button");
        b->setAutoDefault(false);
    }
    btnCerca->installEventFilter(this);

    lblAttendere = new QLabel(QStringLiteral("Ricerca Comuni italiani in corso. Attendere..."));
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    lblAttendere->setAlignment(Qt::AlignHCenter);
    Look::setRole(lblAttendere, "warningNote");
    // Hidden until Cerca is pressed with the mouse; FormClose hides it again.
    lblAttendere->hide();

    auto* box = new QVBoxLayout(panAvvio);
    box->setContentsMargins(24, 24, 24, 24);
    box->setSpacing(12);
    box->addWidget(title);
    box->addSpacing(24);
    box->addWidget(line1);
    box->addWidget(line2);
    box->addSpacing(12);
    auto* choice = new QHBoxLayout;
    choice->addStretch(1);
    choice->addWidget(txtProv);
    choice->addSpacing(16);
    choice->addWidget(imgGuida01);
    choice->addWidget(imgGuida02);
    choice->addStretch(1);
    box->addLayout(choice);
    box->addWidget(Risultato);
    box->addStretch(1);
    box->addWidget(lblAttendere);
    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    commands->addWidget(btnCerca);
    commands->addWidget(btnAnnulla);
    commands->addStretch(1);
    box->addLayout(commands);

    // The front panel joins the list panel in the stack and becomes the current page, so the
    // window opens on the province choice.
    addPage(panels, panAvvio);
    panels->setCurrentWidget(panAvvio);
    Look::style(this);

    // Connected only after the items and the empty selection are set, so filling the box calls no
    // handler.
    connect(txtProv, &QComboBox::currentIndexChanged, this, &TfrmCodici_Comuni::txtProvChange);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmCodici_Comuni::btnCercaClick);
    // Chiudi closes the dialog directly, passing through closeEvent and FormClose as any close
    // does.
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::close);
}

bool TfrmCodici_Comuni::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtProv) {
        // A code is chosen from the drop-down list only: every key typed in the box is discarded,
        // but Tab and Shift+Tab still lead on to the commands and back.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            return key != Qt::Key_Tab && key != Qt::Key_Backtab;
        }
        // When the box gets the focus back, the first picture shows again, as it did before a
        // choice.
        if (event->type() == QEvent::FocusIn) {
            imgGuida02->hide();
            imgGuida01->show();
        }
    } else if (watched == btnCerca && event->type() == QEvent::MouseButtonPress) {
        // The press arrives before the click, which comes on release, so the wait note appears
        // before the rows are loaded. The event is not consumed and still reaches the button.
        btnCercaMouseDown();
    }
    return CodeTableDialog::eventFilter(watched, event);
}

void TfrmCodici_Comuni::FormShow()
{
    // Each showing starts with no remembered search text and an empty find box. The window keeps
    // its own memory, since it passed none to the base class.
    panContainer->finder().forget();
    txtTrova->clear();
    txtProv->setFocus();
}

void TfrmCodici_Comuni::FormClose()
{
    // The base class empties the list, and the wait note is hidden so that a later showing does
    // not open looking busy.
    CodeTableDialog::FormClose();
    lblAttendere->hide();
}

void TfrmCodici_Comuni::txtProvChange()
{
    const int i = txtProv->currentIndex();
    // Ignores the index -1, the empty selection, and any index past the province list.
    if (i < 0 || i >= Provinces().size()) return;
    Risultato->setText(QStringLiteral("Provincia selezionata:  ") + Provinces()[i].text + u'.');
    imgGuida01->hide();
    imgGuida02->show();
}

void TfrmCodici_Comuni::btnCercaMouseDown()
{
    lblAttendere->show();
}

void TfrmCodici_Comuni::btnCercaClick()
{
    // The box was filled in the order of Provinces(), so this index is the province's place in it.
    const int i = txtProv->currentIndex();
    if (i < 0) {
        // Nothing is searched: the window does not look busy behind the warning.
        lblAttendere->hide();
        Messages::warning(NoProvinceWarning);
        txtProv->setFocus();
        return;
    }
    try {
        // No way back: another province needs a new opening.
        panels->setCurrentWidget(panContainer);
        txtTrova->setFocus();
        // Rows are found by the province's list code, which can differ from its box code (PU shows
        // PS). A code with no list gives no rows, and the list opens empty. The first search of a
        // run reads the whole municipality resource.
        const QStringList rows = MunicipalityLists().value(Provinces().at(i).list);
        try {
            fill(rows);
        } catch (...) {
            // The list keeps the rows added before the failure.
        }
    } catch (...) {
        // Reached when switching panels or reading the lists fails before the fill. The panel
        // switch made before the failure is kept.
        Messages::notice(ArchiveFailureMessage);
    }
}

CodeTableDialog::Parts TfrmCodici_Comuni::split(const QString& row) const
{
    // Rows are 59 characters: the code is characters 1 to 9, the name is 15 to 52 trimmed, and the
    // province is 58 to 59. Picks for the second caller tag name no province control, so for them
    // the province part is not written.
    return {row.mid(0, 9), Trim(row.mid(14, 38)), row.mid(57, 2)};
}
