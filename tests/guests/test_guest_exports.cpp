// The guest archive export and the account export, opened from the registry as a user does: the
// grid, the bytes of Clienti.xls and Conto.xls, the questions, the opening and the failures.
#include "GuestFixture.h"
#include "../common/FileSizeLimit.h"
#include "common/RecordNavigator.h"
#include "common/EsportaFoglio.h"
#include "guests/frmExpClienti.h"
#include "guests/frmExpConto.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "common/frmGuida.h"
#include "support/PointerHints.h"
#include "support/ExportGridChecks.h"
#include "support/SheetBytes.h"
#include "support/Grab.h"
#include "support/OpenedUrls.h"
#include "support/TestRegistry.h"
#include "support/TypeText.h"
#include "support/WithDialog.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QUrl>

using Kind = Messages::Kind;

namespace {

const QString Sheet = QStringLiteral("Clienti.xls");
const QString Account = QStringLiteral("Conto.xls");
// Compared with the first question asked in thirtyRowsAndTotal.
const QString AccountQuestion = QStringLiteral(
    "Questa operazione esporterà in un foglio di Excel i servizi e le consumazioni presenti nel conto del Cliente."
    "\r\n\r\nSi conferma l'esportazione dei dati?");

// The 25 exported fields in file order.
const QStringList Fields = {"Cognome", "Nome", "Tipo", "CodFisc", "DataNasc", "ComuneNasc", "StatoNasc",
                            "Cittadinanza", "Via", "Cap", "ComuneRes", "ProvRes", "Iva", "TelCasa", "TelUff",
                            "Cellulare", "Fax", "Email", "Tariffa", "Tipologia", "Formula", "Supplementi",
                            "Servizi", "Note", "Questioni"};

// Builds the expected sheet table: 25 header cells with their widths, in the order of Fields. Some
// header texts differ from the grid's, for example "Comune di residenza" here against "Comune
// residenza" in the grid.
QByteArray table(const QList<QList<QByteArray>>& rows)
{
    const QList<QPair<QByteArray, int>> header = {
        {"Cognome", 250}, {"Nome", 250}, {"Tipo di alloggiato", 250}, {"Codice fiscale", 200},
        {"Data nascita", 150}, {"Comune nascita", 250}, {"Stato nascita", 250}, {"Cittadinanza", 250},
        {"Via e numero civico", 250}, {"CAP", 80}, {"Comune di residenza", 250}, {"Prov.", 60},
        {"Partita IVA", 200}, {"Tel. casa", 200}, {"Tel. ufficio", 200}, {"Cellulare", 200}, {"Fax", 200},
        {"E-mail", 250}, {"Tariffa applicata", 250}, {"Tipologia camera", 250}, {"Formula", 250},
        {"Supplementi", 280}, {"Servizi richiesti", 300}, {"Note", 300}, {"Questioni in sospeso", 300}};
    return sheetTable(header, rows);
}

// Card n: every exported field named after itself, blanks around; and the fields never exported.
Record card(int n)
{
    Record r(TSchedaCliente::layout());
    // Each field is set to its own name and the card number with a blank on each side, so the
    // export shows both trimming and which field landed in which column.
    for (const QString& field : Fields) r.set(field, QStringLiteral(" %1 %2 ").arg(field).arg(n));
    // Fields outside Fields; threeCards checks that none of these values turns up in the document.
    r.set("Sesso", "2) F");
    r.set("ProvNasc", "ZZ");
    r.set("NumDoc", "DOCUMENTO");
    r.set("Carta", "4111111111111111");
    r.set("Iban", "IT60X0542811101000000123456");
    r.set("Desc01", "CONSUMAZIONE");
    r.set("File01", "/ALLEGATO.pdf");
    // Searched for as ">16<" so that the digits inside other cells, such as "Cognome 16", do not
    // count.
    r.set("CodTipo", "16");
    return r;
}
QList<QByteArray> cells(int n)
{
    QList<QByteArray> out;
    // Trimmed text, cut to the field's stored capacity, because the grid and the sheet show what
    // the archive holds and not what was set.
    for (const QString& field : Fields)   // as stored: cut to the field's capacity ("Pr" for ProvRes)
        out << QStringLiteral("%1 %2").arg(field).arg(n).left(TSchedaCliente::layout().capacity(field)).toLatin1();
    return out;
}

void openExport(GuestFixture& f, const std::function<void(TfrmExpClienti*)>& act)
{
    // Shows the registry only when needed, so a test may show it itself before calling.
    if (!f.registry->isVisible()) QVERIFY(f.show());
    // The dialog is reached through the registry's cmdEsporta button and handed to act under the
    // object name frmExpClienti.
    withDialog<TfrmExpClienti>(f.registry.get(), f.registry->cmdEsporta, QStringLiteral("frmExpClienti"), act);
}

} // namespace

class GuestExportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<OpenedUrls> opened;

private slots:
    // A fresh OpenedUrls for each test function, so urls holds only that test's openings; cleanup
    // drops it.
    void init() { opened = std::make_unique<OpenedUrls>(); }
    void cleanup() { opened.reset(); }

    void windowAsDesigned()
    {
        GuestFixture f;
        openExport(f, [&](TfrmExpClienti* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral(" Esporta archivio Clienti in Microsoft Excel"));
            // Fixed size and no close button: the window is left through cmdEsci.
            QCOMPARE(w->size(), QSize(862, 560));
            QCOMPARE(w->minimumSize(), w->maximumSize());
            QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
            QCOMPARE(w->panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
            QVERIFY(w->grdRecords->alternatingRowColors());
            QCOMPARE(w->grdRecords->rowHeight(0), 21);
            // With no archive stored the grid still shows 10 empty rows, as in emptyArchive.
            QCOMPARE(w->model()->rowCount(), 10);
            const GridColumns shown = gridColumns(w);
            QCOMPARE(shown.headers, (QStringList{"N.", "Cognome", "Nome", "Tipo di alloggiato", "Codice fiscale",
                                                 "Data nascita", "Comune nascita", "Stato nascita", "Cittadinanza",
                                                 "Via e numero civico", "CAP", "Comune residenza", "Prov.",
                                                 "Partita IVA", "Tel. casa", "Tel. ufficio", "Cellulare", "Fax",
                                                 "E-mail", "Tariffa applicata", "Tipologia camera", "Formula",
                                                 "Supplementi", "Servizi richiesti", "Note", "Questioni in sospeso"}));
            // The 15 read-only columns of the grid; the other 11 can be edited.
            QCOMPARE(shown.editable, (QStringList{"Comune nascita", "Comune residenza", "Tel. ufficio", "Fax",
                                                  "E-mail", "Tariffa applicata", "Tipologia camera", "Supplementi",
                                                  "Servizi richiesti", "Note", "Questioni in sospeso"}));
            // Hints over the commands; the grid clears them.
            const QList<QPair<QWidget*, QString>> hints = {
                {w->cmdEsporta, "Esporta l'archivio in formato Microsoft Excel."},
                {w->grdRecords->viewport(), ""},
                {w->cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
                {w, ""},
                {w->cmdEsci, "Esci da questo ambiente di lavoro."},
                {w->panInfo, ""},
            };
            // The pointer visits each target in order, and the hint panel must then read the
            // paired text; the empty entries check that moving off a command clears it.
            for (const auto& [target, hint] : hints) {
                pointerMovesOnto(target);
                QCOMPARE(w->panInfo->text(), hint);
            }
            QVERIFY(checkGrab(w, "frmExpClienti"));
            w->cmdEsci->click();
        });
    }

    // An empty or missing archive: 10 empty grid rows, exported as 10 rows of 25 empty cells.
    void emptyArchive_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::newRow("empty") << false;
        QTest::newRow("missing") << true;
    }
    void emptyArchive()
    {
        QFETCH(bool, missing);
        GuestFixture f;
        // Only the "empty" row writes a zero-byte Clienti.pro; "missing" leaves no file, and both
        // must behave the same.
        if (!missing) f.env.writeFile("Clienti.pro", QByteArray());
        // Answers are used in order: the first confirms the export, the second declines opening
        // the sheet.
        f.env.messages().answerConfirm(true);
        f.env.messages().answerConfirm(false);
        openExport(f, [&](TfrmExpClienti* w) {
            QCOMPARE(w->model()->rowCount(), 10);
            // Scritto is the result for a sheet written and not opened.
            QCOMPARE(w->cmdEsportaClick(), EsitoFoglio::Scritto);
        });
        const QByteArray document = f.env.readFile(Sheet);
        QVERIFY(document.contains("<x:Name>Anagrafica Clienti</x:Name>"));
        // 10 rows of 25 default-constructed, therefore empty, cells.
        QCOMPARE(tableOf(document), table(QList<QList<QByteArray>>(10, QList<QByteArray>(25))));
        QCOMPARE(f.env.messages().entries[0].text, ConfermaEsportazioneArchivio);
        QCOMPARE(f.env.messages().entries[1].text, DomandaApriFoglio);
    }

    // Three cards: positions 1 to 3, trimmed fields, exactly three rows and nothing left out.
    void threeCards()
    {
        GuestFixture f;
        f.store({card(1), card(2), card(3)});
        f.env.messages().answerConfirm(true);
        f.env.messages().answerConfirm(false);
        openExport(f, [&](TfrmExpClienti* w) {
            QCOMPARE(w->model()->rowCount(), 3);
            for (int r = 0; r < 3; ++r) {
                // Each grid row starts with the position number (column "N.") and is followed by
                // the stored cells.
                QStringList row{QString::number(r + 1)};
                for (const QByteArray& cell : cells(r + 1)) row << QString::fromLatin1(cell);
                QCOMPARE(gridRow(w, r), row);
            }
            QVERIFY(checkGrab(w, "frmExpClienti_schede"));
            w->cmdEsportaClick();
        });
        const QByteArray document = f.env.readFile(Sheet);
        QCOMPARE(tableOf(document), table({cells(1), cells(2), cells(3)}));
        // None of the fields outside Fields may reach the file, whatever its cell.
        for (const char* absent : {"2) F", "ZZ", "DOCUMENTO", "4111111111111111", "IT60X", "CONSUMAZIONE", "ALLEGATO", ">16<"})
            QVERIFY2(!document.contains(absent), absent);
    }

    // A Note edited in the grid is exported as edited, escaped, with a character outside
    // Windows-1252 as a reference; the archive keeps its own. Markup in the archive cannot change
    // the table.
    void editedNoteAndEscaping()
    {
        GuestFixture f;
        Record first = card(1);
        first.set("Cognome", "<b>VIP</b> & co");
        first.set("Tariffa", "€ 80");
        // Runs of two and three blanks: the sheet keeps the first blank of a run and writes each
        // further one as &#32;.
        first.set("Via", "Via  Roma   1");
        f.store({first});
        // Snapshot taken before the export, so the final check shows that the grid edit never
        // reaches the archive.
        const QByteArray archive = f.archiveBytes();
        f.env.messages().answerConfirm(true);
        f.env.messages().answerConfirm(false);
        openExport(f, [&](TfrmExpClienti* w) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            // Grid column 24 is Note because column 0 is "N."; in the file row the same field is
            // cell 23.
            QLineEdit* editor = openCell(w, 0, 24);   // Note
            QVERIFY(editor);
            // Ctrl+A selects the old text so that the typed text replaces it.
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            typeText(editor, "Łódź  </td><td>x");
            // Return commits the edit; QTRY_COMPARE waits until the model holds it.
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_COMPARE(w->model()->text(0, 24), QStringLiteral("Łódź  </td><td>x"));
            // openCell returns null on a read-only column.
            QVERIFY(!openCell(w, 0, 1));   // Cognome is read-only
            w->cmdEsporta->click();
        });
        QList<QByteArray> row = cells(1);
        row[0] = "&lt;b&gt;VIP&lt;/b&gt; &amp; co";
        row[8] = "Via &#32;Roma &#32;&#32;1";
        // Characters that Windows-1252 holds are written as single raw bytes; only characters it
        // cannot hold become numeric references, as in row[23].
        row[18] = "\x80 80";
        // "\xF3" is split from "d" because d is a hex digit and would otherwise extend the escape.
        row[23] = "&#321;\xF3" "d&#378; &#32;&lt;/td&gt;&lt;td&gt;x";
        QCOMPARE(tableOf(f.env.readFile(Sheet)), table({row}));
        QCOMPARE(f.archiveBytes(), archive);
    }

    // No writes nothing and keeps the earlier file; Yes then Yes opens the file with one URL; the
    // window stays open after either answer.
    void answers_data()
    {
        QTest::addColumn<bool>("openIt");
        QTest::newRow("yes opens the file") << true;
        QTest::newRow("no opens nothing") << false;
    }
    void answers()
    {
        QFETCH(bool, openIt);
        GuestFixture f;
        f.store({card(1)});
        f.env.writeFile(Sheet, "il foglio di prima");
        // Queued answers: No to the first confirmation, Yes to the second, then openIt to the
        // question about opening the sheet.
        f.env.messages().answerConfirm(false);
        f.env.messages().answerConfirm(true);
        f.env.messages().answerConfirm(openIt);
        openExport(f, [&](TfrmExpClienti* w) {
            QCOMPARE(w->cmdEsportaClick(), EsitoFoglio::Rifiutato);
            // A refused export leaves the earlier file as it was.
            QCOMPARE(f.env.readFile(Sheet), QByteArray("il foglio di prima"));
            QCOMPARE(w->cmdEsportaClick(), openIt ? EsitoFoglio::Aperto : EsitoFoglio::Scritto);
            QVERIFY(w->isVisible());
        });
        QCOMPARE(tableOf(f.env.readFile(Sheet)), table({cells(1)}));
        // Yes gives exactly one file URL for Clienti.xls; No opens nothing.
        QCOMPARE(opened->urls, openIt ? QList<QUrl>{QUrl::fromLocalFile(f.env.path(Sheet))} : QList<QUrl>{});
    }

    // A file that cannot be written whole: the plain notice, the earlier file kept byte for byte.
    void unwritableFile()
    {
        GuestFixture f;
        QList<Record> cards;
        // Forty cards give a sheet longer than the 4096 bytes the limit below allows, so the write
        // cannot complete.
        for (int n = 1; n <= 40; ++n) cards << card(n);
        f.store(cards);
        f.env.writeFile(Sheet, "il foglio di prima");
        // A single answer: the failure comes before any question about opening the sheet.
        f.env.messages().answerConfirm(true);
        openExport(f, [&](TfrmExpClienti* w) {
            // The limit lives only inside the lambda, so it covers just this export.
            FileSizeLimit limit(4096);
            QCOMPARE(w->cmdEsportaClick(), EsitoFoglio::Fallito);
            QVERIFY(w->isVisible());
        });
        QCOMPARE(f.env.readFile(Sheet), QByteArray("il foglio di prima"));
        QCOMPARE(f.env.messages().last().kind, Kind::Notice);
        QCOMPARE(f.env.messages().last().text, EsportazioneFallita);
    }

    // An archive that cannot be read: the archive message as a plain notice, and no rows that
    // would be exported as if they were the registry; an export then writes nothing over the
    // last whole one.
    void failedFilling()
    {
        GuestFixture f;
        // A directory named Clienti.pro makes the archive unreadable.
        QVERIFY(QDir(f.env.folder()).mkdir("Clienti.pro"));
        f.env.writeFile(Sheet, "il foglio di prima");
        f.env.messages().answerConfirm(true);
        f.env.messages().answerConfirm(false);
        openExport(f, [&](TfrmExpClienti* w) {
            // No rows at all, unlike the 10 empty rows of a missing archive, so that nothing could
            // be exported as if it were the registry.
            QCOMPARE(w->model()->rowCount(), 0);
            // The archive message is already shown once, while the window opens.
            QCOMPARE(f.env.messages().size(), 1);
            QCOMPARE(f.env.messages().last().kind, Kind::Notice);
            QCOMPARE(f.env.messages().last().text, ArchiveFailureMessage);
            QCOMPARE(w->cmdEsportaClick(), EsitoFoglio::Fallito);
        });
        QCOMPARE(f.env.readFile(Sheet), QByteArray("il foglio di prima"));
        // The failed export adds a second message with the same text.
        QCOMPARE(f.env.messages().size(), 2);
        QCOMPARE(f.env.messages().last().text, ArchiveFailureMessage);
    }

    void help()
    {
        GuestFixture f;
        QVERIFY(f.show());
        QString title, text;
        // The handler receives both dialogs: the export window, whose cmdGuida opens the guide,
        // and the guide, which is only read.
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            if (auto* guide = qobject_cast<TfrmGuida*>(dialog)) {
                title = guide->lblTitolo->text();
                text = guide->txtGuida->toPlainText();
                return;
            }
            qobject_cast<TfrmExpClienti*>(dialog)->cmdGuida->click();
        });
        f.registry->cmdEsporta->click();
        QCOMPARE(title, QStringLiteral("Esportazione archivio Clienti in Microsoft Excel."));
        // The help text is split into paragraphs on blank lines.
        const QStringList paragraphs = text.split("\n\n");
        QCOMPARE(paragraphs.size(), 3);
        QCOMPARE(paragraphs[0], QStringLiteral("Il pulsante Esporta archivio consente di esportare l'archivio "
                                               "anagrafico dei Clienti in un foglio di lavoro di Microsoft Excel, che "
                                               "potrà essere aperto con qualsiasi software in grado di gestire i file "
                                               "in formato .XLS (ad esempio, Open Office, Libre Office o Microsoft "
                                               "Office)."));
        QVERIFY(paragraphs[1].startsWith("Dopo aver aperto la finestra contenente la griglia dei dati"));
        QCOMPARE(paragraphs[2], QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso "
                                               "assegnandogli un nome qualsiasi."));
    }
};

