/*
 * The price-list card window: a command bar over two panels of line edits and a status line. Each
 * edit is named "txt" plus its record field, so the name alone ties it to the TSchedaServizio
 * layout. ScreenMapping moves a record to and from those edits and the hidden attachment labels.
 * RecordNavigator reads and writes the archive and keeps the card's position in lblPosizione.
 * Salva runs the refuseSave checks first. The "+" and "-" buttons open TfrmGiacenza, which writes
 * the new stock back into txtGiacenza. buildLayout has to run before attachBehaviours and the
 * mapping, because both find widgets that buildLayout created and named.
 */
#include "pricelist/frmServizi.h"
#include "common/ArchiveFile.h"
#include "common/CallerTags.h"
#include "common/Numbers.h"
#include "common/PickTargets.h"
#include "common/RecordNavigator.h"
#include "common/ScreenMapping.h"
#include "platform/Text.h"
#include "common/StartScreen.h"
#include "common/frmAllegaCartella.h"
#include "platform/CommandBar.h"
#include "platform/Dialogs.h"
#include "platform/FieldFrame.h"
#include "platform/Fields.h"
#include "platform/Icons.h"
#include "platform/Look.h"
#include "platform/Messages.h"
#include "platform/PictureButton.h"
#include "records/SchedaServizio.h"
#include "pricelist/Stock.h"
#include "pricelist/frmExpServizi.h"
#include "pricelist/frmGiacenza.h"
#include "pricelist/frmSottoscorta.h"
#include "pricelist/frmStampaServizi.h"
#include "pricelist/frmTrovaServizi.h"
#include "common/HelpTopics.h"
#include "common/frmGuida.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// TfrmGiacenza reads this pointer to write the adjusted stock into txtGiacenza and skips the write
// when it is null.
TfrmServizi* frmServizi = nullptr;

namespace {

// The status text panInfo starts with.
const QString ReadyText = QStringLiteral("Pronto per salvare una nuova scheda...");
const QString NoDescriptionMessage = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare una descrizione del prodotto o servizio.");
const QString NoPriceMessage = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare l'importo del prodotto o servizio.");
// %1 is filled with the field's caption, for example "Costo".
const QString NotANumberMessage = QStringLiteral(
    "Attenzione: il contenuto del campo \"%1\" non è un numero valido.\n\r\n\r"
    "Per poter salvare la scheda è necessario correggere il valore indicato.");
const QString TooLongMessage = QStringLiteral(
    "Attenzione: il numero del campo \"%1\" è troppo lungo per essere archiviato.\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare un numero più breve.");
const QString DuplicateNewCardMessage = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
const QString DuplicatedMessage = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");
// Must match TfrmGiacenza's own strings exactly, because that dialog decides between adding and
// subtracting by comparing its label to them.
const QString AddLabel = QStringLiteral("Quantità da aggiungere:");
const QString SubtractLabel = QStringLiteral("Quantità da sottrarre:");

constexpr int AmountWidth = 150;   // the fifteen characters of an amount or a count
constexpr int CountWidth = 150;

// The record field an edit shows: its name without "txt".
QString fieldOf(const QWidget* edit)
{
    // Drops the first three characters: "txtPrezzo" gives "Prezzo". Every edit name therefore
    // needs a three-letter prefix before the record field name.
    return edit->objectName().mid(3);
}

// A command picture with a letter in a badge at its lower right.
QPixmap badged(const QPixmap& picture, QChar letter)
{
    QPixmap pixmap = picture;
    // Works in device-independent pixels, so the badge scales on high-density screens. On a
    // 32-pixel picture the badge is the lower-right 16-by-16 quarter, and the letter is 11 pixels
    // high.
    const qreal size = pixmap.width() / pixmap.devicePixelRatio();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF badge(size * 0.5, size * 0.5, size * 0.5, size * 0.5);
    p.setPen(QPen(QColor(0x1e, 0x42, 0x66), 1));
    p.setBrush(QColor(0xff, 0xf6, 0xdc));
    p.drawEllipse(badge);
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    font.setPixelSize(int(size * 0.36));
    p.setFont(font);
    p.drawText(badge, Qt::AlignCenter, QString(letter));
    return pixmap;
}

// Two sheets, one over the other: a copy of the card.
QPixmap duplicatePicture()
{
    // The second 26-pixel sheet, offset by 6 pixels, ends exactly at the edge of the 32-pixel
    // canvas.
    const QPixmap sheet = Icons::make(QStringLiteral("new"), QSize(26, 26));
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.drawPixmap(0, 0, sheet);
    p.drawPixmap(6, 6, sheet);
    return pixmap;
}

} // namespace

