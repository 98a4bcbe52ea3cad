// The guest search and the follow-up list, driven as a user would, with the guest registry and
// the receipt editor they write into.
#include "support/Grab.h"
#include "support/ListChecks.h"
#include "support/ReportCapture.h"
#include "support/ResultListClicks.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "support/TwinPicks.h"
#include "support/TypeText.h"
#include "support/WithDialog.h"
#include "common/ArchiveFile.h"
#include "common/CallerTags.h"
#include "common/RecordLayout.h"
#include "common/RecordNavigator.h"
#include "common/ResultList.h"
#include "guests/GuestLines.h"
#include "records/SchedaCliente.h"
#include "guests/frmClienti.h"
#include "guests/frmTrovaClienti.h"
#include "guests/frmTrovaSegnalati.h"
#include "platform/report/Report.h"
#include "platform/PictureButton.h"
#include "records/SchedaServizio.h"
#include "pricelist/frmTrovaServizi.h"
#include "receipts/frmRicevute.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

using Fields = QList<QPair<QString, QString>>;

// Sets only the named fields on a new record of the card layout. Every other field stays as Record
// leaves it.
Record card(const Fields& fields)
{
    Record r(TSchedaCliente::layout());
    for (const auto& [name, value] : fields) r.set(name, value);
    return r;
}

// A card with the fields of its line, and its notes and flag.
Record guest(const QString& surname, const QString& name, const QString& mobile = {}, const QString& code = {},
             const QString& notes = {}, const QString& flag = QStringLiteral("No"), const QString& questions = {})
{
    // The default flag "No" keeps a card off the follow-up list unless a caller passes "Sì".
    return card({{"Cognome", surname}, {"Nome", name}, {"Cellulare", mobile}, {"CodFisc", code}, {"Note", notes},
                 {"Segnala", flag}, {"Questioni", questions}});
}

// The registry and the receipt editor the two windows write into, on one program folder.
struct GuestSearchFixture {
    // The frmClienti and frmRicevute pointers are aimed at this fixture's registry and receipt
    // editor for its lifetime. The destructor clears them before the unique_ptr members destroy
    // the windows.
    GuestSearchFixture() : registry(std::make_unique<TfrmClienti>()), editor(std::make_unique<TfrmRicevute>())
    {
        frmClienti = registry.get();
        frmRicevute = editor.get();
        // The editor is pointed at a 2026 receipt file in the test folder.
        editor->lblFile->setText(env.path(QStringLiteral("2026.ric")));
        editor->lblAnno->setText(QStringLiteral("2026"));
    }
    ~GuestSearchFixture()
    {
        frmClienti = nullptr;
        frmRicevute = nullptr;
    }
    // Appends each card to Clienti.pro in the given order, so the first card is at position 1, the
    // second at 2, and so on.
    void store(const QList<Record>& cards)
    {
        ArchiveFile archive(env.path(QStringLiteral("Clienti.pro")), TSchedaCliente::Size);
        for (const Record& r : cards) archive.append(r.bytes());
        archive.close();
    }

    TestEnvironment env;
    std::unique_ptr<TfrmClienti> registry;
    std::unique_ptr<TfrmRicevute> editor;
};

// The list's item texts, top to bottom.
QStringList lines(const ResultView* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// "Cognome Nome" of each line, in list order.
QStringList names(const ResultView* list)
{
    QStringList out;
    // The first 30 characters of a line are the name column, padded or cut to 30, so trimming them
    // gives "Cognome Nome".
    for (const QString& line : lines(list)) out << line.left(30).trimmed();
    return out;
}

// Opens the search with a tag, as its callers do, and runs it with the criteria typed.
std::unique_ptr<TfrmTrovaClienti> searchFor(QWidget* owner, const QString& tag, const Fields& typed = {})
{
    // The tag is written into lblMemory before the window shows. It decides where a pick goes.
    auto search = std::make_unique<TfrmTrovaClienti>(owner);
    search->lblMemory->setText(tag);
    search->show();
    // A null return, for a window that never becomes active or a field name that does not exist,
    // makes the caller's QVERIFY(search) fail.
    if (!QTest::qWaitForWindowActive(search.get())) return nullptr;
    for (const auto& [name, text] : typed) {
        auto* field = search->findChild<QLineEdit*>(name);
        if (!field) return nullptr;
        field->setFocus();
        typeText(field, text);
    }
    // Cerca is pressed even with nothing typed, which lists every card.
    QTest::mouseClick(search->btnCerca, Qt::LeftButton);
    return search;
}

// The lines of a list print as laid out on its captured pages, and the title of the first page.
struct PrintedPages {
    // Taken from the first page that has a txtTitolo.
    QString title;
    // Every txtRiepilogo memo line across all pages, in page order.
    QStringList lines;
    int pages = 0;
    bool drawn = false;   // the first page's grab
};
PrintedPages printPages(QPushButton* btnStampa, const QString& grabName)
{
    // The capture covers only this one click on Stampa.
    ReportCapture capture;
    btnStampa->click();
    PrintedPages printed;
    // Any number of outputs other than one returns an empty result, with no pages, title or lines,
    // so the callers' comparisons fail.
    if (capture.outputs.size() != 1) return printed;
    const QList<CapturedPage>& pages = capture.outputs.first().pages;
    printed.pages = int(pages.size());
    for (const CapturedPage& page : pages) {
        if (const CapturedObject* title = page.find(QStringLiteral("txtTitolo")); title && printed.title.isEmpty())
            printed.title = title->text;
        for (const CapturedObject& o : page.objects)
            if (o.name == QLatin1String("txtRiepilogo")) printed.lines += o.lines;
    }
    // Stays false when nothing was printed, so checkGrab is not reached with no page.
    printed.drawn = !pages.isEmpty() && checkGrab(pages.first().image, grabName);
    return printed;
}

// What the receipt editor shows in the controls the guest picker may write, and in some it
// must not: name block, deposit, lines 1, 2 and 30, totals, number, notes, tax.
QStringList receiptShows(const TfrmRicevute& e)
{
    // 19 values in a fixed order. Index 0 is the guest name and index 1 the street, which
    // archiveRewrittenBeforeThePick reads.
    return {e.txtCliente->text(),     e.txtViaCliente->text(),     e.txtCapCliente->text(),
            e.txtCittaCliente->text(), e.txtProvCliente->currentText(), e.txtCodFiscCliente->text(),
            e.txtIvaCliente->text(),   e.txtAcconti->text(),       e.txtDesc[0]->text(),
            e.txtPrezzo[0]->text(),    e.txtDesc[1]->text(),       e.txtPrezzo[1]->text(),
            e.txtDesc[29]->text(),     e.txtPrezzo[29]->text(),    e.txtTotCorrispettivi->text(),
            e.txtTotale->text(),       e.txtNumRic->text(),        e.txtNote->text(),
            e.txtTassa->text()};
}

// A receipt on screen with every control the picker may write filled.
void fillReceipt(TfrmRicevute& e)
{
    // Each line edit gets "old " plus its own object name, for example "old txtNumRic", so any
    // value a pick leaves alone can be recognised.
    for (QLineEdit* field : {e.txtCliente, e.txtViaCliente, e.txtCapCliente, e.txtCittaCliente, e.txtCodFiscCliente,
                             e.txtIvaCliente, e.txtNote, e.txtNumRic})
        field->setText(QStringLiteral("old ") + field->objectName());
    e.txtProvCliente->setEditText(QStringLiteral("XX"));
    e.txtAcconti->setText(QStringLiteral("5,00"));
    e.txtTassa->setText(QStringLiteral("1,50"));
    // Line k + 1 holds "riga k+1" and an amount of k + 1. The totals are consistent with this: 1 +
    // 2 + … + 30 = 465,00, and 465,00 − 5,00 of advances = 460,00.
    for (int k = 0; k < 30; ++k) {
        e.txtDesc[k]->setText(QStringLiteral("riga %1").arg(k + 1));
        e.txtPrezzo[k]->setText(QStringLiteral("%1,00").arg(k + 1));
    }
    e.txtTotCorrispettivi->setText(QStringLiteral("465,00"));
    e.txtTotale->setText(QStringLiteral("460,00"));
}

// The registry's card fields that tell cards apart, its position and account labels.
QStringList registryShows(const TfrmClienti& r)
{
    // 13 values. Index 0 is the surname, index 2 the street and index 10 the position label, which
    // archiveRewrittenBeforeThePick reads one by one.
    return {r.txtCognome->text(), r.txtNome->text(),     r.txtVia->text(),   r.txtAcconto->text(),
            r.txtData[0]->text(),  r.txtDesc[0]->text(), r.txtPrezzo[29]->text(), r.lblFile[2]->text(),
            r.txtCodTipo->text(),  r.chkSegnala->isChecked() ? "Sì" : "No", r.lblPosizione->text(),
            r.txtCliente->text(),  r.txtTotale->text()};
}

} // namespace

