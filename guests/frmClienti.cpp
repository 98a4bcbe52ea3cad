/*
 * Guest registry window: a stacked widget holds the card page of five sections and the account
 * panel of 30 lines, with a command bar above and a status line with the account total below. The
 * constructor builds the controls, wires Return and Tab chains, hints and commands, and pairs each
 * field of the card layout with the control of matching name in a ScreenMapping. Storage goes to a
 * RecordNavigator that loads through loadCard and saves what the mapping builds. Pickers deliver
 * records through the targets RegistryPicks registers. computeTotal must succeed before the
 * account is printed or exported.
 */
#include "guests/frmClienti.h"
#include "guests/RegistryPicks.h"
#include "codes/OpenCheck.h"
#include "codes/frmCodici_Comuni.h"
#include "codes/frmCodici_Documenti.h"
#include "codes/frmCodici_Stati.h"
#include "codes/frmCodici_Tipo.h"
#include "platform/ArchiveError.h"
#include "platform/Pages.h"
#include "common/CallerTags.h"
#include "common/LineSum.h"
#include "common/Numbers.h"
#include "common/RecordNavigator.h"
#include "common/ScreenMapping.h"
#include "platform/Text.h"
#include "common/StartScreen.h"
#include "records/SchedaCliente.h"
#include "common/frmAllegaCartella.h"
#include "guests/frmCartella.h"
#include "guests/frmExpClienti.h"
#include "guests/frmExpConto.h"
#include "guests/frmStampaClienti.h"
#include "guests/frmStampaConto.h"
#include "guests/frmTrovaClienti.h"
#include "guests/frmTrovaSegnalati.h"
#include "pricelist/frmTrovaServizi.h"
#include "platform/Dialogs.h"
#include "platform/CommandBar.h"
#include "platform/FieldFrame.h"
#include "platform/Fields.h"
#include "platform/DropDownBox.h"
#include "platform/Icons.h"
#include "platform/Look.h"
#include "platform/Messages.h"
#include "platform/PictureButton.h"
#include "common/HelpTopics.h"
#include "platform/Misc.h"
#include "common/frmGuida.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

TfrmClienti* frmClienti = nullptr;

