// The spreadsheet writer: the document byte for byte against a hand-checked file, the escaping of
// values and labels, and the export's questions, opening and failures on the files it leaves.
#include "FileSizeLimit.h"
#include "common/EsportaFoglio.h"
#include "platform/Desktop.h"
#include "platform/ProgramFolder.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

namespace {

using Align = FoglioCella::Align;

// The account of a guest: a line and the totals row, with the styles that row needs.
Foglio twoRows()
{
    // The fields set here, the texts of the cells below included, make the document that
    // wholeDocument compares byte for byte with the fixture file, so a change to any of them needs
    // the fixture changed too.
    Foglio f;
    f.confirmation = QStringLiteral("Esportare?");
    f.fileName = QStringLiteral("Conto.xls");
    f.sheetName = QStringLiteral("Conto del Cliente");
    f.columns = {{QStringLiteral("Data"), 150},
                 {QStringLiteral("Descrizione servizio o consumazione"), 500},
                 {QStringLiteral("Importo"), 200}};
    f.rows = 2;
    // The table is built once, at the first call. The second cell of the first row keeps its outer
    // blanks so that the trimming shows in the document. The lone blank that opens the totals row
    // is flagged untrimmed, whereas a value of blanks only otherwise gives an empty cell, as the
    // last row of values_data shows.
    f.cell = [](int row, int column) -> FoglioCella {
        static const QList<QList<FoglioCella>> cells = {
            {QStringLiteral("01/03/2026"), QStringLiteral("  Cena <menu> & vino in città "),
             FoglioCella(QStringLiteral("€ 12,50"), Align::Right)},
            {[] { FoglioCella blank(QStringLiteral(" ")); blank.untrimmed = true; return blank; }(),
             FoglioCella(QStringLiteral("TOTALE:"), Align::Right, true),
             FoglioCella(QStringLiteral("12,50"), Align::Right, true)},
        };
        // Nothing checks the bounds: rows must stay at 2 and the columns at 3 to match this table.
        return cells[row][column];
    };
    return f;
}

// The writer's exact bytes, made in memory without a file. overwritesAndOffersToOpen compares what
// the export leaves on disk with them.
QByteArray written(const Foglio& f)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ScriviFoglio(buffer, f);
    return buffer.data();
}

// The document of one cell holding `value`.
QByteArray oneCell(const QString& value)
{
    // One column and one row, so the only data cell is the last cell of the document, which
    // cellContent relies on.
    Foglio f;
    f.sheetName = QStringLiteral("S");
    f.columns = {{QStringLiteral("A"), 10}};
    f.rows = 1;
    f.cell = [value](int, int) { return FoglioCella(value); };
    return written(f);
}

// What stands between the data cell's opening and its end.
QByteArray cellContent(const QByteArray& document)
{
    // The opening tag of a plain left-aligned data cell. The header cell's tag also has bold in
    // its style and so never matches. The last match and the last closing tag then bracket the
    // data cell's text: for "a  b" that text is "a &#32;b".
    const QByteArray open("<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">");
    const qsizetype from = document.lastIndexOf(open) + open.size();
    return document.mid(from, document.lastIndexOf("</td>") - from);
}

} // namespace

class EsportaFoglioTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // The URLs that the export asks the desktop to open, recorded here in place of opening them.
    QList<QUrl> opened;
    // The handler in place before init, put back in cleanup so that later tests see the desktop as
    // they found it.
    Desktop::Handler previousDesktop;

    MessageRecorder& messages() { return env->messages(); }

    // The kinds of the recorded messages, in the order they were shown, for checking the sequence
    // of questions and notices.
    QList<Messages::Kind> kinds() const
    {
        QList<Messages::Kind> out;
        for (const auto& e : env->messages().entries) out << e.kind;
        return out;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        opened.clear();
        previousDesktop = Desktop::setHandler([this](const QUrl& url) { opened << url; });
    }
    void cleanup()
    {
        Desktop::setHandler(previousDesktop);
        env.reset();
    }

    // The second check holds because line breaks inside values are written as references, as "line
    // break inside" in values_data shows.
    void wholeDocument()
    {
        QFile expected(QStringLiteral(QUORVANI_FIXTURES "/spreadsheet/two_rows.xls"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        const QByteArray document = written(twoRows());
        QCOMPARE(document, expected.readAll());
        QVERIFY(!document.contains('\n') && !document.contains('\r'));
    }

    void values_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("bytes");
        // Each row pairs a value with its expected bytes: escapes for markup, one byte of the code
        // page where a character fits (€ as 0x80, à as 0xE0), and a decimal reference otherwise: Ł
        // is U+0141, so &#321;.
        QTest::newRow("ampersand") << "sconto <10% & extra" << QByteArray("sconto &lt;10% &amp; extra");
        QTest::newRow("markup") << "<b>VIP</b>" << QByteArray("&lt;b&gt;VIP&lt;/b&gt;");
        QTest::newRow("an entity stays text") << "&amp;" << QByteArray("&amp;amp;");
        QTest::newRow("euro one byte") << "€ 5" << QByteArray("\x80 5");
        QTest::newRow("accent one byte") << "Città" << QByteArray("Citt\xE0");
        QTest::newRow("outside the code page") << "Łódź" << QByteArray("&#321;\xF3" "d&#378;");
        // The emoji is a surrogate pair in the QString but comes out as one reference to its code
        // point, U+1F600 = 128512, never as two.
        QTest::newRow("emoji one reference") << QString::fromUtf8("ok \xF0\x9F\x98\x80!") << QByteArray("ok &#128512;!");
        QTest::newRow("check mark") << QString::fromUtf8("\xE2\x9C\x93") << QByteArray("&#10003;");
        // Trimming leaves "a  b". The second blank of the pair is then written as a reference, and
        // the tab goes with the trimming.
        QTest::newRow("outer blanks trimmed") << "  a  b \t" << QByteArray("a &#32;b");
        // A reader of HTML folds plain blanks in a row into one: after the first, references.
        QTest::newRow("two blanks in a row") << "Via  Roma  1" << QByteArray("Via &#32;Roma &#32;1");
        QTest::newRow("a run of blanks") << "a    b" << QByteArray("a &#32;&#32;&#32;b");
        QTest::newRow("blanks around a reference") << QString::fromUtf8("a  \xE2\x9C\x93  b")
                                                   << QByteArray("a &#32;&#10003; &#32;b");
        QTest::newRow("blanks around an escape") << "a  &  b" << QByteArray("a &#32;&amp; &#32;b");
        QTest::newRow("blanks around a non-breaking space")
            << QString::fromUtf8("a  \xC2\xA0  b") << QByteArray("a &#32;\xA0 &#32;b");
        QTest::newRow("line break inside") << "riga 1\r\nriga 2" << QByteArray("riga 1&#13;&#10;riga 2");
        QTest::newRow("non-breaking space kept") << QString::fromUtf8("\xC2\xA0x\xC2\xA0") << QByteArray("\xA0x\xA0");
        QTest::newRow("quote as is") << "l'\"hotel\"" << QByteArray("l'\"hotel\"");
        // A value of blanks only is trimmed to nothing, so the cell stays empty.
        QTest::newRow("blanks only") << "   " << QByteArray();
    }
    void values()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, bytes);
        QCOMPARE(cellContent(oneCell(value)), bytes);
    }

    // With rows at 0 the table ends right after the header row, as the expected "</tr></table>"
    // shows. The column's width of 250 comes out as its width attribute.
    void labelsAndSheetNameEscaped()
    {
        Foglio f;
        f.sheetName = QStringLiteral("Prezzi <2026> & Co. ✓");
        f.columns = {{QStringLiteral("Città  & <prov.>"), 250}};
        f.rows = 0;
        const QByteArray document = written(f);
        QVERIFY(document.contains("<x:Name>Prezzi &lt;2026&gt; &amp; Co. &#10003;</x:Name>"));
        QVERIFY(document.contains("<tr><td style=\"text-align: left; font-weight: bold; mso-number-format:'\\@';\" "
                                  "width=250 sdnum=\"1040;0;@\">Citt\xE0 &#32;&amp; &lt;prov.&gt;</td></tr></table>"));
    }

    // Answering no ends the export after the one confirmation: no write, no offer to open, and the
    // old file unchanged.
    void noAtTheConfirmationWritesNothing()
    {
        env->writeFile(QStringLiteral("Conto.xls"), "il foglio di prima");
        messages().answerConfirm(false);
        QCOMPARE(EsportaFoglio(twoRows()), EsitoFoglio::Rifiutato);
        QCOMPARE(env->readFile(QStringLiteral("Conto.xls")), QByteArray("il foglio di prima"));
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().last().kind, Messages::Kind::Confirm);
        QCOMPARE(messages().last().text, QStringLiteral("Esportare?"));
        QVERIFY(opened.isEmpty());
    }

    void overwritesAndOffersToOpen_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("yes opens") << true;
        QTest::newRow("no opens nothing") << false;
    }
    // The old file is 5000 bytes, longer than the document, so comparing the whole file shows it
    // was replaced and not overwritten only at its start. The second round overwrites the first
    // round's export. The two queued answers go to the confirmation and then to the offer to open.
    void overwritesAndOffersToOpen()
    {
        QFETCH(bool, open);
        env->writeFile(QStringLiteral("Conto.xls"), QByteArray(5000, 'x'));
        for (int round = 0; round < 2; ++round) {
            messages().clear();
            messages().answerConfirm(true);
            messages().answerConfirm(open);
            QCOMPARE(EsportaFoglio(twoRows()), open ? EsitoFoglio::Aperto : EsitoFoglio::Scritto);
            QCOMPARE(env->readFile(QStringLiteral("Conto.xls")), written(twoRows()));
            // No question about the file already there: the confirmation, then the offer.
            QCOMPARE(kinds(), (QList<Messages::Kind>{Messages::Kind::Confirm, Messages::Kind::Confirm}));
            QCOMPARE(messages().entries[1].text,
                     QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                                    "Si vuole aprire il file di Excel?"));
        }
        if (open) {
            // The quoted path reaches the system as the file itself.
            QCOMPARE(opened, (QList<QUrl>{QUrl::fromLocalFile(env->path(QStringLiteral("Conto.xls"))),
                                          QUrl::fromLocalFile(env->path(QStringLiteral("Conto.xls")))}));
        } else {
            QVERIFY(opened.isEmpty());
        }
    }

    // 20000 rows of three cells, each holding at least the 19 characters of its text, come to more
    // than 1,140,000 bytes, far above the 64 KiB limit, so the write fails part-way. The old file
    // must stay whole, and the folder must hold no other file afterwards.
    void failureKeepsThePreviousFile()
    {
        const QByteArray old("<html>il foglio di prima</html>");
        env->writeFile(QStringLiteral("Conto.xls"), old);
        Foglio big = twoRows();
        big.rows = 20000;
        big.cell = [](int, int) { return FoglioCella(QStringLiteral("una cella qualunque")); };
        messages().answerConfirm(true);
        {
            FileSizeLimit limit(64 * 1024);
            QCOMPARE(EsportaFoglio(big), EsitoFoglio::Fallito);
        }
        QCOMPARE(env->readFile(QStringLiteral("Conto.xls")), old);
        QCOMPARE(kinds(), (QList<Messages::Kind>{Messages::Kind::Confirm, Messages::Kind::Notice}));
        QCOMPARE(messages().last().text,
                 QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                "Accertarsi che il file di Excel non sia già aperto."));
        QVERIFY(opened.isEmpty());
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files), QStringList{QStringLiteral("Conto.xls")});
    }

    // A folder at the file's name makes the write fail. The export shows the usual failure notice,
    // and the folder stays where it was.
    void folderAtTheFileName()
    {
        QVERIFY(QDir(env->folder()).mkdir(QStringLiteral("Conto.xls")));
        messages().answerConfirm(true);
        QCOMPARE(EsportaFoglio(twoRows()), EsitoFoglio::Fallito);
        QCOMPARE(messages().last().kind, Messages::Kind::Notice);
        QCOMPARE(messages().last().text, EsportazioneFallita);
        QVERIFY(QFileInfo(env->path(QStringLiteral("Conto.xls"))).isDir());
        QVERIFY(opened.isEmpty());
    }
};

QUORVANI_TEST(EsportaFoglioTest)
#include "test_esportafoglio.moc"
