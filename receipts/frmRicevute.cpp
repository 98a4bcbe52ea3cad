/*
 * Runs the receipts editor: one record of the receipt archive shown in issuer, guest and receipt
 * blocks, product lines split over pages stacked one at a time, and a totals bar. The constructor
 * builds the widgets, attaches key, focus and hint behaviours, then pairs each record field with
 * the control named "txt" plus that field name and hands loading and building of records to a
 * RecordNavigator working on the archive path held in the hidden lblFile. Showing the window reads
 * the issuer block from the settings file and clears the receipt; closing writes the issuer block
 * back and returns to the start screen. Saving passes through refuseSave's checks before the
 * navigator writes, and the other commands open dialogs that get either a caller tag in lblMemory
 * or a report source.
 */
#include "receipts/frmRicevute.h"
#include "receipts/EditorPicks.h"
#include "common/ArchiveFile.h"
#include "codes/OpenCheck.h"
#include "common/CallerTags.h"
#include "common/Dates.h"
#include "common/IniFile.h"
#include "common/Numbers.h"
#include "common/RecordNavigator.h"
#include "common/ScreenMapping.h"
#include "platform/Pages.h"
#include "platform/Text.h"
#include "common/StartScreen.h"
#include "guests/frmTrovaClienti.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/DropDownBox.h"
#include "platform/Fields.h"
#include "platform/Look.h"
#include "platform/Messages.h"
#include "platform/PictureButton.h"
#include "common/EditorLook.h"
#include "platform/CommandBar.h"
#include "platform/FieldFrame.h"
#include "receipts/SaveChecks.h"
#include "records/SchedaRicevuta.h"
#include "receipts/Settings.h"
#include "receipts/Totals.h"
#include "receipts/frmLogo.h"
#include "receipts/frmNumerazione.h"
#include "receipts/frmSospese.h"
#include "receipts/frmTrovaRicevute.h"
#include "pricelist/frmTrovaServizi.h"
#include "reporting/RicevutaSheet.h"
#include "reporting/frmAnteprimaRicevuta.h"
#include "reporting/frmExpRicevute.h"
#include "reporting/frmPDF_Ricevuta.h"
#include "reporting/frmRiepAnnuale.h"
#include "reporting/frmRiepMensile.h"
#include "reporting/frmRiepTrimestrale.h"
#include "reporting/frmStampaRicevuta.h"
#include "common/HelpTopics.h"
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

// Global handle to the editor; it starts null and nothing in this file assigns it.
TfrmRicevute* frmRicevute = nullptr;

namespace {

// Space-separated province codes; buildLayout splits them at each space into the items of both
// province drop-downs, in this order.
const QString Provinces = QStringLiteral(
    "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN "
    "FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA NO NU OG OR "
    "OT PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO "
    "TP TR TS TV UD VA VB VC VE VI VR VT VV");

// Sizes of the fixed-width parts of the layout, in pixels.
constexpr int ProvinceWidth = 58;
constexpr int AmountWidth = 130;   // ten digits in the edit font
constexpr int DaysWidth = 56;
// Side of the square small buttons next to fields, such as the date, check and price-list buttons.
constexpr int SmallButton = 28;
// Side of the square page arrows in each page's header.
constexpr int ArrowButton = 34;

// First text of the status line panInfo, set when the window is built.
const QString ReadyText = QStringLiteral("Pronto per archiviare una nuova ricevuta...");

// Shown on show and on close when Settings::use throws an ArchiveError, passed to failureMessage
// together with that error.
const QString SettingsFailureMessage = QStringLiteral(
    "Attenzione: il sistema non permette di accedere al file delle impostazioni Quorvani.ini.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// Used by refuseSave when computeTotals reports that it could not compute; the focus then goes to
// the field the totals name as failed.
const QString TotalsFailureMessage = QStringLiteral(
    "Attenzione: non è possibile calcolare i totali della ricevuta.\n\r\n\r"
    "Per poter salvare la scheda è necessario correggere gli importi che non sono numeri validi.");
// %1 is filled with the caption of the first amount field whose text does not fit its record
// capacity.
const QString AmountTooLongMessage = QStringLiteral(
    "Attenzione: l'importo del campo \"%1\" è troppo lungo per essere archiviato.\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare un importo più breve.");

// Zero-pads to at least two digits: 1 gives "01", 12 gives "12", 123 stays "123". Used to build
// names such as "txtDesc07" and "grpPage01".
QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The record field an edit shows: its name without "txt".
QString fieldOf(const QWidget* edit)
{
    // Drops the first three characters of the object name: "txtCliente" gives "Cliente",
    // "txtDesc07" gives "Desc07". Every edit passed here must carry a three-letter prefix, or the
    // capacity lookups read the wrong field name.
    return edit->objectName().mid(3);
}

} // namespace

// The order matters: the widgets must exist before the field mapping looks them up by name, and
// FormCreate comes last because it walks editFields filled by buildLayout.
TfrmRicevute::TfrmRicevute(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRicevute"));
    setWindowTitle(QStringLiteral(" Quorvani - Archivio ricevute"));
    setWindowState(Qt::WindowMaximized);
    buildLayout();
    attachBehaviours();

    QList<ScreenField> fields;
    // Each record field gets the child named "txt" plus its name; Saldata is the one exception,
    // since its control is the check box chkSaldata. A field with no such child gets a null
    // control from findChild.
    for (const FieldDef& field : TSchedaRicevuta::layout().fields()) {
        QWidget* control = field.name == QLatin1String("Saldata") ? static_cast<QWidget*>(chkSaldata)
                                                                  : findChild<QWidget*>(QStringLiteral("txt") + field.name);
        fields.append({field.name, control});
    }
    // Owns the pairing of record fields and controls that the navigator's load and build callbacks
    // use.
    screen = std::make_unique<ScreenMapping>(TSchedaRicevuta::layout(), fields);
    RecordNavigator::Setup setup;
    // A lambda rather than a fixed string, so each call yields lblFile's text as it stands at that
    // moment.
    setup.path = [this] { return archivePath(); };
    setup.layout = &TSchedaRicevuta::layout();
    setup.position = lblPosizione;
    // Loading copies a record into the controls; building makes a record from what the controls
    // hold.
    setup.load = [this](const Record& record) { screen->load(record); };
    setup.build = [this] { return screen->build(); };
    // Five message kinds handed to the navigator as they stand; their order is the one
    // RecordNavigator reads.
    setup.failureKinds = {Messages::Kind::Warning, Messages::Kind::Error, Messages::Kind::Error,
                          Messages::Kind::Error, Messages::Kind::Warning};
    navigator = std::make_unique<RecordNavigator>(setup);
    AddEditorPickTargets(*this);
    // Sets the typing limits, which needs editFields to be complete.
    FormCreate();
}

// Defined here, after the includes that make ScreenMapping and RecordNavigator complete types, as
// deleting them through std::unique_ptr requires.
TfrmRicevute::~TfrmRicevute() = default;

QString TfrmRicevute::archivePath() const
{
    // The archive path with surrounding spaces trimmed; cmdNuovoClick counts records in it and the
    // navigator reads it through setup.path, while reportSource passes lblFile's text untrimmed.
    return Trim(lblFile->text());
}

// ---------------------------------------------------------------------------------------------
// Layout

void TfrmRicevute::buildLayout()
{
    // The editor look is set on the window before any child is made, so every child is created
    // under it.
    EditorLook::style(this);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 6, 8, 6);
    root->setSpacing(5);

