// The price-list search and picker and the below-minimum list, driven as a user would from the
// price-list window and the receipt editor.
#include "PriceListFixture.h"
#include "common/ResultList.h"
#include "platform/PictureButton.h"
#include "pricelist/PriceListLines.h"
#include "pricelist/frmSottoscorta.h"
#include "pricelist/frmTrovaServizi.h"
#include "guests/frmClienti.h"
#include "receipts/frmRicevute.h"
#include "support/Grab.h"
#include "support/ListChecks.h"
#include "support/ResultListClicks.h"
#include "support/StoredAsIs.h"
#include "support/TestRegistry.h"
#include "support/TwinPicks.h"
#include "support/TypeText.h"
#include "support/WithDialog.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

// The exact notice for an archive that cannot be opened, with its pairs of "\n\r" kept as they
// are.
const QString ArchiveFailure = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString File = QStringLiteral("Magazzino.pro");
// The texts of the results: above the find box, and above the commands.
const QStringList FindTexts{
    QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere il "
                   "pulsante Trova."),
    QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic "
                   "su Trova.")};
const QString DoubleClickText = QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.");

// The price list and the receipt editor, each the global window the picker writes into.
struct PickerFixture : PriceListFixture {
    // Both windows are created, and their pointers are placed in the globals frmRicevute and
    // frmClienti that the picker writes into. The destructor clears the globals before the members
    // destroy the windows, because a destructor body runs before member destruction.
    PickerFixture() : editor(std::make_unique<TfrmRicevute>()), registry(std::make_unique<TfrmClienti>())
    {
        frmRicevute = editor.get();
        frmClienti = registry.get();
    }
    ~PickerFixture()
    {
        frmRicevute = nullptr;
        frmClienti = nullptr;
    }

    // Opens the search for a caller tag, owned by the price list, and waits until it is active.
    std::unique_ptr<TfrmTrovaServizi> openSearch(const QString& tag)
    {
        // The search window is parented to the price list. lblMemory receives the caller tag,
        // which decides where a pick is written, as the tags test shows. A window that never
        // becomes active gives null, so QVERIFY(search) fails.
        auto search = std::make_unique<TfrmTrovaServizi>(window.get());
        search->lblMemory->setText(tag);
        search->show();
        if (!QTest::qWaitForWindowActive(search.get())) return nullptr;
        return search;
    }
    // The same, then every card listed: two twin cards stored give two equal lines (none otherwise).
    std::unique_ptr<TfrmTrovaServizi> listTwins(const QString& tag)
    {
        auto search = openSearch(tag);
        if (!search) return nullptr;
        // Cerca with no criteria lists every card. Returning null unless exactly two identical
        // lines appear makes each twin test check its own premise.
        search->btnCerca->click();
        const ResultView* list = search->lstRecords;
        if (list->count() != 2 || list->item(0)->text() != list->item(1)->text()) return nullptr;
        return search;
    }

    // Every receipt line filled, so a line that changes shows.
    void fillReceiptLines()
    {
        // Line k gets the description "riga k" and the amount "k,00". The total 465,00 is
        // 1+2+…+30, the sum of the amounts when there are 30 lines, so any line that changes is
        // easy to spot.
        for (int k = 0; k < TfrmRicevute::Lines; ++k) {
            editor->txtDesc[k]->setText(QStringLiteral("riga %1").arg(k + 1));
            editor->txtPrezzo[k]->setText(QStringLiteral("%1,00").arg(k + 1));
        }
        editor->txtTotCorrispettivi->setText(QStringLiteral("465,00"));
    }
    // Every receipt line as "description|amount", then the total.
    QStringList receiptShows() const
    {
        QStringList out;
        for (int k = 0; k < TfrmRicevute::Lines; ++k)
            out << editor->txtDesc[k]->text() + u'|' + editor->txtPrezzo[k]->text();
        out << editor->txtTotCorrispettivi->text();
        return out;
    }
    // Every guest-account line filled with its date, description and amount.
    void fillAccountLines()
    {
        for (int k = 0; k < TfrmClienti::Lines; ++k) {
            // Line k gets the date "k/12/…", "voce k" and "k,50". The tags test checks that a pick
            // keeps the date and replaces only the description and the amount.
            registry->txtData[k]->setText(QStringLiteral("%1/12/2026").arg(k + 1));
            registry->txtDesc[k]->setText(QStringLiteral("voce %1").arg(k + 1));
            registry->txtPrezzo[k]->setText(QStringLiteral("%1,50").arg(k + 1));
        }
    }
    // Every account line as "date|description|amount".
    QStringList accountShows() const
    {
        QStringList out;
        for (int k = 0; k < TfrmClienti::Lines; ++k)
            out << registry->txtData[k]->text() + u'|' + registry->txtDesc[k]->text() + u'|' + registry->txtPrezzo[k]->text();
        return out;
    }

    std::unique_ptr<TfrmRicevute> editor;
    std::unique_ptr<TfrmClienti> registry;
};

// The card fields the price-list window shows, in its order, then the attachments.
const QStringList CardFields{"Descrizione", "Prezzo", "Tipologia", "Tempi", "Supplementi", "Personale", "Note",
                             "Marca", "Collocazione", "Giacenza", "Sottoscorta", "Costo", "Valore", "Fornitore",
                             "Ordine"};
const QStringList AttachmentFields{"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"};

// What the price-list window shows of a card: the 15 fields, the six attachment labels, the position.
QStringList priceListShows(const TfrmServizi* w)
{
    QStringList out;
    for (const QString& name : CardFields) out << w->findChild<QLineEdit*>("txt" + name)->text();
    for (const QString& name : AttachmentFields) out << w->findChild<QLabel*>("lbl" + name)->text();
    out << w->lblPosizione->text();
    return out;
}
// The same for a stored card: its values trimmed, and its position.
QStringList cardShows(const Record& card, int position)
{
    QStringList out;
    // The stored values are trimmed, because the window shows them trimmed. The position is added
    // as a plain number.
    for (const QString& name : CardFields + AttachmentFields) out << card.get(name).trimmed();
    out << QString::number(position);
    return out;
}