// GuestLine and FollowUpLine build a list line straight from a card's raw bytes. The same bytes
// produce both forms.
class GuestLineTest : public QObject {
    Q_OBJECT
private slots:
    // Surname and name joined by a blank and cut at 30; the mobile, the fiscal code and the notes
    // start at the same column on every line; the follow-up line ends with the open questions.
    void columns_data()
    {
        QTest::addColumn<Record>("record");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("followUp");
        // The columns as the list shows them: padded and cut to 30, 20 and 16.
        auto row = [](const QString& name, const QString& mobile, const QString& code) {
            // The columns are a 30-character name, "  Cel. " (7 characters), a 20-character
            // mobile, "  C.F. " and a 16-character code. So "  Cel. " starts at 30, "  C.F. " at
            // 30 + 7 + 20 = 57, and the notes part at 57 + 7 + 16 = 80.
            return name.leftJustified(30, ' ', true) + "  Cel. " + mobile.leftJustified(20, ' ', true) + "  C.F. "
                + code.leftJustified(16, ' ', true);
        };
        // The surname (26), a blank and "Gianmaria" (9) make 36 characters, which are cut at 30 to
        // "Abbracciavento Montefeltro Gia". The notes and questions lose their outer blanks.
        QTest::newRow("36 characters of name")
            << guest("Abbracciavento Montefeltro", "Gianmaria", "3331234567", "BBRGNM80A01H501U", " cliente abituale ",
                     "Sì", " fattura ")
            << "Abbracciavento Montefeltro Gia  Cel. 3331234567            C.F. BBRGNM80A01H501U  Note: cliente abituale"
            << "Abbracciavento Montefeltro Gia  Cel. 3331234567            C.F. BBRGNM80A01H501U  Questioni: fattura";
        // The surname's blanks are trimmed before it is joined with the name. Empty notes and
        // questions leave their labels with a trailing blank.
        QTest::newRow("short values, empty notes and questions")
            << guest("  Neri ", "Ada") << row("Neri Ada", "", "") + "  Note: " << row("Neri Ada", "", "") + "  Questioni: ";
        // The 22-character mobile is cut to 20, dropping " 2". An empty questions field still
        // prints its label.
        QTest::newRow("a mobile longer than its column")
            << guest("Rossi", "Mario", "+39 333 1234567 int. 2", "RSSMRA80A01H501U", "x")
            << row("Rossi Mario", "+39 333 1234567 int.", "RSSMRA80A01H501U") + "  Note: x"
            << row("Rossi Mario", "+39 333 1234567 int.", "RSSMRA80A01H501U") + "  Questioni: ";
    }
    void columns()
    {
        QFETCH(Record, record);
        QFETCH(QString, line);
        QFETCH(QString, followUp);
        QCOMPARE(GuestLine(record.bytes().constData()), line);
        QCOMPARE(FollowUpLine(record.bytes().constData()), followUp);
        // These positions hold for every data row, because the expected line has already been
        // compared with GuestLine's output.
        QCOMPARE(line.indexOf(QStringLiteral("  Cel. ")), 30);
        QCOMPARE(line.indexOf(QStringLiteral("  C.F. ")), 57);
        QCOMPARE(line.indexOf(QStringLiteral("  Note: ")), 80);
    }
};
QUORVANI_TEST(GuestLineTest)

class GuestSearchTest : public QObject {
    Q_OBJECT

