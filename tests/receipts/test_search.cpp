// The receipt search and the unpaid list, driven as a user would from the receipt editor.
#include "EditorFixture.h"
#include "common/ArchiveFile.h"
#include "common/FieldCoding.h"
#include "common/RecordLayout.h"
#include "common/RecordNavigator.h"
#include "common/ResultList.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "platform/report/Report.h"
#include "records/ReceiptSearch.h"
#include "records/SchedaRicevuta.h"
#include "receipts/frmSospese.h"
#include "receipts/frmTrovaRicevute.h"
#include "support/ListChecks.h"
#include "support/TestRegistry.h"
#include "support/TypeText.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using FieldValues = QList<QPair<QString, QString>>;

// Builds one archive record in the receipt layout and returns its raw bytes. Saldata is set to
// FlagOn before the given pairs are applied, and the pairs are applied in order. A caller's own
// Saldata pair therefore replaces the default, and a receipt built without one counts as paid. A
// field named in no pair keeps the value a fresh Record gives it.
QByteArray receipt(const FieldValues& fields)
{
    Record r(TSchedaRicevuta::layout());
    r.set(QStringLiteral("Saldata"), FlagOn);
    for (const auto& [name, value] : fields) r.set(name, value);
    return r.bytes();
}

// A receipt with the fields that make its line, and the guest's town and notes.
QByteArray guest(const QString& number, const QString& date, const QString& name, const QString& town = {},
                 const QString& notes = {}, const QString& paid = FlagOn)
{
    // Town and notes are always set, as empty strings when not given. Every guest totals 10,00.
    // The paid flag comes last among the pairs, so it decides whether the guest appears in the
    // unpaid list.
    return receipt({{"NumRic", number}, {"Data", date}, {"Cliente", name}, {"CittaCliente", town},
                    {"Note", notes}, {"TotCorrispettivi", "10,00"}, {"Saldata", paid}});
}

// Joins the records with no separator, so the file holds them back to back at fixed size. A
// record's position in the file is its position in the archive. The name defaults to 2026.ric, the
// archive both windows read.
void writeArchive(TestEnvironment& env, const QList<QByteArray>& records, const QString& name = "2026.ric")
{
    env.writeFile(name, records.join());
}