// Every card field filled, `tag` making this card's values its own.
Record fullCard(const QString& description, const QString& tag)
{
    // Each field starts as its name plus the tag ("Marca A", "Marca B"), so any two cards differ
    // in every field. The fields the line shows are then fixed, so cards with the same description
    // give the same line. Price 5 is what a pick writes as the amount.
    Record r(TSchedaServizio::layout());
    for (const QString& name : CardFields + AttachmentFields) r.set(name, name + u' ' + tag);
    r.set(QStringLiteral("Descrizione"), description);
    r.set(QStringLiteral("Prezzo"), QStringLiteral("5"));
    r.set(QStringLiteral("Giacenza"), QStringLiteral("2"));
    r.set(QStringLiteral("Sottoscorta"), QStringLiteral("3"));
    r.set(QStringLiteral("Costo"), QStringLiteral("1,5"));
    r.set(QStringLiteral("Valore"), QStringLiteral("3,00"));
    r.set(QStringLiteral("Tipologia"), QStringLiteral("Bevande"));
    r.set(QStringLiteral("Note"), QStringLiteral("fresco"));
    return r;
}

// Two cards whose lines are equal: their descriptions differ only after the 35 characters a
// line shows, and every field the line leaves out differs.
const QString Shared35 = QStringLiteral("Acqua minerale naturale in bottigli");
QList<Record> twinCards()
{
    return {fullCard(Shared35 + QStringLiteral("a da 1 litro"), "A"), fullCard(Shared35 + QStringLiteral("etta"), "B")};
}

// The first 35 characters of a line are the description column. Trimming undoes the padding, so
// "Colazione" comes back as written.
QStringList descriptions(const ResultView* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text().left(35).trimmed();
    return out;
}

using FieldValues = QList<QPair<QString, QString>>;
using Kind = Messages::Kind;

} // namespace

// Checks the line built from a card's raw bytes. The description takes 35 columns, Tipologia 25,
// the price 10 and the stock 12, and the note is written whole. For example, a 15-digit stock
// keeps "123456789012", and the labels start at columns 35, 68, 91 and 115.
class PriceListLineTest : public QObject {
    Q_OBJECT
private slots:
    void line_data()
    {
        QTest::addColumn<FieldValues>("card");
        QTest::addColumn<QString>("line");
        QTest::newRow("values padded to their columns")
            << FieldValues{{"Descrizione", "Colazione"}, {"Tipologia", "Ristorazione"}, {"Prezzo", "8,50"},
                           {"Giacenza", "0"}, {"Note", "dalle 7 alle 10"}}
            << QStringLiteral("Colazione                            Tipo: Ristorazione               Importo: € 8,50"
                              "        Giacenza: 0             Note: dalle 7 alle 10");
        QTest::newRow("40 characters show 35; stored blanks are trimmed")
            << FieldValues{{"Descrizione", "Bottiglia di vino rosso della casa 0,75 l"}, {"Tipologia", "  Bar "},
                           {"Prezzo", " 12 "}, {"Giacenza", "-3"}, {"Note", "  "}}
            << QStringLiteral("Bottiglia di vino rosso della casa   Tipo: Bar                        Importo: € 12"
                              "          Giacenza: -3            Note: ");
        // The 39-character Tipologia is cut to its 25 columns, "Tipologia molto lunga olt", and
        // the 250-character note follows whole after "Note: ".
        QTest::newRow("long values are cut, the note is whole")
            << FieldValues{{"Descrizione", "x"}, {"Tipologia", "Tipologia molto lunga oltre venticinque"},
                           {"Prezzo", "1234567890"}, {"Giacenza", "123456789012345"}, {"Note", QString(250, 'n')}}
            << QStringLiteral("x                                    Tipo: Tipologia molto lunga olt  Importo: € 1234567890"
                              "  Giacenza: 123456789012  Note: ") + QString(250, 'n');
    }
    void line()
    {
        QFETCH(FieldValues, card);
        QFETCH(QString, line);
        Record r(TSchedaServizio::layout());
        for (const auto& [name, value] : card) r.set(name, value);
        // PriceListLine reads the record's bytes directly, so the test passes the byte form the
        // archive stores.
        const QString built = PriceListLine(r.bytes().constData());
        QCOMPARE(built, line);
        // Every label starts at the same column, whatever the values.
        QCOMPARE(built.indexOf(QStringLiteral("  Tipo: ")), 35);
        QCOMPARE(built.indexOf(QStringLiteral("  Importo: € ")), 68);
        QCOMPARE(built.indexOf(QStringLiteral("  Giacenza: ")), 91);
        QCOMPARE(built.indexOf(QStringLiteral("  Note: ")), 115);
    }
};
QUORVANI_TEST(PriceListLineTest)

class PriceListSearchTest : public QObject {
    Q_OBJECT