TfrmServizi::TfrmServizi(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmServizi"));
    setWindowTitle(QStringLiteral(" Quorvani - Tariffario prodotti e servizi"));
    setWindowState(Qt::WindowMaximized);
    buildLayout();
    attachBehaviours();

    QList<ScreenField> fields;
    for (const FieldDef& field : TSchedaServizio::layout().fields()) {
        // Layout fields whose names start with "File" or "Desc0" are shown by hidden "lbl" labels;
        // every other field is shown by a "txt" edit. The object names set in buildLayout must
        // therefore match the layout's field names.
        const bool attachment = field.name.startsWith(QLatin1String("File")) || field.name.startsWith(QLatin1String("Desc0"));
        fields.append({field.name, findChild<QWidget*>((attachment ? QStringLiteral("lbl") : QStringLiteral("txt")) + field.name)});
    }
    screen = std::make_unique<ScreenMapping>(TSchedaServizio::layout(), fields);
    RecordNavigator::Setup setup;
    setup.path = [] { return priceListPath(); };
    setup.layout = &TSchedaServizio::layout();
    setup.position = lblPosizione;
    // The navigator moves each card between the archive and the screen only through these two
    // callbacks.
    setup.load = [this](const Record& record) { screen->load(record); };
    setup.build = [this] { return screen->build(); };
    // Five failure kinds; the last is reported as a warning, the first four as errors.
    setup.failureKinds = {Messages::Kind::Error, Messages::Kind::Error, Messages::Kind::Error,
                          Messages::Kind::Error, Messages::Kind::Warning};
    navigator = std::make_unique<RecordNavigator>(setup);
    // "servizi": the price-list search shows the chosen card here.
    PickTargets::add(this, TSchedaServizio::layout(), QString(CallerTag::Servizi),
                     [this](const Record& card, int position) { showCard(card, position); });
    // Runs after buildLayout, so editFields already holds every edit when the typing limits are
    // set.
    FormCreate();
}

TfrmServizi::~TfrmServizi() = default;

// ---------------------------------------------------------------------------------------------
// Layout