    // The cards every criteria case searches.
    static QList<Record> archive()
    {
        // Bianchi has "Rossi" only in his notes, and two surnames start with an accented E. Gialli
        // holds "qq" plus the field name in each of the other searched fields.
        return {
            guest("Rossini", "Mario", "3331112222", "RSSMRA80A01H501U", "colazione in camera"),
            guest("Marossini", "Anna", {}, "MRSNNA75B41F205X"),
            guest("Del Rossi", "Luca", "3479998888", "DLRLCU90C10H501Z", "late check-out"),
            guest("Bianchi", "Paolo", {}, {}, "amico dei Rossi"),
            guest(QStringLiteral("Èrcoli"), "Franco"),
            guest(QStringLiteral("èrcole"), "Lia"),
            // Each of the other fields a criterion is compared with holds its own name.
            card({{"Cognome", "Gialli"}, {"Nome", "Ugo"}, {"CodFisc", "qqCodFisc"}, {"Iva", "qqIva"},
                  {"Tipologia", "qqTipologia"}, {"Formula", "qqFormula"}, {"Servizi", "qqServizi"},
                  {"Supplementi", "qqSupplementi"}, {"Questioni", "qqQuestioni"}, {"Note", "qqNote"},
                  {"Segnala", "No"}}),
        };
    }

private slots:
    void criteria_data()
    {
        QTest::addColumn<Fields>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("inUse");
        // The accented initials sort after every unaccented surname, with È before è.
        QTest::newRow("no criterion lists every card, in line order")
            << Fields{} << QStringList{"Bianchi Paolo", "Del Rossi Luca", "Gialli Ugo", "Marossini Anna", "Rossini Mario",
                                        QStringLiteral("Èrcoli Franco"), QStringLiteral("èrcole Lia")}
            << "0";
        // The surname criterion is matched anywhere in the surname and regardless of case. Bianchi
        // is not found, because his "Rossi" is in the notes. inUse counts the criteria that take
        // part.
        QTest::newRow("capitals: at the start, in the middle, at the end")
            << Fields{{"txtCognome", "ROSSI"}} << QStringList{"Del Rossi Luca", "Marossini Anna", "Rossini Mario"} << "1";
        // The unaccented R folds to match, but each accented letter matches only itself, so ÈR
        // finds Èrcoli and not èrcole, and èR the reverse.
        QTest::newRow("an accented capital is not folded")
            << Fields{{"txtCognome", QStringLiteral("ÈR")}} << QStringList{QStringLiteral("Èrcoli Franco")} << "1";
        QTest::newRow("an accented small letter is not folded either")
            << Fields{{"txtCognome", QStringLiteral("èR")}} << QStringList{QStringLiteral("èrcole Lia")} << "1";
        // A criterion made only of blanks is not counted, so inUse stays 1.
        QTest::newRow("a criterion of blanks takes no part")
            << Fields{{"txtCognome", "rossi"}, {"txtNote", " "}}
            << QStringList{"Del Rossi Luca", "Marossini Anna", "Rossini Mario"} << "1";
        // " rossi" keeps its leading blank and matches only "Del Rossi", the one surname with a
        // blank before Rossi.
        QTest::newRow("a leading blank is kept")
            << Fields{{"txtCognome", " rossi"}} << QStringList{"Del Rossi Luca"} << "1";
        // Both criteria must hold. "h501" is in the codes of Rossini and Del Rossi, while
        // Marossini's code does not contain it.
        QTest::newRow("two criteria together")
            << Fields{{"txtCognome", "ross"}, {"txtCodFisc", "h501"}} << QStringList{"Del Rossi Luca", "Rossini Mario"}
            << "2";
        QTest::newRow("nothing matches") << Fields{{"txtNome", "Zeno"}} << QStringList{} << "1";
        // Typed in capitals, each criterion finds only Gialli's lower-case "qq" value in the field
        // of the same name.
        for (const char* field : {"CodFisc", "Iva", "Tipologia", "Formula", "Servizi", "Supplementi", "Questioni", "Note"})
            QTest::newRow(field) << Fields{{QStringLiteral("txt") + field, QStringLiteral("QQ") + field}}
                                 << QStringList{"Gialli Ugo"} << "1";
    }
    void criteria()
    {
        QFETCH(Fields, typed);
        QFETCH(QStringList, found);
        QFETCH(QString, inUse);
        GuestSearchFixture f;
        f.store(archive());
        auto search = searchFor(f.registry.get(), CallerTag::Clienti, typed);
        QVERIFY(search);
        // After a search, lblConta shows the criteria in use, the results panel replaces the
        // criteria panel, lblTrovate counts the lines, and focus goes to txtTrova.
        QCOMPARE(search->lblConta->text(), inUse);
        QVERIFY(search->panContainer->isVisible());
        QVERIFY(!search->panAvvio->isVisible());
        QCOMPARE(names(search->lstRecords), found);
        QCOMPARE(search->lblTrovate->text(),
                 QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(found.size()));
        QCOMPARE(QApplication::focusWidget(), search->txtTrova);
        QVERIFY(f.env.messages().isEmpty());
    }

    // Built and shown only, with nothing read yet, the window is on its criteria panel with the
    // surname focused.
    void windowAndCriteriaPanel()
    {
        GuestSearchFixture f;
        TfrmTrovaClienti search(f.registry.get());
        search.show();
        QVERIFY(QTest::qWaitForWindowActive(&search));
        QCOMPARE(search.windowTitle(), QStringLiteral(" Trova Clienti in archivio"));
        QVERIFY(search.panAvvio->isVisible());
        QVERIFY(!search.panContainer->isVisible());
        QCOMPARE(QApplication::focusWidget(), search.txtCognome);
        // Return walks the ten criteria and comes back to the first.
        checkReturnChain(&search, {"txtCognome", "txtNome", "txtCodFisc", "txtIva", "txtTipologia", "txtFormula",
                                   "txtServizi", "txtSupplementi", "txtQuestioni", "txtNote", "txtCognome"});
        QCOMPARE(search.panContainer->lstRecords->count(), 0);
        QVERIFY(!QFile::exists(f.env.path("Clienti.pro")));   // nothing read before Cerca
        QVERIFY(checkGrab(&search, QStringLiteral("guest_search_criteria")));
    }

