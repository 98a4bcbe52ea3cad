// The price list's card print and spreadsheet export, opened from the price list as a user does:
// the print captured page by page, the export's grid and the bytes of Magazzino.xls.
#include "PriceListFixture.h"
#include "../common/FileSizeLimit.h"
#include "support/ReportCapture.h"
#include "common/ArchiveFile.h"
#include "common/EsportaFoglio.h"
#include "common/RecordNavigator.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "pricelist/frmExpServizi.h"
#include "pricelist/frmStampaServizi.h"
#include "common/frmGuida.h"
#include "support/TestRegistry.h"
#include "support/TypeText.h"
#include "support/WithDialog.h"
#include "support/Grab.h"
#include "support/ExportGridChecks.h"
#include "support/SheetBytes.h"
#include "support/OpenedUrls.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QUrl>

namespace {

// The name of the exported file. Each export test reads back this one name with f.env.readFile and
// compares its bytes or its table.
const QString Sheet = QStringLiteral("Magazzino.xls");

// The rows of the print in order: the value object and the field that fills it.
const QStringList PrintRows = {"Descrizione", "Prezzo", "Tipologia", "Tempi", "Supplementi", "Personale",
                               "Note", "Marca", "Collocazione", "Giacenza", "Sottoscorta", "Costo",
                               "Valore", "Fornitore", "Ordine"};

// Finds the card's line edit by adding the prefix "txt" to a row name, so "Prezzo" gives
// txtPrezzo. A name with no such child gives null, so callers pass only names from PrintRows or
// fields the card is known to have.
QLineEdit* field(PriceListFixture& f, const QString& name)
{
    return f.window->findChild<QLineEdit*>(QStringLiteral("txt") + name);
}

// Prints the card on screen with the price list's Stampa and the dialog's Stampa.
void printCard(PriceListFixture& f)
{
    // Shows the window only when it is hidden, so a test that has already shown it is not
    // disturbed. A failing QVERIFY here returns from this helper only; the test goes on but is
    // marked failed.
    if (!f.window->isVisible()) QVERIFY(f.show());
    // Opens the print dialog through the window's cmdStampa. The lambda runs while the dialog is
    // open, presses its Stampa and checks that the dialog closed after printing.
    withDialog<TfrmStampaServizi>(f.window.get(), f.window->cmdStampa, QStringLiteral("frmStampaServizi"),
                                  [](TfrmStampaServizi* d) {
                                      QTest::mouseClick(d->btnStampa, Qt::LeftButton);
                                      QVERIFY(!d->isVisible());   // closed after printing
                                  });
}

// What a value object prints over every sheet, its lines joined by blanks.
QString printed(const CapturedOutput& output, const QString& row)
{
    // Gathers the lines of every object named "txt" plus the row, page by page in order, so a row
    // that runs onto another sheet still comes back as one string. A row that never printed gives
    // an empty string.
    QStringList lines;
    for (const CapturedPage& page : output.pages)
        for (const CapturedObject& o : page.objects)
            if (o.name == QStringLiteral("txt") + row) lines << o.lines;
    return lines.join(QLatin1Char(' '));
}

// The document's table as the price-list export writes it.
QByteArray table(const QList<QList<QByteArray>>& rows)
{
    // The 14 header cells with their widths, in the order of the export's columns; fullCardCells
    // gives the same number of cells. Accented letters appear here as the single byte \xE0, just
    // as "Città" does in the expected cells.
    const QList<QPair<QByteArray, int>> header = {
        {"Descrizione prodotto o servizio", 300}, {"Importo", 200}, {"Tipologia", 250},
        {"Tempi e orari di erogazione:", 300}, {"Supplementi", 300}, {"Personale addetto", 300}, {"Note", 300},
        {"Marca e modello", 250}, {"Collocazione in magazzino", 250}, {"Giacenza", 200}, {"Costo", 200},
        {"Valore (costo x giacenza)", 220}, {"Fornitore", 250}, {"Modalit\xE0 ordine merce", 300}};
    // sheetTable builds the table from the header and the given rows, and the tests compare it
    // with what tableOf extracts from the written file.
    return sheetTable(header, rows);
}

// Card n with every field, blanks around the values; its warning level and attachment never exported.
Record fullCard(int n)
{
    // The description is padded with blanks to check that the export trims it. Tempi holds a
    // double blank to check how the second blank is written. Sottoscorta is set to 77 and an
    // attachment ("mappa") is added so threeCards can check that neither reaches the file.
    return PriceListFixture::card({
        {"Descrizione", QStringLiteral(" Escursione %1 ").arg(n)}, {"Prezzo", "25,00"}, {"Tipologia", "Servizio"},
        {"Tempi", "dalle 9  alle 12"}, {"Supplementi", "pranzo al sacco"}, {"Personale", "guida alpina"},
        {"Note", "Vino <rosso> & bianco"}, {"Marca", "-"}, {"Collocazione", "Città alta"},
        {"Giacenza", QString::number(n)}, {"Sottoscorta", "77"}, {"Costo", "10,00"},
        {"Valore", QStringLiteral("%1,00").arg(10 * n)}, {"Fornitore", "Rifugio"}, {"Ordine", "telefono"},
        {"File01", "/allegati/mappa.pdf"}, {"Desc01", "mappa"},
    });
}
// The cells expected for fullCard(n), in header order. The description is trimmed and the second
// of the two blanks becomes "&#32;". The characters < > & become entities and à becomes the byte
// \xE0. Valore is 10×n, so n = 3 gives "Escursione 3", Giacenza "3" and Valore "30,00".
QList<QByteArray> fullCardCells(int n)
{
    return {"Escursione " + QByteArray::number(n), "25,00", "Servizio", "dalle 9 &#32;alle 12", "pranzo al sacco",
            "guida alpina", "Vino &lt;rosso&gt; &amp; bianco", "-", "Citt\xE0 alta", QByteArray::number(n),
            "10,00", QByteArray::number(10 * n) + ",00", "Rifugio", "telefono"};
}

// Works like printCard but for the export dialog opened by cmdEsporta. act runs while the dialog
// is still open, so the grid and the dialog's outcome can be checked there.
void openExport(PriceListFixture& f, const std::function<void(TfrmExpServizi*)>& act)
{
    if (!f.window->isVisible()) QVERIFY(f.show());
    withDialog<TfrmExpServizi>(f.window.get(), f.window->cmdEsporta, QStringLiteral("frmExpServizi"), act);
}

} // namespace