// Collects the text of every list item in list order, as the list shows it and as the print output
// is compared against.
QStringList lines(const ResultView* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// The receipt numbers of the lines, in list order.
QStringList numbers(const ResultView* list)
{
    QStringList out;
    // Columns from line(): the number column starts after the 8 characters of "Ric. n. " and is 16
    // wide. For "Ric. n. 12/2026           Data:", mid(8, 16) gives "12/2026" and nine blanks, and
    // trimmed() leaves "12/2026".
    for (const QString& line : lines(list)) out << line.mid(8, 16).trimmed();
    return out;
}

// Double-clicks a list row through real mouse events, so the list's own double-click handling
// runs, not a direct call.
void doubleClick(ResultView* list, int row)
{
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    // The row is scrolled into view first; otherwise its visual rectangle could lie outside the
    // viewport and the clicks would miss it.
    list->scrollTo(list->lines()->index(row));
    // As the system delivers it: a click, then the second press as a double click.
    const QPoint at = list->visualItemRect(row).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    // Ends the second press with its release, leaving no button held for the events that follow.
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

// Every (field, value) the editor shows for the record fields that tell receipts apart.
QStringList editorShows(const TfrmRicevute& editor)
{
    // The values are the number, the guest, the notes, the first line's description, the thirtieth
    // line's price and the position label. The load tests show that label as the receipt's 1-based
    // place in the archive. Fields that differ between the twin receipts are included, so a wrong
    // receipt loaded shows up as a mismatch.
    return {editor.txtNumRic->text(), editor.txtCliente->text(), editor.txtNote->text(),
            editor.txtDesc[0]->text(), editor.txtPrezzo[29]->text(), editor.lblPosizione->text()};
}

} // namespace

// Checks the fixed-column text ReceiptLine makes from a record's bytes; the search and unpaid
// lists show this text.
class ReceiptLineTest : public QObject {
    Q_OBJECT
private slots:
    void line()
    {
        // Totale is set to 999,00 so the test shows the line's total is taken from
        // TotCorrispettivi, not from Totale.
        const QByteArray r = receipt({{"NumRic", "12/2026"}, {"Data", "01/02/2026"}, {"Cliente", "Rossi Mario"},
                                      {"CodFiscCliente", "RSSMRA80A01H501U"}, {"Arrivo", "01/02/2026"},
                                      {"Partenza", "05/02/2026"}, {"TotCorrispettivi", "120,50"},
                                      {"Totale", "999,00"}});
        // Column arithmetic: "Ric. n. " is 8, the number is padded to 16 and followed by 2 blanks,
        // giving 26. "Data: ", the date and 2 blanks reach 44. The name is padded to 32 ("Rossi
        // Mario" plus 21 blanks), giving 76. The tax code, arrival and departure groups reach 130,
        // and "  Totale: € " brings the amount to 142.
        const QString expected = QStringLiteral("Ric. n. 12/2026           Data: 01/02/2026  Rossi Mario")
            + QString(21, ' ') + QStringLiteral("  C.F. RSSMRA80A01H501U  Da: 01/02/2026  A: 05/02/2026  Totale: € 120,50");
        QCOMPARE(ReceiptLine(r.constData()), expected);
        // Pins the amount's start at 142 so any width change in an earlier column is caught here.
        QCOMPARE(ReceiptLine(r.constData()).indexOf(QStringLiteral("120,50")), 142);
    }

    void longValuesAreCut()
    {
        // The number is longer than its 16-character column and the name longer than its 32; the
        // other shown fields stay empty.
        const QByteArray r = receipt({{"NumRic", "123456789012345678/2026"},
                                      {"Cliente", "Bartolomeo Cristoforo Montefeltro della Rovere"},
                                      {"TotCorrispettivi", "5,00"}});
        const QString line = ReceiptLine(r.constData());
        // The number is cut to its first 16 characters, "/2026" included in what is lost, with no
        // ellipsis.
        QCOMPARE(line.mid(8, 16), QStringLiteral("1234567890123456"));
        // The first 32 characters of the name: "Bartolomeo" and a blank (11), "Cristoforo" and a
        // blank (22), then the first ten letters of "Montefeltro".
        QCOMPARE(line.mid(44, 32), QStringLiteral("Bartolomeo Cristoforo Montefeltr"));
        QVERIFY(line.endsWith(QStringLiteral("Totale: € 5,00")));
        // Empty date, tax code and stay fields still take their full padded width, so the amount
        // still starts at 142. With "5,00" that gives 146 characters.
        QCOMPARE(line.size(), 142 + 4);
    }
};
QUORVANI_TEST(ReceiptLineTest)

class ReceiptSearchTest : public QObject {
    Q_OBJECT

    // The archive every criteria case searches.
    static QList<QByteArray> archive()
    {
        // The five receipts are made so each criterion case separates them. Receipts 1 and 10 show
        // that text order puts "10" before "2". Receipt 2 is the only one from 2025. "MarioRossi
        // Srl" holds "rossi" only inside a word. The two towns differ only in letter case,
        // including the accented À.
        return {
            guest("1", "03/01/2026", "Rossi Mario", "Roma", "colazione inclusa"),
            guest("2", "15/02/2025", "Bianchi Anna", "Milano"),
            guest("10", "20/03/2026", "De Rossi Giulia", QStringLiteral("CITTÀ DI CASTELLO")),
            guest("3", "21/03/2026", "Verdi Luca", QStringLiteral("Città di Castello"), QStringLiteral("late check-out, 20 €")),
            guest("4", "01/04/2026", "MarioRossi Srl", "Roma"),
        };
    }

private slots:
    void criteria_data()
    {
        QTest::addColumn<FieldValues>("typed");
        QTest::addColumn<QStringList>("found");
        // inUse is the text expected in lblConta, the count of criteria that take part; a
        // criterion made only of blanks is not counted.
        QTest::addColumn<QString>("inUse");
        // Lines are sorted as text: "Ric. n. 1 " sorts before "Ric. n. 10" because a blank sorts
        // before '0', and "10" before "2".
        QTest::newRow("no criterion lists all, in text order") << FieldValues{} << QStringList{"1", "10", "2", "3", "4"} << "0";
        // Both criteria must hold: 2 is dropped by its 2025 date and 3 by its name.
        QTest::newRow("name and year together") << FieldValues{{"txtCliente", "ross"}, {"txtData", "2026"}}
                                                 << QStringList{"1", "10", "4"} << "2";
        QTest::newRow("capitals find lower case inside a name") << FieldValues{{"txtCliente", "ROSSI"}}
                                                                 << QStringList{"1", "10", "4"} << "1";
        // "i m" matches only across "Rossi Mario"; "Rossi Giulia" has "i G", and "MarioRossi Srl"
        // has no blank after an i.
        QTest::newRow("a blank inside a criterion is kept") << FieldValues{{"txtCliente", "i m"}}
                                                           << QStringList{"1"} << "1";
        // With its leading blank, " rossi" needs a blank before the name, which only "De Rossi"
        // has; "MarioRossi" and the line's "Rossi Mario" after its column start do not match.
        QTest::newRow("a leading blank is kept") << FieldValues{{"txtCliente", " rossi"}} << QStringList{"10"} << "1";
        QTest::newRow("a criterion of blanks takes no part")
            << FieldValues{{"txtCliente", "rossi"}, {"txtNote", " "}} << QStringList{"1", "10", "4"} << "1";
        // Notes are not part of the line, yet the record's notes are searched: "CHECK" finds "late
        // check-out" regardless of case.
        QTest::newRow("a field that is not in the line") << FieldValues{{"txtNote", "CHECK"}} << QStringList{"3"} << "1";
        // Case folding covers only A to Z. "città" matches "Città di Castello" but not "CITTÀ DI
        // CASTELLO", whose À stays unfolded.
        QTest::newRow("only A-Z are folded") << FieldValues{{"txtCittaCliente", QStringLiteral("città")}}
                                             << QStringList{"3"} << "1";
        // Roma leaves 1 and 4, number "4" leaves 4, and "04" is found in 01/04/2026.
        QTest::newRow("three criteria") << FieldValues{{"txtCittaCliente", "roma"}, {"txtNumRic", "4"}, {"txtData", "04"}}
                                        << QStringList{"4"} << "3";
        QTest::newRow("nothing matches") << FieldValues{{"txtCliente", "Neri"}} << QStringList{} << "1";
        QTest::newRow("a sign of the code page's own") << FieldValues{{"txtNote", QStringLiteral("20 €")}}
                                                     << QStringList{"3"} << "1";
        // A criterion the archive's coding cannot hold still counts as one in use, matches nothing
        // and raises no message.
        QTest::newRow("a character no archive holds") << FieldValues{{"txtNote", QStringLiteral("ħ")}}
                                                      << QStringList{} << "1";
    }
    // The window opens on the starting panel with focus in the number field. Each criterion is
    // typed into its field, then Cerca runs the search. Afterwards the results panel replaces the
    // starting one, focus moves to the find field and the summary label gives the number of lines.
    void criteria()
    {
        QFETCH(FieldValues, typed);
        QFETCH(QStringList, found);
        QFETCH(QString, inUse);
        EditorFixture f;
        writeArchive(f.env, archive());
        TfrmTrovaRicevute search(f.editor.get());
        search.show();
        QVERIFY(QTest::qWaitForWindowActive(&search));
        QCOMPARE(search.windowTitle(), QStringLiteral(" Trova ricevute in archivio"));
        QVERIFY(search.panAvvio->isVisible());
        QVERIFY(!search.panContainer->isVisible());
        QCOMPARE(QApplication::focusWidget(), search.txtNumRic);
        for (const auto& [name, text] : typed) {
            auto* field = search.findChild<QLineEdit*>(name);
            field->setFocus();
            typeText(field, text);
        }
        QTest::mouseClick(search.btnCerca, Qt::LeftButton);
        QCOMPARE(search.lblConta->text(), inUse);
        QVERIFY(search.panContainer->isVisible());
        QVERIFY(!search.panAvvio->isVisible());
        QCOMPARE(numbers(search.lstRecords), found);
        QCOMPARE(search.lblTrovate->text(),
                 QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(found.size()));
        QCOMPARE(QApplication::focusWidget(), search.txtTrova);
        QVERIFY(f.env.messages().isEmpty());
    }

    // With no archive file, Cerca creates 2026.ric empty and lists nothing. Find-next on the empty
    // list then gives exactly one notice.
    void missingArchiveIsCreatedEmpty()
    {
        EditorFixture f;
        TfrmTrovaRicevute search(f.editor.get());
        search.show();
        search.btnCerca->click();
        QVERIFY(QFile::exists(f.env.path("2026.ric")));
        QCOMPARE(QFile(f.env.path("2026.ric")).size(), 0);
        QCOMPARE(search.lstRecords->count(), 0);
        QCOMPARE(search.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
        search.btnTrova->click();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(f.env.messages().last().text,
                 QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    }

    // A folder in the archive's place cannot be opened as a file. Cerca shows the access notice
    // once and stays on the starting panel.
    void unreadableArchive()
    {
        EditorFixture f;
        QDir(f.env.folder()).mkdir("2026.ric");   // a folder where the archive should be
        TfrmTrovaRicevute search(f.editor.get());
        search.show();
        search.btnCerca->click();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(f.env.messages().last().text,
                 QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione "
                                "del programma."));
        QVERIFY(search.panAvvio->isVisible());
        QVERIFY(!search.panContainer->isVisible());
    }

    void waitingTextFromMouseDown()
    {
        EditorFixture f;
        TfrmTrovaRicevute search(f.editor.get());
        search.show();
        QVERIFY(QTest::qWaitForWindowExposed(&search));
        QVERIFY(!search.lblAttendere->isVisible());
        // On the press alone, the waiting label is already shown and the results are not; the
        // search runs when the click completes on release.
        QTest::mousePress(search.btnCerca, Qt::LeftButton);
        QVERIFY(search.lblAttendere->isVisibleTo(&search));
        QCOMPARE(search.lblAttendere->text(), QStringLiteral("Ricerca schede in corso. Attendere..."));
        QVERIFY(!search.panContainer->isVisible());   // the search runs on the click
        QTest::mouseRelease(search.btnCerca, Qt::LeftButton);
        QVERIFY(search.panContainer->isVisible());
        search.close();
        // Closing the window hides the waiting label again, so a reopened window does not start
        // with it showing.
        QVERIFY(!search.lblAttendere->isVisibleTo(&search));
    }

    void returnChainAndHighlights()
    {
        EditorFixture f;
        TfrmTrovaRicevute search(f.editor.get());
        search.show();
        QVERIFY(QTest::qWaitForWindowActive(&search));
        // The chain ends with txtNumRic again, so Return in the notes field leads back to the
        // first criterion.
        const QStringList chain{"txtNumRic", "txtData", "txtCliente", "txtCittaCliente", "txtIvaCliente",
                                "txtCodFiscCliente", "txtArrivo", "txtPartenza", "txtCamera", "txtNote", "txtNumRic"};
        checkReturnChain(&search, chain);
    }

    // With no criteria all five receipts are listed in text order. Return in the find field moves
    // focus to the find button without selecting anything. Each click on the button then selects
    // the next line containing the text: row 0, then row 1.
    void findNextAndPrintOnTheResults()
    {
        EditorFixture f;
        writeArchive(f.env, archive());
        TfrmTrovaRicevute search(f.editor.get());
        search.show();
        QVERIFY(QTest::qWaitForWindowActive(&search));
        search.btnCerca->click();
        QTest::keyClicks(search.txtTrova, "rossi");
        QTest::keyClick(search.txtTrova, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), search.btnTrova);
        QCOMPARE(SelectedRow(search.lstRecords), -1);
        search.btnTrova->click();
        QCOMPARE(SelectedRow(search.lstRecords), 0);   // 1 Rossi Mario
        search.btnTrova->click();
        QCOMPARE(SelectedRow(search.lstRecords), 1);   // 10 De Rossi Giulia

        const PrintedList printed = printList(search.btnStampa);
        QCOMPARE(printed.title, QStringLiteral("Riepilogo ricevute in archivio"));
        // The printed lines must be exactly the list's lines, in the same order.
        QCOMPARE(printed.lines, lines(search.lstRecords));
    }
};
QUORVANI_TEST(ReceiptSearchTest)

// The search's and the unpaid list's lines show whole at 1366 x 768 and at 1920 x 1080.
class ReceiptListWidthTest : public QObject {
    Q_OBJECT

    // Receipts of a busy year, every column of the line filled, unpaid.
    static QList<QByteArray> archive()
    {
        // Every column is filled as wide as a busy year makes it, with a five-figure total. All
        // three receipts are marked "No", so the unpaid list holds them too.
        QList<QByteArray> receipts;
        const QStringList names{"Albertazzi Marco Giovanni", "Della Valle Francesca", "Schiavon Ludovica Maria"};
        for (int i = 0; i < names.size(); ++i)
            receipts << receipt({{"NumRic", QString::number(240 + i) + "/2026"},
                                 {"Data", "28/12/2026"},
                                 {"Cliente", names[i]},
                                 {"CodFiscCliente", "LBRMRC70A01H501Z"},
                                 {"Arrivo", "20/12/2026"},
                                 {"Partenza", "28/12/2026"},
                                 {"TotCorrispettivi", "12.345,60"},
                                 {"Saldata", "No"}});
        return receipts;
    }

private slots:
    void linesShowWhole_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("unpaid");
        // Each screen size gives two rows, one for the search and one for the unpaid list, named
        // for example "search 1366x768".
        for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
            const QByteArray size = QByteArray::number(screen.width()) + "x" + QByteArray::number(screen.height());
            QTest::newRow("search " + size) << screen << false;
            QTest::newRow("unpaid " + size) << screen << true;
        }
    }

    void linesShowWhole()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, unpaid);
        EditorFixture f;
        writeArchive(f.env, archive());
        // Held for the whole test, so the list window opens against the row's screen size; its
        // area is what the lines are checked against.
        const ScopedScreenArea desktop(screen);
        const auto window = openListWindow<TfrmTrovaRicevute, TfrmSospese>(f.editor.get(), unpaid);
        // Three lines in either window, since every receipt is unpaid.
        QCOMPARE(window->lstRecords->count(), 3);
        checkLinesShown(window.get(), window->lstRecords, desktop.area, true);
    }
};
QUORVANI_TEST(ReceiptListWidthTest)