    // Searching with no archive creates an empty Clienti.pro and lists nothing. Trova on an empty
    // list gives one notice.
    void missingArchiveIsCreatedEmpty()
    {
        GuestSearchFixture f;
        auto search = searchFor(f.registry.get(), CallerTag::Clienti);
        QVERIFY(search);
        QVERIFY(QFile::exists(f.env.path("Clienti.pro")));
        QCOMPARE(QFile(f.env.path("Clienti.pro")).size(), 0);
        QCOMPARE(search->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
        search->btnTrova->click();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(f.env.messages().last().text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    }

    // A folder at the archive's path makes reading fail. The result is one notice, the criteria
    // panel stays up, and the typed surname is kept.
    void unreadableArchiveKeepsTheCriteria()
    {
        GuestSearchFixture f;
        QDir(f.env.folder()).mkdir("Clienti.pro");   // a folder where the archive should be
        TfrmTrovaClienti search(f.registry.get());
        search.lblMemory->setText(CallerTag::Clienti);
        search.show();
        QVERIFY(QTest::qWaitForWindowActive(&search));
        search.txtCognome->setText(QStringLiteral("Rossi"));
        QTest::mouseClick(search.btnCerca, Qt::LeftButton);
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(f.env.messages().last().text, ArchiveFailureMessage);
        QVERIFY(search.panAvvio->isVisible());
        QVERIFY(!search.panContainer->isVisible());
        QCOMPARE(search.txtCognome->text(), QStringLiteral("Rossi"));
    }

    // "lia" matches only Lia by name, and the count label reads "1 schede" just as it does for any
    // other number.
    void oneCardCounted()
    {
        GuestSearchFixture f;
        f.store(archive());
        auto search = searchFor(f.registry.get(), CallerTag::Clienti, {{"txtNome", "lia"}});
        QVERIFY(search);
        QCOMPARE(search->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 1 schede."));
        QVERIFY(checkGrab(search.get(), QStringLiteral("guest_search_results")));
    }

    // What a double click writes, by the caller's tag; a tag that names no caller writes nothing.
    void pickByTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("receipt");   // empty: the receipt keeps what it showed
        QTest::addColumn<bool>("intoRegistry");
        const QStringList block = {"Rossi Mario", "Via Roma 1", "00100", "Roma", "RM", "RSSMRA80A01H501U", "01234567890"};
        QTest::newRow("clienti") << "clienti" << QStringList{} << true;
        QTest::newRow("clienti with blanks around") << "  clienti " << QStringList{} << true;
        QTest::newRow("ric_anagrafica")
            << "ric_anagrafica"
            << block + QStringList{"5,00", "riga 1", "1,00", "riga 2", "2,00", "riga 30", "30,00", "465,00", "460,00",
                                   "old txtNumRic", "old txtNote", "1,50"}
            << false;
        QTest::newRow("ric_conto")
            << "ric_conto"
            << block + QStringList{"100", "Cena", "35,5", "", "", "Lavanderia", "abc", "", "", "old txtNumRic",
                                   "old txtNote", "1,50"}
            << false;
        QTest::newRow("another tag") << "ricevute" << QStringList{} << false;
    }
    void pickByTag()
    {
        QFETCH(QString, tag);
        QFETCH(QStringList, receipt);
        QFETCH(bool, intoRegistry);
        GuestSearchFixture f;
        // The padded " Rossi " is expected back as "Rossi". "abc" is a stored amount that is not a
        // number and is copied through as is.
        Record chosen = card({{"Cognome", " Rossi "}, {"Nome", "Mario"}, {"Via", "Via Roma 1"}, {"Cap", "00100"},
                              {"ComuneRes", "Roma"}, {"ProvRes", "RM"}, {"CodFisc", "RSSMRA80A01H501U"},
                              {"Iva", "01234567890"}, {"Acconto", "100"}, {"Data01", "01/12/2026"}, {"Desc01", "Cena"},
                              {"Prezzo01", "35,5"}, {"Desc30", "Lavanderia"}, {"Prezzo30", "abc"},
                              {"CodTipo", "16"}, {"File03", "/tmp/doc.pdf"}, {"Segnala", "Sì"}});
        f.store({guest("Bianchi", "Anna"), chosen});
        fillReceipt(*f.editor);
        const QStringList receiptBefore = receiptShows(*f.editor);
        const QStringList registryBefore = registryShows(*f.registry);

        // The search is owned by the editor in every row, so only the tag decides where the pick
        // goes. "rossi" lists only the chosen card.
        auto search = searchFor(f.editor.get(), tag, {{"txtCognome", "rossi"}});
        QVERIFY(search);
        QPointer<TfrmTrovaClienti> window = search.get();
        doubleClickListRow(search->lstRecords, 0);
        QTRY_VERIFY(!window->isVisible());
        // The list is emptied once the window closes.
        QCOMPARE(window->lstRecords->count(), 0);

        QCOMPARE(receiptShows(*f.editor), receipt.isEmpty() ? receiptBefore : receipt);
        if (intoRegistry)
            QCOMPARE(registryShows(*f.registry),
                     (QStringList{"Rossi", "Mario", "Via Roma 1", "100", "01/12/2026", "Cena", "abc", "/tmp/doc.pdf", "16",
                                  "Sì", "2", "Conto del Cliente Mario Rossi", "---"}));
        else
            QCOMPARE(registryShows(*f.registry), registryBefore);
        QVERIFY(f.env.messages().isEmpty());
    }

    // A blank deposit empties the receipt's advances; the totals stay empty until computed.
    void blankDepositIntoReceipt()
    {
        // The card has no deposit. Its blank deposit empties the receipt's advances instead of
        // leaving "5,00", and both totals are emptied, not recomputed.
        GuestSearchFixture f;
        f.store({guest("Verdi", "Luca")});
        fillReceipt(*f.editor);
        auto search = searchFor(f.editor.get(), CallerTag::RicConto);
        QVERIFY(search);
        doubleClickListRow(search->lstRecords, 0);
        QTRY_VERIFY(!search->isVisible());
        QCOMPARE(f.editor->txtAcconti->text(), QString());
        QCOMPARE(f.editor->txtDesc[0]->text(), QString());
        QCOMPARE(f.editor->txtPrezzo[0]->text(), QString());
        QCOMPARE(f.editor->txtTotCorrispettivi->text(), QString());
        QCOMPARE(f.editor->txtTotale->text(), QString());
        QCOMPARE(f.editor->txtCliente->text(), QStringLiteral("Verdi Luca"));
    }

    // Two cards with the same line: each line loads its own card, into either window.
    void twinCardsLoadTheirOwn_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("row");
        QTest::newRow("registry, first") << "clienti" << 0;
        QTest::newRow("registry, second") << "clienti" << 1;
        QTest::newRow("receipt, first") << "ric_conto" << 0;
        QTest::newRow("receipt, second") << "ric_conto" << 1;
    }
    void twinCardsLoadTheirOwn()
    {
        QFETCH(QString, tag);
        QFETCH(int, row);
        GuestSearchFixture f;
        // Only the street and the first amount differ between the two cards, and neither appears
        // in a list line.
        Record first = guest("Rossi", "Mario", "333", "RSSMRA80A01H501U", "abituale");
        first.set("Via", "Via Uno");
        first.set("Prezzo01", "10,00");
        Record second = first;
        second.set("Via", "Via Due");
        second.set("Prezzo01", "20,00");
        f.store({first, second});
        auto search = searchFor(f.editor.get(), tag);
        QVERIFY(search);
        // The two lines are identical, so the pick cannot rely on the line's text alone to know
        // which card was chosen.
        QCOMPARE(lines(search->lstRecords).at(0), lines(search->lstRecords).at(1));
        doubleClickListRow(search->lstRecords, row);
        QTRY_VERIFY(!search->isVisible());
        const QString via = row == 0 ? "Via Uno" : "Via Due";
        const QString amount = row == 0 ? "10,00" : "20,00";
        if (tag == CallerTag::Clienti) {
            QCOMPARE(f.registry->txtVia->text(), via);
            QCOMPARE(f.registry->txtPrezzo[0]->text(), amount);
            // The position label shows the picked row's card, counted from 1.
            QCOMPARE(f.registry->lblPosizione->text(), QString::number(row + 1));
        } else {
            QCOMPARE(f.editor->txtViaCliente->text(), via);
            QCOMPARE(f.editor->txtPrezzo[0]->text(), amount);
        }
    }

    // Two cards with the same line listed, then the archive changed before the pick: the picked
    // card loads from where it now stands, never its twin; gone, nothing is written and the
    // notice says so.
    void twinPickAfterTheArchiveChanged_data() { twinPickRows({"clienti", "ric_anagrafica", "ric_conto"}); }
    void twinPickAfterTheArchiveChanged()
    {
        QFETCH(QString, tag);
        QFETCH(QString, stored);
        QFETCH(int, row);
        QFETCH(int, loaded);
        GuestSearchFixture f;
        QList<Record> twins;
        // The three cards differ only in street and first amount, and they all give the same line.
        for (const char* letter : {"A", "B", "C"}) {
            Record r = guest("Rossi", "Mario", "333", "RSSMRA80A01H501U", "abituale");
            r.set("Via", QStringLiteral("Via ") + letter);
            r.set("Prezzo01", QStringLiteral("1%1,00").arg(letter));
            twins << r;
        }
        // Only the first two cards are stored when the list is made. The third is available for
        // the rewrite.
        f.store({twins[0], twins[1]});
        fillReceipt(*f.editor);
        const QStringList receiptBefore = receiptShows(*f.editor);
        const QStringList registryBefore = registryShows(*f.registry);
        auto search = searchFor(f.editor.get(), tag);
        QVERIFY(search);
        QCOMPARE(search->lstRecords->count(), 2);
        QCOMPARE(lines(search->lstRecords).at(0), lines(search->lstRecords).at(1));
        // Clienti.pro is rewritten, from the row's stored column, after listing and before the
        // double click.
        f.env.writeFile("Clienti.pro", twinArchive(stored, twins[0].bytes(), twins[1].bytes(), twins[2].bytes()));

        doubleClickListRow(search->lstRecords, row);
        QTRY_VERIFY(!search->isVisible());
        const Record& picked = twins[row];
        // A loaded value of 0 means no card could be matched. Both windows keep what they showed,
        // and exactly one notice is given.
        if (!loaded) {
            QCOMPARE(receiptShows(*f.editor), receiptBefore);
            QCOMPARE(registryShows(*f.registry), registryBefore);
            QCOMPARE(f.env.messages().size(), 1);
            QCOMPARE(f.env.messages().last().kind, Messages::Kind::Notice);
            QCOMPARE(f.env.messages().last().text, PickedRecordGoneText);
        } else if (tag == CallerTag::Clienti) {
            QCOMPARE(f.registry->txtVia->text(), picked.get("Via").trimmed());
            QCOMPARE(f.registry->txtPrezzo[0]->text(), picked.get("Prezzo01").trimmed());
            // The position is where the picked card stands after the rewrite, not where it was
            // listed.
            QCOMPARE(f.registry->lblPosizione->text(), QString::number(loaded));
            QVERIFY(f.env.messages().isEmpty());
        } else {
            QCOMPARE(f.editor->txtViaCliente->text(), picked.get("Via").trimmed());
            if (tag == CallerTag::RicConto) QCOMPARE(f.editor->txtPrezzo[0]->text(), picked.get("Prezzo01").trimmed());
            QCOMPARE(registryShows(*f.registry), registryBefore);
            QVERIFY(f.env.messages().isEmpty());
        }
    }

    // A double click where no line is: the window closes and nothing changes.
    void noLineSelected()
    {
        GuestSearchFixture f;
        f.store({guest("Rossi", "Mario")});
        fillReceipt(*f.editor);
        const QStringList before = receiptShows(*f.editor);
        auto search = searchFor(f.editor.get(), CallerTag::RicConto);
        QVERIFY(search);
        // No line is selected yet, and row -1 makes the double click land where no line is.
        QCOMPARE(SelectedRow(search->lstRecords), -1);
        doubleClickListRow(search->lstRecords, -1);
        QTRY_VERIFY(!search->isVisible());
        QCOMPARE(receiptShows(*f.editor), before);
        QVERIFY(f.env.messages().isEmpty());
    }

    // The chosen card is gone from the file: nothing is written, a plain notice says so, and the
    // window closes.
    void failedPickWritesNothing_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("clienti") << "clienti";
        QTest::newRow("ric_anagrafica") << "ric_anagrafica";
        QTest::newRow("ric_conto") << "ric_conto";
    }
    void failedPickWritesNothing()
    {
        QFETCH(QString, tag);
        GuestSearchFixture f;
        f.store({guest("Bianchi", "Anna"), guest("Rossi", "Mario")});
        fillReceipt(*f.editor);
        const QStringList receiptBefore = receiptShows(*f.editor);
        const QStringList registryBefore = registryShows(*f.registry);
        auto search = searchFor(f.editor.get(), tag, {{"txtCognome", "rossi"}});
        QVERIFY(search);
        // Card 2 is gone from the file by the time the line is chosen.
        QFile file(f.env.path("Clienti.pro"));
        // The file now holds one full card plus 10 bytes of the second. The only listed line,
        // Rossi Mario, points at a card that no longer exists whole.
        QVERIFY(file.resize(TSchedaCliente::Size + 10));
        doubleClickListRow(search->lstRecords, 0);
        QTRY_VERIFY(!search->isVisible());
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(f.env.messages().last().text, PickedRecordGoneText);
        QCOMPARE(receiptShows(*f.editor), receiptBefore);
        QCOMPARE(registryShows(*f.registry), registryBefore);
    }