class PriceListPrintTest : public QObject {
    Q_OBJECT

private slots:
    // Checks the dialog's fixed texts, its fixed size, the missing close button and its position
    // centred over the window. Then Annulla must close it and print nothing.
    void dialogAsDesigned()
    {
        PriceListFixture f;
        QVERIFY(f.show());
        // The capture exists before the dialog opens, so anything printed while the dialog is open
        // would be recorded; the last check expects nothing.
        ReportCapture capture;
        withDialog<TfrmStampaServizi>(f.window.get(), f.window->cmdStampa, QStringLiteral("frmStampaServizi"),
                                      [&](TfrmStampaServizi* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral(" Stampa scheda corrente"));
            QCOMPARE(d->lblTitolo->text(), QStringLiteral("Stampa scheda corrente"));
            QCOMPARE(d->lblSpiegazione1->text(), QStringLiteral("Questa operazione provvederà a\nstampare la scheda "
                                                                "corrente su carta\ncon i dati immessi dall'utente."));
            QCOMPARE(d->lblSpiegazione2->text(), QStringLiteral("Premere il pulsante Stampa per\ndare avvio alla "
                                                                "stampa oppure\npremere Annulla per annullare\nl'operazione."));
            QCOMPARE(d->btnAnnulla->text(), QStringLiteral("Annulla"));
            QCOMPARE(d->btnStampa->text(), QStringLiteral("Stampa"));
            QCOMPARE(d->minimumSize(), d->maximumSize());
            QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
            // Centred means the two frame centres differ by at most 2 pixels, counting x and y
            // together (Manhattan length).
            QVERIFY((d->frameGeometry().center() - f.window->frameGeometry().center()).manhattanLength() <= 2);
            QVERIFY(checkGrab(d, QStringLiteral("frmStampaServizi")));
            QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        });
        QVERIFY(capture.outputs.isEmpty());   // Annulla prints nothing
    }

    // The values as on screen, trimmed; the stock and level rows composed; the footer from the clock.
    void printsTheCardOnScreen_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("stockRow");
        QTest::addColumn<QString>("levelRow");
        // " 12 " checks trimming inside the composed row. "blank" shows the row keeps its fixed
        // words, leaving two blanks where the number would go.
        QTest::newRow("stock") << " 12 " << "3" << "N. 12 pezzi disponibili" << "Avviso a n. 3 pezzi rimasti";
        QTest::newRow("below zero") << "-2" << "0" << "N. -2 pezzi disponibili" << "Avviso a n. 0 pezzi rimasti";
        QTest::newRow("blank") << "" << "" << "N.  pezzi disponibili" << "Avviso a n.  pezzi rimasti";
    }
    void printsTheCardOnScreen()
    {
        QFETCH(QString, stock);
        QFETCH(QString, level);
        // The fixture is given a fixed clock, so the footer line txtCalce can be compared
        // character for character.
        PriceListFixture f(QDateTime(QDate(2026, 3, 5), QTime(21, 7, 3)));
        QVERIFY(f.show());
        // Every field gets two leading blanks and one trailing blank, so the loop below checks
        // that the print trims both ends.
        for (const QString& row : PrintRows) field(f, row)->setText("  valore di " + row + " ");
        field(f, "Giacenza")->setText(stock);
        field(f, "Sottoscorta")->setText(level);
        ReportCapture capture;
        printCard(f);
        QCOMPARE(capture.outputs.size(), 1);
        const CapturedOutput& out = capture.outputs.first();
        QCOMPARE(out.kind, Report::Output::Print);
        QCOMPARE(out.pages.size(), 1);
        // One A4 sheet, 210 by 297, upright.
        QCOMPARE(out.pages[0].size, QSizeF(210, 297));
        QCOMPARE(out.pages[0].orientation, QPageLayout::Portrait);
        for (const QString& row : PrintRows) {
            // The stock and warning-level rows print inside fixed sentences, so they are checked
            // against the data's stockRow and levelRow instead.
            if (row == "Giacenza" || row == "Sottoscorta") continue;
            QCOMPARE(printed(out, row), "valore di " + row);
        }
        QTEST(printed(out, "Giacenza"), "stockRow");
        QTEST(printed(out, "Sottoscorta"), "levelRow");
        QCOMPARE(out.pages[0].find("txtCalce")->text, QStringLiteral("Stampa eseguita in data 05/03/2026 alle ore 21:07:03"));
        QVERIFY(out.pages[0].texts().contains("TARIFFA PRODOTTO O SERVIZIO"));
        QVERIFY(out.pages[0].texts().contains("Modalità di ordine merce:"));
    }

    // A card never saved prints what the new card shows.
    void newCard()
    {
        PriceListFixture f;
        QVERIFY(f.show());
        // cmdNuovo clears the screen to a new card. It is printed without ever being saved, and
        // the print shows stock "0" and an empty description.
        f.window->cmdNuovo->click();
        ReportCapture capture;
        printCard(f);
        QCOMPARE(capture.outputs.size(), 1);
        QCOMPARE(printed(capture.outputs[0], "Giacenza"), QStringLiteral("N. 0 pezzi disponibili"));
        QCOMPARE(printed(capture.outputs[0], "Descrizione"), QString());
    }

    // Long values wrap inside their rows and print whole; markup prints as typed.
    void longValuesPrintWhole()
    {
        PriceListFixture f;
        QVERIFY(f.show());
        QStringList typed;
        for (const QString& row : PrintRows) {
            QLineEdit* e = field(f, row);
            // Each field is filled to its full capacity with a repeated pattern cut to that
            // length. The Note pattern carries markup, to show the print does not interpret it.
            const int capacity = TSchedaServizio::layout().capacity(row);   // the longest a card holds
            const QString value = row == "Note" ? QStringLiteral("<b>x</b> & y ").repeated(30).left(capacity)
                                                : QStringLiteral("Lunghissimo%1 ").arg(row).repeated(40).left(capacity);
            e->setText(value);
            typed << e->text().trimmed();
        }
        // The Note field holds 250 characters, the length its pattern was cut to.
        QCOMPARE(field(f, "Note")->text().size(), 250);
        ReportCapture capture(150);
        printCard(f);
        QCOMPARE(capture.outputs.size(), 1);
        const CapturedOutput& out = capture.outputs[0];
        QCOMPARE(out.pages.size(), 1);
        // The printed page image must match the reference picture "repDocumento".
        QVERIFY(checkGrab(out.pages[0].image, QStringLiteral("repDocumento")));
        for (int i = 0; i < PrintRows.size(); ++i) {
            QString expected = typed[i];
            if (PrintRows[i] == "Giacenza") expected = "N. " + expected + " pezzi disponibili";
            if (PrintRows[i] == "Sottoscorta") expected = "Avviso a n. " + expected + " pezzi rimasti";
            QString shown = printed(out, PrintRows[i]);
            // Blanks are removed from both sides before comparing, because wrapping can break or
            // join lines at blanks and printed() joins the pieces with single blanks.
            QCOMPARE(shown.remove(' '), expected.remove(' '));
            // No printed row is rendered as markup, so "<b>x</b>" in Note prints as typed.
            QVERIFY(!out.pages[0].find("txt" + PrintRows[i])->tags);
        }
        // Rows never overlap: each starts below the one before it.
        for (int i = 1; i < PrintRows.size(); ++i)
            QVERIFY(out.pages[0].find("lbl" + PrintRows[i])->rect.top() >
                    out.pages[0].find("txt" + PrintRows[i - 1])->rect.bottom());
    }

    void cancelledPrintCloses()
    {
        PriceListFixture f;
        QVERIFY(f.show());
        ReportCapture capture(96, false);   // the print dialog cancelled
        printCard(f);
        // Even when the print dialog is cancelled, exactly one output is recorded, and printCard
        // still checks that the card's dialog closed.
        QCOMPARE(capture.outputs.size(), 1);
    }
};

