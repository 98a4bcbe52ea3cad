// The receipt archive export, opened from the receipt editor as a user does: the grid filled from
// the year archive, edits in the grid, the file written, the questions, the help and the hints.
#include "../receipts/EditorFixture.h"
#include "common/EsportaFoglio.h"
#include "common/FieldCoding.h"
#include "common/RecordNavigator.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "reporting/frmExpRicevute.h"
#include "common/frmGuida.h"
#include "support/TestRegistry.h"
#include "support/TypeText.h"
#include "support/WithDialog.h"
#include "support/ExportGridChecks.h"
#include "support/SheetBytes.h"
#include "support/OpenedUrls.h"
#include "support/PointerHints.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <QTextEdit>
#include <QUrl>
#include <functional>

namespace {

// The name of the sheet file the export writes into the environment's folder.
const QString Sheet = QStringLiteral("Archivio_Ricevute.xls");

// The file's header columns, as the receipt export's columns give them.
const QList<QPair<QByteArray, int>> Header = {
    {"Ricevuta n.", 180}, {"Data emissione", 180}, {"Camera n.", 200}, {"Data arrivo", 180},
    {"Data partenza", 180}, {"Cognome e nome Cliente", 250}, {"Via e numero civico", 250},
    {"Citt\xE0 di residenza", 250}, {"Prov.", 120}, {"Partita IVA", 200}, {"Codice fiscale", 200},
    {"Note", 350}, {"Tot. corrispettivi", 180}, {"Acconti", 180}, {"Tassa soggiorno", 180},
    {"Giorni permanenza", 150}, {"Tot. tassa soggiorno", 180}, {"Totale saldato", 180}, {"Saldata", 80}};

// Everything from the table on: the rows written, then the end of the document.
QByteArray table(const QList<QByteArray>& rows)
{
    // The expected bytes from the table on: the header cells named and sized as in Header, then
    // the rows given.
    return sheetTable(Header, rows);
}

// Every field of the record given, with blanks around the values that show.
Record fullReceipt(int n)
{
    // Receipt n is paid only for n = 1; the number carries blanks around it, and Libero02 holds a
    // value that is not among the exported columns.
    return EditorFixture::receipt({
        {"NumRic", QStringLiteral("  %1/2026 ").arg(n)}, {"Data", "03/02/2026"}, {"Ditta", "Albergo Lago"},
        {"ViaDitta", "Via Riva 1"}, {"CapDitta", "38066"}, {"Libero02", "non esportato"},
        {"Cliente", QStringLiteral("Rossi Mario %1").arg(n)}, {"ViaCliente", "Via  Roma  1"},
        {"CapCliente", "20122"}, {"CittaCliente", "Città di Castello"}, {"ProvCliente", "PG"},
        {"IvaCliente", "09876543210"}, {"CodFiscCliente", "RSSMRA70A01F205X"}, {"Camera", "104"},
        {"Arrivo", "01/02/2026"}, {"Partenza", "03/02/2026"}, {"Note", "sconto <10% & extra"},
        {"Desc01", "Pernottamento"}, {"Prezzo01", "80,00"}, {"TotCorrispettivi", "80,00"},
        {"Acconti", "10,00"}, {"Tassa", "1,50"}, {"Giorni", "2"}, {"TotTassa", "3,00"}, {"Totale", "73,00"},
        {"Saldata", n == 1 ? FlagOn : FlagOff},
    });
}

// The 19 cells as the file encodes them: the number trimmed, the second of two blanks as "&#32;",
// "<" and "&" escaped, "à" and "ì" as single bytes, and paid as "Sì" or "No".
QList<QByteArray> fullReceiptCells(int n)
{
    return {QByteArray::number(n) + "/2026", "03/02/2026", "104", "01/02/2026", "03/02/2026",
            "Rossi Mario " + QByteArray::number(n), "Via &#32;Roma &#32;1", "Citt\xE0 di Castello", "PG",
            "09876543210", "RSSMRA70A01F205X", "sconto &lt;10% &amp; extra", "80,00", "10,00", "1,50", "2",
            "3,00", "73,00", n == 1 ? "S\xEC" : "No"};
}

// Opens the export with the editor's command and lets `act` work on it while it is shown.
void openExport(EditorFixture& f, const std::function<void(TfrmExpRicevute*)>& act)
{
    // The editor is shown only if hidden, so a slot may open the export twice on the same fixture.
    if (!f.editor->isVisible()) QVERIFY(f.show());
    // The export window is opened by clicking the editor's cmdEsporta and found by its object name
    // "frmExpRicevute".
    withDialog<TfrmExpRicevute>(f.editor.get(), f.editor->cmdEsporta, QStringLiteral("frmExpRicevute"), act);
}

} // namespace