namespace {

// First text of the status line, before any hint replaces it.
const QString ReadyText = QStringLiteral("Pronto per salvare una nuova scheda...");
// Shown by cmdSalvaClick, which refuses to save while the surname or the name is blank after
// trimming.
const QString NoSurname = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del Cliente.");
const QString NoName = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.");
// Shown when the position label is empty: a card that has no position has not been stored yet.
const QString FolderBeforeSave = QStringLiteral(
    "Attenzione: l'abbinamento di una cartella ad un Cliente può avvenire soltanto dopo che la scheda è stata "
    "inserita in archivio.");
// Put into the total label wherever the amounts may no longer match it: on load, on show, and on
// any key or text change in an amount.
const QString StaleTotal = QStringLiteral("---");

// Fixed widths of the short fields, which hold digits and capitals wider than the average
// character, in pixels.
constexpr int DateWidth = 120;
constexpr int ProvinceWidth = 48;
constexpr int PostcodeWidth = 76;
constexpr int SexWidth = 96;
constexpr int FiscalCodeWidth = 230;
constexpr int VatWidth = 160;
constexpr int SmallButton = 26;
constexpr int AmountWidth = 110;
constexpr int DateLineWidth = 106;   // ten average characters of the account's Arial

// Appended to the command bar's rules in buildLayout. Each selector picks widgets by the role
// property that Look::setRole gives them, the same property the hint code reads back.
const char* const Sheet = R"(
QFrame[role="section"] { background: #ffffff; border: 1px solid #b9c9db; border-radius: 6px; }
QLabel[role="sectionTitle"] { font: bold 10pt "Verdana"; color: #1f4e79; border: none; background: transparent; }
QLineEdit[role="edit"], QComboBox[role="edit"] { font: bold 12pt "Verdana"; }
QLineEdit[role="line"] { font: bold 12pt "Arial"; }
QLabel[role="total"] {
    font: bold 12pt "Verdana"; color: #1b2733; background: #fff6dc; border: 1px solid #c9a13b;
    border-radius: 3px; padding: 1px 6px; min-width: 110px;
}
QLabel[role="accountTitle"] { font: bold 13pt "Verdana"; color: #1f4e79; }
QCheckBox[role="flag"] { font: 14pt "Arial"; color: #8b0000; }
QPushButton[role="barButton"] {
    font: bold 8pt "Verdana"; color: #1e4266; background: #ffffff; border: 1px solid #0f2b47;
    border-radius: 4px; padding: 6px 8px;
}
QPushButton[role="barButton"]:hover { background: #fff6dc; }
QPushButton[role="barButton"]:focus { border: 2px solid #e67e22; padding: 5px 7px; }
)";

// Two-digit, zero-padded number for control names: two(7) is "07" and two(12) is "12". Used for
// the attachment labels and the 30 account lines.
QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The record field an edit shows: its name without "txt".
QString fieldOf(const QWidget* edit)
{
    // Every control in editFields is named with a three-letter prefix: "txtCognome" gives
    // "Cognome" and "txtAcconto" gives "Acconto". The result is looked up in the card's layout for
    // the frame's width and the typing limit.
    return edit->objectName().mid(3);
}

} // namespace

// The order of steps is needed. The controls must exist before the mapping finds them by name, the
// navigator needs the mapping, the pick targets call the navigator, and FormCreate reads the
// editFields that the layout fills.
TfrmClienti::TfrmClienti(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmClienti"));
    setWindowTitle(QStringLiteral(" Quorvani - Anagrafica Clienti"));
    setWindowState(Qt::WindowMaximized);
    buildLayout();
    attachBehaviours();

    // Every text field of the card is held by the control of its name; the flag by the check box,
    // the attachments by the hidden labels.
    QList<ScreenField> fields;
    // Each layout field is paired with the control named after it: Cognome with txtCognome,
    // Segnala with chkSegnala, DescFile03 with lblDesc03 and File03 with lblFile03, where right(2)
    // takes the two-digit suffix.
    for (const FieldDef& field : TSchedaCliente::layout().fields()) {
        QString control = QStringLiteral("txt") + field.name;
        if (field.name == QLatin1String("Segnala")) control = QStringLiteral("chkSegnala");
        else if (field.name.startsWith(QLatin1String("DescFile"))) control = QStringLiteral("lblDesc") + field.name.right(2);
        else if (field.name.startsWith(QLatin1String("File"))) control = QStringLiteral("lblFile") + field.name.right(2);
        // findChild searches all descendants, so the hidden labels inside panNascondi and the
        // edits inside the stacked pages are found alike.
        fields.append({field.name, findChild<QWidget*>(control)});
    }
    // The mapping holds the pairs: FormShow clears through its fields() and loadCard fills through
    // its load.
    screen = std::make_unique<ScreenMapping>(TSchedaCliente::layout(), fields);
    // Setup gathers what the navigator needs before it is built: where the archive is, its layout,
    // the position label and the two conversions between record and screen.
    RecordNavigator::Setup setup;
    // The archive path is asked for at each use, not fixed when the window is built.
    setup.path = [] { return guestArchivePath(); };
    setup.layout = &TSchedaCliente::layout();
    // The navigator is given lblPosizione for the current card's position. An empty label marks a
    // card not yet stored, which cmdCartellaClick checks.
    setup.position = lblPosizione;
    // load fills the screen from a stored record; build makes a record from what is on screen.
    setup.load = [this](const Record& record) { loadCard(record); };
    setup.build = [this] { return screen->build(); };
    setup.failureKinds = {Messages::Kind::Error, Messages::Kind::Error, Messages::Kind::Error,
                          Messages::Kind::Error, Messages::Kind::Error};
    navigator = std::make_unique<RecordNavigator>(setup);
    // Registered after the navigator exists, since the guest-card target calls showCard, which
    // goes through it.
    AddRegistryPickTargets(*this);
    // FormCreate runs last because it reads editFields, which buildSections and buildAccount fill.
    FormCreate();
}

TfrmClienti::~TfrmClienti() = default;

// ---------------------------------------------------------------------------------------------
// Layout

void TfrmClienti::buildLayout()
{
    // The window's own rules come after the command bar's in one sheet.
    Look::style(this, CommandBar::styleRules() + QString::fromUtf8(Sheet));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(10, 6, 10, 6);
    root->setSpacing(6);

    // Command bar: the position label between "previous" and "next", the account button after "Stampa".
    auto* bar = new CommandBar;
    // One row per picture of the bar: where the created button is stored, then its object name,
    // caption and icon name.
    struct CommandDef {
        PictureButton** member;
        const char* name;
        const char* caption;
        const char* picture;
    };
    // The array's order is the bar's order from left to right.
    const CommandDef commands[] = {
        {&cmdNuovo, "cmdNuovo", "Nuovo", "new"},
        {&cmdSalva, "cmdSalva", "Salva", "save"},
        {&cmdTrova, "cmdTrova", "Trova", "find"},
        {&cmdCartella, "cmdCartella", "Cartella", "folder"},
        {&cmdFile, "cmdFile", "Allegati", "attach"},
        {&cmdStampa, "cmdStampa", "Stampa", "print"},
        {&cmdPrimo, "cmdPrimo", "Primo", "first"},
        {&cmdIndietro, "cmdIndietro", "Indietro", "previous"},
        {&cmdAvanti, "cmdAvanti", "Avanti", "next"},
        {&cmdUltimo, "cmdUltimo", "Ultimo", "last"},
        {&cmdEsporta, "cmdEsporta", "Esporta", "export"},
        {&cmdSegnalati, "cmdSegnalati", "Segnalati", "warning"},
        {&cmdGuida, "cmdGuida", "Guida", "help"},
        {&cmdEsci, "cmdEsci", "Esci", "exit"},
    };
    // The position label sits in the bar but stays a member, since the navigator is given it and
    // the folder command reads it.
    lblPosizione = new QLabel;
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    btnConto = new QPushButton(QStringLiteral("CONTO CLIENTE"));
    btnConto->setObjectName(QStringLiteral("btnConto"));
    // Reached by Tab, but a click leaves the focus in the field being typed in, as the pictures
    // of the bar do.
    btnConto->setFocusPolicy(Qt::TabFocus);
    Look::setRole(btnConto, "barButton");
    for (const CommandDef& c : commands) {
        *c.member = bar->add(QString::fromLatin1(c.name), QString::fromUtf8(c.caption),
                             Icons::make(QString::fromLatin1(c.picture), QSize(32, 32)));
        // Compared by member, not by value: the commands after this one are not created yet.
        if (c.member == &cmdIndietro) bar->addPosition(lblPosizione);
        // Worked through, the bar's groups are Nuovo Salva | Trova Cartella Allegati | Stampa
        // CONTO CLIENTE | Primo Indietro position Avanti Ultimo | Esporta Segnalati | Guida Esci,
        // with no endGroup after Esci.
        if (c.member == &cmdSalva || c.member == &cmdFile || c.member == &cmdUltimo || c.member == &cmdSegnalati)
            bar->endGroup();
        // The account button is the one control added to the bar that is not a picture command,
        // and it closes the group it shares with Stampa.
        if (c.member == &cmdStampa) {
            bar->addControl(btnConto);
            bar->endGroup();
        }
    }
    root->addWidget(bar);

    // The card's sections, and the account panel that covers them.
    stkSchermata = new QStackedWidget;
    // The card page is added first, so it is the page on screen at start; the account panel is
    // second. setAccountShown switches between them.
    stkSchermata->setObjectName(QStringLiteral("stkSchermata"));
    // pagScheda is kept so setAccountShown and the hint code can name the card page.
    pagScheda = buildSections();
    addPage(stkSchermata, pagScheda);
    addPage(stkSchermata, buildAccount());
    root->addWidget(stkSchermata, 1);

    // Status bar: the hint text and, at its right, the account total.
    auto* status = new QHBoxLayout;
    status->setSpacing(8);
    // panInfo is the status line every hint writes into.
    panInfo = new QLabel(ReadyText);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    Look::setRole(panInfo, "status");
    status->addWidget(panInfo, 1);
    // The sum button and the total share one frame, hidden here and shown only while the account
    // is on screen.
    panCalcola = new QFrame;
    panCalcola->setObjectName(QStringLiteral("panCalcola"));
    auto* calc = new QHBoxLayout(panCalcola);
    calc->setContentsMargins(0, 0, 0, 0);
    btnCalcola = new QPushButton(QStringLiteral("CALCOLA TOTALE  >>"));
    btnCalcola->setObjectName(QStringLiteral("btnCalcola"));
    Look::setRole(btnCalcola, "button");
    calc->addWidget(btnCalcola);
    // The total starts as the stale mark: nothing has been summed yet.
    txtTotale = new QLabel(StaleTotal);
    txtTotale->setObjectName(QStringLiteral("txtTotale"));
    txtTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Look::setRole(txtTotale, "total");
    calc->addWidget(txtTotale);
    panCalcola->hide();
    status->addWidget(panCalcola);
    root->addLayout(status);

    // Hidden codes and attachments.
    panNascondi = new QWidget(this);
    panNascondi->setObjectName(QStringLiteral("panNascondi"));
    panNascondi->hide();
    // Hidden labels are children of panNascondi, and the constructor finds them by name through
    // findChild like the visible controls.
    auto hiddenLabel = [this](const QString& name) {
        auto* label = new QLabel(panNascondi);
        label->setObjectName(name);
        return label;
    };
    txtCodSesso = hiddenLabel(QStringLiteral("txtCodSesso"));
    txtCodTipo = hiddenLabel(QStringLiteral("txtCodTipo"));
    txtCodComuneNasc = hiddenLabel(QStringLiteral("txtCodComuneNasc"));
    txtCodStatoNasc = hiddenLabel(QStringLiteral("txtCodStatoNasc"));
    txtCodCittadinanza = hiddenLabel(QStringLiteral("txtCodCittadinanza"));
    txtCodTipoDoc = hiddenLabel(QStringLiteral("txtCodTipoDoc"));
    txtCodLuogoRil = hiddenLabel(QStringLiteral("txtCodLuogoRil"));
    // n = 0 makes lblFile01 and lblDesc01, which the constructor pairs with the card fields File01
    // and DescFile01.
    for (int n = 0; n < Attachments; ++n) {
        lblFile[n] = hiddenLabel(QStringLiteral("lblFile") + two(n + 1));
        lblDesc[n] = hiddenLabel(QStringLiteral("lblDesc") + two(n + 1));
    }
}

QWidget* TfrmClienti::buildSections()
{
    // Every edit made here joins editFields, so its name must be "txt" plus a field of the card's
    // layout, because FormCreate and the frame take that field's capacity. A width fixes both the
    // width and the horizontal policy.
    auto edit = [this](const QString& name, int width = 0, Qt::Alignment align = Qt::AlignLeft) {
        auto* e = new QLineEdit;
        e->setObjectName(name);
        e->setAlignment(align | Qt::AlignVCenter);
        Look::setRole(e, "edit");
        if (width > 0) {
            e->setFixedWidth(width);
            e->setSizePolicy(QSizePolicy::Fixed, e->sizePolicy().verticalPolicy());
        }
        editFields.append(e);
        return e;
    };
    // An editable list that proposes items, never adds typed text to them and offers no
    // completion. It starts with nothing chosen and also joins editFields under the same naming
    // rule.
    auto box = [this](const QString& name, const QStringList& items, int width = 0) {
        auto* c = new DropDownBox;
        c->setObjectName(name);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
        c->addItems(items);
        c->setCurrentIndex(-1);
        // The proposed items do not set the box's width: the layout does.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Four characters are the least width the box asks for.
        c->setMinimumContentsLength(4);
        Look::setRole(c, "edit");
        if (width > 0) {
            c->setFixedWidth(width);
            c->setSizePolicy(QSizePolicy::Fixed, c->sizePolicy().verticalPolicy());
        }
        editFields.append(c);
        return c;
    };
    // Each field asks for room for 30 characters, or its capacity where that is less.
    auto framed = [](QWidget* field) {
        // The frame is named "eff" plus the field, for example effCognome for txtCognome.
        auto* frame = new FieldFrame(field, QStringLiteral("eff") + fieldOf(field));
        // A field of capacity 2 asks for 2 characters; one of capacity 80 asks for 30.
        frame->setShownCharacters(std::min(30, TSchedaCliente::layout().capacity(fieldOf(field))));
        return frame;
    };
    auto caption = [](const QString& text) {
        auto* label = new QLabel(text);
        Look::setRole(label, "caption");
        return label;
    };
    // Square 26-pixel picture buttons with a 22-pixel icon and no caption, used for the checks and
    // the code tables.
    auto small = [](const QString& name, const char* picture) {
        auto* b = new PictureButton(QString(), Icons::make(QString::fromLatin1(picture), QSize(22, 22)));
        b->setObjectName(name);
        b->setFixedSize(SmallButton, SmallButton);
        return b;
    };
    // The arrow that points at a code-table button while its field has the focus; it keeps its
    // place when hidden, so the row does not move.
    auto arrow = [](const QString& name) {
        // The arrow uses the "next" icon; attachBehaviours shows and hides it as its field gains
        // and loses the focus.
        auto* label = new QLabel;
        label->setObjectName(name);
        label->setPixmap(Icons::make(QStringLiteral("next"), QSize(16, 16)));
        // 16 pixels wide and as tall as a small button, so it lines up with the button beside it.
        label->setFixedSize(16, SmallButton);
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
        label->hide();
        return label;
    };
    // A field with its caption above it and its buttons beside it. A cell stretches when its field
    // is one that grows (the text fields), and keeps its width otherwise.
    struct Cell {
        QString caption;
        QList<QWidget*> widgets;   // the framed field first
    };
    // One line of a section: its cells side by side, at their natural height.
    auto line = [&caption](const QList<Cell>& cells) {
        // Row 0 holds the caption across all of the cell's widgets and row 1 holds the widgets.
        // Column 0, the framed field, takes the spare width inside the cell.
        auto* h = new QHBoxLayout;
        h->setSpacing(8);
        for (const Cell& cell : cells) {
            auto* w = new QWidget;
            auto* grid = new QGridLayout(w);
            grid->setContentsMargins(0, 0, 0, 0);
            grid->setHorizontalSpacing(4);
            grid->setVerticalSpacing(0);
            grid->addWidget(caption(cell.caption), 0, 0, 1, int(cell.widgets.size()));
            for (int i = 0; i < cell.widgets.size(); ++i) grid->addWidget(cell.widgets[i], 1, i);
            grid->setColumnStretch(0, 1);
            // Every cell gets the width it asks for; what is left goes to the cells that grow.
            const bool grows = cell.widgets.first()->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag;
            // A growing cell is Expanding and any other is Fixed. Vertically every cell is Fixed,
            // so the lines keep their natural height.
            w->setSizePolicy(grows ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
            h->addWidget(w);
        }
        return h;
    };
    // Builds a titled section and stores it through member. With a null icon, as for Soggiorno,
    // the heading has no picture and iconName and picture are not read.
    auto section = [](QFrame*& member, const QString& name, const QString& title, QLabel** icon, const QString& iconName,
                      const char* picture, const QList<QHBoxLayout*>& lines) {
        member = new QFrame;
        member->setObjectName(name);
        Look::setRole(member, "section");
        auto* v = new QVBoxLayout(member);
        v->setContentsMargins(10, 3, 10, 5);
        v->setSpacing(0);
        auto* head = new QHBoxLayout;
        head->setSpacing(6);
        if (icon) {
            *icon = new QLabel;
            (*icon)->setObjectName(iconName);
            (*icon)->setPixmap(Icons::make(QString::fromLatin1(picture), QSize(18, 18)));
            head->addWidget(*icon);
        }
        auto* heading = new QLabel(title);
        Look::setRole(heading, "sectionTitle");
        head->addWidget(heading, 1);
        v->addLayout(head);
        for (QHBoxLayout* l : lines) v->addLayout(l);
        return member;
    };

    // 1. Identity and home address.
    txtCognome = edit(QStringLiteral("txtCognome"));
    txtNome = edit(QStringLiteral("txtNome"));
    txtSesso = box(QStringLiteral("txtSesso"), {QStringLiteral("1) M"), QStringLiteral("2) F")}, SexWidth);
    txtCodFisc = edit(QStringLiteral("txtCodFisc"), FiscalCodeWidth);
    btnCodFisc = small(QStringLiteral("btnCodFisc"), "check");
    txtTipo = edit(QStringLiteral("txtTipo"));
    freTipo = arrow(QStringLiteral("freTipo"));
    impTipo = small(QStringLiteral("impTipo"), "list");
    txtDataNasc = edit(QStringLiteral("txtDataNasc"), DateWidth, Qt::AlignHCenter);
    txtComuneNasc = edit(QStringLiteral("txtComuneNasc"));
    freComuneNasc = arrow(QStringLiteral("freComuneNasc"));
    impComuneNasc = small(QStringLiteral("impComuneNasc"), "list");
    // The birth province has no arrow of its own: attachBehaviours shows the birth-town arrow
    // while it has the focus.
    txtProvNasc = edit(QStringLiteral("txtProvNasc"), ProvinceWidth);
    txtStatoNasc = edit(QStringLiteral("txtStatoNasc"));
    freStatoNasc = arrow(QStringLiteral("freStatoNasc"));
    impStatoNasc = small(QStringLiteral("impStatoNasc"), "web");
    txtCittadinanza = edit(QStringLiteral("txtCittadinanza"));
    freCittadinanza = arrow(QStringLiteral("freCittadinanza"));
    impCittadinanza = small(QStringLiteral("impCittadinanza"), "web");
    txtVia = edit(QStringLiteral("txtVia"));
    txtCap = edit(QStringLiteral("txtCap"), PostcodeWidth);
    txtComuneRes = edit(QStringLiteral("txtComuneRes"));
    txtProvRes = edit(QStringLiteral("txtProvRes"), ProvinceWidth);
    txtIva = edit(QStringLiteral("txtIva"), VatWidth);
    btnIva = small(QStringLiteral("btnIva"), "check");
    // Three lines: names, sex, fiscal code and guest type; birth data and citizenship; residence
    // and VAT number.
    section(shpCliente, QStringLiteral("shpCliente"), QStringLiteral("Dati anagrafici e residenza"), &icoCliente,
            QStringLiteral("icoCliente"), "user", {
        line({{QStringLiteral("Cognome:"), {framed(txtCognome)}},
              {QStringLiteral("Nome:"), {framed(txtNome)}},
              {QStringLiteral("Sesso:"), {framed(txtSesso)}},
              {QStringLiteral("Codice fiscale:"), {framed(txtCodFisc), btnCodFisc}},
              {QStringLiteral("Tipo di alloggiato:"), {framed(txtTipo), freTipo, impTipo}}}),
        line({{QStringLiteral("Data di nascita:"), {framed(txtDataNasc)}},
              {QStringLiteral("Comune di nascita:"), {framed(txtComuneNasc), freComuneNasc, impComuneNasc}},
              {QStringLiteral("Prov."), {framed(txtProvNasc)}},
              {QStringLiteral("Stato di nascita:"), {framed(txtStatoNasc), freStatoNasc, impStatoNasc}},
              {QStringLiteral("Cittadinanza:"), {framed(txtCittadinanza), freCittadinanza, impCittadinanza}}}),
        line({{QStringLiteral("Via e numero civico:"), {framed(txtVia)}},
              {QStringLiteral("CAP:"), {framed(txtCap)}},
              {QStringLiteral("Comune di residenza:"), {framed(txtComuneRes)}},
              {QStringLiteral("Prov."), {framed(txtProvRes)}},
              {QStringLiteral("Partita IVA:"), {framed(txtIva), btnIva}}}),
    });

    // 2. Identity document.
    txtTipoDoc = edit(QStringLiteral("txtTipoDoc"));
    freTipoDoc = arrow(QStringLiteral("freTipoDoc"));
    impTipoDoc = small(QStringLiteral("impTipoDoc"), "list");
    txtNumDoc = edit(QStringLiteral("txtNumDoc"));
    txtLuogoRil = edit(QStringLiteral("txtLuogoRil"));
    // Luogo rilascio has two arrows and two buttons, because the towns table and the states table
    // both write into this one field under the same tag.
    freComuneLuogoRil = arrow(QStringLiteral("freComuneLuogoRil"));
    impComuneLuogoRil = small(QStringLiteral("impComuneLuogoRil"), "list");
    freStatoLuogoRil = arrow(QStringLiteral("freStatoLuogoRil"));
    impStatoLuogoRil = small(QStringLiteral("impStatoLuogoRil"), "web");
    txtDataRil = edit(QStringLiteral("txtDataRil"), DateWidth, Qt::AlignHCenter);
    txtDataSca = edit(QStringLiteral("txtDataSca"), DateWidth, Qt::AlignHCenter);
    section(shpDoc, QStringLiteral("shpDoc"), QStringLiteral("Documento di identità"), &icoDoc,
            QStringLiteral("icoDoc"), "edit", {
        line({{QStringLiteral("Tipo documento:"), {framed(txtTipoDoc), freTipoDoc, impTipoDoc}},
              {QStringLiteral("Numero documento:"), {framed(txtNumDoc)}},
              {QStringLiteral("Luogo rilascio:"),
               {framed(txtLuogoRil), freComuneLuogoRil, impComuneLuogoRil, freStatoLuogoRil, impStatoLuogoRil}},
              {QStringLiteral("Data rilascio:"), {framed(txtDataRil)}},
              {QStringLiteral("Data scadenza:"), {framed(txtDataSca)}}}),
    });

    // 3. Contacts.
    txtTelCasa = edit(QStringLiteral("txtTelCasa"));
    txtTelUff = edit(QStringLiteral("txtTelUff"));
    txtCellulare = edit(QStringLiteral("txtCellulare"));
    txtFax = edit(QStringLiteral("txtFax"));
    txtEmail = edit(QStringLiteral("txtEmail"));
    btnEmail = small(QStringLiteral("btnEmail"), "mail");
    section(shpTel, QStringLiteral("shpTel"), QStringLiteral("Recapiti"), &icoTel, QStringLiteral("icoTel"), "mail", {
        line({{QStringLiteral("Tel. casa:"), {framed(txtTelCasa)}},
              {QStringLiteral("Tel. ufficio:"), {framed(txtTelUff)}},
              {QStringLiteral("Cellulare:"), {framed(txtCellulare)}},
              {QStringLiteral("Fax:"), {framed(txtFax)}},
              {QStringLiteral("E-mail:"), {framed(txtEmail), btnEmail}}}),
    });

    // 4. Payment.
    txtCarta = edit(QStringLiteral("txtCarta"));
    btnCarta = small(QStringLiteral("btnCarta"), "check");
    txtScadeCarta = edit(QStringLiteral("txtScadeCarta"), DateWidth, Qt::AlignHCenter);
    txtIban = edit(QStringLiteral("txtIban"));
    btnIban = small(QStringLiteral("btnIban"), "check");
    txtIntestatario = edit(QStringLiteral("txtIntestatario"));
    section(shpCarta, QStringLiteral("shpCarta"), QStringLiteral("Pagamento"), &icoCarta, QStringLiteral("icoCarta"),
            "euro", {
        line({{QStringLiteral("Carta di credito n."), {framed(txtCarta), btnCarta}},
              {QStringLiteral("Scadenza:"), {framed(txtScadeCarta)}},
              {QStringLiteral("IBAN:"), {framed(txtIban), btnIban}},
              {QStringLiteral("Intestatario C/C:"), {framed(txtIntestatario)}}}),
    });

    // 5. Stay.
    txtTariffa = edit(QStringLiteral("txtTariffa"));
    // Room types and board formulas are only proposals; being editable, the boxes also take any
    // typed text.
    txtTipologia = box(QStringLiteral("txtTipologia"),
                       {QStringLiteral("Singola"), QStringLiteral("Doppia"), QStringLiteral("Matrimoniale"),
                        QStringLiteral("Tripla"), QStringLiteral("Quadrupla"), QStringLiteral("Singola uso doppia"),
                        QStringLiteral("Doppia uso singola")});
    txtFormula = box(QStringLiteral("txtFormula"),
                     {QStringLiteral("Pernottamento e colazione"), QStringLiteral("Mezza pensione"),
                      QStringLiteral("Pensione completa")});
    txtSupplementi = edit(QStringLiteral("txtSupplementi"));
    txtServizi = edit(QStringLiteral("txtServizi"));
    txtNote = edit(QStringLiteral("txtNote"));
    txtQuestioni = edit(QStringLiteral("txtQuestioni"));
    // A clickable warning picture beside the flag; icoSegnalaClick makes a click on it toggle the
    // check box.
    icoSegnala = new PictureButton(QString(), Icons::make(QStringLiteral("warning"), QSize(26, 26)));
    icoSegnala->setObjectName(QStringLiteral("icoSegnala"));
    icoSegnala->setFixedSize(30, 30);
    chkSegnala = new QCheckBox(QStringLiteral("Segnala"));
    chkSegnala->setObjectName(QStringLiteral("chkSegnala"));
    Look::setRole(chkSegnala, "flag");
    section(shpSoggiorno, QStringLiteral("shpSoggiorno"), QStringLiteral("Soggiorno"), nullptr, QString(), nullptr, {
        line({{QStringLiteral("Tariffa applicata:"), {framed(txtTariffa)}},
              {QStringLiteral("Tipologia camera:"), {framed(txtTipologia)}},
              {QStringLiteral("Formula:"), {framed(txtFormula)}},
              {QStringLiteral("Supplementi:"), {framed(txtSupplementi)}}}),
        line({{QStringLiteral("Servizi richiesti:"), {framed(txtServizi)}},
              {QStringLiteral("Note:"), {framed(txtNote)}}}),
        line({{QStringLiteral("Questioni in sospeso:"), {framed(txtQuestioni), icoSegnala, chkSegnala}}}),
    });

    // The sections one under the other, as wide as the window, at their natural height; the
    // height the screen has beyond theirs is a margin below them.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pagScheda"));
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(5);
    // This order is the order on screen, top to bottom.
    for (QFrame* s : {shpCliente, shpDoc, shpTel, shpCarta, shpSoggiorno}) v->addWidget(s);
    v->addStretch(1);
    return page;
}

QFrame* TfrmClienti::buildAccount()
{
    // The account panel has the same section look as the card's sections and is the second page of
    // the stack.
    panConto = new QFrame;
    panConto->setObjectName(QStringLiteral("panConto"));
    Look::setRole(panConto, "section");
    auto* v = new QVBoxLayout(panConto);
    v->setContentsMargins(14, 6, 14, 6);
    v->setSpacing(2);

    // Heading, then the commands at the top right.
    auto picture = [](const QString& name, const char* glyph, int size) {
        // Square picture buttons a little larger than their icon: size 28 gives a 32-pixel button.
        auto* b = new PictureButton(QString(), Icons::make(QString::fromLatin1(glyph), QSize(size, size)));
        b->setObjectName(name);
        b->setFixedSize(size + 4, size + 4);
        return b;
    };
    // The account heading is rebuilt from the names when the account opens and when a card loads.
    txtCliente = new QLabel;
    txtCliente->setObjectName(QStringLiteral("txtCliente"));
    // The heading holds the names as typed: never read as markup.
    txtCliente->setTextFormat(Qt::PlainText);
    Look::setRole(txtCliente, "accountTitle");
    cmdStampaConto = picture(QStringLiteral("cmdStampaConto"), "print", 28);
    cmdExpConto = picture(QStringLiteral("cmdExpConto"), "export", 28);
    btnChiudiConto = picture(QStringLiteral("btnChiudiConto"), "cancel", 22);
    auto* head = new QHBoxLayout;
    head->addWidget(txtCliente, 1);
    head->addWidget(cmdStampaConto);
    head->addWidget(cmdExpConto);
    head->addSpacing(12);
    head->addWidget(btnChiudiConto, 0, Qt::AlignTop);
    v->addLayout(head);
    for (const char* text : {
             "In questo ambiente è possibile registrare i servizi e le consumazioni addebitate al Cliente da importare "
             "nella ricevuta.",
             "Nell'ambiente della ricevuta, tutte le voci del conto saranno importate unitamente ai dati personali del "
             "Cliente."}) {
        auto* note = new QLabel(QString::fromUtf8(text));
        Look::setRole(note, "smallNote");
        v->addWidget(note);
    }

    // Two columns of 15 lines; the line fields have no focus highlight. They are in Arial, narrower
    // than the card's Verdana, so that a description of 55 characters shows whole in a column on a
    // screen 1366 pixels wide.
    auto line = [](const QString& name, int width, Qt::Alignment align) {
        auto* e = new QLineEdit;
        e->setObjectName(name);
        e->setAlignment(align | Qt::AlignVCenter);
        Look::setRole(e, "line");
        // Width 0 leaves the description free, and column 1 of the grid takes the spare width.
        if (width > 0) e->setFixedWidth(width);
        return e;
    };
    auto heading = [](const char* text) {
        auto* label = new QLabel(QString::fromUtf8(text));
        Look::setRole(label, "caption");
        return label;
    };
    auto* columns = new QHBoxLayout;
    columns->setSpacing(24);
    for (int c = 0; c < 2; ++c) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(1);
        grid->addWidget(heading("Data:"), 0, 0);
        grid->addWidget(heading("Descrizione servizio o consumazione:"), 0, 1);
        grid->addWidget(heading("Importo:"), 0, 2);
        // 15 rows per column; row 0 of the grid holds the headings, so line r sits in grid row r +
        // 1.
        for (int r = 0; r < 15; ++r) {
            const int k = c * 15 + r;
            const QString n = two(k + 1);
            txtData[k] = line(QStringLiteral("txtData") + n, DateLineWidth, Qt::AlignHCenter);
            txtDesc[k] = line(QStringLiteral("txtDesc") + n, 0, Qt::AlignLeft);
            txtPrezzo[k] = line(QStringLiteral("txtPrezzo") + n, AmountWidth, Qt::AlignRight);
            // Each line has a price-list button; its click passes k + 1, the line number, to
            // impVoceClick.
            impVoce[k] = picture(QStringLiteral("impVoce") + n, "list", 20);
            grid->addWidget(txtData[k], r + 1, 0);
            grid->addWidget(txtDesc[k], r + 1, 1);
            grid->addWidget(txtPrezzo[k], r + 1, 2);
            grid->addWidget(impVoce[k], r + 1, 3);
        }
        grid->setColumnStretch(1, 1);
        // Spare height goes below the lines, not between the headings and line 1.
        grid->setRowStretch(16, 1);
        // Both columns have stretch 1, so they share the width equally.
        columns->addLayout(grid, 1);
    }
    v->addSpacing(6);
    v->addLayout(columns, 1);
    // The account fields come after the card's in the list of edit fields, line by line.
    for (int k = 0; k < Lines; ++k) editFields << txtData[k] << txtDesc[k] << txtPrezzo[k];

    auto* bottom = new QHBoxLayout;
    btnCancellaConto = new QPushButton(QStringLiteral("CANCELLA CONTO"));
    btnCancellaConto->setObjectName(QStringLiteral("btnCancellaConto"));
    Look::setRole(btnCancellaConto, "button");
    auto* after = new QLabel(QStringLiteral(
        "Emessa la ricevuta, è possibile cancellare il presente conto per preparare l'ambiente a registrare servizi "
        "e consumazioni\nper una nuova permanenza del Cliente presso la propria struttura ricettiva."));
    Look::setRole(after, "smallNote");
    auto* caption = new QLabel(QStringLiteral("Acconto:  €"));
    Look::setRole(caption, "caption");
    // The deposit uses the line style and the width of an amount.
    txtAcconto = line(QStringLiteral("txtAcconto"), AmountWidth, Qt::AlignRight);
    // Appended last, after the 30 lines, so its typing limit comes from the card field Acconto.
    editFields << txtAcconto;
    bottom->addWidget(btnCancellaConto);
    bottom->addSpacing(10);
    bottom->addWidget(after, 1);
    bottom->addWidget(caption);
    bottom->addWidget(txtAcconto);
    v->addLayout(bottom);

    return panConto;
}

// ---------------------------------------------------------------------------------------------
// Field behaviours

void TfrmClienti::attachBehaviours()
{
    // The card's Return chain follows the sections and wraps from the last field to the first.
    const QList<QWidget*> card = {txtCognome, txtNome, txtSesso, txtCodFisc, txtTipo, txtDataNasc, txtComuneNasc,
                                  txtProvNasc, txtStatoNasc, txtCittadinanza, txtVia, txtCap, txtComuneRes,
                                  txtProvRes, txtIva, txtTipoDoc, txtNumDoc, txtLuogoRil, txtDataRil, txtDataSca,
                                  txtTelCasa, txtTelUff, txtCellulare, txtFax, txtEmail, txtCarta, txtScadeCarta,
                                  txtIban, txtIntestatario, txtTariffa, txtTipologia, txtFormula, txtSupplementi,
                                  txtServizi, txtNote, txtQuestioni};
    Fields::setReturnChain(card, true);
    // Tab starts at the account's command, the one of the bar above the card that takes the
    // focus, reads the card in the same order and ends at the flag; in the account it goes line
    // by line, then to the clearing command, then to the deposit and, as in the receipt editor,
    // the command that adds up the amounts comes after the last of them.
    QList<QWidget*> tabs = QList<QWidget*>{btnConto} + card;
    tabs << chkSegnala;
    for (int k = 0; k < Lines; ++k) tabs << txtData[k] << txtDesc[k] << txtPrezzo[k];
    Fields::setTabOrder(tabs + QList<QWidget*>{btnCancellaConto, txtAcconto, btnCalcola});
    // Fiscal code, residence province and IBAN are trimmed and upper-cased when a key is released.
    // The e-mail is only trimmed, and the VAT and card numbers take digits only.
    for (QLineEdit* field : {txtCodFisc, txtProvRes, txtIban}) Fields::setTrimUpperOnRelease(field);
    Fields::setTrimOnRelease(txtEmail);
    for (QLineEdit* field : {txtIva, txtCarta}) Fields::setKeyFilter(field, Fields::KeyFilter::Digits);

    // The arrows beside the code-table buttons are shown while their field has the focus.
    const std::pair<QLineEdit*, QList<QLabel*>> arrows[] = {
        {txtTipo, {freTipo}},
        {txtComuneNasc, {freComuneNasc}},
        {txtProvNasc, {freComuneNasc}},
        {txtStatoNasc, {freStatoNasc}},
        {txtCittadinanza, {freCittadinanza}},
        {txtTipoDoc, {freTipoDoc}},
        {txtLuogoRil, {freComuneLuogoRil, freStatoLuogoRil}},
    };
    // Captured by initialiser: clang 14 does not capture a structured binding by name.
    for (const auto& [field, pictures] : arrows) {
        // Each lambda holds its own copy of the list, so the local array can go out of scope when
        // this method returns.
        Fields::onEnter(field, [pictures = pictures] { for (QLabel* p : pictures) p->show(); });
        Fields::onLeave(field, [pictures = pictures] { for (QLabel* p : pictures) p->hide(); });
    }

    // Account: Return goes date, description, amount, next line; the last amount leads to the
    // deposit and the deposit back to the first date. Any key in an amount, and any change of its
    // text, makes the total stale; the deposit does not count.
    for (int k = 0; k < Lines; ++k) {
        Fields::setReturnNext(txtData[k], txtDesc[k]);
        Fields::setReturnNext(txtDesc[k], txtPrezzo[k]);
        // The last amount, at k = 29, leads to txtAcconto instead of to a 31st line.
        Fields::setReturnNext(txtPrezzo[k], k + 1 < Lines ? txtData[k + 1] : txtAcconto);
        QLineEdit* amount = txtPrezzo[k];
        // A key press marks the total stale even when it changes nothing. textChanged also catches
        // changes made by code, such as a price-list pick or the clearing of the account.
        Fields::onKeyPress(amount, [this] { txtTotale->setText(StaleTotal); });
        connect(amount, &QLineEdit::textChanged, this, [this] { txtTotale->setText(StaleTotal); });
    }
    Fields::setReturnNext(txtAcconto, txtData[0]);
    for (QLineEdit* amount : txtPrezzo) {
        Fields::setKeyFilter(amount, Fields::KeyFilter::Amount);
        // On leaving, the amount is rewritten by FormatLineAmount. When that changes the text,
        // textChanged marks the total stale as well.
        Fields::onLeave(amount, [amount] { amount->setText(FormatLineAmount(amount->text())); });
    }
    Fields::setKeyFilter(txtAcconto, Fields::KeyFilter::Amount);
    // The deposit is formatted the same way but is not tied to the total.
    Fields::onLeave(txtAcconto, [this] { txtAcconto->setText(FormatLineAmount(txtAcconto->text())); });

    connect(btnConto, &QPushButton::clicked, this, &TfrmClienti::btnContoClick);
    connect(btnChiudiConto, &PictureButton::clicked, this, &TfrmClienti::btnChiudiContoClick);
    connect(btnCalcola, &QPushButton::clicked, this, &TfrmClienti::btnCalcolaClick);
    connect(btnCancellaConto, &QPushButton::clicked, this, &TfrmClienti::btnCancellaContoClick);
    connect(cmdStampaConto, &PictureButton::clicked, this, &TfrmClienti::cmdStampaContoClick);
    connect(cmdExpConto, &PictureButton::clicked, this, &TfrmClienti::cmdExpContoClick);
    connect(cmdNuovo, &PictureButton::clicked, this, &TfrmClienti::cmdNuovoClick);
    connect(cmdSalva, &PictureButton::clicked, this, &TfrmClienti::cmdSalvaClick);
    connect(cmdPrimo, &PictureButton::clicked, this, &TfrmClienti::cmdPrimoClick);
    connect(cmdIndietro, &PictureButton::clicked, this, &TfrmClienti::cmdIndietroClick);
    connect(cmdAvanti, &PictureButton::clicked, this, &TfrmClienti::cmdAvantiClick);
    connect(cmdUltimo, &PictureButton::clicked, this, &TfrmClienti::cmdUltimoClick);
    connect(cmdEsci, &PictureButton::clicked, this, &TfrmClienti::cmdEsciClick);
    connect(cmdGuida, &PictureButton::clicked, this, &TfrmClienti::cmdGuidaClick);
    connect(cmdCartella, &PictureButton::clicked, this, &TfrmClienti::cmdCartellaClick);
    connect(cmdFile, &PictureButton::clicked, this, &TfrmClienti::cmdFileClick);
    connect(cmdStampa, &PictureButton::clicked, this, &TfrmClienti::cmdStampaClick);
    connect(cmdEsporta, &PictureButton::clicked, this, &TfrmClienti::cmdEsportaClick);
    connect(cmdTrova, &PictureButton::clicked, this, &TfrmClienti::cmdTrovaClick);
    connect(cmdSegnalati, &PictureButton::clicked, this, &TfrmClienti::cmdSegnalatiClick);
    // k + 1 passes the one-based line number, from which impVoceClick builds the line's tag.
    for (int k = 0; k < Lines; ++k)
        connect(impVoce[k], &PictureButton::clicked, this, [this, k] { impVoceClick(k + 1); });
    connect(btnEmail, &PictureButton::clicked, this, &TfrmClienti::btnEmailClick);
    connect(btnCodFisc, &PictureButton::clicked, this, &TfrmClienti::btnCodFiscClick);
    connect(btnIva, &PictureButton::clicked, this, &TfrmClienti::btnIvaClick);
    connect(btnIban, &PictureButton::clicked, this, &TfrmClienti::btnIbanClick);
    connect(btnCarta, &PictureButton::clicked, this, &TfrmClienti::btnCartaClick);
    connect(icoSegnala, &PictureButton::clicked, this, &TfrmClienti::icoSegnalaClick);
    // The code tables write their pick straight into this window's controls, chosen by the tag.
    connect(impTipo, &PictureButton::clicked, this,
            [this] { ShowCodeTable(new TfrmCodici_Tipo(this), CallerTag::ClientiTipo); });
    connect(impTipoDoc, &PictureButton::clicked, this,
            [this] { ShowCodeTable(new TfrmCodici_Documenti(this), CallerTag::ClientiTipoDoc); });
    // The states table serves three fields and the towns table serves two; only the tag says which
    // field a pick fills.
    connect(impStatoNasc, &PictureButton::clicked, this,
            [this] { ShowCodeTable(new TfrmCodici_Stati(this), CallerTag::ClientiStatoNasc); });
    connect(impCittadinanza, &PictureButton::clicked, this,
            [this] { ShowCodeTable(new TfrmCodici_Stati(this), CallerTag::ClientiCittadinanza); });
    connect(impStatoLuogoRil, &PictureButton::clicked, this,
            [this] { ShowCodeTable(new TfrmCodici_Stati(this), CallerTag::ClientiLuogoRil); });
    connect(impComuneNasc, &PictureButton::clicked, this,
            [this] { ShowCodeTable(new TfrmCodici_Comuni(this), CallerTag::ClientiComuneNasc); });
    connect(impComuneLuogoRil, &PictureButton::clicked, this,
            [this] { ShowCodeTable(new TfrmCodici_Comuni(this), CallerTag::ClientiLuogoRil); });

    // Status-line hints.
    const QString oneButton = QStringLiteral("Servirsi del pulsante a lato per compilare il campo.");
    // Each pair gives the status text for a control. The six code fields share one hint;
    // txtLuogoRil has its own because it has two buttons.
    const std::pair<QWidget*, QString> hints[] = {
        {cmdNuovo, QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.")},
        {cmdSalva, QStringLiteral("Salva la scheda corrente in archivio.")},
        {cmdTrova, QStringLiteral("Trova una scheda in archivio.")},
        {cmdCartella, QStringLiteral("Gestisci la cartella abbinata alla scheda corrente.")},
        {cmdFile, QStringLiteral("Allega file alla scheda corrente.")},
        {cmdStampa, QStringLiteral("Stampa la scheda corrente.")},
        {cmdPrimo, QStringLiteral("Visualizza la prima scheda in archivio.")},
        {cmdIndietro, QStringLiteral("Visualizza la scheda precedente in archivio.")},
        {cmdAvanti, QStringLiteral("Visualizza la scheda successiva in archivio.")},
        {cmdUltimo, QStringLiteral("Visualizza l'ultima scheda in archivio.")},
        {cmdEsporta, QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel.")},
        {cmdSegnalati, QStringLiteral("Visualizza il riepilogo dei Clienti segnalati.")},
        {cmdGuida, QStringLiteral("Visualizza la guida in linea.")},
        {cmdEsci, QStringLiteral("Esci da questa schermata di lavoro.")},
        {btnConto, QStringLiteral("Apri o chiudi la schermata del conto del Cliente.")},
        {btnCodFisc, QStringLiteral("Controlla il codice fiscale.")},
        {btnIva, QStringLiteral("Controlla il numero di partita IVA.")},
        {btnIban, QStringLiteral("Controlla l'IBAN.")},
        {btnCarta, QStringLiteral("Controlla il numero di carta di credito.")},
        {btnEmail, QStringLiteral("Invia una e-mail all'indirizzo indicato.")},
        {chkSegnala, QStringLiteral("Spunta la casella per aggiungere la scheda al riepilogo dei Clienti segnalati.")},
        {icoSegnala, QStringLiteral("Spunta la casella per aggiungere la scheda al riepilogo dei Clienti segnalati.")},
        {impTipo, QStringLiteral("Importa i dati dalla Tabella dei Codici nel campo Tipo di alloggiato.")},
        {impTipoDoc, QStringLiteral("Importa i dati dalla Tabella dei Codici nel campo Tipo di documento.")},
        {impStatoNasc, QStringLiteral("Importa i dati dalla Tabella dei Codici degli Stati nel campo Stato di nascita.")},
        {impCittadinanza, QStringLiteral("Importa i dati dalla Tabella dei Codici degli Stati nel campo Cittadinanza.")},
        {impStatoLuogoRil,
         QStringLiteral("Importa i dati dalla Tabella dei Codici degli Stati nel campo Luogo di rilascio.")},
        {impComuneNasc,
         QStringLiteral("Importa i dati dalla Tabella dei Codici dei Comuni nel campo Comune di nascita.")},
        {impComuneLuogoRil,
         QStringLiteral("Importa i dati dalla Tabella dei Codici dei Comuni nel campo Luogo di rilascio.")},
        {txtTipo, oneButton},
        {txtTipoDoc, oneButton},
        {txtComuneNasc, oneButton},
        {txtProvNasc, oneButton},
        {txtStatoNasc, oneButton},
        {txtCittadinanza, oneButton},
        {txtLuogoRil, QStringLiteral("Servirsi dei pulsanti a lato per compilare il campo.")},
        {btnChiudiConto, QStringLiteral("Chiudi la schermata del conto del Cliente.")},
        {btnCalcola, QStringLiteral("Calcola il totale del conto allo stato attuale.")},
        {btnCancellaConto, QStringLiteral("Cancella tutte le voci del conto.")},
        {cmdStampaConto, QStringLiteral("Stampa il conto del Cliente.")},
        {cmdExpConto, QStringLiteral("Esporta il conto del Cliente in un file di Microsoft Excel.")},
    };
    for (const auto& [control, hint] : hints) Fields::setHint(control, panInfo, hint);
    // All 30 price-list buttons share one hint.
    for (PictureButton* b : impVoce)
        Fields::setHint(b, panInfo, QStringLiteral("Importa i dati dal tariffario dei prodotti e servizi."));

    // The background, the sections and the panels empty the status text; captions and the rows
    // that hold fields side by side are part of the background they stand on.
    for (QWidget* area : std::initializer_list<QWidget*>{this, pagScheda, shpCliente, shpDoc, shpTel, shpCarta,
                                                         shpSoggiorno, panConto, panCalcola,
                                                         findChild<QWidget*>(QStringLiteral("shpComandi"))})
        Fields::clearsHint(area, panInfo);
    // Titles, captions, notes and the section icons let the mouse through, so the hint clearing of
    // whatever lies beneath them still works over them.
    for (QLabel* label : findChildren<QLabel*>()) {
        const QString role = label->property("role").toString();
        if (role == QLatin1String("caption") || role == QLatin1String("sectionTitle")
            || role == QLatin1String("accountTitle") || role == QLatin1String("smallNote") || label->objectName().startsWith(QLatin1String("ico")))
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // An exact match on QWidget's meta-object picks only the plain holder widgets, such as the
    // cells made by the line lambda. Buttons, edits and labels are subclasses and are left out.
    for (QWidget* section : std::initializer_list<QWidget*>{shpCliente, shpDoc, shpTel, shpCarta, shpSoggiorno})
        for (QWidget* holder : section->findChildren<QWidget*>())
            if (holder->metaObject() == &QWidget::staticMetaObject && !dynamic_cast<FieldFrame*>(holder))
                Fields::clearsHint(holder, panInfo);
}

// ---------------------------------------------------------------------------------------------
// Handlers

void TfrmClienti::FormCreate()
{
    // Typing is limited to the capacity of the card field each edit shows.
    const RecordLayout& layout = TSchedaCliente::layout();
    // This covers the combo boxes and the account fields too: txtPrezzo05 is limited to the
    // capacity of Prezzo05.
    for (QWidget* field : editFields) Fields::setTypingLimit(field, layout.capacity(fieldOf(field)));
}

// Only a show asked for by the program blanks the card. A spontaneous show, such as the window
// system restoring a minimised window, leaves the card as it was.
void TfrmClienti::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TfrmClienti::closeEvent(QCloseEvent* event)
{
    // The close is always accepted; FormClose then brings back the start screen.
    event->accept();
    FormClose();
}

// Blanks every mapped control according to its kind. The check-box, combo-box and label casts come
// before the fallback, which goes through Fields::setText. Clearing the position makes the screen
// count as a new card that is not yet stored.
void TfrmClienti::FormShow()
{
    txtTotale->setText(StaleTotal);
    for (const ScreenField& f : screen->fields()) {
        if (auto* check = qobject_cast<QCheckBox*>(f.control)) check->setChecked(false);
        else if (auto* combo = qobject_cast<QComboBox*>(f.control)) {
            combo->setCurrentIndex(-1);
            combo->setEditText(QString());
        } else if (auto* label = qobject_cast<QLabel*>(f.control)) {
            label->clear();
        } else {
            Fields::setText(f.control, QString());
        }
    }
    // Cleared outside the mapping because it is the navigator's position label, not a card field.
    lblPosizione->clear();
    // The card page is shown again and the total frame is hidden.
    setAccountShown(false);
    txtCognome->setFocus();
}

// Hides the window rather than deleting it, after showing the start screen.
void TfrmClienti::FormClose()
{
    StartScreen::show();
    hide();
}

void TfrmClienti::cmdNuovoClick()
{
    // New is FormShow: a blank screen with an empty position label.
    FormShow();
}

void TfrmClienti::cmdSalvaClick()
{
    // Blank after trimming counts as empty, so a surname of spaces is refused and the focus goes
    // to that field. The surname is checked first, so with both blank only its warning shows.
    if (Trim(txtCognome->text()).isEmpty()) {
        Messages::warning(NoSurname);
        txtCognome->setFocus();
        return;
    }
    if (Trim(txtNome->text()).isEmpty()) {
        Messages::warning(NoName);
        txtNome->setFocus();
        return;
    }
    navigator->save();
}

void TfrmClienti::cmdPrimoClick()
{
    navigator->first();
}

void TfrmClienti::cmdIndietroClick()
{
    navigator->previous();
}

void TfrmClienti::cmdAvantiClick()
{
    navigator->next();
}

void TfrmClienti::cmdUltimoClick()
{
    navigator->last();
}

// Closing runs FormClose, whichever way the window is closed.
void TfrmClienti::cmdEsciClick()
{
    close();
}

void TfrmClienti::cmdGuidaClick()
{
    MostraGuida(this, guestsHelpTopic());
}

void TfrmClienti::cmdCartellaClick()
{
    // An empty position means the card has not been stored. The dialog needs the position to name
    // the folder: position 12 opens Cliente_12.
    if (Trim(lblPosizione->text()).isEmpty()) {
        Messages::warning(FolderBeforeSave);
        return;
    }
    auto* dialog = new TfrmCartella(this);
    // The dialog's folderPath trims this text again and appends it to Cliente_.
    dialog->lblMemory->setText(Trim(lblPosizione->text()));
    MostraDialogo(dialog);
}

void TfrmClienti::btnCodFiscClick()
{
    // The untrimmed text goes to the checker.
    OpenCheck::fiscalCode(this, txtCodFisc->text());
}

void TfrmClienti::btnIvaClick()
{
    OpenCheck::vatNumber(this, txtIva->text());
}

void TfrmClienti::btnIbanClick()
{
    OpenCheck::iban(this, txtIban->text());
}

void TfrmClienti::btnCartaClick()
{
    OpenCheck::card(this, txtCarta->text());
}

void TfrmClienti::cmdFileClick()
{
    MostraAllegati(this, CallerTag::Clienti);
}

void TfrmClienti::cmdStampaClick()
{
    MostraDialogo(new TfrmStampaClienti(this));
}

void TfrmClienti::cmdEsportaClick()
{
    MostraDialogo(new TfrmExpClienti(this));
}

void TfrmClienti::cmdTrovaClick()
{
    auto* dialog = new TfrmTrovaClienti(this);
    // The Clienti tag is the one whose pick target shows a guest card with its position.
    dialog->lblMemory->setText(CallerTag::Clienti);
    MostraDialogo(dialog);
}

void TfrmClienti::cmdSegnalatiClick()
{
    MostraDialogo(new TfrmTrovaSegnalati(this));
}

void TfrmClienti::impVoceClick(int line)
{
    auto* dialog = new TfrmTrovaServizi(this);
    dialog->lblMemory->setText(CallerTag::accountLine(line));
    MostraDialogo(dialog);
}

void TfrmClienti::btnEmailClick()
{
    // One mailto link handed to the system as a URL; the address never reaches a shell.
    TMisc::Open(QStringLiteral("\"mailto:") + Trim(txtEmail->text()) + QStringLiteral("\""));
}

void TfrmClienti::icoSegnalaClick()
{
    chkSegnala->setChecked(!chkSegnala->isChecked());
}

void TfrmClienti::showCard(int position)
{
    // Both overloads leave loading to the navigator, which was set up to call loadCard.
    navigator->show(position);
}

void TfrmClienti::showCard(const Record& card, int position)
{
    navigator->show(card, position);
}

void TfrmClienti::loadCard(const Record& record)
{
    // The amounts are about to be replaced, so the old total no longer applies.
    txtTotale->setText(StaleTotal);
    screen->load(record);
    // The heading uses the trimmed name, then the surname, as they stand after loading: Nome " X "
    // and Cognome "Y" give "Conto del Cliente X Y".
    txtCliente->setText(QStringLiteral("Conto del Cliente ") + Trim(txtNome->text()) + QLatin1Char(' ')
                        + Trim(txtCognome->text()));
}

// Switches the stack between the card page and the account panel; the total frame is visible only
// with the account.
void TfrmClienti::setAccountShown(bool shown)
{
    // Hidden first, so the window never has to hold both at once.
    if (!shown) panCalcola->hide();
    stkSchermata->setCurrentWidget(shown ? static_cast<QWidget*>(panConto) : pagScheda);
    if (shown) panCalcola->show();
}

bool TfrmClienti::accountShown() const
{
    return stkSchermata->currentWidget() == panConto;
}

// ---------------------------------------------------------------------------------------------
// Account

namespace {
const QString ClearQuestion = QStringLiteral(
    "Attenzione: i dati cancellati non potranno essere recuperati.\r\n\r\n"
    "Si vuole proprio eliminare tutte le voci del conto?");
const QString Cleared = QStringLiteral(
    "Cancellazione del conto terminata.\n\r\n\r"
    "Per rendere effettive le modifiche apportate alla scheda, premere il pulsante Salva.");
// %1 is filled with the one-based line that failed.
const QString NotANumber = QStringLiteral(
    "Attenzione: l'importo della riga %1 del conto non è un numero valido.\n\r\n\r"
    "Per calcolare il totale è necessario correggere l'importo.");
const QString TooLarge = QStringLiteral(
    "Attenzione: con l'importo della riga %1 il totale del conto diventa troppo grande per essere calcolato.\n\r\n\r"
    "Per calcolare il totale è necessario correggere l'importo.");
} // namespace

void TfrmClienti::btnContoClick()
{
    // The same button closes the account when it is open.
    if (accountShown()) {
        btnChiudiContoClick();
        return;
    }
    // Built from the names as typed now, so edits made since loading show in the heading.
    txtCliente->setText(QStringLiteral("Conto del Cliente ") + Trim(txtNome->text()) + QLatin1Char(' ')
                        + Trim(txtCognome->text()));
    setAccountShown(true);
    // The focus goes to the first date, the start of the account's Return chain.
    txtData[0]->setFocus();
}

void TfrmClienti::btnChiudiContoClick()
{
    setAccountShown(false);
    txtCognome->setFocus();
}

// Returns true and writes the formatted sum into txtTotale when the 30 amounts add up. Otherwise
// it leaves the stale mark, warns about the failing line and returns false. Printing and export
// call it first, so they never start with an account that has no sum.
bool TfrmClienti::computeTotal()
{
    // Only the 30 amounts are summed; the deposit is not read.
    std::array<QString, Lines> amounts;
    for (int k = 0; k < Lines; ++k) amounts[k] = txtPrezzo[k]->text();
    const LineSum sum = SumLines(amounts);
    if (!sum.computed) {
        // A wrong total is never shown: it would be printed and exported as if it were right.
        txtTotale->setText(StaleTotal);
        Messages::warning((sum.overflow ? TooLarge : NotANumber).arg(sum.failedLine));
        if (!accountShown()) setAccountShown(true);
        txtPrezzo[sum.failedLine - 1]->setFocus();
        return false;
    }
    // A computed sum goes through GeneralForm and then FormatTotal before it is shown.
    txtTotale->setText(FormatTotal(GeneralForm(sum.value)));
    return true;
}

void TfrmClienti::btnCalcolaClick()
{
    // The result only matters to printing and export.
    computeTotal();
}

void TfrmClienti::btnCancellaContoClick()
{
    // Nothing is cleared unless the user confirms.
    if (!Messages::confirm(ClearQuestion)) return;
    // Clearing the amounts fires textChanged, which marks the total stale. The stored card keeps
    // its account until Salva is pressed, as the message says.
    for (int k = 0; k < Lines; ++k) {
        txtData[k]->clear();
        txtDesc[k]->clear();
        txtPrezzo[k]->clear();
    }
    txtAcconto->clear();
    Messages::information(Cleared);
    txtData[0]->setFocus();
}

// A total that cannot be computed is never printed or exported.
void TfrmClienti::cmdStampaContoClick()
{
    if (computeTotal()) MostraDialogo(new TfrmStampaConto(this));
}

void TfrmClienti::cmdExpContoClick()
{
    // Same gate as printing: the export dialog opens only after a successful sum.
    if (computeTotal()) MostraDialogo(new TfrmExpConto(this));
}