    // Edit fields: named, in the edit font, each inside its focus highlight.
    auto edit = [this](const QString& name, Qt::Alignment align = Qt::AlignLeft) {
        // Every edit made here is recorded in editFields, which FormCreate walks to set each
        // typing limit from the record field its name points to.
        auto* e = new QLineEdit;
        e->setObjectName(name);
        e->setAlignment(align | Qt::AlignVCenter);
        Look::setRole(e, "edit");
        editFields.append(e);
        return e;
    };
    auto province = [this](const QString& name) {
        auto* c = new DropDownBox;
        c->setObjectName(name);
        // Editable so any text can be typed; NoInsert keeps typed text out of the list, and no
        // completer means typing does not jump to a code.
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
        c->addItems(Provinces.split(QLatin1Char(' ')));
        // Index -1 makes the box start empty rather than on the first code.
        c->setCurrentIndex(-1);
        c->setMaxVisibleItems(16);
        Look::setRole(c, "edit");
        c->setFixedWidth(ProvinceWidth);
        editFields.append(c);
        return c;
    };
    // Each field asks for room for 30 characters, or its capacity where that is less.
    auto framed = [this](QWidget* field) {
        // The frame is named "eff" plus the field name, for example "effCliente". Shown characters
        // are the smaller of 30 and the capacity: a capacity of 8 gives 8, a capacity of 60 gives
        // 30.
        auto* frame = new FieldFrame(field, QStringLiteral("eff") + fieldOf(field));
        frame->setShownCharacters(std::min(30, TSchedaRicevuta::layout().capacity(fieldOf(field))));
        // Each frame's highlight is collected in highlights.
        highlights.append(frame->highlight());
        return frame;
    };
    auto caption = [](const QString& text) {
        auto* label = new QLabel(text);
        Look::setRole(label, "caption");
        return label;
    };
    // A caption that runs above its field (and the field's buttons).
    auto above = [&caption](const QString& text, QWidget* widget) {
        // The caption sits directly on top of the widget, with no margins and no spacing between
        // them.
        auto* w = new QWidget;
        auto* v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        v->addWidget(caption(text));
        v->addWidget(widget);
        return w;
    };
    auto small = [](const QString& name, EditorLook::Picture picture) {
        auto* b = new PictureButton(QString(), EditorLook::picture(picture));
        b->setObjectName(name);
        b->setFixedSize(SmallButton, SmallButton);
        return b;
    };
    // One row of a block: the fields and buttons side by side.
    auto row = [](std::initializer_list<QWidget*> items, int stretchIndex = 0) {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(4);
        int i = 0;
        for (QWidget* item : items) h->addWidget(item, i++ == stretchIndex ? 1 : 0);
        return w;
    };
    // Row 0 of the grid holds the heading across both columns, so callers place their content from
    // row 1 on.
    auto block = [](const QString& name, const QString& title) {
        auto* panel = new QFrame;
        panel->setObjectName(name);
        Look::setRole(panel, "panel");
        auto* grid = new QGridLayout(panel);
        grid->setContentsMargins(8, 4, 8, 4);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(0);
        auto* heading = new QLabel(title);
        Look::setRole(heading, "panelTitle");
        grid->addWidget(heading, 0, 0, 1, 2);
        return std::pair{panel, grid};
    };

    // Command bar: 19 commands, the position label between "previous" and "next".
    auto* bar = new CommandBar;
    // member points at the field of this class that receives the created button, so one table
    // fills all the command members.
    struct CommandDef {
        PictureButton** member;
        const char* name;
        const char* caption;
        EditorLook::Picture picture;
    };
    using P = EditorLook::Picture;
    const CommandDef commands[] = {
        {&cmdNuovo, "cmdNuovo", "Nuovo", P::New},
        {&cmdSalva, "cmdSalva", "Salva", P::Save},
        {&cmdTrova, "cmdTrova", "Trova", P::Find},
        {&cmdSospese, "cmdSospese", "Sospese", P::Unpaid},
        {&cmdImporta, "cmdImporta", "Importa", P::Import},
        {&cmdAnteprima, "cmdAnteprima", "Anteprima", P::Preview},
        {&cmdStampa, "cmdStampa", "Stampa", P::Print},
        {&cmdPDF, "cmdPDF", "PDF", P::Pdf},
        {&cmdPrimo, "cmdPrimo", "Primo", P::First},
        {&cmdIndietro, "cmdIndietro", "Indietro", P::Previous},
        {&cmdAvanti, "cmdAvanti", "Avanti", P::Next},
        {&cmdUltimo, "cmdUltimo", "Ultimo", P::Last},
        {&cmdNumerazione, "cmdNumerazione", "Numera", P::Numbering},
        {&cmdEsporta, "cmdEsporta", "Esporta", P::Export},
        {&cmdRiepMensile, "cmdRiepMensile", "Mensile", P::Monthly},
        {&cmdRiepTrimestrale, "cmdRiepTrimestrale", "Trimestrale", P::Quarterly},
        {&cmdRiepAnnuale, "cmdRiepAnnuale", "Annuale", P::Yearly},
        {&cmdGuida, "cmdGuida", "Guida", P::Help},
        {&cmdEsci, "cmdEsci", "Esci", P::Exit},
    };
    // Created before the loop, because the loop places it in the bar as soon as the "previous"
    // command is added.
    lblPosizione = new QLabel;
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    for (const CommandDef& c : commands) {
        *c.member = bar->add(QString::fromLatin1(c.name), QString::fromUtf8(c.caption), EditorLook::picture(c.picture));
        // Compared by member, not by value: the commands after this one are not created yet.
        if (c.member == &cmdIndietro) bar->addPosition(lblPosizione);
        // A group is closed after each of these five commands, which splits the bar into six runs;
        // the last run, help and exit, is left without an explicit close.
        if (c.member == &cmdSalva || c.member == &cmdImporta || c.member == &cmdPDF || c.member == &cmdUltimo
            || c.member == &cmdRiepAnnuale)
            bar->endGroup();
    }
    root->addWidget(bar);