// Each slot gets a fresh record of opened links, made in init and dropped in cleanup, so a link
// opened in one slot never shows in another.
class ReceiptExportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<OpenedUrls> opened;

private slots:
    void init() { opened = std::make_unique<OpenedUrls>(); }
    void cleanup() { opened.reset(); }

    // The grid shows 20 columns: the row's position "N." followed by the 19 export columns, with
    // widths of their own that differ from the file's (e.g. "Ricevuta n." is 150 here and 180 in
    // the file).
    void windowAsDesigned()
    {
        EditorFixture f;
        openExport(f, [&](TfrmExpRicevute* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral(" Esporta archivio ricevute in Microsoft Excel"));
            QCOMPARE(w->panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
            QVERIFY(w->grdRecords->alternatingRowColors());
            QCOMPARE(w->minimumSize(), w->maximumSize());
            const QStringList headers = {"N.", "Ricevuta n.", "Data emissione", "Camera n.", "Data arrivo",
                                         "Data partenza", "Cognome e nome Cliente", "Via e numero civico",
                                         "Città di residenza", "Prov.", "Partita IVA", "Codice fiscale", "Note",
                                         "Tot. corrispettivi", "Acconti", "Tassa soggiorno", "Giorni permanenza",
                                         "Tot. tassa soggiorno", "Totale saldato", "Saldata"};
            const QList<int> widths = {60, 150, 120, 200, 120, 120, 250, 250, 250, 80,
                                       200, 200, 350, 180, 180, 180, 120, 180, 180, 80};
            // Ten columns accept edits; the remaining ten are those listed in
            // readOnlyColumnsRefuseEdits_data.
            const QStringList editable = {"Data emissione", "Data arrivo", "Prov.", "Note", "Acconti",
                                          "Tassa soggiorno", "Giorni permanenza", "Tot. tassa soggiorno",
                                          "Totale saldato", "Saldata"};
            const GridColumns shown = gridColumns(w);
            QCOMPARE(shown.headers, headers);
            QCOMPARE(shown.widths, widths);
            QCOMPARE(shown.editable, editable);
            QCOMPARE(w->grdRecords->rowHeight(0), 21);
        });
    }

    // The grid holds each receipt's position and its 19 trimmed values; the file every grid row.
    void fillAndExport()
    {
        EditorFixture f;
        f.store({fullReceipt(1), fullReceipt(2)});
        f.editor->lblFile->setText("  " + f.env.path("2026.ric") + " ");
        // Queued answers are consumed in order: yes to exporting now, then no to opening the
        // written file.
        f.env.messages().answerConfirm(true);
        f.env.messages().answerConfirm(false);
        openExport(f, [&](TfrmExpRicevute* w) {
            QCOMPARE(w->model()->rowCount(), 2);
            // Row 1 is the second receipt, with its position "2" first; values are trimmed at the
            // ends but keep their inner double blanks.
            QCOMPARE(gridRow(w, 1), (QStringList{"2", "2/2026", "03/02/2026", "104", "01/02/2026", "03/02/2026",
                                             "Rossi Mario 2", "Via  Roma  1", "Città di Castello", "PG",
                                             "09876543210", "RSSMRA70A01F205X", "sconto <10% & extra", "80,00",
                                             "10,00", "1,50", "2", "3,00", "73,00", "No"}));
            QCOMPARE(w->model()->text(0, 0), QStringLiteral("1"));
            // Writing succeeds and, with the offer to open declined, the result is Scritto and the
            // window stays shown.
            QCOMPARE(w->cmdEsportaClick(), EsitoFoglio::Scritto);
            QVERIFY(w->isVisible());
        });
        const QByteArray document = f.env.readFile(Sheet);
        // The worksheet is named "Archivio Ricevute".
        QVERIFY(document.contains("<x:Name>Archivio Ricevute</x:Name>"));
        QCOMPARE(tableOf(document), table({sheetRow(fullReceiptCells(1)), sheetRow(fullReceiptCells(2))}));
        // The first confirmation asks whether to export now, warning that it may take minutes.
        QCOMPARE(f.env.messages().entries[0].text,
                 QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del "
                                "numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"));
        QVERIFY(opened->urls.isEmpty());
    }

    void emptyOrMissingArchive_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::newRow("empty") << false;
        QTest::newRow("missing") << true;
    }
    // An empty archive and a missing one give the same ten blank rows of 20 empty cells.
    void emptyOrMissingArchive()
    {
        QFETCH(bool, missing);
        EditorFixture f;
        if (!missing) f.env.writeFile("2026.ric", QByteArray());
        f.env.messages().answerConfirm(true);
        f.env.messages().answerConfirm(false);
        openExport(f, [&](TfrmExpRicevute* w) {
            QCOMPARE(w->model()->rowCount(), 10);
            for (int r = 0; r < 10; ++r) QCOMPARE(gridRow(w, r), QStringList(20, QString()));
            w->cmdEsportaClick();
        });
        // The file then holds ten rows of 19 empty cells, since the position column is not
        // exported.
        QCOMPARE(tableOf(f.env.readFile(Sheet)), table(QList<QByteArray>(10, sheetRow(QList<QByteArray>(19)))));
        // The scan created the archive it found missing, empty.
        QVERIFY(QFileInfo::exists(f.env.path("2026.ric")));
        QCOMPARE(f.env.readFile("2026.ric").size(), 0);
        // Two messages: the two confirmations answered above.
        QCOMPARE(f.env.messages().size(), 2);
    }

    // An edit in the grid is what the file holds; the archive keeps its own and shows it again.
    void editsChangeOnlyTheExport()
    {
        EditorFixture f;
        f.store({fullReceipt(1)});
        // The archive's bytes before the export, compared after it to show that grid edits never
        // reach the archive.
        const QByteArray archive = f.archiveBytes();
        f.env.messages().answerConfirm(true);
        f.env.messages().answerConfirm(false);
        openExport(f, [&](TfrmExpRicevute* w) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            // Grid column 14 is file cell 13, as every grid column sits one to the right of its
            // file cell.
            QLineEdit* editor = openCell(w, 0, 14);   // "Acconti"
            QVERIFY(editor);
            // Control-A selects the cell's current text so the typing replaces it.
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, "25,00");
            QTest::keyClick(editor, Qt::Key_Return);
            // The view commits a confirmed edit as a queued call.
            QTRY_COMPARE(w->model()->text(0, 14), QStringLiteral("25,00"));
            // Typed and not yet confirmed when the export starts: it counts too.
            editor = openCell(w, 0, 12);   // "Note"
            QVERIFY(editor);
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            // The text includes a letter outside Latin-1, typed through typeText.
            typeText(editor, "Łukasz & co");
            // The button is clicked while the note's editor is still open, so the export must take
            // in the unconfirmed text.
            w->cmdEsporta->click();
            QVERIFY(w->isVisible());
        });
        QList<QByteArray> cells = fullReceiptCells(1);
        cells[13] = "25,00";
        // "Ł" lies outside the single-byte range and is written as "&#321;", and "&" as "&amp;".
        cells[11] = "&#321;ukasz &amp; co";
        QCOMPARE(tableOf(f.env.readFile(Sheet)), table({sheetRow(cells)}));
        QCOMPARE(f.archiveBytes(), archive);
        // Reopening fills the grid from the archive again, so the stored values come back.
        openExport(f, [&](TfrmExpRicevute* w) {
            QCOMPARE(w->model()->text(0, 14), QStringLiteral("10,00"));
            QCOMPARE(w->model()->text(0, 12), QStringLiteral("sconto <10% & extra"));
        });
    }

    void readOnlyColumnsRefuseEdits_data()
    {
        QTest::addColumn<int>("column");
        // Exactly the ten columns missing from the editable list in windowAsDesigned, with the
        // position column 0 among them.
        for (int c : {0, 1, 3, 5, 6, 7, 8, 10, 11, 13})
            QTest::newRow(qPrintable(QStringLiteral("column %1").arg(c))) << c;
    }
    void readOnlyColumnsRefuseEdits()
    {
        QFETCH(int, column);
        EditorFixture f;
        f.store({fullReceipt(1)});
        openExport(f, [&](TfrmExpRicevute* w) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const QString before = w->model()->text(0, column);
            // Three ways in are refused: no cell editor opens, typing on the grid starts none, and
            // setData on the model returns false.
            QVERIFY(!openCell(w, 0, column));
            QTest::keyClicks(w->grdRecords, "XYZ");
            QVERIFY(!w->grdRecords->viewport()->findChild<QLineEdit*>());
            QVERIFY(!w->model()->setData(w->model()->index(0, column), "XYZ"));
            QCOMPARE(w->model()->text(0, column), before);
        });
    }

    void answers_data()
    {
        QTest::addColumn<bool>("openIt");
        QTest::newRow("yes opens the file") << true;
        QTest::newRow("no opens nothing") << false;
    }
    void answers()
    {
        QFETCH(bool, openIt);
        EditorFixture f;
        f.store({fullReceipt(1)});
        // A sheet already exists, so its bytes show whether a refused export left it untouched.
        f.env.writeFile(Sheet, "il foglio di prima");
        // Answers in order: no to the first export, then yes, then the row's answer to opening the
        // file.
        f.env.messages().answerConfirm(false);
        f.env.messages().answerConfirm(true);
        f.env.messages().answerConfirm(openIt);
        openExport(f, [&](TfrmExpRicevute* w) {
            // A refused confirmation returns Rifiutato and leaves the old file as it was.
            QCOMPARE(w->cmdEsportaClick(), EsitoFoglio::Rifiutato);
            QCOMPARE(f.env.readFile(Sheet), QByteArray("il foglio di prima"));
            QCOMPARE(w->cmdEsportaClick(), openIt ? EsitoFoglio::Aperto : EsitoFoglio::Scritto);
            QVERIFY(w->isVisible());
        });
        QCOMPARE(tableOf(f.env.readFile(Sheet)), table({sheetRow(fullReceiptCells(1))}));
        // Only a yes opens the written file, as a local-file link to the sheet's path.
        QCOMPARE(opened->urls, openIt ? QList<QUrl>{QUrl::fromLocalFile(f.env.path(Sheet))} : QList<QUrl>{});
    }

    // The file cannot be replaced: the plain notice, and the window stays open.
    void exportFails()
    {
        EditorFixture f;
        // A folder with the sheet's name makes the file impossible to write, so the export returns
        // Fallito.
        QVERIFY(QDir(f.env.folder()).mkdir(Sheet));
        f.env.messages().answerConfirm(true);
        openExport(f, [&](TfrmExpRicevute* w) {
            QCOMPARE(w->cmdEsportaClick(), EsitoFoglio::Fallito);
            QVERIFY(w->isVisible());
        });
        QCOMPARE(f.env.messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(f.env.messages().last().text,
                 QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                "Accertarsi che il file di Excel non sia già aperto."));
    }

    // An archive that cannot be read: the archive message as a plain notice, and no rows at all,
    // so nothing empty is exported as if it were the archive.
    void failedFill()
    {
        EditorFixture f;
        // A folder with the archive's name makes the year archive unreadable.
        QVERIFY(QDir(f.env.folder()).mkdir("2026.ric"));
        openExport(f, [&](TfrmExpRicevute* w) {
            // No rows at all, unlike the ten blank rows shown for an empty archive.
            QCOMPARE(w->model()->rowCount(), 0);
        });
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(f.env.messages().last().text, ArchiveFailureMessage);
    }

    void help()
    {
        EditorFixture f;
        QString title, text;
        // The handler runs for each dialog shown: the export window gets its help button clicked,
        // and the guide opened from it has its title and text recorded.
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            if (auto* guide = qobject_cast<TfrmGuida*>(dialog)) {
                QCOMPARE(guide->parentWidget()->objectName(), QStringLiteral("frmExpRicevute"));
                title = guide->lblTitolo->text();
                text = guide->txtGuida->toPlainText();
                return;
            }
            qobject_cast<TfrmExpRicevute*>(dialog)->cmdGuida->click();
        });
        // The export is opened by clicking the editor's button here, so the handler above drives
        // it.
        f.control<PictureButton>("cmdEsporta")->click();
        QCOMPARE(title, QStringLiteral("Esportazione archivio ricevute in Microsoft Excel."));
        // The topic separates its three paragraphs with two CRLF pairs, and the guide's plain text
        // shows the same two breaks as "\n\n".
        QCOMPARE(text.split("\n\n").size(), 3);
        QVERIFY(text.startsWith("Il pulsante Esporta archivio consente di esportare l'archivio annuale delle ricevute"));
        QVERIFY(text.endsWith("assegnandogli un nome qualsiasi."));
        QCOMPARE(receiptExportHelpTopic().text().count("\r\n\r\n"), 2);
    }

    void closes()
    {
        EditorFixture f;
        openExport(f, [&](TfrmExpRicevute* w) {
            w->cmdEsci->click();
            QVERIFY(!w->isVisible());
        });
    }

    void hints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("export") << "cmdEsporta" << "Esporta l'archivio in formato Microsoft Excel.";
        QTest::newRow("help") << "cmdGuida" << "Visualizza la pagina della guida sensibile al contesto.";
        QTest::newRow("exit") << "cmdEsci" << "Esci da questo ambiente di lavoro.";
        // The window, the grid, the status line and the command panel carry no hint of their own.
        for (const char* area : {"frmExpRicevute", "grdRecords", "panInfo", "shpComandi"})
            QTest::newRow(area) << area << "";
    }
    void hints()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        EditorFixture f;
        openExport(f, [&](TfrmExpRicevute* w) {
            // The window itself is matched by its object name; every other area is found among its
            // children.
            QWidget* target = control == w->objectName() ? w : w->findChild<QWidget*>(control);
            QVERIFY(target);
            // The window opens under a still pointer: its status line keeps the initial text.
            QCOMPARE(w->panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
            pointerArrives(target);
            // Arriving over an area without a hint restores the initial text, while a button shows
            // its hint.
            QCOMPARE(w->panInfo->text(), hint.isEmpty() ? ExportWindow::InitialInfo : hint);
            // A move over the background empties it.
            pointerMoves(target);
            // After a move, a button keeps its hint and an area without one leaves the status line
            // empty.
            QCOMPARE(w->panInfo->text(), hint);
        });
    }
};

QUORVANI_TEST(ReceiptExportTest)
#include "test_receipt_export.moc"