class UnpaidListTest : public QObject {
    Q_OBJECT
private slots:
    // Only the exact value "No" marks a receipt unpaid. Receipt 2 keeps the default paid flag and
    // receipt 7 has "no" in lower case, so neither is listed. The unpaid list keeps archive order,
    // not text order: 9, 5, 1.
    void unpaidInArchiveOrder()
    {
        EditorFixture f;
        writeArchive(f.env, {guest("9", "01/01/2026", "Zeta", {}, {}, "No"), guest("2", "02/01/2026", "Alfa"),
                             guest("5", "03/01/2026", "Beta", {}, {}, "No"), guest("7", "04/01/2026", "Gamma", {}, {}, "no"),
                             guest("1", "05/01/2026", "Delta", {}, {}, "No")});
        TfrmSospese unpaid(f.editor.get());
        unpaid.show();
        QVERIFY(QTest::qWaitForWindowActive(&unpaid));
        QCOMPARE(unpaid.windowTitle(), QStringLiteral(" Riepilogo ricevute non saldate"));
        QCOMPARE(numbers(unpaid.lstRecords), (QStringList{"9", "5", "1"}));
        QCOMPARE(SelectedRow(unpaid.lstRecords), -1);
        QCOMPARE(QApplication::focusWidget(), unpaid.txtTrova);
        // Unlike the search window, the unpaid list has no summary label at all.
        QVERIFY(!unpaid.findChild<QLabel*>("lblTrovate"));
        QVERIFY(f.env.messages().isEmpty());

        QString title;
        // Catches the report the print button produces and reads its title object, so the title
        // can be checked.
        Report::ScopedOutputHandler capture([&](Report::Output, const Report& report) {
            title = report.object("txtTitolo").text;
            return true;
        });
        unpaid.btnStampa->click();
        QCOMPARE(title, QStringLiteral("Riepilogo ricevute non saldate"));
    }