// Each test gets a fresh URL recorder in init, released in cleanup, so opened->urls holds only
// what that test opened.
class PriceListExportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<OpenedUrls> opened;

private slots:
    void init() { opened = std::make_unique<OpenedUrls>(); }
    void cleanup() { opened.reset(); }

    void windowAsDesigned()
    {
        PriceListFixture f;
        openExport(f, [&](TfrmExpServizi* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral(" Esporta tariffario prodotti e servizi in Microsoft Excel"));
            QCOMPARE(w->panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
            QVERIFY(w->grdRecords->alternatingRowColors());
            QCOMPARE(w->minimumSize(), w->maximumSize());
            const QStringList headers = {"N.", "Descrizione prodotto o servizio", "Prezzo", "Tipologia",
                                         "Tempi e orari di erogazione", "Supplementi", "Personale addetto", "Note",
                                         "Marca e modello", "Collocazione in magazzino", "Giacenza", "Costo",
                                         "Valore (costo x giacenza)", "Fornitore", "Modalità ordine merce"};
            // The pixel widths of the 15 grid columns, matching headers one for one. Column 0
            // ("N.") is the position and is not written to the file.
            const QList<int> widths = {60, 300, 120, 200, 300, 300, 300, 300, 250, 250, 180, 120, 180, 250, 300};
            const GridColumns shown = gridColumns(w);
            QCOMPARE(shown.headers, headers);
            QCOMPARE(shown.widths, widths);
            // Only the Prezzo and Note columns accept edits.
            QCOMPARE(shown.editable, (QStringList{"Prezzo", "Note"}));
            QCOMPARE(w->grdRecords->rowHeight(0), 21);
            // With no archive stored, the grid still shows 10 rows. emptyArchive sees the same 10
            // rows, empty, in the file.
            QCOMPARE(w->model()->rowCount(), 10);
            QVERIFY(checkGrab(w, QStringLiteral("frmExpServizi")));
        });
    }

    // The whole file of two cards, against the text written out by hand.
    void wholeFile()
    {
        PriceListFixture f;
        f.store({fullCard(1), fullCard(2)});
        // Answers are queued in the order they are asked. The first true says yes to writing, and
        // the second false says no to opening, so the export reports Scritto.
        f.env.messages().answerConfirm(true);
        f.env.messages().answerConfirm(false);
        openExport(f, [&](TfrmExpServizi* w) { QCOMPARE(w->cmdEsportaClick(), EsitoFoglio::Scritto); });
        // The expected file was written by hand, and the whole output must equal it byte for byte.
        QFile fixture(QStringLiteral(QUORVANI_FIXTURES "/spreadsheet/Magazzino_due.xls"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray document = f.env.readFile(Sheet);
        QCOMPARE(document, fixture.readAll());
        // The file holds no line breaks and does not start with a UTF-8 byte-order mark.
        QVERIFY(!document.contains('\n') && !document.contains('\r'));
        QVERIFY(!document.startsWith("\xEF\xBB\xBF"));
        // The first question asked is the confirmation to export the archive.
        QCOMPARE(f.env.messages().entries[0].text, ConfermaEsportazioneArchivio);
    }

    // The grid: positions and trimmed fields; the file: three rows of 14 cells in archive order,
    // without the warning level or the attachments.
    void threeCards()
    {
        PriceListFixture f;
        f.store({fullCard(1), fullCard(2), fullCard(3)});
        f.env.messages().answerConfirm(true);
        f.env.messages().answerConfirm(false);
        openExport(f, [&](TfrmExpServizi* w) {
            QCOMPARE(w->model()->rowCount(), 3);
            QCOMPARE(w->model()->text(2, 0), QStringLiteral("3"));
            QCOMPARE(w->model()->text(2, 1), QStringLiteral("Escursione 3"));
            QCOMPARE(w->model()->text(2, 9), QStringLiteral("Città alta"));
            w->cmdEsportaClick();
        });
        const QByteArray document = f.env.readFile(Sheet);
        QVERIFY(document.contains("<x:Name>Tariffario Prodotti e Servizi</x:Name>"));
        // Three rows of 14 cells follow the header in archive order, each trimmed and escaped as
        // fullCardCells shows.
        QCOMPARE(tableOf(document), table({fullCardCells(1), fullCardCells(2), fullCardCells(3)}));
        // ">77<" would be the warning level written as a cell, and "mappa" the attachment's
        // description; neither may appear anywhere.
        QVERIFY(!document.contains(">77<") && !document.contains("mappa"));
    }

    void emptyArchive_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::newRow("empty") << false;
        QTest::newRow("missing") << true;
    }
    void emptyArchive()
    {
        QFETCH(bool, missing);
        PriceListFixture f;
        // In the "empty" case the archive exists with zero bytes; in the "missing" case there is
        // none. Both export 10 rows of 14 empty cells, and afterwards the archive exists in both
        // cases.
        if (!missing) f.env.writeFile("Magazzino.pro", QByteArray());
        f.env.messages().answerConfirm(true);
        f.env.messages().answerConfirm(false);
        openExport(f, [&](TfrmExpServizi* w) { w->cmdEsportaClick(); });
        QCOMPARE(tableOf(f.env.readFile(Sheet)), table(QList<QList<QByteArray>>(10, QList<QByteArray>(14))));
        QVERIFY(QFileInfo::exists(f.env.path("Magazzino.pro")));
    }

    // Edits in Prezzo and Note are exported as they stand; the archive keeps its own.
    void editsChangeOnlyTheExport()
    {
        PriceListFixture f;
        f.store({fullCard(1)});
        // The archive's bytes before any edit, compared at the end to show that grid edits never
        // reach it.
        const QByteArray archive = f.archiveBytes();
        f.env.messages().answerConfirm(true);
        f.env.messages().answerConfirm(false);
        openExport(f, [&](TfrmExpServizi* w) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            // Grid column 2 is Prezzo and column 7 is Note, counting the "N." column. In the
            // file's cells, which lack that column, they are cells[1] and cells[6].
            QLineEdit* editor = openCell(w, 0, 2);   // Prezzo
            QVERIFY(editor);
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, "30,00");
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_COMPARE(w->model()->text(0, 2), QStringLiteral("30,00"));
            editor = openCell(w, 0, 7);   // Note
            QVERIFY(editor);
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            // typeText enters characters the key helpers can't type. In the file à becomes the
            // byte \xE0, ✓ becomes "&#10003;" and the angle brackets become entities.
            typeText(editor, "Città ✓ <ok>");
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_COMPARE(w->model()->text(0, 7), QStringLiteral("Città ✓ <ok>"));
            // Here the export goes through the button's click instead of calling cmdEsportaClick
            // directly, so the button is covered too.
            w->cmdEsporta->click();
        });
        QList<QByteArray> cells = fullCardCells(1);
        cells[1] = "30,00";
        cells[6] = "Citt\xE0 &#10003; &lt;ok&gt;";
        QCOMPARE(tableOf(f.env.readFile(Sheet)), table({cells}));
        QCOMPARE(f.archiveBytes(), archive);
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
        PriceListFixture f;
        f.store({fullCard(1)});
        f.env.writeFile(Sheet, "il foglio di prima");
        // Three answers are queued. The first call uses "no", returns Rifiutato and leaves the old
        // file alone. The second call uses "yes" to write and then openIt to decide whether to
        // open the file.
        f.env.messages().answerConfirm(false);
        f.env.messages().answerConfirm(true);
        f.env.messages().answerConfirm(openIt);
        openExport(f, [&](TfrmExpServizi* w) {
            QCOMPARE(w->cmdEsportaClick(), EsitoFoglio::Rifiutato);   // No writes nothing
            QCOMPARE(f.env.readFile(Sheet), QByteArray("il foglio di prima"));
            QCOMPARE(w->cmdEsportaClick(), openIt ? EsitoFoglio::Aperto : EsitoFoglio::Scritto);
        });
        QCOMPARE(tableOf(f.env.readFile(Sheet)), table({fullCardCells(1)}));
        // A "yes" opens exactly one URL, the local path of the written file; a "no" opens nothing.
        QCOMPARE(opened->urls, openIt ? QList<QUrl>{QUrl::fromLocalFile(f.env.path(Sheet))} : QList<QUrl>{});
    }

    // A file that cannot be written whole: the plain notice, the previous file kept byte for byte.
    void exportFailsKeepsThePreviousFile()
    {
        PriceListFixture f;
        QList<Record> cards;
        // Forty full cards make the export longer than the 4096-byte limit set inside the dialog
        // below allows.
        for (int n = 1; n <= 40; ++n) cards << fullCard(n);
        f.store(cards);
        f.env.writeFile(Sheet, "il foglio di prima");
        // Only one answer is queued, the yes to writing. A failed write asks no question about
        // opening.
        f.env.messages().answerConfirm(true);
        openExport(f, [&](TfrmExpServizi* w) {
            // The limit object lives only for the lambda's body, so the file is read back at full
            // size afterwards.
            FileSizeLimit limit(4096);
            QCOMPARE(w->cmdEsportaClick(), EsitoFoglio::Fallito);
        });
        QCOMPARE(f.env.readFile(Sheet), QByteArray("il foglio di prima"));
        QCOMPARE(f.env.messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(f.env.messages().last().text,
                 QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                "Accertarsi che il file di Excel non sia già aperto."));
    }

    // An archive that cannot be read: no rows to export as if they were the price list, and the
    // archive message; an export asked for then writes nothing over the last whole one.
    void failedFill()
    {
        PriceListFixture f;
        // A folder named like the archive stands where the archive file should be, so the archive
        // cannot be read.
        QVERIFY(QDir(f.env.folder()).mkdir("Magazzino.pro"));
        f.env.writeFile(Sheet, "il foglio di prima");
        f.env.messages().answerConfirm(true);
        openExport(f, [&](TfrmExpServizi* w) {
            // Unlike an empty archive, which shows 10 blank rows, an unreadable one leaves the
            // grid with no rows.
            QCOMPARE(w->model()->rowCount(), 0);
            QCOMPARE(w->cmdEsportaClick(), EsitoFoglio::Fallito);
        });
        QCOMPARE(f.env.readFile(Sheet), QByteArray("il foglio di prima"));
        // Exactly two notices, and both carry the archive message.
        QCOMPARE(f.env.messages().size(), 2);
        for (const auto& message : f.env.messages().entries) {
            QCOMPARE(message.kind, Messages::Kind::Notice);
            QCOMPARE(message.text, ArchiveFailureMessage);
        }
    }

    void help()
    {
        PriceListFixture f;
        QVERIFY(f.show());
        QString title, text;
        // Each dialog shown reaches this handler. The export dialog gets its Guida pressed; the
        // guide dialog has its title and text recorded, and the handler returns.
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            if (auto* guide = qobject_cast<TfrmGuida*>(dialog)) {
                title = guide->lblTitolo->text();
                text = guide->txtGuida->toPlainText();
                return;
            }
            qobject_cast<TfrmExpServizi*>(dialog)->cmdGuida->click();
        });
        f.window->cmdEsporta->click();
        QCOMPARE(title, QStringLiteral("Esportazione tariffario prodotti e servizi in Microsoft Excel."));
        // Blank lines separate the guide's paragraphs, and there must be exactly three.
        const QStringList paragraphs = text.split("\n\n");
        QCOMPARE(paragraphs.size(), 3);
        QVERIFY(paragraphs[0].startsWith("Il pulsante Esporta archivio consente di esportare il tariffario dei "
                                         "prodotti e servizi in un foglio di lavoro di Microsoft Excel"));
        QVERIFY(paragraphs[1].endsWith("rispondendo affermativamente al messaggio di domanda che appare."));
        QCOMPARE(paragraphs[2], QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso "
                                               "assegnandogli un nome qualsiasi."));
    }
};

QUORVANI_TEST(PriceListPrintTest)
QUORVANI_TEST(PriceListExportTest)
#include "test_pricelist_outputs.moc"