    static QList<Record> archive()
    {
        // Six cards chosen to cover matching at the start, middle and end of a description. Two of
        // them differ only in an accented capital, and two have notes, which no line shows.
        return {
            PriceListFixture::card({{"Descrizione", "Colazione in camera"}, {"Tipologia", "Ristorazione"},
                                    {"Note", "servizio dalle 7"}}),
            PriceListFixture::card({{"Descrizione", "Camera singola"}, {"Tipologia", "Alloggio"}}),
            PriceListFixture::card({{"Descrizione", "Pulizia camera extra"}, {"Tipologia", "Pulizie"},
                                    {"Note", "su richiesta"}}),
            PriceListFixture::card({{"Descrizione", QStringLiteral("CAFFÈ")}, {"Tipologia", "Bar"}}),
            PriceListFixture::card({{"Descrizione", QStringLiteral("Caffè lungo")}, {"Tipologia", "Bar"}}),
            PriceListFixture::card({{"Descrizione", "Lavanderia"}, {"Tipologia", "Pulizie"}}),
        };
    }

private slots:
    void criteria_data()
    {
        QTest::addColumn<FieldValues>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("inUse");
        // With no criterion every card is listed, ordered by line text. This is why "CAFFÈ" comes
        // before "Caffè lungo": capital A sorts before small a.
        QTest::newRow("no criterion lists all, in line order")
            << FieldValues{}
            << QStringList{QStringLiteral("CAFFÈ"), QStringLiteral("Caffè lungo"), "Camera singola",
                           "Colazione in camera", "Lavanderia", "Pulizia camera extra"}
            << "0";
        QTest::newRow("capitals match at the start, middle and end")
            << FieldValues{{"txtDescrizione", "CAMERA"}}
            << QStringList{"Camera singola", "Colazione in camera", "Pulizia camera extra"} << "1";
        // Unaccented letters match in either case, but È and è are not treated as equal. "CAFFÈ"
        // finds only "CAFFÈ", and "caffè" finds only "Caffè lungo".
        QTest::newRow("an accented capital is not folded") << FieldValues{{"txtDescrizione", QStringLiteral("CAFFÈ")}}
                                                            << QStringList{QStringLiteral("CAFFÈ")} << "1";
        QTest::newRow("an accented small letter is not folded either")
            << FieldValues{{"txtDescrizione", QStringLiteral("caffè")}} << QStringList{QStringLiteral("Caffè lungo")}
            << "1";
        QTest::newRow("a blank criterion takes no part")
            << FieldValues{{"txtDescrizione", "camera"}, {"txtNote", " "}}
            << QStringList{"Camera singola", "Colazione in camera", "Pulizia camera extra"} << "1";
        // " camera" needs a blank before the word, so "Camera singola", where the word starts the
        // description, is not found.
        QTest::newRow("a leading blank is kept") << FieldValues{{"txtDescrizione", " camera"}}
                                                 << QStringList{"Colazione in camera", "Pulizia camera extra"} << "1";
        // Criteria combine, and only cards matching all of them are listed. inUse counts the
        // non-blank criteria: "2" here, and "1" where a blank Note was also typed.
        QTest::newRow("two criteria, one card") << FieldValues{{"txtDescrizione", "camera"}, {"txtTipologia", "pul"}}
                                                << QStringList{"Pulizia camera extra"} << "2";
        QTest::newRow("a field not in the line") << FieldValues{{"txtNote", "RICHIESTA"}}
                                                 << QStringList{"Pulizia camera extra"} << "1";
        QTest::newRow("nothing matches") << FieldValues{{"txtOrdine", "telefono"}} << QStringList{} << "1";
    }
    void criteria()
    {
        QFETCH(FieldValues, typed);
        QFETCH(QStringList, found);
        QFETCH(QString, inUse);
        PickerFixture f;
        f.store(archive());
        auto search = f.openSearch(QStringLiteral("servizi"));
        QVERIFY(search);
        // The search opens with focus in the description criterion; after Cerca, focus moves to
        // the find box.
        QCOMPARE(QApplication::focusWidget(), search->txtDescrizione);
        for (const auto& [name, text] : typed) {
            auto* field = search->findChild<QLineEdit*>(name);
            QVERIFY2(field, qPrintable(name));
            field->setFocus();
            typeText(field, text);
        }
        QTest::mouseClick(search->btnCerca, Qt::LeftButton);
        QCOMPARE(search->lblConta->text(), inUse);
        QVERIFY(search->panContainer->isVisible());
        QVERIFY(!search->panAvvio->isVisible());
        QCOMPARE(descriptions(search->lstRecords), found);
        QCOMPARE(search->lblTrovate->text(),
                 QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(found.size()));
        QCOMPARE(QApplication::focusWidget(), search->txtTrova);
        QVERIFY(f.env.messages().isEmpty());
    }