    void everyReceiptPaid()
    {
        EditorFixture f;
        writeArchive(f.env, {guest("1", "01/01/2026", "Alfa"), guest("2", "02/01/2026", "Beta")});
        TfrmSospese unpaid(f.editor.get());
        unpaid.show();
        // Both receipts are paid, so the list fills empty; find-next then gives the same notice as
        // the search does.
        QCOMPARE(unpaid.lstRecords->count(), 0);
        unpaid.btnTrova->click();
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(f.env.messages().last().text,
                 QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    }

    // A failure while reading ends the filling without a message.
    void unreadableArchiveIsSilent()
    {
        EditorFixture f;
        QDir(f.env.folder()).mkdir("2026.ric");   // a folder where the archive should be
        TfrmSospese unpaid(f.editor.get());
        unpaid.show();
        QVERIFY(QTest::qWaitForWindowActive(&unpaid));
        // The window still opens, with an empty list and focus in the find field.
        QVERIFY(unpaid.isVisible());
        QCOMPARE(unpaid.lstRecords->count(), 0);
        QCOMPARE(QApplication::focusWidget(), unpaid.txtTrova);
        QVERIFY(f.env.messages().isEmpty());
    }

    void closingEmptiesTheList()
    {
        EditorFixture f;
        writeArchive(f.env, {guest("1", "01/01/2026", "Alfa", {}, {}, "No")});
        TfrmSospese unpaid(f.editor.get());
        unpaid.show();
        QCOMPARE(unpaid.lstRecords->count(), 1);
        unpaid.btnChiudi->click();
        QVERIFY(!unpaid.isVisible());
        // Closing clears the list, so a window shown again fills from the archive as it then
        // stands.
        QCOMPARE(unpaid.lstRecords->count(), 0);
    }
};
QUORVANI_TEST(UnpaidListTest)

// A double click shows the line's own receipt in the editor, read again by its position.
class LoadReceiptTest : public QObject {
    Q_OBJECT