namespace {

// Always 30 line rows: lines.value gives three empty cells for each k past the lines passed, so
// one line yields 1 filled row and 29 empty ones. A TOTALE row follows with a single blank in its
// first cell and a bold label and total.
QByteArray accountTable(const QList<QList<QByteArray>>& lines, const QByteArray& total)
{
    QList<QByteArray> rows;
    for (int k = 0; k < 30; ++k) {
        const QList<QByteArray> line = lines.value(k, QList<QByteArray>(3));
        rows << "<tr>" + sheetCell("text-align: left;", line[0]) + sheetCell("text-align: left;", line[1])
                    + sheetCell("text-align: right;", line[2]) + "</tr>";
    }
    const QByteArray bold = "text-align: right; font-weight: bold;";
    rows << "<tr>" + sheetCell("text-align: left;", " ") + sheetCell(bold, "TOTALE:") + sheetCell(bold, total) + "</tr>";
    // Three columns, with widths of 150, 500 and 200.
    return sheetTable({{"Data", 150}, {"Descrizione servizio o consumazione", 500}, {"Importo", 200}}, rows);
}

void openAccountExport(GuestFixture& f, const std::function<void(TfrmExpConto*)>& act)
{
    if (!f.registry->isVisible()) QVERIFY(f.show());
    withDialog<TfrmExpConto>(f.registry.get(), f.registry->cmdExpConto, QStringLiteral("frmExpConto"), act);
}

} // namespace

class AccountExportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<OpenedUrls> opened;

private slots:
    void init() { opened = std::make_unique<OpenedUrls>(); }
    void cleanup() { opened.reset(); }

    void windowAsDesigned()
    {
        GuestFixture f;
        openAccountExport(f, [&](TfrmExpConto* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral(" Esporta e stampa dati in Microsoft Excel"));
            QCOMPARE(w->size(), QSize(377, 292));
            QCOMPARE(w->minimumSize(), w->maximumSize());
            QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
            // The window must be centred on the registry to within 2 pixels, measured as Manhattan
            // length.
            QVERIFY((w->frameGeometry().center() - f.registry->frameGeometry().center()).manhattanLength() <= 2);
            QCOMPARE(w->lblSpiegazione1->text(), QStringLiteral("Fare clic sul pulsante in calce\nper esportare i dati in\nformato XLS."));
            QCOMPARE(w->lblSpiegazione2->text(), QStringLiteral("Il foglio di Excel potrà quindi essere\npersonalizzato "
                                                                "prima di procedere\nalla stampa su carta."));
            QCOMPARE(w->btnAnnulla->text(), QStringLiteral("Annulla"));
            QCOMPARE(w->btnStampa->text(), QStringLiteral("Esporta e stampa"));
            QVERIFY(checkGrab(w, "frmExpConto"));
            w->btnAnnulla->click();
            QVERIFY(!w->isVisible());
        });
        // Annulla writes no Conto.xls and asks nothing.
        QVERIFY(!QFileInfo::exists(f.env.path(Account)));
        QVERIFY(f.env.messages().isEmpty());
    }

    // Lines 1 and 3 filled, line 2 empty: 30 rows, the amounts on the right, the TOTALE row with
    // the total computed when the window was asked for; escaping of a line's text.
    void thirtyRowsAndTotal()
    {
        GuestFixture f;
        QVERIFY(f.show());
        f.registry->txtNome->setText("Anna");
        f.registry->btnConto->click();
        // Blanks around the date are dropped in the export.
        f.registry->txtData[0]->setText(" 01/03/2025 ");
        f.registry->txtDesc[0]->setText("Cena <b>VIP</b> & co");
        f.registry->txtPrezzo[0]->setText("35,50");
        f.registry->txtData[2]->setText("02/03/2025");
        f.registry->txtDesc[2]->setText("Łódź  € 5");
        f.registry->txtPrezzo[2]->setFocus();
        // The 12 is typed but the field is not left; the total of 47,50 (35,50 + 12) shows that
        // the amount still counts when the export window is asked for.
        QTest::keyClicks(f.registry->txtPrezzo[2], "12");   // typed, not yet left
        // The deposit must appear neither in the total nor in the document.
        f.registry->txtAcconto->setText("99,00");
        f.env.messages().answerConfirm(true);
        f.env.messages().answerConfirm(false);
        openAccountExport(f, [&](TfrmExpConto* w) {
            QCOMPARE(f.registry->txtTotale->text(), QStringLiteral("47,50"));
            QTest::mouseClick(w->btnStampa, Qt::LeftButton);
            QVERIFY(w->isVisible());   // No to opening the file: the window stays
            w->btnAnnulla->click();
        });
        const QByteArray document = f.env.readFile(Account);
        QVERIFY(document.contains("<x:Name>Conto del Cliente</x:Name>"));
        QCOMPARE(tableOf(document),
                 accountTable({{"01/03/2025", "Cena &lt;b&gt;VIP&lt;/b&gt; &amp; co", "35,50"},
                               {"", "", ""},
                               {"02/03/2025", "&#321;\xF3" "d&#378; &#32;\x80 5", "12"}},
                              "47,50"));
        QVERIFY(!document.contains("99,00") && !document.contains("Anna"));
        QCOMPARE(f.env.messages().entries[0].text, AccountQuestion);
        QCOMPARE(f.env.messages().entries[1].text, DomandaApriFoglio);
    }

    // No to the confirmation writes nothing; No to opening leaves the window open and a second
    // export rewrites the file; Yes opens it and closes the window.
    void answers()
    {
        GuestFixture f;
        QVERIFY(f.show());
        f.registry->txtPrezzo[0]->setText("5,00");
        f.env.writeFile(Account, "il conto di prima");
        // Five answers for three exports: No; Yes then No; Yes then Yes.
        for (bool answer : {false, true, false, true, true}) f.env.messages().answerConfirm(answer);
        openAccountExport(f, [&](TfrmExpConto* w) {
            QCOMPARE(w->esporta(), EsitoFoglio::Rifiutato);
            QCOMPARE(f.env.readFile(Account), QByteArray("il conto di prima"));
            QVERIFY(w->isVisible());
            QCOMPARE(w->esporta(), EsitoFoglio::Scritto);
            QVERIFY(w->isVisible());
            // The file is changed from outside, and the final comparison shows that the third
            // export rewrites it.
            f.env.writeFile(Account, "cambiato fuori dal programma");
            QCOMPARE(w->esporta(), EsitoFoglio::Aperto);
            // Unlike the guest export, Yes to opening the sheet closes the account window.
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(tableOf(f.env.readFile(Account)), accountTable({{"", "", "5,00"}}, "5,00"));
        QCOMPARE(opened->urls, QList<QUrl>{QUrl::fromLocalFile(f.env.path(Account))});
    }

    // A file that cannot be written: the plain notice, the earlier file whole, the window open.
    void unwritableFile()
    {
        GuestFixture f;
        QVERIFY(f.show());
        // Thirty descriptions of 200 characters each go well past the 2048-byte limit set below.
        for (int k = 0; k < 30; ++k) f.registry->txtDesc[k]->setText(QString(200, QLatin1Char('d')));
        f.env.writeFile(Account, "il conto di prima");
        // One answer only: the failed write comes before the question about opening the sheet.
        f.env.messages().answerConfirm(true);
        openAccountExport(f, [&](TfrmExpConto* w) {
            FileSizeLimit limit(2048);
            QCOMPARE(w->esporta(), EsitoFoglio::Fallito);
            QVERIFY(w->isVisible());
            w->btnAnnulla->click();
        });
        QCOMPARE(f.env.readFile(Account), QByteArray("il conto di prima"));
        QCOMPARE(f.env.messages().last().kind, Kind::Notice);
        QCOMPARE(f.env.messages().last().text, EsportazioneFallita);
        QVERIFY(opened->urls.isEmpty());
    }
};

QUORVANI_TEST(GuestExportTest)
QUORVANI_TEST(AccountExportTest)

#include "test_guest_exports.moc"