    void windowAsDesigned()
    {
        PickerFixture f;
        f.store(archive());
        auto search = f.openSearch(QStringLiteral("servizi"));
        QVERIFY(search);
        QCOMPARE(search->objectName(), QStringLiteral("frmTrovaServizi"));
        QCOMPARE(search->windowTitle(), QStringLiteral(" Trova prodotto o servizio in tariffario"));
        QStringList labels;
        for (QLabel* label : search->panAvvio->findChildren<QLabel*>())
            if (label->isVisible()) labels << label->text();
        QCOMPARE(labels, (QStringList{
                             QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti nelle "
                                            "schede da trovare e premere il pulsante Cerca."),
                             "Lasciare in bianco tutti gli altri campi.",
                             QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi "
                                            "contemporaneamente."),
                             "Descrizione prodotto o servizio:", "Tipologia:", "Tempi e orari di erogazione:",
                             "Supplementi:", "Personale addetto:", "Note:", "Marca e modello:",
                             "Collocazione in magazzino:", "Fornitore:", QStringLiteral("Modalità di ordine merce:")}));
        QCOMPARE(search->btnCerca->text(), QStringLiteral("Cerca"));
        QCOMPARE(search->btnAnnulla->text(), QStringLiteral("Chiudi"));
        // The count of criteria in use, the caller tag and the waiting notice all stay hidden.
        for (QLabel* hidden : {search->lblConta, search->lblMemory, search->lblAttendere})
            QVERIFY(!hidden->isVisible());
        QCOMPARE(search->txtDescrizione->maxLength(), 32767);   // no limit of its own
        QVERIFY(checkGrab(search.get(), "frmTrovaServizi-criteria"));
        // The count line as designed, until a search writes its own.
        QCOMPARE(search->lblTrovate->text(), QStringLiteral("Il presente elenco contiene 0 schede."));

        // Cerca with no criteria switches to the results, whose four visible notes end with the
        // count of all six cards.
        search->btnCerca->click();
        QStringList notes;
        for (QLabel* label : search->panContainer->findChildren<QLabel*>())
            if (label->isVisible()) notes << label->text();
        QCOMPARE(notes, (QStringList{FindTexts[0], FindTexts[1], "Il presente riepilogo contiene 6 schede.",
                                     DoubleClickText}));
        QCOMPARE(search->lstRecords->font().family(), QStringLiteral("Courier New"));
        QVERIFY(checkGrab(search.get(), "frmTrovaServizi-results"));
    }

    void returnChainWrapsWithHighlights()
    {
        PickerFixture f;
        auto search = f.openSearch(QStringLiteral("servizi"));
        QVERIFY(search);
        const QStringList chain{"txtDescrizione", "txtTipologia", "txtTempi", "txtSupplementi", "txtPersonale",
                                "txtNote", "txtMarca", "txtCollocazione", "txtFornitore", "txtOrdine",
                                "txtDescrizione"};
        // The chain lists the ten criteria fields in order and ends back at txtDescrizione, so
        // Return in the last field must wrap to the first.
        checkReturnChain(search.get(), chain);
    }

    void missingArchiveIsCreatedEmpty()
    {
        PickerFixture f;
        auto search = f.openSearch(QStringLiteral("servizi"));
        QVERIFY(search);
        search->btnCerca->click();
        // A search over a missing archive creates the archive with zero bytes, shows an empty list
        // and no notice.
        QVERIFY(QFile::exists(f.env.path(File)));
        QCOMPARE(QFile(f.env.path(File)).size(), 0);
        QCOMPARE(search->lstRecords->count(), 0);
        QCOMPARE(search->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
        QVERIFY(search->panContainer->isVisible());
        QVERIFY(f.env.messages().isEmpty());
    }

    void unreadableArchiveKeepsTheCriteria()
    {
        PickerFixture f;
        QDir(f.env.folder()).mkdir(File);   // a folder where the archive should be
        auto search = f.openSearch(QStringLiteral("servizi"));
        QVERIFY(search);
        search->txtMarca->setText(QStringLiteral("acme"));
        search->btnCerca->click();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Notice);
        QCOMPARE(f.env.messages().last().text, ArchiveFailure);
        // After the notice the criteria panel stays up with what was typed, so the user can try
        // again.
        QVERIFY(search->panAvvio->isVisible());
        QVERIFY(!search->panContainer->isVisible());
        QCOMPARE(search->txtMarca->text(), QStringLiteral("acme"));
        search->btnAnnulla->click();   // "Chiudi" of the criteria
        QVERIFY(!search->isVisible());
    }

    void findNextAndPrint()
    {
        PickerFixture f;
        f.store(archive());
        auto search = f.openSearch(QStringLiteral("servizi"));
        QVERIFY(search);
        search->btnCerca->click();
        // "pulizie" matches the Tipologia "Pulizie" of Lavanderia and of Pulizia camera extra,
        // list rows 4 and 5. Return moves focus to Trova, and each press steps to the next row
        // that matches.
        QTest::keyClicks(search->txtTrova, "pulizie");
        QTest::keyClick(search->txtTrova, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), search->btnTrova);
        search->btnTrova->click();
        QCOMPARE(SelectedRow(search->lstRecords), 4);   // Lavanderia
        search->btnTrova->click();
        QCOMPARE(SelectedRow(search->lstRecords), 5);   // Pulizia camera extra

        // The print holds all six lines the list holds, whatever the find box has selected.
        const PrintedList printed = printList(search->btnStampa);
        QCOMPARE(printed.title, QStringLiteral("Riepilogo prodotti e servizi in tariffario"));
        QCOMPARE(printed.lines, search->panContainer->list().lines());
        QCOMPARE(printed.lines.size(), 6);
    }

    // A card stored elsewhere with tabs and line breaks in its listed fields: its line and its
    // printed line show them as blanks (CR LF as one), as typed into the card's one-line fields,
    // so every column after them starts where it does for the card typed here.
    void tabsAndLineBreaksKeepTheColumns()
    {
        PickerFixture f;
        const Record typed = PriceListFixture::card({{"Descrizione", "Camera doppia  vista mare"},
                                                     {"Tipologia", "Alloggio estivo"}, {"Prezzo", "80,00"},
                                                     {"Note", "colazione inclusa"}});
        // The stored copy holds a tab, CR LF, a lone LF and a lone CR. Each becomes one blank,
        // with CR LF counting as one, so "Camera\tdoppia\r\n\nvista" gives "Camera doppia  vista",
        // with the two blanks the typed card has.
        f.store({typed, storedAsIs(typed, {{"Descrizione", "Camera\tdoppia\r\n\nvista mare"},
                                           {"Tipologia", "Alloggio\restivo"},
                                           {"Note", "colazione\r\ninclusa"}})});
        auto search = f.openSearch(QStringLiteral("servizi"));
        QVERIFY(search);
        search->btnCerca->click();
        const QStringList shown{search->lstRecords->item(0)->text(), search->lstRecords->item(1)->text()};
        const QString line = QStringLiteral("Camera doppia  vista mare            Tipo: Alloggio estivo          "
                                            "  Importo: € 80,00       Giacenza:               Note: colazione inclusa");
        QCOMPARE(shown, (QStringList{line, line}));
        QCOMPARE(printList(search->btnStampa).lines, shown);
    }
};
QUORVANI_TEST(PriceListSearchTest)