    // Two receipts whose lines are identical, and one more.
    static QList<QByteArray> twins()
    {
        // The twins share every field the line shows, so their lines are identical. They differ in
        // notes, first description, thirtieth price and paid flag; the second is marked "Sì",
        // which is not "No", so it counts as paid. Receipt 8 sits between them at archive position
        // 2.
        const FieldValues same{{"NumRic", "7"}, {"Data", "01/03/2026"}, {"Cliente", "Rossi Mario"},
                          {"TotCorrispettivi", "50,00"}, {"Saldata", "No"}};
        return {receipt(same + FieldValues{{"Note", "prima"}, {"Desc01", "Camera doppia"}, {"Prezzo30", "1,00"}}),
                receipt({{"NumRic", "8"}, {"Cliente", "Bianchi"}, {"Saldata", "No"}}),
                receipt(same + FieldValues{{"Note", "seconda"}, {"Desc01", "Camera singola"}, {"Prezzo30", "2,00"},
                                      {"Saldata", "Sì"}})};
    }

private slots:
    void identicalLinesLoadTheirOwnReceipt_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("paid");
        // Sorted: "Ric. n. 7 ..." twice (archive order kept), then "Ric. n. 8 ...".
        QTest::newRow("first of the twins") << 0 << QStringList{"7", "Rossi Mario", "prima", "Camera doppia", "1,00", "1"} << false;
        // The second twin is listed at row 1 but is the archive's third record, hence position
        // "3".
        QTest::newRow("second of the twins") << 1 << QStringList{"7", "Rossi Mario", "seconda", "Camera singola", "2,00", "3"} << true;
        QTest::newRow("another receipt") << 2 << QStringList{"8", "Bianchi", "", "", "", "2"} << false;
    }
    void identicalLinesLoadTheirOwnReceipt()
    {
        QFETCH(int, row);
        QFETCH(QStringList, shown);
        QFETCH(bool, paid);
        EditorFixture f;
        QVERIFY(f.show());
        writeArchive(f.env, twins());
        bool closed = false;
        // Runs on the dialog the editor opens from its find command. It drives the search,
        // double-clicks the row and waits for the dialog to close; closed proves the handler ran.
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            auto* search = qobject_cast<TfrmTrovaRicevute*>(dialog);
            QVERIFY(search);
            QCOMPARE(search->lblMemory->text(), QStringLiteral("ricevute"));
            search->btnCerca->click();
            QCOMPARE(lines(search->lstRecords).at(0), lines(search->lstRecords).at(1));
            doubleClick(search->lstRecords, row);
            QTRY_VERIFY(!search->isVisible());
            closed = true;
        });
        // The check box starts opposite to the receipt's flag, so its state after the load can
        // only come from the loaded receipt.
        f.editor->chkSaldata->setChecked(!paid);
        f.editor->cmdTrova->click();
        QVERIFY(closed);
        QCOMPARE(editorShows(*f.editor), shown);
        QCOMPARE(f.editor->chkSaldata->isChecked(), paid);
        QVERIFY(f.env.messages().isEmpty());
    }

    // Numbers and names cut to their columns give one line for two receipts; each still loads
    // its own, with its whole number and name.
    void cutValuesLoadTheirOwnReceipt_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        // The numbers share their first 16 characters and the names their first 32, so the two
        // lines are identical though the receipts differ.
        QTest::newRow("first") << 0 << "1234567890123456/A" << "Bartolomeo Cristoforo Montefeltro della Rovere";
        QTest::newRow("second") << 1 << "1234567890123456/B" << "Bartolomeo Cristoforo Montefeltro di Urbino";
    }
    void cutValuesLoadTheirOwnReceipt()
    {
        QFETCH(int, row);
        QFETCH(QString, number);
        QFETCH(QString, name);
        EditorFixture f;
        QVERIFY(f.show());
        writeArchive(f.env, {receipt({{"NumRic", "1234567890123456/A"},
                                      {"Cliente", "Bartolomeo Cristoforo Montefeltro della Rovere"}}),
                             receipt({{"NumRic", "1234567890123456/B"},
                                      {"Cliente", "Bartolomeo Cristoforo Montefeltro di Urbino"}})});
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            auto* search = qobject_cast<TfrmTrovaRicevute*>(dialog);
            QVERIFY(search);
            search->btnCerca->click();
            QCOMPARE(search->lstRecords->count(), 2);
            QCOMPARE(lines(search->lstRecords).at(0), lines(search->lstRecords).at(1));
            doubleClick(search->lstRecords, row);
            QTRY_VERIFY(!search->isVisible());
        });
        f.editor->cmdTrova->click();
        QCOMPARE(f.editor->txtNumRic->text(), number);
        QCOMPARE(f.editor->txtCliente->text(), name);
        // Sorting keeps the archive order of identical lines, so row 0 is position 1 and row 1 is
        // position 2.
        QCOMPARE(f.editor->lblPosizione->text(), QString::number(row + 1));
    }

    void fromTheUnpaidList()
    {
        EditorFixture f;
        QVERIFY(f.show());
        writeArchive(f.env, twins());
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            auto* unpaid = qobject_cast<TfrmSospese*>(dialog);
            QVERIFY(unpaid);
            // The unpaid list shows the first twin and receipt 8; the second twin is paid. Row 1
            // is receipt 8, at archive position 2.
            QCOMPARE(numbers(unpaid->lstRecords), (QStringList{"7", "8"}));
            doubleClick(unpaid->lstRecords, 1);
            QTRY_VERIFY(!unpaid->isVisible());
        });
        f.editor->cmdSospese->click();
        QCOMPARE(editorShows(*f.editor), (QStringList{"8", "Bianchi", "", "", "", "2"}));
    }

    // The receipt is gone from the archive: nothing is loaded, and the notice says so.
    void failureLoadsNothing()
    {
        EditorFixture f;
        QVERIFY(f.show());
        writeArchive(f.env, twins());
        // Text put on screen beforehand; it must survive a failed load untouched.
        f.editor->txtCliente->setText("sullo schermo");
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            auto* search = qobject_cast<TfrmTrovaRicevute*>(dialog);
            search->btnCerca->click();
            // One whole record and 100 bytes of the next are left, so only the first twin remains
            // readable.
            QFile::resize(f.env.path("2026.ric"), TSchedaRicevuta::Size + 100);   // receipts 2 and 3 are gone
            doubleClick(search->lstRecords, 2);   // receipt 8, given by no receipt left
            QTRY_VERIFY(!search->isVisible());
        });
        f.editor->cmdTrova->click();
        QCOMPARE(f.editor->txtCliente->text(), QStringLiteral("sullo schermo"));
        // The position label stays empty because no receipt was loaded.
        QVERIFY(f.editor->lblPosizione->text().isEmpty());
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(f.env.messages().last().text, PickedRecordGoneText);
    }

    // The archive is stored anew between the listing and the double click (another workstation,
    // a backup put back) while the list shows receipt 7 of position 1: it loads from where it
    // stands now; when no receipt gives its line nothing is loaded and the notice says so.
    void archiveRewrittenBeforeThePick_data()
    {
        QTest::addColumn<bool>("search");
        QTest::addColumn<bool>("kept");
        QTest::newRow("search, moved") << true << true;
        QTest::newRow("unpaid list, moved") << false << true;
        QTest::newRow("search, gone") << true << false;
        QTest::newRow("unpaid list, gone") << false << false;
    }
    void archiveRewrittenBeforeThePick()
    {
        QFETCH(bool, search);
        QFETCH(bool, kept);
        EditorFixture f;
        QVERIFY(f.show());
        // Both receipts are unpaid, so the unpaid list shows receipt 7 as well as the search does.
        const QByteArray seven = guest("7", "01/03/2026", "Rossi Mario", {}, "settima", FlagOff);
        const QByteArray eight = guest("8", "02/03/2026", "Bianchi Anna", {}, "ottava", FlagOff);
        writeArchive(f.env, {seven});
        f.editor->txtCliente->setText("sullo schermo");
        const QStringList before = editorShows(*f.editor);
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            // Both windows are list dialogs with the same list. Only the search needs Cerca; the
            // unpaid list is filled when it opens.
            auto* list = qobject_cast<ListDialog*>(dialog);
            QVERIFY(list);
            if (search) qobject_cast<TfrmTrovaRicevute*>(dialog)->btnCerca->click();
            QCOMPARE(numbers(list->lstRecords), QStringList{"7"});
            // The file is replaced while the list still shows receipt 7 at position 1. When kept,
            // 7 moves to position 2 behind 8; otherwise 7 is gone.
            writeArchive(f.env, kept ? QList<QByteArray>{eight, seven} : QList<QByteArray>{eight});
            doubleClick(list->lstRecords, 0);
            QTRY_VERIFY(!list->isVisible());
        });
        (search ? f.editor->cmdTrova : f.editor->cmdSospese)->click();
        if (kept) {
            // Receipt 7 is found at its new position "2", with its own notes.
            QCOMPARE(editorShows(*f.editor), (QStringList{"7", "Rossi Mario", "settima", "", "", "2"}));
            QVERIFY(f.env.messages().isEmpty());
        } else {
            QCOMPARE(editorShows(*f.editor), before);
            QCOMPARE(f.env.messages().size(), 1);
            QCOMPARE(f.env.messages().last().kind, Messages::Kind::Notice);
            QCOMPARE(f.env.messages().last().text, PickedRecordGoneText);
        }
    }

    // A search window opened by itself, not through the editor's find command, closes on a double
    // click and loads nothing into the editor.
    void aSearchForAnotherCallerLoadsNothing()
    {
        EditorFixture f;
        writeArchive(f.env, twins());
        TfrmTrovaRicevute search(f.editor.get());
        search.show();
        search.btnCerca->click();
        SelectRow(search.lstRecords, 0);
        search.lstRecordsDblClick();
        QVERIFY(!search.isVisible());
        QVERIFY(f.editor->lblPosizione->text().isEmpty());
        QVERIFY(f.editor->txtNote->text().isEmpty());
    }

    // A double click below the last line leaves no line selected: the window closes, nothing loads.
    void doubleClickBelowTheLinesClosesOnly()
    {
        EditorFixture f;
        QVERIFY(f.show());
        writeArchive(f.env, twins());
        f.editor->txtCliente->setText("sullo schermo");
        bool closed = false;
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            auto* unpaid = qobject_cast<TfrmSospese*>(dialog);
            QVERIFY(unpaid);
            QVERIFY(QTest::qWaitForWindowExposed(unpaid));
            // Row 1 is selected first, so the test shows the click below the lines drops that
            // selection; otherwise receipt 8 would load.
            SelectRow(unpaid->lstRecords, 1);
            QWidget* viewport = unpaid->lstRecords->viewport();
            // Five pixels above the viewport's bottom; the unpaid list holds only two lines, and
            // the check below confirms no row is there.
            const QPoint below(20, viewport->height() - 5);
            QVERIFY(!unpaid->lstRecords->indexAt(below).isValid());
            QTest::mouseClick(viewport, Qt::LeftButton, {}, below);
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, below);
            QTRY_VERIFY(!unpaid->isVisible());
            closed = true;
        });
        f.editor->cmdSospese->click();
        QVERIFY(closed);
        QCOMPARE(f.editor->txtCliente->text(), QStringLiteral("sullo schermo"));
        QVERIFY(f.editor->lblPosizione->text().isEmpty());
        QVERIFY(f.env.messages().isEmpty());
    }

    void noLineSelectedClosesOnly()
    {
        EditorFixture f;
        writeArchive(f.env, twins());
        TfrmSospese unpaid(f.editor.get());
        unpaid.show();
        // Called directly with no row selected: the window closes, nothing loads and no notice is
        // given.
        unpaid.lstRecordsDblClick();
        QVERIFY(!unpaid.isVisible());
        QVERIFY(f.editor->lblPosizione->text().isEmpty());
        QVERIFY(f.env.messages().isEmpty());
    }
};
QUORVANI_TEST(LoadReceiptTest)

#include "test_search.moc"