    // The archive is stored anew between the search and the double click (another workstation,
    // a backup put back) while the list shows "Rossi Anna" of position 1: her card loads from
    // where it stands now; when no card gives her line nothing is written and the notice says so.
    void archiveRewrittenBeforeThePick_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("rewritten");   // the surnames stored after the search
        QTest::addColumn<int>("found");               // the position loaded; 0 for none
        QTest::newRow("clienti, moved") << "clienti" << QStringList{"Verdi", "Rossi"} << 2;
        QTest::newRow("ric_anagrafica, moved") << "ric_anagrafica" << QStringList{"Verdi", "Rossi"} << 2;
        QTest::newRow("clienti, gone") << "clienti" << QStringList{"Verdi"} << 0;
        QTest::newRow("ric_anagrafica, gone") << "ric_anagrafica" << QStringList{"Verdi"} << 0;
    }
    void archiveRewrittenBeforeThePick()
    {
        QFETCH(QString, tag);
        QFETCH(QStringList, rewritten);
        QFETCH(int, found);
        GuestSearchFixture f;
        // Rossi is stored with the name Anna and every other surname with Bruno. Each card's
        // street is "Via " plus its surname.
        const auto stored = [](const QString& surname) {
            Record r = guest(surname, surname == QLatin1String("Rossi") ? "Anna" : "Bruno");
            r.set("Via", "Via " + surname);
            return r;
        };
        f.store({stored("Rossi")});
        fillReceipt(*f.editor);
        const QStringList receiptBefore = receiptShows(*f.editor);
        const QStringList registryBefore = registryShows(*f.registry);
        auto search = searchFor(f.editor.get(), tag);
        QVERIFY(search);
        QCOMPARE(names(search->lstRecords), QStringList{"Rossi Anna"});
        QByteArray bytes;
        for (const QString& surname : rewritten) bytes += stored(surname).bytes();
        // The list still shows "Rossi Anna", but the archive now holds the rewritten cards only.
        f.env.writeFile("Clienti.pro", bytes);

        doubleClickListRow(search->lstRecords, 0);
        QTRY_VERIFY(!search->isVisible());
        // In these rows only clienti writes into the registry and only ric_anagrafica writes into
        // the receipt, and both do so only when the card was found.
        const bool intoRegistry = found && tag == CallerTag::Clienti;
        const bool intoReceipt = found && tag == CallerTag::RicAnagrafica;
        QCOMPARE(f.registry->txtCognome->text(), intoRegistry ? "Rossi" : registryBefore.at(0));
        QCOMPARE(f.registry->txtVia->text(), intoRegistry ? "Via Rossi" : registryBefore.at(2));
        // With Verdi stored first, Rossi loads from position 2.
        QCOMPARE(f.registry->lblPosizione->text(), intoRegistry ? QString::number(found) : registryBefore.at(10));
        QCOMPARE(f.editor->txtCliente->text(), intoReceipt ? "Rossi Anna" : receiptBefore.at(0));
        QCOMPARE(f.editor->txtViaCliente->text(), intoReceipt ? "Via Rossi" : receiptBefore.at(1));
        QCOMPARE(f.env.messages().size(), found ? 0 : 1);
        if (!found) {
            QCOMPARE(f.env.messages().last().kind, Messages::Kind::Notice);
            QCOMPARE(f.env.messages().last().text, PickedRecordGoneText);
        }
    }

    void findAndPrint()
    {
        GuestSearchFixture f;
        QList<Record> many = archive();
        // 60 more guests, "Ospite 00" to "Ospite 59", zero-padded to two digits so that they sort
        // in number order and push the listing past one printed page.
        for (int k = 0; k < 60; ++k) many.append(guest(QStringLiteral("Ospite %1").arg(k, 2, 10, QChar('0')), "Prova"));
        f.store(many);
        auto search = searchFor(f.registry.get(), CallerTag::Clienti);
        QVERIFY(search);
        // Return in the find field moves focus to Trova without searching.
        QTest::keyClicks(search->txtTrova, "ROSSI");
        QTest::keyClick(search->txtTrova, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), search->btnTrova);
        search->btnTrova->click();
        // Each Trova selects the next line that contains the text, regardless of case, in list
        // order. Bianchi Paolo comes first because "Rossi" is in his notes, and then Del Rossi
        // Luca.
        QCOMPARE(names(search->lstRecords).at(SelectedRow(search->lstRecords)), QStringLiteral("Bianchi Paolo"));
        search->btnTrova->click();
        QCOMPARE(names(search->lstRecords).at(SelectedRow(search->lstRecords)), QStringLiteral("Del Rossi Luca"));

        const PrintedPages printed =
            printPages(search->btnStampa, QStringLiteral("guest_search_print"));
        QCOMPARE(printed.title, QStringLiteral("Riepilogo Clienti in archivio"));
        // The printed lines are the list's own lines, in order. 67 lines need at least two pages.
        QCOMPARE(printed.lines, lines(search->lstRecords));
        QVERIFY(printed.pages >= 2);
        QVERIFY(printed.drawn);
    }
};
QUORVANI_TEST(GuestSearchTest)