class PriceListPickTest : public QObject {
    Q_OBJECT
private slots:
    // Two cards that give one line: each line loads its own card, whole.
    void twinLinesLoadTheirOwnCard_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("row");
        // Rows 0 and 1 show identical lines. Each must load its own card, for the price list
        // ("servizi") and for a receipt line ("ric_07").
        QTest::newRow("servizi, the first") << "servizi" << 0;
        QTest::newRow("servizi, the second") << "servizi" << 1;
        QTest::newRow("ric_07, the first") << "ric_07" << 0;
        QTest::newRow("ric_07, the second") << "ric_07" << 1;
    }
    void twinLinesLoadTheirOwnCard()
    {
        QFETCH(QString, tag);
        QFETCH(int, row);
        PickerFixture f;
        const QList<Record> cards = twinCards();
        f.store(cards);
        f.fillReceiptLines();
        const QStringList receiptBefore = f.receiptShows();
        const QStringList priceListBefore = priceListShows(f.window.get());
        auto search = f.listTwins(tag);
        QVERIFY(search);

        doubleClickListRow(search->lstRecords, row);
        QVERIFY(!search->isVisible());
        QVERIFY(f.env.messages().isEmpty());
        const int position = row + 1;   // equal lines keep the archive order
        if (tag == QLatin1String("servizi")) {
            QCOMPARE(priceListShows(f.window.get()), cardShows(cards[row], position));
            QCOMPARE(f.receiptShows(), receiptBefore);
        } else {
            QStringList expected = receiptBefore;
            expected[6] = cards[row].get("Descrizione").trimmed() + QStringLiteral("|5");
            QCOMPARE(f.receiptShows(), expected);   // 29 lines and the total unchanged
            QCOMPARE(priceListShows(f.window.get()), priceListBefore);
        }
    }

    // The one table of tags: only the 61 tags write, each into its own target.
    void tags_data()
    {
        // Only "servizi" and the tags "ric_01"–"ric_30" and "clienti_01"–"clienti_30" write, 61 in
        // all. Blanks around a tag are ignored. A tag with the wrong case, a number out of range,
        // a number not of two digits, extra characters or no tag at all writes nothing, yet the
        // window still closes.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("priceList");
        QTest::addColumn<int>("receiptLine");
        QTest::addColumn<int>("accountLine");
        QTest::newRow("servizi") << "servizi" << true << 0 << 0;
        QTest::newRow("servizi with blanks") << "  servizi " << true << 0 << 0;
        QTest::newRow("ric_01") << "ric_01" << false << 1 << 0;
        QTest::newRow("ric_17") << "ric_17" << false << 17 << 0;
        QTest::newRow("ric_30 with blanks") << " ric_30  " << false << 30 << 0;
        QTest::newRow("clienti_01") << "clienti_01" << false << 0 << 1;
        QTest::newRow("clienti_12") << "clienti_12" << false << 0 << 12;
        QTest::newRow("clienti_30 with blanks") << " clienti_30 " << false << 0 << 30;
        for (const char* other : {"ric_00", "ric_31", "ric_7", "RIC_07", "ric_007", "ric_07x", "Servizi",
                                  "clienti_00", "clienti_31", "clienti_7", "Clienti_07", "ricevute", ""})
            QTest::newRow(other[0] ? other : "no tag") << QString::fromLatin1(other) << false << 0 << 0;
    }
    void tags()
    {
        QFETCH(QString, tag);
        QFETCH(bool, priceList);
        QFETCH(int, receiptLine);
        QFETCH(int, accountLine);
        PickerFixture f;
        const Record card = fullCard(QStringLiteral("Tè verde"), "T");
        f.store({card});
        f.fillReceiptLines();
        f.fillAccountLines();
        QStringList receiptExpected = f.receiptShows();
        // Tag numbers count from 1, so "ric_17" replaces index 16.
        if (receiptLine) receiptExpected[receiptLine - 1] = QStringLiteral("Tè verde|5");
        // An account line keeps its date.
        QStringList accountExpected = f.accountShows();
        if (accountLine)
            accountExpected[accountLine - 1] = QStringLiteral("%1/12/2026|Tè verde|5").arg(accountLine);
        // Only "servizi" loads the card into the price list, at position 1; any other tag leaves
        // what the window showed.
        const QStringList priceListExpected = priceList ? cardShows(card, 1) : priceListShows(f.window.get());

        auto search = f.openSearch(tag);
        QVERIFY(search);
        search->btnCerca->click();
        doubleClickListRow(search->lstRecords, 0);
        QVERIFY(!search->isVisible());
        QCOMPARE(f.receiptShows(), receiptExpected);
        QCOMPARE(f.accountShows(), accountExpected);
        QCOMPARE(priceListShows(f.window.get()), priceListExpected);
        QVERIFY(f.env.messages().isEmpty());
    }

    void noLineSelectedWritesNothing_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("servizi") << "servizi";
        QTest::newRow("ric_07") << "ric_07";
    }
    void noLineSelectedWritesNothing()
    {
        QFETCH(QString, tag);
        PickerFixture f;
        f.store(twinCards());
        f.fillReceiptLines();
        const QStringList receiptBefore = f.receiptShows();
        const QStringList priceListBefore = priceListShows(f.window.get());
        auto search = f.openSearch(tag);
        QVERIFY(search);
        search->btnCerca->click();
        // Straight after Cerca no row is selected. Double-clicking with no row closes the window
        // and writes nothing.
        QCOMPARE(SelectedRow(search->lstRecords), -1);
        doubleClickListRow(search->lstRecords, -1);
        QVERIFY(!search->isVisible());
        QCOMPARE(f.receiptShows(), receiptBefore);
        QCOMPARE(priceListShows(f.window.get()), priceListBefore);
        QVERIFY(f.env.messages().isEmpty());
    }

    // The archive changes between the search and the double click: nothing is written, the
    // notice says why (the archive cannot be read, or the card is gone from it), the window
    // closes.
    void archiveLostBeforeThePick_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("folder");
        QTest::newRow("servizi, unreadable") << "servizi" << true;
        QTest::newRow("servizi, cut short") << "servizi" << false;
        QTest::newRow("ric_07, unreadable") << "ric_07" << true;
        QTest::newRow("ric_07, cut short") << "ric_07" << false;
    }
    void archiveLostBeforeThePick()
    {
        QFETCH(QString, tag);
        QFETCH(bool, folder);
        PickerFixture f;
        f.store(twinCards());
        f.fillReceiptLines();
        const QStringList receiptBefore = f.receiptShows();
        const QStringList priceListBefore = priceListShows(f.window.get());
        auto search = f.openSearch(tag);
        QVERIFY(search);
        search->btnCerca->click();
        if (folder) {
            // Two ways to lose the listed card: a folder put where the archive was gives the
            // archive notice, and cutting the file to half a card's size leaves no whole card at
            // position 2, which gives PickedRecordGoneText.
            QVERIFY(QFile::remove(f.env.path(File)));
            QVERIFY(QDir(f.env.folder()).mkdir(File));
        } else {
            QVERIFY(QFile::resize(f.env.path(File), TSchedaServizio::Size / 2));   // a fragment of a card is left
        }
        doubleClickListRow(search->lstRecords, 1);
        QVERIFY(!search->isVisible());
        QCOMPARE(f.receiptShows(), receiptBefore);
        QCOMPARE(priceListShows(f.window.get()), priceListBefore);
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Notice);
        QCOMPARE(f.env.messages().last().text, folder ? ArchiveFailure : PickedRecordGoneText);
    }

    // Two cards with the same line listed, then the archive changed before the pick: the picked
    // card loads from where it now stands, never its twin; gone, nothing is written and the
    // notice says so.
    void twinPickAfterTheArchiveChanged_data() { twinPickRows({"servizi"}); }
    void twinPickAfterTheArchiveChanged()
    {
        QFETCH(QString, tag);
        QFETCH(QString, stored);
        QFETCH(int, row);
        QFETCH(int, loaded);
        PickerFixture f;
        // The third card's description shares the same 35 characters, and every field the line
        // shows is the same, so it gives the same line as the twins without being either of them.
        const QList<Record> cards = twinCards() + QList<Record>{fullCard(Shared35 + QStringLiteral("e"), "C")};
        f.store({cards[0], cards[1]});
        const QStringList priceListBefore = priceListShows(f.window.get());
        auto search = f.listTwins(tag);
        QVERIFY(search);
        // twinArchive lays out the stored cards as the "stored" column says. The pick must load
        // the picked card from its new position, or write nothing if that card is gone.
        const QByteArray bytes = twinArchive(stored, cards[0].bytes(), cards[1].bytes(), cards[2].bytes());
        f.env.writeFile(File, bytes);

        doubleClickListRow(search->lstRecords, row);
        QVERIFY(!search->isVisible());
        QCOMPARE(priceListShows(f.window.get()), loaded ? cardShows(cards[row], loaded) : priceListBefore);
        QCOMPARE(f.env.messages().size(), loaded ? 0 : 1);
        if (!loaded) {
            QCOMPARE(f.env.messages().last().kind, Kind::Notice);
            QCOMPARE(f.env.messages().last().text, PickedRecordGoneText);
        }
        // Picking never writes to the archive, whatever it loaded.
        QCOMPARE(f.archiveBytes(), bytes);
    }

    // The archive is stored anew between the search and the double click (another workstation,
    // a backup put back) while the list shows the card "Colazione" of position 1: that card
    // loads from where it stands now, the first of two copies of it; when the archive no longer
    // holds it - another card with its line is not it - nothing is written and the notice says so.
    void archiveRewrittenBeforeThePick_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("rewritten");   // the descriptions stored after the search
        QTest::addColumn<int>("found");               // the position loaded; 0 for none
        const QStringList moved{"Lavanderia", "Colazione"};
        // found is a 1-based position. With "Lavanderia" first, the listed card now stands at 2.
        // With two copies at 3 and 4, the first copy, at 3, loads.
        QTest::newRow("ric_05, another card in its place") << "ric_05" << moved << 2;
        QTest::newRow("servizi, another card in its place") << "servizi" << moved << 2;
        QTest::newRow("servizi, twice further on")
            << "servizi" << QStringList{"Lavanderia", "Sauna", "Colazione", "Colazione"} << 3;
        QTest::newRow("ric_05, gone") << "ric_05" << QStringList{"Lavanderia"} << 0;
        QTest::newRow("servizi, gone") << "servizi" << QStringList{"Lavanderia", "Sauna"} << 0;
        // "Colazione*" becomes a card with the same description and line but its own other fields.
        // It is not the listed card, so nothing loads.
        QTest::newRow("servizi, another card with its line") << "servizi" << QStringList{"Colazione*"} << 0;
    }
    void archiveRewrittenBeforeThePick()
    {
        QFETCH(QString, tag);
        QFETCH(QStringList, rewritten);
        QFETCH(int, found);
        PickerFixture f;
        f.store({fullCard(QStringLiteral("Colazione"), "listed")});
        f.fillReceiptLines();
        const QStringList priceListBefore = priceListShows(f.window.get());
        auto search = f.openSearch(tag);
        QVERIFY(search);
        search->btnCerca->click();
        QCOMPARE(descriptions(search->lstRecords), QStringList{"Colazione"});

        QList<Record> cards;
        QByteArray bytes;
        for (const QString& description : rewritten) {
            // The listed card as it was, or a card of its own fields ("Colazione*": the listed
            // card's line and other fields); the line shows the description and the price.
            cards << (description == QLatin1String("Colazione")
                          ? fullCard(description, "listed")
                          : fullCard(QString(description).remove(u'*'), QString::number(cards.size() + 1)));
            if (description == QLatin1String("Lavanderia")) cards.last().set(QStringLiteral("Prezzo"), QStringLiteral("15"));
            bytes += cards.last().bytes();
        }
        f.env.writeFile(File, bytes);
        QStringList receiptExpected = f.receiptShows();
        // "ric_05" writes receipt index 4, and only when the card is found.
        if (tag == QLatin1String("ric_05") && found) receiptExpected[4] = QStringLiteral("Colazione|5");

        doubleClickListRow(search->lstRecords, 0);
        QVERIFY(!search->isVisible());
        QCOMPARE(f.receiptShows(), receiptExpected);
        QCOMPARE(priceListShows(f.window.get()), tag == QLatin1String("servizi") && found
                                                     ? cardShows(cards[found - 1], found)
                                                     : priceListBefore);
        QCOMPARE(f.env.messages().size(), found ? 0 : 1);
        if (!found) {
            QCOMPARE(f.env.messages().last().kind, Kind::Notice);
            QCOMPARE(f.env.messages().last().text, PickedRecordGoneText);
        }
        QCOMPARE(f.archiveBytes(), bytes);
    }

    void pickingLeavesTheArchiveAlone()
    {
        PickerFixture f;
        f.store(twinCards());
        const QByteArray before = f.archiveBytes();
        for (const char* tag : {"ric_03", "ric_04"}) {
            auto search = f.openSearch(QString::fromLatin1(tag));
            QVERIFY(search);
            search->btnCerca->click();
            doubleClickListRow(search->lstRecords, 1);
        }
        QCOMPARE(f.editor->txtDesc[2]->text(), f.editor->txtDesc[3]->text());
        QCOMPARE(f.archiveBytes(), before);
    }

    // From the editor's picture beside line 17, as a user does.
    void impMag17FillsLine17()
    {
        PickerFixture f;
        f.store(twinCards());
        f.editor->show();
        QVERIFY(QTest::qWaitForWindowActive(f.editor.get()));
        f.fillReceiptLines();
        QStringList expected = f.receiptShows();
        expected[16] = twinCards()[1].get("Descrizione").trimmed() + QStringLiteral("|5");
        f.editor->showPage(2);
        withDialog<TfrmTrovaServizi>(f.editor.get(), f.editor->impMag[16], QStringLiteral("frmTrovaServizi"),
                                     [&](TfrmTrovaServizi* search) {
                                         QCOMPARE(search->lblMemory->text(), QStringLiteral("ric_17"));
                                         search->btnCerca->click();
                                         doubleClickListRow(search->lstRecords, 1);
                                     });
        // A failed check inside the lambda only returns from the lambda, so the test checks here
        // whether one failed before going on.
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(f.receiptShows(), expected);
    }

    // From the price list's Trova: the chosen card replaces the screen with its position.
    void priceListTrovaLoadsTheCard()
    {
        PickerFixture f;
        const QList<Record> cards = twinCards();
        f.store(cards);
        QVERIFY(f.show());
        // An unsaved edit on screen is replaced by the picked card, shown at position 2.
        f.window->txtNote->setText(QStringLiteral("non salvato"));
        withDialog<TfrmTrovaServizi>(f.window.get(), f.window->cmdTrova, QStringLiteral("frmTrovaServizi"),
                                     [&](TfrmTrovaServizi* search) {
                                         QCOMPARE(search->lblMemory->text(), QStringLiteral("servizi"));
                                         search->btnCerca->click();
                                         doubleClickListRow(search->lstRecords, 1);
                                     });
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(priceListShows(f.window.get()), cardShows(cards[1], 2));
    }
};
QUORVANI_TEST(PriceListPickTest)