    // The rows of a block keep their natural height, one under the other; the block's spare
    // height stays below them.
    using Rows = QList<std::pair<QString, QWidget*>>;
    // Each caption goes right-aligned in column 0 and its widget in column 1, one row each from
    // first on; the stretch sits on the row after the last. With first = 2 and seven rows, they
    // take rows 2 to 8 and the stretch row 9.
    auto addRows = [&caption](QGridLayout* grid, int first, const Rows& rows) {
        int r = first;
        for (const auto& [text, widget] : rows) {
            auto* label = caption(text);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(label, r, 0, Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(widget, r++, 1, Qt::AlignVCenter);
        }
        grid->setRowStretch(r, 1);
    };
    // The address part that the issuer and the guest blocks share ("Ditta" or "Cliente").
    auto address = [&](const QString& who, QLineEdit*& via, QLineEdit*& cap, QLineEdit*& citta, QComboBox*& prov,
                       QLineEdit*& iva, QLineEdit*& codFisc, PictureButton*& btnIva, PictureButton*& btnCodFisc) {
        // Names built from who, such as "txtViaDitta" or "txtCapCliente", are what the constructor
        // and fieldOf read, so they must match record field names once "txt" is removed.
        via = edit(QStringLiteral("txtVia") + who);
        cap = edit(QStringLiteral("txtCap") + who);
        citta = edit(QStringLiteral("txtCitta") + who);
        prov = province(QStringLiteral("txtProv") + who);
        iva = edit(QStringLiteral("txtIva") + who);
        codFisc = edit(QStringLiteral("txtCodFisc") + who);
        btnIva = small(QStringLiteral("btnIva") + who, P::Check);
        btnCodFisc = small(QStringLiteral("btnCodFisc") + who, P::Check);
        // The postcode edit keeps a fixed width instead of growing with its row; the vertical
        // policy is left as it was.
        cap->setSizePolicy(QSizePolicy::Fixed, cap->sizePolicy().verticalPolicy());
        return Rows{
            // The longest caption on two lines, so the fields get the width.
            {QStringLiteral("Via e numero\ncivico:"), framed(via)},
            // The town has a row of its own, wide enough for long names, with its province beside it.
            {QStringLiteral("CAP:"), row({framed(cap), new QWidget}, 1)},
            {QStringLiteral("Città:"), row({framed(citta), caption(QStringLiteral("Prov.")), framed(prov)})},
            {QStringLiteral("Partita IVA:"), row({framed(iva), btnIva})},
            {QStringLiteral("Codice fiscale:"), row({framed(codFisc), btnCodFisc})},
        };
    };

    // Issuer block.
    {
        // block returns the panel and its grid as a pair, taken apart here.
        auto [panel, grid] = block(QStringLiteral("panDitta"), QStringLiteral("Ditta emittente"));
        panDitta = panel;
        txtDitta = edit(QStringLiteral("txtDitta"));
        btnCancDitta = small(QStringLiteral("btnCancDitta"), P::Erase);
        btnLogo = small(QStringLiteral("btnLogo"), P::Logo);
        // The name's caption runs above it, as the guest's does, so the name has the block's width.
        grid->addWidget(above(QStringLiteral("Ditta emittente:"), row({framed(txtDitta), btnCancDitta, btnLogo})), 1, 0, 1, 2);
        // Rows start at 2 below: row 0 is the heading and row 1 the name with its buttons.
        Rows rows = address(QStringLiteral("Ditta"), txtViaDitta, txtCapDitta, txtCittaDitta, txtProvDitta, txtIvaDitta,
                            txtCodFiscDitta, btnIvaDitta, btnCodFiscDitta);
        // The two free fields follow the issuer's address rows in the same grid.
        txtLibero01 = edit(QStringLiteral("txtLibero01"));
        txtLibero02 = edit(QStringLiteral("txtLibero02"));
        rows += Rows{{QStringLiteral("Campo libero 1:"), framed(txtLibero01)},
                     {QStringLiteral("Campo libero 2:"), framed(txtLibero02)}};
        addRows(grid, 2, rows);
    }

    // Guest block: the long caption of the name runs above it.
    {
        // Same structure as the issuer block, with the guest import button beside the name.
        auto [panel, grid] = block(QStringLiteral("panCliente"), QStringLiteral("Cliente"));
        panCliente = panel;
        txtCliente = edit(QStringLiteral("txtCliente"));
        impCliente = small(QStringLiteral("impCliente"), P::Guest);
        grid->addWidget(above(QStringLiteral("Cognome e nome o ragione sociale Cliente:"), row({framed(txtCliente), impCliente})),
                        1, 0, 1, 2);
        Rows rows = address(QStringLiteral("Cliente"), txtViaCliente, txtCapCliente, txtCittaCliente, txtProvCliente,
                            txtIvaCliente, txtCodFiscCliente, btnIvaCliente, btnCodFiscCliente);
        txtNote = edit(QStringLiteral("txtNote"));
        rows += Rows{{QStringLiteral("Note:"), framed(txtNote)}};
        // As for the issuer, row 1 holds the name, so the address starts at row 2.
        addRows(grid, 2, rows);
    }

    // Receipt block: each caption above its field, so the block takes little width.
    {
        auto [panel, grid] = block(QStringLiteral("panNumRicevuta"), QStringLiteral("Ricevuta"));
        panNumRicevuta = panel;
        // Number and issue date are centred; the other receipt fields keep left alignment.
        txtNumRic = edit(QStringLiteral("txtNumRic"), Qt::AlignHCenter);
        txtData = edit(QStringLiteral("txtData"), Qt::AlignHCenter);
        txtCamera = edit(QStringLiteral("txtCamera"));
        txtArrivo = edit(QStringLiteral("txtArrivo"));
        txtPartenza = edit(QStringLiteral("txtPartenza"));
        impOggi = small(QStringLiteral("impOggi"), P::Today);
        impArrivo = small(QStringLiteral("impArrivo"), P::Today);
        impPartenza = small(QStringLiteral("impPartenza"), P::Today);
        const std::pair<QString, QWidget*> items[] = {
            {QStringLiteral("Ricevuta n."), framed(txtNumRic)},
            {QStringLiteral("Data emissione:"), row({framed(txtData), impOggi})},
            {QStringLiteral("Camera n."), framed(txtCamera)},
            {QStringLiteral("Data arrivo:"), row({framed(txtArrivo), impArrivo})},
            {QStringLiteral("Data partenza:"), row({framed(txtPartenza), impPartenza})},
        };
        // Row 0 is the heading, so the first caption-and-field pair goes in row 1; the stretch
        // goes on the row after the last pair.
        int r = 1;
        for (const auto& [text, widget] : items) grid->addWidget(above(text, widget), r++, 0, 1, 2);
        grid->setRowStretch(r, 1);
    }

    // The blocks side by side, each as wide as its fields ask; the width left over goes to the
    // issuer's and the guest's.
    auto* blocks = new QHBoxLayout;
    blocks->setSpacing(6);
    // The issuer and guest panels expand horizontally; the receipt panel keeps its own policy, so
    // any spare width goes to the first two.
    for (QWidget* panel : {panDitta, panCliente})
        panel->setSizePolicy(QSizePolicy::Expanding, panel->sizePolicy().verticalPolicy());
    blocks->addWidget(panDitta);
    blocks->addWidget(panCliente);
    blocks->addWidget(panNumRicevuta);
    root->addLayout(blocks);

    // Lines: three pages of ten, each in two columns of five.
    PictureButton** arrows[Pages][2] = {
        {&imgIndietro_A, &imgAvanti_A}, {&imgIndietro_B, &imgAvanti_B}, {&imgIndietro_C, &imgAvanti_C}};
    // Letters give the suffix of each page's arrows and title, page 0 to "A": "imgIndietro_A",
    // "imgTitolo_A".
    const char letters[] = {'A', 'B', 'C'};
    // One page at a time in a stack: the window's minimum size holds one page's worth at every
    // moment, also while the pages change, so a window manager keeps the editor maximised.
    pageStack = new QStackedWidget;
    for (int p = 0; p < Pages; ++p) {
        auto* page = new QFrame;
        // Page names are "grpPage01", "grpPage02" and so on, through two.
        page->setObjectName(QStringLiteral("grpPage") + two(p + 1));
        Look::setRole(page, "panel");
        grpPage[p] = page;
        auto* v = new QVBoxLayout(page);
        v->setContentsMargins(10, 4, 10, 4);
        v->setSpacing(4);

        const QString letter = QString(QLatin1Char(letters[p]));
        auto* back = new PictureButton(QString(), EditorLook::picture(P::PageBack));
        back->setObjectName(QStringLiteral("imgIndietro_") + letter);
        auto* forward = new PictureButton(QString(), EditorLook::picture(P::PageForward));
        forward->setObjectName(QStringLiteral("imgAvanti_") + letter);
        for (auto* arrow : {back, forward}) arrow->setFixedSize(ArrowButton, ArrowButton);
        *arrows[p][0] = back;
        *arrows[p][1] = forward;
        // Page p covers lines p * LinesPerPage + 1 to (p + 1) * LinesPerPage; with ten per page, p
        // = 1 shows "righe 11-20".
        auto* title = new QLabel(QStringLiteral("Prodotti e servizi  \u2013  righe %1-%2")
                                     .arg(p * LinesPerPage + 1).arg((p + 1) * LinesPerPage));
        title->setObjectName(QStringLiteral("imgTitolo_") + letter);
        title->setAlignment(Qt::AlignCenter);
        Look::setRole(title, "pageTitle");
        auto* header = new QHBoxLayout;
        header->addWidget(back);
        header->addWidget(title, 1);
        header->addWidget(forward);
        v->addLayout(header);

        auto* columns = new QHBoxLayout;
        columns->setSpacing(24);
        for (int c = 0; c < 2; ++c) {
            auto* grid = new QGridLayout;
            grid->setHorizontalSpacing(4);
            grid->setVerticalSpacing(0);
            grid->addWidget(caption(QStringLiteral("Descrizione:")), 0, 1, Qt::AlignBottom);
            grid->addWidget(caption(QStringLiteral("Importo:")), 0, 2, Qt::AlignBottom);
            for (int r = 0; r < 5; ++r) {
                // Columns hold five lines each, so a page fills exactly only while LinesPerPage is
                // 10. For p = 1, c = 1, r = 2 the index is 10 + 5 + 2 = 17, shown as "18." with
                // edits "txtDesc18" and "txtPrezzo18".
                const int k = p * LinesPerPage + c * 5 + r;   // 0-based line index
                const QString n = two(k + 1);
                auto* number = new QLabel(QString::number(k + 1) + QLatin1Char('.'));
                Look::setRole(number, "lineNumber");
                txtDesc[k] = edit(QStringLiteral("txtDesc") + n);
                txtPrezzo[k] = edit(QStringLiteral("txtPrezzo") + n, Qt::AlignRight);
                // Amount edits have a fixed width; the description column takes what is left.
                txtPrezzo[k]->setFixedWidth(AmountWidth);
                impMag[k] = small(QStringLiteral("impMag") + n, P::PriceList);
                grid->addWidget(number, r + 1, 0, Qt::AlignRight | Qt::AlignVCenter);
                grid->addWidget(framed(txtDesc[k]), r + 1, 1, Qt::AlignVCenter);
                grid->addWidget(framed(txtPrezzo[k]), r + 1, 2, Qt::AlignVCenter);
                grid->addWidget(impMag[k], r + 1, 3, Qt::AlignVCenter);
            }
            // Column 1, the descriptions, takes the spare width of each half of the page.
            grid->setColumnStretch(1, 1);
            columns->addLayout(grid, 1);
        }
        v->addLayout(columns);
        addPage(pageStack, page);
    }
    // The first page has no previous one and the last no next one: their arrows are faint and do nothing.
    for (PictureButton* end : {imgIndietro_A, imgAvanti_C}) {
        // The two end arrows stop responding to clicks and show a faded copy of their picture.
        end->setClickable(false);
        end->setPicture(EditorLook::faded(end->picture()));
    }
    root->addWidget(pageStack);

    // Totals bar: each caption above its value.
    auto* totals = new QFrame;
    totals->setObjectName(QStringLiteral("panTotali"));
    Look::setRole(totals, "panel");
    auto* t = new QGridLayout(totals);
    t->setContentsMargins(12, 2, 12, 4);
    t->setHorizontalSpacing(14);
    t->setVerticalSpacing(0);
    // Totals are labels, not edits: they stay out of editFields, so they get no typing limit, and
    // they are outside the return chain.
    auto total = [](const QString& name) {
        auto* label = new QLabel;
        label->setObjectName(name);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Look::setRole(label, "total");
        return label;
    };
    txtTotCorrispettivi = total(QStringLiteral("txtTotCorrispettivi"));
    // Advances, daily tax and days are edits, so they join editFields and get typing limits from
    // their record fields.
    txtAcconti = edit(QStringLiteral("txtAcconti"), Qt::AlignRight);
    txtTassa = edit(QStringLiteral("txtTassa"), Qt::AlignRight);
    txtGiorni = edit(QStringLiteral("txtGiorni"), Qt::AlignHCenter);
    txtTotTassa = total(QStringLiteral("txtTotTassa"));
    txtTotale = total(QStringLiteral("txtTotale"));
    txtAcconti->setFixedWidth(AmountWidth);
    txtTassa->setFixedWidth(AmountWidth);
    txtGiorni->setFixedWidth(DaysWidth);
    cmdCalcola = new QPushButton(QStringLiteral("<< CALCOLA >>"));
    cmdCalcola->setObjectName(QStringLiteral("cmdCalcola"));
    Look::setRole(cmdCalcola, "button");
    chkSaldata = new QCheckBox(QStringLiteral("Saldata"));
    chkSaldata->setObjectName(QStringLiteral("chkSaldata"));
    Look::setRole(chkSaldata, "paid");
    // Captions go in row 0 and the widgets in row 1, one column per item; the calculate button has
    // no caption.
    const std::pair<QString, QWidget*> totalItems[] = {
        {QStringLiteral("Tot. corrispettivi:"), txtTotCorrispettivi},
        {QStringLiteral("Acconti:"), framed(txtAcconti)},
        {QStringLiteral("Tassa soggiorno:"), framed(txtTassa)},
        {QStringLiteral("Giorni:"), framed(txtGiorni)},
        {QStringLiteral("Tot. tassa:"), txtTotTassa},
        {QString(), cmdCalcola},
        {QStringLiteral("TOTALE:"), txtTotale},
    };
    // Seven items take columns 0 to 6, so column ends at 7: the stretch goes on column 7 and the
    // paid check box on column 8, pushed to the right edge.
    int column = 0;
    for (const auto& [text, widget] : totalItems) {
        if (!text.isEmpty()) t->addWidget(caption(text), 0, column, Qt::AlignLeft | Qt::AlignBottom);
        t->addWidget(widget, 1, column++, Qt::AlignVCenter);
    }
    t->setColumnStretch(column++, 1);
    t->addWidget(chkSaldata, 1, column, Qt::AlignVCenter);
    root->addWidget(totals);

    // Status text, at the bottom of the window; the height the sections do not need is a margin
    // above it, so the rows keep their natural height on any screen.
    root->addStretch(1);
    // panInfo is the status line that the hint wiring in attachBehaviours writes to.
    panInfo = new QLabel(ReadyText);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    Look::setRole(panInfo, "status");
    root->addWidget(panInfo);

    // Hidden labels.
    const std::pair<QLabel**, QString> hidden[] = {
        {&lblFile, QStringLiteral("lblFile")}, {&lblAnno, QStringLiteral("lblAnno")},
        {&lblInizio, QStringLiteral("lblInizio")}, {&lblSolare, QStringLiteral("lblSolare")}};
    // Children of the window so they can be found by name, hidden so they never appear.
    for (const auto& [member, name] : hidden) {
        *member = new QLabel(this);
        (*member)->setObjectName(name);
        (*member)->hide();
    }
    // Defaults until cmdNuovoClick reads the numbering settings into these two labels.
    lblInizio->setText(QStringLiteral("1"));
    lblSolare->setText(QStringLiteral("ANNO"));
}

// ---------------------------------------------------------------------------------------------
// Field behaviours

void TfrmRicevute::attachBehaviours()
{
    // Return chain of the blocks and the totals bar: a closed loop.
    const QList<QWidget*> blocks = {txtDitta, txtViaDitta, txtCapDitta, txtCittaDitta, txtProvDitta, txtIvaDitta,
                                    txtCodFiscDitta, txtLibero01, txtLibero02, txtCliente, txtViaCliente,
                                    txtCapCliente, txtCittaCliente, txtProvCliente, txtIvaCliente,
                                    txtCodFiscCliente, txtNote, txtNumRic, txtData, txtCamera, txtArrivo,
                                    txtPartenza};
    // The three editable totals are appended to the blocks' chain, and true closes it into the
    // loop the comment above describes. The lines are left out because they get a chain of their
    // own below.
    Fields::setReturnChain(blocks + QList<QWidget*>{txtAcconti, txtTassa, txtGiorni}, true);
    // Tab reads the window: the blocks, the lines (only those of the page on show can take the
    // focus), then the totals bar.
    QList<QWidget*> tabs = blocks;
    // Each line adds its description and then its amount, so Tab goes across a line before going
    // down.
    for (int k = 0; k < Lines; ++k) tabs << txtDesc[k] << txtPrezzo[k];
    Fields::setTabOrder(tabs + QList<QWidget*>{txtAcconti, txtTassa, txtGiorni, cmdCalcola, chkSaldata});
    // The lines' own chain never leaves the page: the last amount of a page leads to the advances.
    for (int k = 0; k < Lines; ++k) {
        Fields::setReturnNext(txtDesc[k], txtPrezzo[k]);
        const bool lastOfPage = (k + 1) % LinesPerPage == 0;
        Fields::setReturnNext(txtPrezzo[k], lastOfPage ? static_cast<QWidget*>(txtAcconti) : txtDesc[k + 1]);
    }

    // Every key in an input of the totals blanks the totals that depend on it.
    auto blank = [](std::initializer_list<QLabel*> labels) {
        return [labels = QList<QLabel*>(labels)] { for (QLabel* l : labels) l->clear(); };
    };
    for (QLineEdit* amount : txtPrezzo) {
        // Line amounts feed the goods total and the amount due, so a key in any of them blanks
        // both until the next calculation.
        Fields::onKeyPress(amount, blank({txtTotCorrispettivi, txtTotale}));
        Fields::setKeyFilter(amount, Fields::KeyFilter::Amount);
        // When the field is left, its text is replaced by FormatLineAmount's version of it.
        Fields::onLeave(amount, [amount] { Fields::setText(amount, FormatLineAmount(amount->text())); });
    }
    // Advances change only the amount due; tax and days also change the tax total, so they blank
    // both.
    Fields::onKeyPress(txtAcconti, blank({txtTotale}));
    for (QLineEdit* field : {txtTassa, txtGiorni}) Fields::onKeyPress(field, blank({txtTotTassa, txtTotale}));
    for (QLineEdit* field : {txtAcconti, txtTassa}) {
        Fields::setKeyFilter(field, Fields::KeyFilter::Amount);
        // Advances and tax are reformatted by FormatFilledAmount when left, not by the line
        // formatter.
        Fields::onLeave(field, [field] { Fields::setText(field, FormatFilledAmount(field->text())); });
    }
    // Days and both VAT numbers accept only digits.
    for (QLineEdit* field : {txtGiorni, txtIvaDitta, txtIvaCliente})
        Fields::setKeyFilter(field, Fields::KeyFilter::Digits);
    // The days field is reformatted by FormatDays when left.
    Fields::onLeave(txtGiorni, [this] { Fields::setText(txtGiorni, FormatDays(txtGiorni->text())); });

    // Fiscal codes and both provinces go through the trim-and-upper rule on key release.
    for (QWidget* field : std::initializer_list<QWidget*>{txtCodFiscDitta, txtCodFiscCliente, txtProvDitta, txtProvCliente})
        Fields::setTrimUpperOnRelease(field);
    // The guest province, on top of that, is rewritten as UpperAZ of its trimmed text when left;
    // the issuer province has no such step.
    Fields::onLeave(txtProvCliente, [this] {
        Fields::setText(txtProvCliente, UpperAZ(Trim(Fields::text(txtProvCliente))));
    });

    // Commands of this window.
    connect(cmdNuovo, &PictureButton::clicked, this, &TfrmRicevute::cmdNuovoClick);
    connect(cmdSalva, &PictureButton::clicked, this, &TfrmRicevute::cmdSalvaClick);
    connect(cmdPrimo, &PictureButton::clicked, this, &TfrmRicevute::cmdPrimoClick);
    connect(cmdIndietro, &PictureButton::clicked, this, &TfrmRicevute::cmdIndietroClick);
    connect(cmdAvanti, &PictureButton::clicked, this, &TfrmRicevute::cmdAvantiClick);
    connect(cmdUltimo, &PictureButton::clicked, this, &TfrmRicevute::cmdUltimoClick);
    connect(cmdGuida, &PictureButton::clicked, this, &TfrmRicevute::cmdGuidaClick);
    connect(cmdCalcola, &QPushButton::clicked, this, &TfrmRicevute::cmdCalcolaClick);
    connect(cmdNumerazione, &PictureButton::clicked, this, &TfrmRicevute::cmdNumerazioneClick);
    connect(btnCancDitta, &PictureButton::clicked, this, &TfrmRicevute::btnCancDittaClick);
    connect(btnLogo, &PictureButton::clicked, this, &TfrmRicevute::btnLogoClick);
    connect(btnCodFiscDitta, &PictureButton::clicked, this, &TfrmRicevute::btnCodFiscDittaClick);
    connect(btnCodFiscCliente, &PictureButton::clicked, this, &TfrmRicevute::btnCodFiscClienteClick);
    connect(btnIvaDitta, &PictureButton::clicked, this, &TfrmRicevute::btnIvaDittaClick);
    connect(btnIvaCliente, &PictureButton::clicked, this, &TfrmRicevute::btnIvaClienteClick);
    connect(cmdStampa, &PictureButton::clicked, this, &TfrmRicevute::cmdStampaClick);
    connect(cmdAnteprima, &PictureButton::clicked, this, &TfrmRicevute::cmdAnteprimaClick);
    connect(cmdPDF, &PictureButton::clicked, this, &TfrmRicevute::cmdPDFClick);
    connect(cmdTrova, &PictureButton::clicked, this, &TfrmRicevute::cmdTrovaClick);
    connect(cmdSospese, &PictureButton::clicked, this, &TfrmRicevute::cmdSospeseClick);
    connect(impCliente, &PictureButton::clicked, this, &TfrmRicevute::impClienteClick);
    connect(cmdImporta, &PictureButton::clicked, this, &TfrmRicevute::cmdImportaClick);
    connect(cmdEsporta, &PictureButton::clicked, this, &TfrmRicevute::cmdEsportaClick);
    connect(cmdRiepMensile, &PictureButton::clicked, this, &TfrmRicevute::cmdRiepMensileClick);
    connect(cmdRiepTrimestrale, &PictureButton::clicked, this, &TfrmRicevute::cmdRiepTrimestraleClick);
    connect(cmdRiepAnnuale, &PictureButton::clicked, this, &TfrmRicevute::cmdRiepAnnualeClick);
    connect(cmdEsci, &PictureButton::clicked, this, &TfrmRicevute::cmdEsciClick);
    // Each arrow opens its neighbour page, numbered from 1. imgIndietro_A and imgAvanti_C get no
    // connection, which matches their faded, unclickable state.
    connect(imgAvanti_A, &PictureButton::clicked, this, [this] { showPage(2); });
    connect(imgAvanti_B, &PictureButton::clicked, this, [this] { showPage(3); });
    connect(imgIndietro_B, &PictureButton::clicked, this, [this] { showPage(1); });
    connect(imgIndietro_C, &PictureButton::clicked, this, [this] { showPage(2); });
    connect(impOggi, &PictureButton::clicked, this, [this] { setToday(txtData); });
    connect(impArrivo, &PictureButton::clicked, this, [this] { setToday(txtArrivo); });
    connect(impPartenza, &PictureButton::clicked, this, [this] { setToday(txtPartenza); });
    // The price-list button of 0-based line k reports line k + 1, so the numbers match the
    // on-screen labels.
    for (int k = 0; k < Lines; ++k)
        connect(impMag[k], &PictureButton::clicked, this, [this, k] { impMagClick(k + 1); });

    // Status-line hints.
    const std::pair<QWidget*, const char*> hints[] = {
        {cmdNuovo, "Predispone la schermata per l'emissione di una nuova ricevuta."},
        {cmdSalva, "Salva o aggiorna la ricevuta corrente."},
        {cmdTrova, "Trova una ricevuta in archivio."},
        {cmdSospese, "Visualizza il riepilogo delle ricevute non saldate."},
        {cmdImporta, "Importa dall'archivio dei Clienti i dati anagrafici unitamente ai servizi e alle consumazioni del conto."},
        {cmdAnteprima, "Visualizza l'anteprima di stampa della ricevuta corrente."},
        {cmdStampa, "Stampa la ricevuta corrente."},
        {cmdPDF, "Esporta la ricevuta corrente in formato PDF."},
        {cmdPrimo, "Visualizza la prima ricevuta in archivio."},
        {cmdIndietro, "Visualizza la ricevuta precedente in archivio."},
        {cmdAvanti, "Visualizza la ricevuta successiva in archivio."},
        {cmdUltimo, "Visualizza l'ultima ricevuta in archivio."},
        {cmdNumerazione, "Imposta il numero iniziale per la numerazione delle ricevute."},
        {cmdEsporta, "Esporta le ricevute in archivio in un file di Microsoft Excel."},
        {cmdRiepMensile, "Visualizza il riepilogo mensile delle ricevute emesse."},
        {cmdRiepTrimestrale, "Visualizza il riepilogo trimestrale delle ricevute emesse."},
        {cmdRiepAnnuale, "Visualizza il riepilogo annuale delle ricevute emesse."},
        {cmdGuida, "Visualizza la guida in linea."},
        {cmdEsci, "Esci da questa schermata di lavoro."},
        {cmdCalcola, "Calcola gli importi totali."},
        {btnLogo, "Carica il logo della Ditta emittente."},
        {btnCancDitta, "Cancella i dati della Ditta emittente."},
        {btnIvaDitta, "Controlla il numero di partita IVA."},
        {btnIvaCliente, "Controlla il numero di partita IVA."},
        {btnCodFiscDitta, "Controlla il codice fiscale."},
        {btnCodFiscCliente, "Controlla il codice fiscale."},
        {impCliente, "Importa i dati anagrafici dall'archivio dei Clienti."},
        {impOggi, "Inserisci la data corrente."},
        {impArrivo, "Inserisci la data corrente."},
        {impPartenza, "Inserisci la data corrente."},
        {imgAvanti_A, "Visualizza i prodotti e servizi successivi."},
        {imgAvanti_B, "Visualizza i prodotti e servizi successivi."},
        {imgIndietro_B, "Visualizza i prodotti e servizi precedenti."},
        {imgIndietro_C, "Visualizza i prodotti e servizi precedenti."},
    };
    // Each control is registered with its hint text and the status line that receives it.
    for (const auto& [control, hint] : hints) Fields::setHint(control, panInfo, QString::fromUtf8(hint));
    // Every price-list button shares the same hint.
    for (PictureButton* b : impMag)
        Fields::setHint(b, panInfo, QStringLiteral("Importa i dati dal tariffario dei prodotti e servizi."));
    // Background areas registered with clearsHint for panInfo. shpComandi and panTotali are found
    // by name because no member holds them; a name with no matching child puts a null pointer in
    // the list.
    QList<QWidget*> clearing = {this, panDitta, panCliente, panNumRicevuta, imgIndietro_A, imgAvanti_C,
                                txtTotCorrispettivi, txtTotTassa, txtTotale,
                                findChild<QWidget*>(QStringLiteral("shpComandi")),
                                findChild<QWidget*>(QStringLiteral("panTotali"))};
    // The page frames and their titles join the background areas.
    for (QFrame* page : grpPage) clearing << page;
    for (const char* title : {"imgTitolo_A", "imgTitolo_B", "imgTitolo_C"})
        clearing << findChild<QWidget*>(QString::fromLatin1(title));
    for (QWidget* area : clearing) Fields::clearsHint(area, panInfo);
    // Captions are part of the background they stand on, and so are the rows that hold a block's
    // fields and buttons side by side.
    for (QLabel* label : findChildren<QLabel*>()) {
        const QString role = label->property("role").toString();
        if (role == QLatin1String("caption") || role == QLatin1String("panelTitle") || role == QLatin1String("lineNumber"))
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Only widgets whose exact class is plain QWidget, not a FieldFrame, and in this same window
    // qualify: these are the holders built by row and above inside the three blocks.
    for (QWidget* panel : {panDitta, panCliente, panNumRicevuta})
        for (QWidget* holder : panel->findChildren<QWidget*>())
            if (holder->metaObject() == &QWidget::staticMetaObject && !dynamic_cast<FieldFrame*>(holder)
                && holder->window() == this)
                Fields::clearsHint(holder, panInfo);
}

// ---------------------------------------------------------------------------------------------
// Handlers

void TfrmRicevute::FormCreate()
{
    // Typing is limited to the capacity of the record field each edit shows.
    const RecordLayout& layout = TSchedaRicevuta::layout();
    // Each edit's limit is the capacity of the record field its name points to, through fieldOf.
    for (QWidget* field : editFields) Fields::setTypingLimit(field, layout.capacity(fieldOf(field)));
}

void TfrmRicevute::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, such as restoring a minimised window;
    // only a show started by the program runs FormShow, so restoring does not clear the receipt
    // being edited.
    QWidget::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TfrmRicevute::closeEvent(QCloseEvent* event)
{
    // FormClose always runs and the close is always accepted; a settings failure only produces a
    // warning.
    FormClose();
    event->accept();
}

void TfrmRicevute::FormShow()
{
    // A settings file that cannot be read or written back is reported, and the screen is still
    // cleared: a stale position would let the next save overwrite a receipt of another archive.
    try {
        // Each issuer key is read into the control named by that key's entry, found by object
        // name.
        Settings::use([this](IniFile& ini) {
            for (const Settings::IssuerKey& k : Settings::issuerKeys())
                Fields::setText(findChild<QWidget*>(k.control), ini.readString(Settings::IssuerSection, k.key));
        });
    } catch (const ArchiveError& failure) {
        Messages::warning(failureMessage(failure, SettingsFailureMessage));
    }
    subNuovoRecord();
}

void TfrmRicevute::FormClose()
{
    // A failure to store the issuer block is reported; the editor is left all the same.
    try {
        // Writes each issuer control's trimmed text under its key; FormShow reads the same keys
        // back.
        Settings::use([this](IniFile& ini) {
            for (const Settings::IssuerKey& k : Settings::issuerKeys())
                ini.writeString(Settings::IssuerSection, k.key, Trim(Fields::text(findChild<QWidget*>(k.control))));
        });
    } catch (const ArchiveError& failure) {
        Messages::warning(failureMessage(failure, SettingsFailureMessage));
    }
    // Shown after the settings attempt, whether that succeeded or not.
    StartScreen::show();
}

void TfrmRicevute::subNuovoRecord()
{
    // Only the guest and receipt fields are emptied; the issuer block stays, as it holds the
    // values read from the settings file.
    for (QLineEdit* field : {txtNumRic, txtData, txtCliente, txtViaCliente, txtCapCliente, txtCittaCliente,
                             txtIvaCliente, txtCodFiscCliente, txtCamera, txtArrivo, txtPartenza, txtNote})
        field->clear();
    // The guest province goes through Fields::setText, since it is a drop-down and not an edit.
    Fields::setText(txtProvCliente, QString());
    for (int k = 0; k < Lines; ++k) {
        txtDesc[k]->clear();
        txtPrezzo[k]->clear();
    }
    txtTotCorrispettivi->clear();
    txtTotTassa->clear();
    txtTotale->clear();
    // Advances and days restart at zero; the daily tax keeps its value.
    txtAcconti->setText(QStringLiteral("0,00"));
    txtGiorni->setText(QStringLiteral("0"));
    // The first page of lines comes back on show.
    pageStack->setCurrentIndex(0);
    chkSaldata->setChecked(false);
    // The selection goes; the texts stay.
    for (QComboBox* box : {txtProvDitta, txtProvCliente}) {
        const QString text = box->currentText();
        box->setCurrentIndex(-1);
        box->setEditText(text);
    }
    // The navigator's position label is emptied with the fields.
    lblPosizione->clear();
    // The guest name is where a new receipt starts.
    txtCliente->setFocus();
}

void TfrmRicevute::cmdNuovoClick()
{
    try {
        // Start number and year-suffix setting are read into the hidden labels; an empty start
        // falls back to "1".
        Settings::use([this](IniFile& ini) {
            lblInizio->setText(ini.readString(Settings::NumberingSection, Settings::StartKey));
            lblSolare->setText(ini.readString(Settings::NumberingSection, Settings::YearSuffixKey));
        });
        if (Trim(lblInizio->text()).isEmpty()) lblInizio->setText(QStringLiteral("1"));
        int count = 0;
        {
            // Opened with the receipt record size only to count records; the scope closes it
            // before the screen is cleared, so a failure to open leaves the screen untouched.
            ArchiveFile archive(archivePath(), TSchedaRicevuta::Size);
            count = archive.count();
            archive.close();
        }
        subNuovoRecord();
        // Only a hand-edited settings file can hold a start that is not a whole number.
        bool whole = false;
        // Trimmed text must parse as a whole number; a failure throws ArchiveError, caught below
        // like an archive failure, so the user sees ArchiveFailureMessage after the screen has
        // already been cleared.
        const qint64 start = Trim(lblInizio->text()).toLongLong(&whole);
        if (!whole) throw ArchiveError(QStringLiteral("Numero iniziale non valido: %1").arg(lblInizio->text()));
        // The next number is start plus records already stored: start 1 with 12 receipts gives
        // "13".
        QString number = QString::number(start + count);
        // With the suffix setting on, the number gets "/" and the current year's text, so 13
        // becomes "13/" followed by that year.
        if (Trim(lblSolare->text()) == Settings::YearSuffixOn)
            number += QLatin1Char('/') + CurrentYearText();
        Fields::setText(txtNumRic, number);
        // The issue date is set to today, as the date buttons do.
        Fields::setText(txtData, DateText(Clock::today()));
    } catch (const ArchiveError&) {
        Messages::error(ArchiveFailureMessage);
    }
}

void TfrmRicevute::cmdSalvaClick()
{
    // Nothing is written unless every check in refuseSave passes.
    if (refuseSave()) return;
    navigator->save();
}

bool TfrmRicevute::refuseSave()
{
    // Totals are computed first: this rewrites them on screen and reformats the advances before
    // any check runs.
    const Totals totals = computeTotalsOnScreen();
    // The first true condition wins, in this order. The empty-date check comes before IsDate, so a
    // blank date gets the "indicate the date" warning and not "the date does not exist".
    const std::pair<bool, QString> required[] = {
        {Trim(txtCliente->text()).isEmpty(),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del Cliente.")},
        {Trim(txtNumRic->text()).isEmpty(),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della ricevuta.")},
        {Trim(txtData->text()).isEmpty(),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della ricevuta.")},
        {!IsDate(txtData->text()),
         QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                        "indicare una data valida nel formato gg/mm/anno.")},
    };
    // Runs parallel to required: entry i is the field focused when condition i fails.
    QLineEdit* const requiredFocus[] = {txtCliente, txtNumRic, txtData, txtData};
    for (int i = 0; i < 4; ++i)
        if (required[i].first) { refuse(required[i].second, requiredFocus[i]); return true; }

    // Totals of 0,00 beside lines that are not numbers must not be stored as if they were right.
    if (!totals.computed) {
        // The failed field's name with "txt" before it gives its edit; if none matches, findChild
        // returns null and refuse only warns.
        refuse(TotalsFailureMessage, findChild<QLineEdit*>(QStringLiteral("txt") + totals.failedField));
        return true;
    }
    const RecordLayout& layout = TSchedaRicevuta::layout();
    // Each amount's text must fit its record capacity; the first that does not fit stops the save
    // with its own caption in the warning.
    for (const AmountField& amount : receiptAmountFields()) {
        QWidget* control = findChild<QWidget*>(QStringLiteral("txt") + amount.field);
        if (!amountFits(Fields::text(control), layout.capacity(amount.field))) {
            refuse(AmountTooLongMessage.arg(amount.caption), qobject_cast<QLineEdit*>(control));
            return true;
        }
    }
    // A date read with the current year or a century added is stored with that year.
    txtData->setText(issueDateToStore(txtData->text()));
    // false lets cmdSalvaClick hand the screen to the navigator.
    return false;
}

void TfrmRicevute::refuse(const QString& warning, QWidget* focus)
{
    // The warning is shown first; the focus moves after it is dismissed.
    Messages::warning(warning);
    if (focus) focusField(focus);
}

// A line field on a hidden page cannot take the focus, so the page holding it is brought forward
// first; fields outside the pages leave the current page as it is.
void TfrmRicevute::focusField(QWidget* field)
{
    for (QFrame* page : grpPage)
        if (page->isAncestorOf(field)) pageStack->setCurrentWidget(page);
    field->setFocus();
}

void TfrmRicevute::cmdPrimoClick()
{
    // The navigator loads the first record through the load callback set in the constructor.
    navigator->first();
}

void TfrmRicevute::cmdIndietroClick()
{
    navigator->previous();
}

void TfrmRicevute::cmdAvantiClick()
{
    navigator->next();
}

void TfrmRicevute::cmdUltimoClick()
{
    navigator->last();
}

// Closing runs FormClose, whichever way the window is closed.
void TfrmRicevute::cmdEsciClick()
{
    // close() raises closeEvent, which runs FormClose.
    close();
}

void TfrmRicevute::showReceipt(int position)
{
    // Shows the record at a position, read by the navigator.
    navigator->show(position);
}

void TfrmRicevute::showReceipt(const Record& receipt, int position)
{
    // Shows a record already read, with the position it has in the archive.
    navigator->show(receipt, position);
}

void TfrmRicevute::cmdGuidaClick()
{
    // Opens the help at the receipts topic.
    MostraGuida(this, receiptsHelpTopic());
}

Totals TfrmRicevute::computeTotalsOnScreen()
{
    // Every line amount and the three inputs go in as raw texts; computeTotals does the parsing.
    TotalsInput input;
    for (int k = 0; k < Lines; ++k) input.lines[k] = txtPrezzo[k]->text();
    input.advances = txtAcconti->text();
    input.dailyTax = txtTassa->text();
    input.days = txtGiorni->text();
    const Totals totals = computeTotals(input);
    // The advances edit is rewritten with the value computeTotals returns, so this step can change
    // an input field too.
    txtAcconti->setText(totals.advances);
    txtTotCorrispettivi->setText(totals.goods);
    txtTotTassa->setText(totals.tax);
    txtTotale->setText(totals.due);
    // Returned so refuseSave can check computed and failedField.
    return totals;
}

void TfrmRicevute::cmdCalcolaClick()
{
    computeTotalsOnScreen();
}

void TfrmRicevute::cmdNumerazioneClick()
{
    auto* dialog = new TfrmNumerazione(this);
    // The caller tag is written before the dialog is shown, as the numbering dialog expects.
    dialog->lblMemory->setText(CallerTag::Ricevute);
    dialog->setWindowTitle(QStringLiteral("Impostazione inizio numerazione ricevute"));
    MostraDialogo(dialog);
}

ReceiptSource TfrmRicevute::reportSource()
{
    ReceiptSource source;
    // These lambdas read the labels each time they are called, not when the source is built; the
    // path here is lblFile's text without trimming.
    source.archivePath = [this] { return lblFile->text(); };
    source.year = [this] { return lblAnno->text(); };
    // Control texts are read from this window by control name through RicevutaSheet.
    source.controlText = [this](const QString& control) { return RicevutaSheet::controlText(this, control); };
    return source;
}

void TfrmRicevute::cmdStampaClick()
{
    MostraDialogo(withSource(new TfrmStampaRicevuta(this)));
}

void TfrmRicevute::cmdAnteprimaClick()
{
    MostraDialogo(withSource(new TfrmAnteprimaRicevuta(this)));
}

void TfrmRicevute::cmdPDFClick()
{
    MostraDialogo(withSource(new TfrmPDF_Ricevuta(this)));
}

void TfrmRicevute::cmdTrovaClick()
{
    auto* dialog = new TfrmTrovaRicevute(this);
    dialog->lblMemory->setText(CallerTag::Ricevute);
    MostraDialogo(dialog);
}

void TfrmRicevute::cmdSospeseClick()
{
    MostraDialogo(new TfrmSospese(this));
}

void TfrmRicevute::impMagClick(int line)
{
    auto* dialog = new TfrmTrovaServizi(this);
    // The tag carries the 1-based line number, so the chosen service goes to that line.
    dialog->lblMemory->setText(CallerTag::receiptLine(line));
    MostraDialogo(dialog);
}

void TfrmRicevute::impClienteClick()
{
    auto* dialog = new TfrmTrovaClienti(this);
    // Guest import and account import open the same dialog and differ only in the caller tag
    // written before showing it.
    dialog->lblMemory->setText(CallerTag::RicAnagrafica);
    MostraDialogo(dialog);
}

void TfrmRicevute::cmdImportaClick()
{
    auto* dialog = new TfrmTrovaClienti(this);
    dialog->lblMemory->setText(CallerTag::RicConto);
    MostraDialogo(dialog);
}

void TfrmRicevute::btnLogoClick()
{
    MostraDialogo(new TfrmLogo(this));
}

void TfrmRicevute::cmdEsportaClick()
{
    auto* dialog = new TfrmExpRicevute(this);
    // The export dialog reads the archive through the report source, not through lblFile directly.
    dialog->setSource(reportSource());
    MostraDialogo(dialog);
}

void TfrmRicevute::btnCodFiscDittaClick()
{
    // The check receives the code as typed, not trimmed.
    OpenCheck::fiscalCode(this, txtCodFiscDitta->text());
}

void TfrmRicevute::btnCodFiscClienteClick()
{
    OpenCheck::fiscalCode(this, txtCodFiscCliente->text());
}

void TfrmRicevute::btnIvaDittaClick()
{
    OpenCheck::vatNumber(this, txtIvaDitta->text());
}

void TfrmRicevute::btnIvaClienteClick()
{
    OpenCheck::vatNumber(this, txtIvaCliente->text());
}

// The monthly and quarterly summaries take the year of the open archive; the yearly one reads it.
void TfrmRicevute::cmdRiepMensileClick()
{
    auto* dialog = withSource(new TfrmRiepMensile(this));
    // The trimmed year of the open archive is copied into the dialog before it is shown.
    dialog->lblAnno->setText(Trim(lblAnno->text()));
    MostraDialogo(dialog);
}

void TfrmRicevute::cmdRiepTrimestraleClick()
{
    auto* dialog = withSource(new TfrmRiepTrimestrale(this));
    dialog->lblAnno->setText(Trim(lblAnno->text()));
    MostraDialogo(dialog);
}

void TfrmRicevute::cmdRiepAnnualeClick()
{
    MostraDialogo(withSource(new TfrmRiepAnnuale(this)));
}

void TfrmRicevute::btnCancDittaClick()
{
    // Clears the issuer block on screen, free fields included; the settings file changes only when
    // FormClose writes these fields back.
    for (QWidget* field : std::initializer_list<QWidget*>{txtDitta, txtViaDitta, txtCapDitta, txtCittaDitta,
                                                          txtProvDitta, txtIvaDitta, txtCodFiscDitta,
                                                          txtLibero01, txtLibero02})
        Fields::setText(field, QString());
    txtDitta->setFocus();
}

void TfrmRicevute::showPage(int page)
{
    pageStack->setCurrentIndex(page - 1);
    txtDesc[(page - 1) * LinesPerPage]->setFocus();
}

int TfrmRicevute::visiblePage() const
{
    // 1-based, the same numbering showPage takes.
    return pageStack->currentIndex() + 1;
}

void TfrmRicevute::setToday(QLineEdit* field)
{
    // Today's date in the same text form cmdNuovoClick uses for the issue date.
    Fields::setText(field, DateText(Clock::today()));
}