class FollowUpListTest : public QObject {
    Q_OBJECT

    static std::unique_ptr<TfrmTrovaSegnalati> opened(QWidget* owner)
    {
        // A null return, for a window that never becomes active, makes the caller's QVERIFY fail.
        auto list = std::make_unique<TfrmTrovaSegnalati>(owner);
        list->show();
        if (!QTest::qWaitForWindowActive(list.get())) return nullptr;
        return list;
    }

private slots:
    // Only the flag "Sì" lists a card; the lines sorted, ending with the open questions.
    void onlyFlaggedCards()
    {
        GuestSearchFixture f;
        // Only the exact "Sì" lists a card. "No", empty, "si", "SÌ" and "S" all leave it out, and
        // Epsilon is listed even though its questions are empty.
        f.store({guest("Zeta", "Ugo", {}, {}, {}, "Sì", "saldo"), guest("Alfa", "Ada", {}, {}, {}, "No", "x"),
                 guest("Beta", "Bea", {}, {}, {}, "", "x"), guest("Gamma", "Gio", {}, {}, {}, "si", "x"),
                 guest("Delta", "Dan", {}, {}, {}, QStringLiteral("SÌ"), "x"), guest("Epsilon", "Eva", {}, {}, {}, "Sì"),
                 guest("Omega", "Olga", "", "", "", "S", "x")});
        auto list = opened(f.registry.get());
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral(" Riepilogo Clienti segnalati"));
        QCOMPARE(names(list->lstRecords), (QStringList{"Epsilon Eva", "Zeta Ugo"}));
        // Epsilon has no code, so its line ends with 16 blanks and "  Questioni: " with a trailing
        // blank.
        QVERIFY(lines(list->lstRecords).at(0).endsWith("  C.F. " + QString(16, ' ') + "  Questioni: "));
        QVERIFY(lines(list->lstRecords).at(1).endsWith(QStringLiteral("  Questioni: saldo")));
        // The window opens with no line selected and focus in txtTrova, and it has no count label.
        QCOMPARE(SelectedRow(list->lstRecords), -1);
        QCOMPARE(QApplication::focusWidget(), list->txtTrova);
        QVERIFY(!list->findChild<QLabel*>(QStringLiteral("lblTrovate")));
        QVERIFY(f.env.messages().isEmpty());
        QVERIFY(checkGrab(list.get(), QStringLiteral("follow_up")));