class BelowMinimumTest : public QObject {
    Q_OBJECT

    static Record stocked(const QString& description, const QString& stock, const QString& level)
    {
        // Only the description, price, stock and warning level are set; the list compares stock
        // against level.
        return PriceListFixture::card({{"Descrizione", description}, {"Prezzo", "1"}, {"Giacenza", stock},
                                       {"Sottoscorta", level}});
    }
    static std::unique_ptr<TfrmSottoscorta> open(PriceListFixture& f)
    {
        // The list is parented to the price-list window, where a picked card loads. Null is
        // returned if the list never becomes active.
        auto list = std::make_unique<TfrmSottoscorta>(f.window.get());
        list->show();
        if (!QTest::qWaitForWindowActive(list.get())) return nullptr;
        return list;
    }

private slots:
    void stockAgainstLevel_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("listed");
        // A card is listed when its stock is at or below its level. Values with a decimal comma
        // compare as numbers, so 2,75 against 2,5 is left out, and 1 against -2 is left out.
        QTest::newRow("4/5") << "4" << "5" << true;
        QTest::newRow("5/5") << "5" << "5" << true;
        QTest::newRow("6/5") << "6" << "5" << false;
        QTest::newRow("0/0, the defaults") << "0" << "0" << true;
        QTest::newRow("-3/0") << "-3" << "0" << true;
        QTest::newRow("2,5/2,5") << "2,5" << "2,5" << true;
        QTest::newRow("2,75/2,5") << "2,75" << "2,5" << false;
        QTest::newRow("1/-2") << "1" << "-2" << false;
    }
    void stockAgainstLevel()
    {
        QFETCH(QString, stock);
        QFETCH(QString, level);
        QFETCH(bool, listed);
        PriceListFixture f;
        f.store({stocked("Sapone", stock, level)});
        auto list = open(f);
        QVERIFY(list);
        QCOMPARE(descriptions(list->lstRecords), listed ? QStringList{"Sapone"} : QStringList{});
        QVERIFY(f.env.messages().isEmpty());
        QVERIFY(list->isVisible());
    }

    // A card that cannot be compared is left out; the cards after it are listed.
    void cardsThatAreNotNumbersAreLeftOut()
    {
        PriceListFixture f;
        // "abc", a blank level and a blank stock are each left out without a notice, and the scan
        // goes on to the cards after them.
        f.store({stocked("Asciugamani", "1", "4"), stocked("Bicchieri", "abc", "4"), stocked("Candele", "0", "0"),
                 stocked("Detersivo", "2", ""), stocked("Fiammiferi", "", "1"), stocked("Lenzuola", "3", "3")});
        auto list = open(f);
        QVERIFY(list);
        QCOMPARE(descriptions(list->lstRecords), (QStringList{"Asciugamani", "Candele", "Lenzuola"}));
        QVERIFY(f.env.messages().isEmpty());
    }

    void emptyOrMissingArchive_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("empty") << true;
        QTest::newRow("missing") << false;
    }
    void emptyOrMissingArchive()
    {
        QFETCH(bool, exists);
        PriceListFixture f;
        if (exists) f.env.writeFile(File, {});
        auto list = open(f);
        QVERIFY(list);
        QCOMPARE(list->lstRecords->count(), 0);
        QVERIFY(list->isVisible());
        // Whether the archive was missing or empty, opening the list leaves it present with zero
        // bytes.
        QCOMPARE(QFile(f.env.path(File)).size(), 0);
        QVERIFY(f.env.messages().isEmpty());
    }

    void unreadableArchiveShowsTheNotice()
    {
        PriceListFixture f;
        QDir(f.env.folder()).mkdir(File);
        auto list = open(f);
        QVERIFY(list);
        QCOMPARE(list->lstRecords->count(), 0);
        QVERIFY(list->isVisible());
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Kind::Notice);
        QCOMPARE(f.env.messages().last().text, ArchiveFailure);
    }

    void windowAsDesignedAndPrint()
    {
        PriceListFixture f;
        f.store({stocked("Sapone", "1", "2"), stocked("Carta", "0", "0"), stocked("Olio", "9", "2")});
        auto list = open(f);
        QVERIFY(list);
        QCOMPARE(list->objectName(), QStringLiteral("frmSottoscorta"));
        QCOMPARE(list->windowTitle(), QStringLiteral(" Materiali in esaurimento"));
        // This list has no count label; the pointer is null.
        QVERIFY(!list->lblTrovate);
        QStringList notes;
        for (QLabel* label : list->findChildren<QLabel*>())
            if (label->isVisible()) notes << label->text();
        QCOMPARE(notes, FindTexts + QStringList{DoubleClickText});
        QCOMPARE(QApplication::focusWidget(), list->txtTrova);
        // Carta (0 against 0) and Sapone (1 against 2) are listed in line order; Olio, 9 against
        // 2, is not.
        QCOMPARE(descriptions(list->lstRecords), (QStringList{"Carta", "Sapone"}));
        QVERIFY(checkGrab(list.get(), "frmSottoscorta"));

        const PrintedList printed = printList(list->btnStampa);
        QCOMPARE(printed.title, QStringLiteral("Materiali in esaurimento"));
        QCOMPARE(printed.lines, list->panContainer->list().lines());
        QCOMPARE(printed.lines.size(), 2);
    }

    // Each showing forgets the find text and lists the archive afresh.
    void eachShowStartsAfresh()
    {
        PriceListFixture f;
        f.store({stocked("Sapone", "1", "2"), stocked("Carta", "0", "0")});
        auto list = open(f);
        QVERIFY(list);
        QTest::keyClicks(list->txtTrova, "sapone");
        list->btnTrova->click();
        // "sapone" selects row 1, since Carta sorts first.
        QCOMPARE(SelectedRow(list->lstRecords), 1);
        list->btnChiudi->click();
        QVERIFY(!list->isVisible());
        QCOMPARE(list->lstRecords->count(), 0);
        // The stored Bende joins the two earlier cards, as the three names listed on showing again
        // prove.
        f.store({stocked("Bende", "0", "1")});
        list->show();
        QVERIFY(QTest::qWaitForWindowActive(list.get()));
        QCOMPARE(list->txtTrova->text(), QString());
        QCOMPARE(list->panContainer->finder().rememberedText(), QString());
        QCOMPARE(descriptions(list->lstRecords), (QStringList{"Bende", "Carta", "Sapone"}));
    }

    // From the price list's command S: the second of two equal lines loads its own card, and
    // saving it there overwrites that card alone.
    void loadedCardSavedOverwritesItsOwnPosition()
    {
        PriceListFixture f;
        const QList<Record> cards = twinCards();
        f.store(cards);
        QVERIFY(f.show());
        withDialog<TfrmSottoscorta>(f.window.get(), f.window->cmdSottoscorta, QStringLiteral("frmSottoscorta"),
                                    [&](TfrmSottoscorta* list) {
                                        QCOMPARE(list->lstRecords->count(), 2);
                                        doubleClickListRow(list->lstRecords, 1);
                                    });
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(priceListShows(f.window.get()), cardShows(cards[1], 2));
        f.window->txtOrdine->setText(QStringLiteral("telefono"));
        f.window->cmdSalvaClick();
        const QByteArray after = f.archiveBytes();
        // Saving kept the archive at two cards: position 2 was overwritten in place, and the first
        // card is byte for byte as stored.
        QCOMPARE(after.size(), 2 * TSchedaServizio::Size);
        QCOMPARE(after.left(TSchedaServizio::Size), cards[0].bytes());
        QCOMPARE(PriceListFixture::field(after, 2, "Ordine"), QStringLiteral("telefono"));
        QCOMPARE(PriceListFixture::field(after, 2, "Descrizione"), cards[1].get("Descrizione"));
    }

    // The archive stored anew after the listing: the chosen card loads from where it stands now.
    void movedCardIsFoundWhereItStands()
    {
        PriceListFixture f;
        f.store({stocked("Sapone", "1", "2")});
        auto list = open(f);
        QVERIFY(list);
        QCOMPARE(descriptions(list->lstRecords), QStringList{"Sapone"});
        const QList<Record> rewritten{stocked("Carta", "9", "2"), stocked("Sapone", "1", "2")};
        // Carta, 9 against 2 and so never listed, now stands first. Sapone, still listed, is found
        // at position 2 by the pick.
        f.env.writeFile(File, rewritten[0].bytes() + rewritten[1].bytes());
        doubleClickListRow(list->lstRecords, 0);
        QVERIFY(!list->isVisible());
        QCOMPARE(priceListShows(f.window.get()), cardShows(rewritten[1], 2));
        QVERIFY(f.env.messages().isEmpty());
    }

    void noLineSelectedChangesNothing()
    {
        PriceListFixture f;
        f.store(twinCards());
        const QStringList before = priceListShows(f.window.get());
        auto list = open(f);
        QVERIFY(list);
        // With no selection and no current row, the double click targets nothing. The list still
        // closes and the price list is unchanged.
        list->lstRecords->clearSelection();
        list->lstRecords->setCurrentIndex({});
        doubleClickListRow(list->lstRecords, -1);
        QVERIFY(!list->isVisible());
        QCOMPARE(priceListShows(f.window.get()), before);
    }
};
QUORVANI_TEST(BelowMinimumTest)

#include "test_pricelist_search.moc"