void TfrmServizi::buildLayout()
{
    Look::style(this, CommandBar::styleRules());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(10, 6, 10, 6);
    root->setSpacing(8);

    // Each edit is appended to editFields when it is created. That creation order later drives the
    // Return chain, the Tab order and the typing limits. The edit is also wrapped in a FieldFrame
    // named "eff" plus the field, whose highlight is collected in highlights.
    auto edit = [this](QLineEdit*& member, const QString& name, Qt::Alignment align = Qt::AlignLeft) {
        member = new QLineEdit;
        member->setObjectName(name);
        member->setAlignment(align | Qt::AlignVCenter);
        Look::setRole(member, "edit");
        editFields.append(member);
        auto* frame = new FieldFrame(member, QStringLiteral("eff") + fieldOf(member));
        highlights.append(frame->highlight());
        return frame;
    };
    auto caption = [](const QString& text) {
        auto* label = new QLabel(text);
        Look::setRole(label, "caption");
        // Mouse events pass through a caption to whatever lies behind it.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    };
    auto button = [](QPushButton*& member, const QString& name, const QString& text) {
        member = new QPushButton(text);
        member->setObjectName(name);
        member->setAutoDefault(false);
        // Reached by Tab, but a click leaves the focus in the field being typed in, as the
        // commands of the bar do.
        member->setFocusPolicy(Qt::TabFocus);
        Look::setRole(member, "button");
        return member;
    };
    // A row of fields and buttons side by side; the first item takes the free width unless told.
    auto row = [](std::initializer_list<QWidget*> items, bool stretchLast = true) {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(6);
        for (QWidget* item : items) h->addWidget(item);
        if (stretchLast) h->addStretch(1);
        return w;
    };
    auto panel = [](const QString& name, const QString& title) {
        auto* frame = new QFrame;
        frame->setObjectName(name);
        Look::setRole(frame, "panel");
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(12, 6, 12, 10);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(4);
        auto* heading = new QLabel(title);
        Look::setRole(heading, "panelTitle");
        heading->setAttribute(Qt::WA_TransparentForMouseEvents);
        grid->addWidget(heading, 0, 0, 1, 2);
        // The heading occupies row 0 across both columns, which is why addRows starts at row 1.
        return std::pair{frame, grid};
    };
    using Rows = QList<std::pair<QString, QWidget*>>;
    // The rows keep their natural height.
    auto addRows = [&caption](QGridLayout* grid, const Rows& rows) {
        // Row 1 is the first row under the panel heading.
        int r = 1;
        for (const auto& [text, widget] : rows) {
            grid->addWidget(caption(text), r, 0, Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(widget, r++, 1, Qt::AlignVCenter);
        }
        grid->setColumnStretch(1, 1);
        // Both panels' fields start at one line.
        grid->setColumnMinimumWidth(0, 205);
    };

    // Command bar: the position label between "previous" and "next".
    auto* bar = new CommandBar;
    struct CommandDef {
        PictureButton** member;
        const char* name;
        const char* caption;
        QPixmap picture;
    };
    auto icon = [](const char* name) { return Icons::make(QString::fromLatin1(name)); };
    // The order of this list is the order of the commands on the bar.
    const CommandDef commands[] = {
        {&cmdNuovo, "cmdNuovo", "Nuovo", icon("new")},
        {&cmdDuplica, "cmdDuplica", "Duplica", duplicatePicture()},
        {&cmdSalva, "cmdSalva", "Salva", icon("save")},
        {&cmdTrova, "cmdTrova", "Trova", icon("find")},
        {&cmdStampa, "cmdStampa", "Stampa", icon("print")},
        {&cmdFile, "cmdFile", "Allegati", icon("attach")},
        {&cmdPrimo, "cmdPrimo", "Primo", icon("first")},
        {&cmdIndietro, "cmdIndietro", "Indietro", icon("previous")},
        {&cmdAvanti, "cmdAvanti", "Avanti", icon("next")},
        {&cmdUltimo, "cmdUltimo", "Ultimo", icon("last")},
        {&cmdEsporta, "cmdEsporta", "Esporta", icon("export")},
        {&cmdSottoscorta, "cmdSottoscorta", "Sottoscorta", badged(icon("stock"), QLatin1Char('S'))},
        {&cmdGuida, "cmdGuida", "Guida", icon("help")},
        {&cmdEsci, "cmdEsci", "Esci", icon("exit")},
    };
    lblPosizione = new QLabel;
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    for (const CommandDef& c : commands) {
        *c.member = bar->add(QString::fromLatin1(c.name), QString::fromUtf8(c.caption), c.picture);
        // The position label goes in right after Indietro, so it sits between Indietro and Avanti.
        if (c.member == &cmdIndietro) bar->addPosition(lblPosizione);
        // Each endGroup closes a group: Nuovo to Salva, Trova to Allegati, Primo to Ultimo,
        // Esporta to Sottoscorta, and finally Guida with Esci.
        if (c.member == &cmdSalva || c.member == &cmdFile || c.member == &cmdUltimo || c.member == &cmdSottoscorta)
            bar->endGroup();
    }
    root->addWidget(bar);

    // The card: what is charged and how the service is given.
    {
        auto [frame, grid] = panel(QStringLiteral("panScheda"), QStringLiteral("PRODOTTO O SERVIZIO"));
        panScheda = frame;
        // Created in the window's order, which is the order of the Return chain.
        auto* description = edit(txtDescrizione, QStringLiteral("txtDescrizione"));
        auto* price = edit(txtPrezzo, QStringLiteral("txtPrezzo"), Qt::AlignRight);
        txtPrezzo->setFixedWidth(AmountWidth);
        auto* type = edit(txtTipologia, QStringLiteral("txtTipologia"));
        // Braced lists are evaluated left to right, so the edits created inside this list follow
        // Tipologia in editFields in the order shown.
        addRows(grid, Rows{
            {QStringLiteral("Descrizione prodotto o servizio:"), description},
            {QStringLiteral("Importo:"), row({price})},
            {QStringLiteral("Tipologia:"), type},
            {QStringLiteral("Tempi e orari di erogazione:"), edit(txtTempi, QStringLiteral("txtTempi"))},
            {QStringLiteral("Supplementi:"), edit(txtSupplementi, QStringLiteral("txtSupplementi"))},
            {QStringLiteral("Personale addetto:"), edit(txtPersonale, QStringLiteral("txtPersonale"))},
            {QStringLiteral("Note:"), edit(txtNote, QStringLiteral("txtNote"))},
        });
        root->addWidget(frame);
    }

    // The storeroom.
    {
        auto [frame, grid] = panel(QStringLiteral("panMagazzino"), QStringLiteral("INFORMAZIONI SU PRODOTTO IN MAGAZZINO"));
        panMagazzino = frame;
        auto* brand = edit(txtMarca, QStringLiteral("txtMarca"));
        auto* place = edit(txtCollocazione, QStringLiteral("txtCollocazione"));
        // The two counts are centred; the amounts below them are right-aligned.
        auto* stock = edit(txtGiacenza, QStringLiteral("txtGiacenza"), Qt::AlignHCenter);
        auto* level = edit(txtSottoscorta, QStringLiteral("txtSottoscorta"), Qt::AlignHCenter);
        auto* cost = edit(txtCosto, QStringLiteral("txtCosto"), Qt::AlignRight);
        auto* value = edit(txtValore, QStringLiteral("txtValore"), Qt::AlignRight);
        txtGiacenza->setFixedWidth(CountWidth);
        txtSottoscorta->setFixedWidth(CountWidth);
        txtCosto->setFixedWidth(AmountWidth);
        txtValore->setFixedWidth(AmountWidth);
        // The buttons are made here and placed in the stock and value rows below.
        button(btnAggiungi, QStringLiteral("btnAggiungi"), QStringLiteral("+"))->setFixedWidth(40);
        button(btnSottrai, QStringLiteral("btnSottrai"), QStringLiteral("-"))->setFixedWidth(40);
        button(btnValore, QStringLiteral("btnValore"), QStringLiteral("Calcola valore"));
        // Set apart from the stock buttons by a margin, not by blanks in its text.
        QLabel* levelLabel = caption(QStringLiteral("Avviso sottoscorta n."));
        levelLabel->setContentsMargins(10, 0, 0, 0);
        addRows(grid, Rows{
            {QStringLiteral("Marca e modello:"), brand},
            {QStringLiteral("Collocazione in magazzino:"), place},
            {QStringLiteral("Giacenza:"),
             row({stock, btnAggiungi, btnSottrai, levelLabel, level,
                  caption(QStringLiteral("pezzi rimasti."))})},
            {QStringLiteral("Costo:"), row({cost})},
            {QStringLiteral("Valore (costo x giacenza):"), row({value, btnValore})},
            {QStringLiteral("Fornitore:"), edit(txtFornitore, QStringLiteral("txtFornitore"))},
            {QStringLiteral("Modalità di ordine merce:"), edit(txtOrdine, QStringLiteral("txtOrdine"))},
        });
        root->addWidget(frame);
    }

    // The height the panels do not need is a margin above the status text.
    root->addStretch(1);
    panInfo = new QLabel(ReadyText);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    Look::setRole(panInfo, "status");
    root->addWidget(panInfo);

    // These labels hold the attachment file names and descriptions for ScreenMapping. Parented to
    // the window, they are found by name in the constructor and cleared by Nuovo and Duplica, but
    // they are never shown.
    const std::pair<QLabel**, const char*> hidden[] = {
        {&lblFile01, "lblFile01"}, {&lblFile02, "lblFile02"}, {&lblFile03, "lblFile03"},
        {&lblDesc01, "lblDesc01"}, {&lblDesc02, "lblDesc02"}, {&lblDesc03, "lblDesc03"}};
    for (const auto& [member, name] : hidden) {
        *member = new QLabel(this);
        (*member)->setObjectName(QString::fromLatin1(name));
        (*member)->hide();
    }
}

// ---------------------------------------------------------------------------------------------
// Field behaviours

void TfrmServizi::attachBehaviours()
{
    // Return runs through the fields in the window's order, which is its reading order, and
    // goes back from the last to the first; Tab reads the same order with the buttons where they
    // stand, each after the field it works on.
    QList<QWidget*> chain;
    for (QLineEdit* field : editFields) chain << field;
    Fields::setReturnChain(chain, true);
    QList<QWidget*> tabs;
    for (QLineEdit* field : editFields) {
        tabs << field;
        // The Tab order reads Giacenza, "+", "-", Sottoscorta, Costo, Valore, "Calcola valore",
        // then Fornitore.
        if (field == txtGiacenza) tabs << btnAggiungi << btnSottrai;
        if (field == txtValore) tabs << btnValore;
    }
    Fields::setTabOrder(tabs);

    for (QLineEdit* field : {txtPrezzo, txtCosto, txtValore}) {
        Fields::setKeyFilter(field, Fields::KeyFilter::Amount);
        // Price, cost and value are formatted as amounts when the field is left.
        Fields::onLeave(field, [field] { field->setText(FormatFilledAmount(field->text())); });
    }
    for (QLineEdit* field : {txtGiacenza, txtSottoscorta}) {
        Fields::setKeyFilter(field, Fields::KeyFilter::Digits);
        // Stock and warning level are formatted through FormatDays when the field is left.
        Fields::onLeave(field, [field] { field->setText(FormatDays(field->text())); });
    }

    connect(cmdNuovo, &PictureButton::clicked, this, &TfrmServizi::cmdNuovoClick);
    connect(cmdDuplica, &PictureButton::clicked, this, &TfrmServizi::cmdDuplicaClick);
    connect(cmdSalva, &PictureButton::clicked, this, &TfrmServizi::cmdSalvaClick);
    connect(cmdTrova, &PictureButton::clicked, this, &TfrmServizi::cmdTrovaClick);
    connect(cmdStampa, &PictureButton::clicked, this, &TfrmServizi::cmdStampaClick);
    connect(cmdFile, &PictureButton::clicked, this, &TfrmServizi::cmdFileClick);
    connect(cmdPrimo, &PictureButton::clicked, this, &TfrmServizi::cmdPrimoClick);
    connect(cmdIndietro, &PictureButton::clicked, this, &TfrmServizi::cmdIndietroClick);
    connect(cmdAvanti, &PictureButton::clicked, this, &TfrmServizi::cmdAvantiClick);
    connect(cmdUltimo, &PictureButton::clicked, this, &TfrmServizi::cmdUltimoClick);
    connect(cmdEsporta, &PictureButton::clicked, this, &TfrmServizi::cmdEsportaClick);
    connect(cmdSottoscorta, &PictureButton::clicked, this, &TfrmServizi::cmdSottoscortaClick);
    connect(cmdGuida, &PictureButton::clicked, this, &TfrmServizi::cmdGuidaClick);
    connect(cmdEsci, &PictureButton::clicked, this, &TfrmServizi::cmdEsciClick);
    connect(btnAggiungi, &QPushButton::clicked, this, &TfrmServizi::btnAggiungiClick);
    connect(btnSottrai, &QPushButton::clicked, this, &TfrmServizi::btnSottraiClick);
    connect(btnValore, &QPushButton::clicked, this, &TfrmServizi::btnValoreClick);

    const std::pair<QWidget*, const char*> hints[] = {
        {cmdNuovo, "Prepara la schermata per la registrazione di una nuova scheda."},
        {cmdDuplica, "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {cmdSalva, "Salva la scheda corrente in archivio."},
        {cmdTrova, "Trova una scheda in archivio."},
        {cmdStampa, "Stampa la scheda corrente."},
        {cmdFile, "Allega file alla scheda corrente."},
        {cmdPrimo, "Visualizza la prima scheda in archivio."},
        {cmdIndietro, "Visualizza la scheda precedente in archivio."},
        {cmdAvanti, "Visualizza la scheda successiva in archivio."},
        {cmdUltimo, "Visualizza l'ultima scheda in archivio."},
        {cmdEsporta, "Esporta le schede in archivio in un file di Microsoft Excel."},
        {cmdSottoscorta, "Visualizza l'elenco dei prodotti in esaurimento."},
        {cmdGuida, "Visualizza la guida in linea."},
        {cmdEsci, "Esci da questa schermata di lavoro."},
        {btnAggiungi, "Aggiorna la giacenza aggiungendo una certa quantità."},
        {btnSottrai, "Aggiorna la giacenza sottraendo una certa quantità."},
        {btnValore, "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
    };
    // Each control gets a hint for the status text panInfo.
    for (const auto& [control, hint] : hints) Fields::setHint(control, panInfo, QString::fromUtf8(hint));
    // Besides these areas, each row container holding fields and buttons side by side is added to
    // the list by the loop below.
    QList<QWidget*> clearing = {this, panScheda, panMagazzino, findChild<QWidget*>(QStringLiteral("shpComandi"))};
    // The rows that hold fields and buttons side by side are background too.
    for (QWidget* panel : {panScheda, panMagazzino})
        for (QWidget* holder : panel->findChildren<QWidget*>())
            if (holder->metaObject() == &QWidget::staticMetaObject) clearing << holder;
    for (QWidget* area : clearing) Fields::clearsHint(area, panInfo);
}

// ---------------------------------------------------------------------------------------------
// Handlers

void TfrmServizi::FormCreate()
{
    // Typing is limited to the capacity of the record field each edit shows.
    const RecordLayout& layout = TSchedaServizio::layout();
    // Each edit takes at most its record field's capacity; txtPrezzo, for example, is limited to
    // the capacity of "Prezzo".
    for (QLineEdit* field : editFields) Fields::setTypingLimit(field, layout.capacity(fieldOf(field)));
}

void TfrmServizi::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Every show asked for by the program, but not a restore by the window system, opens on a
    // blank new card.
    if (!event->spontaneous()) FormShow();
}

void TfrmServizi::closeEvent(QCloseEvent* event)
{
    FormClose();
    // Accepting lets the close go ahead once FormClose has shown the start screen again.
    event->accept();
}

void TfrmServizi::FormShow()
{
    cmdNuovoClick();
}

void TfrmServizi::FormClose()
{
    StartScreen::show();
}

void TfrmServizi::cmdNuovoClick()
{
    // All fields are cleared, and then the numeric ones get their zero forms.
    for (QLineEdit* field : editFields) field->clear();
    for (QLineEdit* field : {txtPrezzo, txtCosto, txtValore}) field->setText(QStringLiteral("0,00"));
    for (QLineEdit* field : {txtGiacenza, txtSottoscorta}) field->setText(QStringLiteral("0"));
    // An empty lblPosizione marks a card that is not yet in the archive; cmdDuplicaClick checks
    // it.
    for (QLabel* label : {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03, lblPosizione})
        label->clear();
    txtDescrizione->setFocus();
}

void TfrmServizi::btnValoreClick()
{
    // Blank fields take their zero forms before anything is read.
    for (QLineEdit* field : {txtCosto, txtValore})
        if (Trim(field->text()).isEmpty()) field->setText(QStringLiteral("0,00"));
    if (Trim(txtGiacenza->text()).isEmpty()) txtGiacenza->setText(QStringLiteral("0"));
    // Only the field that is not a number takes its fallback, as leaving it would: a typo in the
    // cost must not wipe the stock.
    if (!ReadNumber(txtCosto->text())) txtCosto->setText(FormatFilledAmount(txtCosto->text()));
    if (!ReadNumber(txtGiacenza->text())) txtGiacenza->setText(FormatDays(txtGiacenza->text()));
    // A cost of "1,20" and a stock of "3" give "3,60"; if either still cannot be read, the value
    // shows "0,00".
    txtValore->setText(stockValue(txtCosto->text(), txtGiacenza->text()).value_or(QStringLiteral("0,00")));
}

bool TfrmServizi::refuseSave()
{
    // Returns true so each check can end refuseSave with a single return; it warns and puts the
    // focus on the field at fault.
    auto refuse = [](const QString& warning, QLineEdit* focus) {
        Messages::warning(warning);
        focus->setFocus();
        return true;
    };
    // The checks run in this order: description, price present, each number readable, then each
    // number within its capacity. The first failure stops the save.
    if (Trim(txtDescrizione->text()).isEmpty()) return refuse(NoDescriptionMessage, txtDescrizione);
    if (Trim(txtPrezzo->text()).isEmpty()) return refuse(NoPriceMessage, txtPrezzo);

    // A price, cost, stock or level that is not a number (pasted text, two commas) is never
    // stored in place of what the user meant, nor as a price that receipts cannot total.
    const std::pair<QLineEdit*, const char*> numbers[] = {
        {txtPrezzo, "Importo"}, {txtGiacenza, "Giacenza"}, {txtSottoscorta, "Avviso sottoscorta"}, {txtCosto, "Costo"}};
    // Blank fields pass here: the price was checked above, and the counts and the cost get their
    // zero forms below.
    for (const auto& [field, name] : numbers)
        if (!Trim(field->text()).isEmpty() && !ReadNumber(field->text()))
            return refuse(NotANumberMessage.arg(QString::fromUtf8(name)), field);

    // The counts are put in stored form before the value is recalculated from them.
    for (QLineEdit* field : {txtGiacenza, txtSottoscorta})
        field->setText(FormatDays(field->text()));
    for (QLineEdit* field : {txtCosto, txtValore})
        if (Trim(field->text()).isEmpty()) field->setText(QStringLiteral("0,00"));
    // Recalculates Valore, so the stored value is cost times stock and never a stale typed figure.
    btnValoreClick();

    // A number cut to its field's capacity would be stored as another number.
    const std::pair<QLineEdit*, const char*> stored[] = {
        {txtPrezzo, "Importo"}, {txtGiacenza, "Giacenza"}, {txtSottoscorta, "Avviso sottoscorta"},
        {txtCosto, "Costo"}, {txtValore, "Valore (costo x giacenza)"}};
    const RecordLayout& layout = TSchedaServizio::layout();
    // Checked after all the formatting above, on the exact text that would be stored.
    for (const auto& [field, name] : stored)
        if (!amountFits(field->text(), layout.capacity(fieldOf(field))))
            return refuse(TooLongMessage.arg(QString::fromUtf8(name)), field);
    return false;
}

void TfrmServizi::cmdSalvaClick()
{
    // Nothing is written unless every check passes.
    if (refuseSave()) return;
    navigator->save();
}

void TfrmServizi::cmdDuplicaClick()
{
    // A card with no position has never been saved, so there is nothing to copy.
    if (Trim(lblPosizione->text()).isEmpty()) {
        Messages::warning(DuplicateNewCardMessage);
        return;
    }
    // The screen keeps the card's data but loses its archive position and its attachments.
    for (QLabel* label : {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03, lblPosizione})
        label->clear();
    try {
        // Opens and closes the archive only to check that it can be opened; on failure the
        // confirmation is not shown.
        ArchiveFile archive(priceListPath(), TSchedaServizio::Size);
        archive.close();
    } catch (const ArchiveError&) {
        Messages::error(ArchiveFailureMessage);
        return;
    }
    txtDescrizione->setFocus();
    Messages::information(DuplicatedMessage);
}

void TfrmServizi::openStockAdjustment(const QString& operation)
{
    // A blank stock becomes "0". The dialog then starts with the trimmed stock as both current and
    // total, and a quantity of 0.
    if (Trim(txtGiacenza->text()).isEmpty()) txtGiacenza->setText(QStringLiteral("0"));
    auto* dialog = new TfrmGiacenza(this);
    const QString stock = Trim(txtGiacenza->text());
    // The label text is what tells the dialog whether to add or subtract.
    dialog->lblAggiunta->setText(operation);
    dialog->txtGiacenza->setText(stock);
    dialog->txtAggiunta->setText(QStringLiteral("0"));
    dialog->txtTotale->setText(stock);
    MostraDialogo(dialog);
}

void TfrmServizi::btnAggiungiClick()
{
    openStockAdjustment(AddLabel);
}

void TfrmServizi::btnSottraiClick()
{
    openStockAdjustment(SubtractLabel);
}

void TfrmServizi::cmdPrimoClick()
{
    navigator->first();
}

void TfrmServizi::cmdIndietroClick()
{
    navigator->previous();
}

void TfrmServizi::cmdAvantiClick()
{
    navigator->next();
}

void TfrmServizi::cmdUltimoClick()
{
    navigator->last();
}

void TfrmServizi::showCard(int position)
{
    navigator->show(position);
}

// Reached through PickTargets when the price-list search picks a card for this window.
void TfrmServizi::showCard(const Record& card, int position)
{
    navigator->show(card, position);
}

void TfrmServizi::cmdTrovaClick()
{
    auto* dialog = new TfrmTrovaServizi(this);
    // The same tag this window registered with PickTargets in the constructor, so the search's
    // choice comes back to showCard.
    dialog->lblMemory->setText(CallerTag::Servizi);
    MostraDialogo(dialog);
}

void TfrmServizi::cmdSottoscortaClick()
{
    MostraDialogo(new TfrmSottoscorta(this));
}

void TfrmServizi::cmdStampaClick()
{
    MostraDialogo(new TfrmStampaServizi(this));
}

void TfrmServizi::cmdEsportaClick()
{
    MostraDialogo(new TfrmExpServizi(this));
}

void TfrmServizi::cmdFileClick()
{
    // The tag tells the attachment window which caller it serves.
    MostraAllegati(this, CallerTag::Servizi);
}

void TfrmServizi::cmdGuidaClick()
{
    // Opens the price-list help page.
    MostraGuida(this, priceListHelpTopic());
}

// Closing runs FormClose, whichever way the window is closed.
void TfrmServizi::cmdEsciClick()
{
    close();
}