        const PrintedPages printed =
            printPages(list->btnStampa, QStringLiteral("follow_up_print"));
        QCOMPARE(printed.title, QStringLiteral("Riepilogi Clienti segnalati"));
        QCOMPARE(printed.lines, lines(list->lstRecords));
        // Two lines fit on one page.
        QCOMPARE(printed.pages, 1);
        QVERIFY(printed.drawn);
    }

    void emptyList_data()
    {
        QTest::addColumn<bool>("archive");
        QTest::newRow("no archive") << false;
        QTest::newRow("no flagged card") << true;
    }
    // In both cases the archive exists afterwards and the list is empty, and Trova on the empty
    // list gives one notice.
    void emptyList()
    {
        QFETCH(bool, archive);
        GuestSearchFixture f;
        if (archive) f.store({guest("Alfa", "Ada")});
        auto list = opened(f.registry.get());
        QVERIFY(list);
        QCOMPARE(list->lstRecords->count(), 0);
        QVERIFY(QFile::exists(f.env.path("Clienti.pro")));
        list->btnTrova->click();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(f.env.messages().last().text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    }

    // A listing that fails ends without a message; the window opens all the same.
    void unreadableArchiveIsSilent()
    {
        // The folder at the archive's path makes listing fail, but the window still opens, empty
        // and without a message.
        GuestSearchFixture f;
        QDir(f.env.folder()).mkdir("Clienti.pro");   // a folder where the archive should be
        auto list = opened(f.registry.get());
        QVERIFY(list);
        QVERIFY(list->isVisible());
        QCOMPARE(list->lstRecords->count(), 0);
        QVERIFY(f.env.messages().isEmpty());
    }

    // Of a flagged and an unflagged card with the same line, the flagged one loads, wherever
    // it is stored.
    void flaggedTwinLoads_data()
    {
        QTest::addColumn<bool>("flaggedFirst");
        QTest::newRow("flagged stored first") << true;
        QTest::newRow("flagged stored last") << false;
    }
    void flaggedTwinLoads()
    {
        QFETCH(bool, flaggedFirst);
        GuestSearchFixture f;
        Record flagged = guest("Rossi", "Mario", "333", "RSSMRA80A01H501U", "n", "Sì", "richiamare");
        flagged.set("Via", "Via Segnalata");
        Record other = guest("Rossi", "Mario", "333", "RSSMRA80A01H501U", "n", "No", "richiamare");
        other.set("Via", "Via Altra");
        // The flagged card is stored first in one row and last in the other, so the position
        // expected below changes with it.
        f.store(flaggedFirst ? QList<Record>{flagged, other} : QList<Record>{other, flagged});
        auto list = opened(f.registry.get());
        QVERIFY(list);
        // The unflagged twin is not listed, which leaves one line for the two cards.
        QCOMPARE(list->lstRecords->count(), 1);
        doubleClickListRow(list->lstRecords, 0);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(list->lstRecords->count(), 0);
        // The flagged card loads from its own position, never the unflagged one with the same
        // line.
        QCOMPARE(f.registry->txtVia->text(), QStringLiteral("Via Segnalata"));
        QVERIFY(f.registry->chkSegnala->isChecked());
        QCOMPARE(f.registry->lblPosizione->text(), flaggedFirst ? QStringLiteral("1") : QStringLiteral("2"));
        QCOMPARE(f.registry->txtTotale->text(), QStringLiteral("---"));
        QCOMPARE(f.registry->txtCliente->text(), QStringLiteral("Conto del Cliente Mario Rossi"));
    }

    void failedPickWritesNothing()
    {
        GuestSearchFixture f;
        f.store({guest("Alfa", "Ada"), guest("Rossi", "Mario", {}, {}, {}, "Sì")});
        const QStringList before = registryShows(*f.registry);
        auto list = opened(f.registry.get());
        QVERIFY(list);
        // Cut to exactly one card, the file keeps Alfa and loses the flagged Rossi listed in the
        // window.
        QVERIFY(QFile(f.env.path("Clienti.pro")).resize(TSchedaCliente::Size));
        doubleClickListRow(list->lstRecords, 0);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(f.env.messages().last().text, PickedRecordGoneText);
        QCOMPARE(registryShows(*f.registry), before);
    }

    // The archive stored anew after the listing: the flagged card loads from where it stands now,
    // and a card gone loads nothing.
    void archiveRewrittenBeforeThePick_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::newRow("moved") << true;
        QTest::newRow("gone") << false;
    }
    void archiveRewrittenBeforeThePick()
    {
        QFETCH(bool, kept);
        GuestSearchFixture f;
        const Record rossi = guest("Rossi", "Anna", {}, {}, {}, "Sì", "richiamare");
        const Record verdi = guest("Verdi", "Bruno", {}, {}, {}, "Sì", "saldo");
        f.store({rossi});
        const QStringList before = registryShows(*f.registry);
        auto list = opened(f.registry.get());
        QVERIFY(list);
        QCOMPARE(names(list->lstRecords), QStringList{"Rossi Anna"});
        // Verdi is written first, then Rossi if kept, so a kept Rossi now stands at position 2.
        f.env.writeFile("Clienti.pro", verdi.bytes() + (kept ? rossi.bytes() : QByteArray()));
        doubleClickListRow(list->lstRecords, 0);
        QTRY_VERIFY(!list->isVisible());
        if (kept) {
            QCOMPARE(f.registry->txtCognome->text(), QStringLiteral("Rossi"));
            QCOMPARE(f.registry->lblPosizione->text(), QStringLiteral("2"));
            QVERIFY(f.env.messages().isEmpty());
        } else {
            QCOMPARE(registryShows(*f.registry), before);
            QCOMPARE(f.env.messages().size(), 1);
            QCOMPARE(f.env.messages().last().text, PickedRecordGoneText);
        }
    }

    // Made but not shown, as at start: the archive is opened and closed (made when missing) and
    // nothing is listed.
    void creationOnlyOpensTheArchive()
    {
        // Only constructed, never shown: an empty archive must exist afterwards, with nothing
        // listed and no message.
        GuestSearchFixture f;
        TfrmTrovaSegnalati list(f.registry.get());
        QVERIFY(QFile::exists(f.env.path("Clienti.pro")));
        QCOMPARE(QFile(f.env.path("Clienti.pro")).size(), 0);
        QCOMPARE(list.lstRecords->count(), 0);
        QVERIFY(f.env.messages().isEmpty());
    }
};
QUORVANI_TEST(FollowUpListTest)

// A guest's line with a long note (or open question) is wider than 1366 x 768 allows less its
// margins: there the window takes the screen's width and scrolls to the line's end; at
// 1920 x 1080 the line shows whole.
class GuestListWidthTest : public QObject {
    Q_OBJECT
private slots:
    void widthOnTheScreen_data()
    {
        // Each screen size is tried with the search window and with the follow-up window.
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("followUp");
        QTest::addColumn<bool>("whole");
        QTest::newRow("search 1366x768") << QSize(1366, 768) << false << false;
        QTest::newRow("search 1920x1080") << QSize(1920, 1080) << false << true;
        QTest::newRow("follow-up 1366x768") << QSize(1366, 768) << true << false;
        QTest::newRow("follow-up 1920x1080") << QSize(1920, 1080) << true << true;
    }

    void widthOnTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, followUp);
        QFETCH(bool, whole);
        // 112 characters: a line of 200 and more.
        const QString note = QStringLiteral("Cliente abituale: camera silenziosa al piano alto, colazione senza "
                                            "glutine, arrivo in tarda serata, posto garage");
        // The search line is 80 + "  Note: " (8) + 112 = 200 characters. The follow-up line is 80
        // + "  Questioni: " (13) + 112 = 205.
        QCOMPARE(note.size(), 112);
        GuestSearchFixture f;
        f.store({guest("Fontana Bellini", "Maria Vittoria", "3471234567", "FNTMVT80A41H501X", note, "Sì", note),
                 guest("Rossi", "Mario", "3331112222", "RSSMRA80A01H501U", "colazione in camera", "Sì", "saldo")});
        const ScopedScreenArea desktop(screen);
        const auto window = openListWindow<TfrmTrovaClienti, TfrmTrovaSegnalati>(f.registry.get(), followUp);
        // Fontana Bellini sorts before Rossi, so item 0 is the long line.
        QCOMPARE(window->lstRecords->count(), 2);
        QVERIFY(window->lstRecords->item(0)->text().size() >= 200);
        checkLinesShown(window.get(), window->lstRecords, desktop.area, whole);
    }
};
QUORVANI_TEST(GuestListWidthTest)

// The registry's Trova and Segnalati: each opens its window, owned by the registry; a pick from
// either shows the card in the registry.
class RegistryCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Trova opens the search tagged "clienti" with the surname focused. Picking Rossi Mario shows
    // the card stored second, with its mobile.
    void trovaPicksIntoTheRegistry()
    {
        GuestSearchFixture f;
        f.store({guest("Bianchi", "Anna"), guest("Rossi", "Mario", "333")});
        f.registry->show();
        QVERIFY(QTest::qWaitForWindowActive(f.registry.get()));
        withDialog<TfrmTrovaClienti>(f.registry.get(), f.registry->cmdTrova, "frmTrovaClienti", [&](TfrmTrovaClienti* d) {
            QCOMPARE(d->lblMemory->text(), QStringLiteral("clienti"));
            QCOMPARE(QApplication::focusWidget(), d->txtCognome);
            typeText(d->txtCognome, "ross");
            QTest::mouseClick(d->btnCerca, Qt::LeftButton);
            doubleClickListRow(d->lstRecords, 0);
            QTRY_VERIFY(!d->isVisible());
        });
        QCOMPARE(f.registry->lblPosizione->text(), QStringLiteral("2"));
        QCOMPARE(f.registry->txtCellulare->text(), QStringLiteral("333"));
    }

    // Segnalati lists only the flagged Bianchi, and the pick shows her card from position 1.
    void segnalatiPicksIntoTheRegistry()
    {
        GuestSearchFixture f;
        f.store({guest("Bianchi", "Anna", {}, {}, {}, "Sì"), guest("Rossi", "Mario")});
        f.registry->show();
        QVERIFY(QTest::qWaitForWindowActive(f.registry.get()));
        withDialog<TfrmTrovaSegnalati>(f.registry.get(), f.registry->cmdSegnalati, "frmTrovaSegnalati",
                                       [&](TfrmTrovaSegnalati* d) {
                                           QCOMPARE(names(d->lstRecords), QStringList{"Bianchi Anna"});
                                           doubleClickListRow(d->lstRecords, 0);
                                           QTRY_VERIFY(!d->isVisible());
                                       });
        QCOMPARE(f.registry->lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(f.registry->txtCognome->text(), QStringLiteral("Bianchi"));
    }

    // An account line's price-list button: the picker for "clienti_12" fills line 12's
    // description and amount; its date, the other lines and the deposit stay, the total is stale.
    void accountLinePick()
    {
        GuestSearchFixture f;
        // A price-list card whose description and price have blanks around them, stored in
        // Magazzino.pro.
        Record card(TSchedaServizio::layout());
        card.set("Descrizione", QStringLiteral("  Massaggio rilassante "));
        card.set("Prezzo", QStringLiteral(" 45,5 "));
        ArchiveFile prices(f.env.path(QStringLiteral("Magazzino.pro")), TSchedaServizio::Size);
        prices.append(card.bytes());
        prices.close();
        f.registry->show();
        QVERIFY(QTest::qWaitForWindowActive(f.registry.get()));
        f.registry->btnContoClick();
        // Every account line gets a date, a description and 1,00. With the deposit at 50,00 and
        // not taken off, the computed total is 30,00.
        for (int k = 0; k < TfrmClienti::Lines; ++k) {
            f.registry->txtData[k]->setText(QStringLiteral("%1/12/2026").arg(k + 1));
            f.registry->txtDesc[k]->setText(QStringLiteral("voce %1").arg(k + 1));
            f.registry->txtPrezzo[k]->setText(QStringLiteral("1,00"));
        }
        f.registry->txtAcconto->setText(QStringLiteral("50,00"));
        f.registry->btnCalcolaClick();
        QCOMPARE(f.registry->txtTotale->text(), QStringLiteral("30,00"));
        withDialog<TfrmTrovaServizi>(f.registry.get(), f.registry->impVoce[11], "frmTrovaServizi",
                                     [&](TfrmTrovaServizi* d) {
                                         QCOMPARE(d->lblMemory->text(), QStringLiteral("clienti_12"));
                                         QTest::mouseClick(d->btnCerca, Qt::LeftButton);
                                         doubleClickListRow(d->lstRecords, 0);
                                         QTRY_VERIFY(!d->isVisible());
                                     });
        QCOMPARE(f.registry->txtData[11]->text(), QStringLiteral("12/12/2026"));
        QCOMPARE(f.registry->txtDesc[11]->text(), QStringLiteral("Massaggio rilassante"));
        QCOMPARE(f.registry->txtPrezzo[11]->text(), QStringLiteral("45,5"));
        QCOMPARE(f.registry->txtDesc[10]->text(), QStringLiteral("voce 11"));
        QCOMPARE(f.registry->txtPrezzo[12]->text(), QStringLiteral("1,00"));
        QCOMPARE(f.registry->txtAcconto->text(), QStringLiteral("50,00"));
        // The total is not recomputed by the pick, so it shows "---" until the next computation.
        QCOMPARE(f.registry->txtTotale->text(), QStringLiteral("---"));
        f.registry->btnCalcolaClick();
        // Recomputed: 29 lines × 1,00 + 45,5 = 74,50.
        QCOMPARE(f.registry->txtTotale->text(), QStringLiteral("74,50"));
    }
};
QUORVANI_TEST(RegistryCommandsTest)

#include "test_guest_search.moc"
