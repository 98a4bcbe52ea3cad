// The PDF of the receipt on screen: Ricevuta.pdf written from the editor through the PDF dialog,
// read back with Poppler; the question after it, and a failed write.
#include "../common/FileSizeLimit.h"
#include "ReceiptOnScreen.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "reporting/RicevutaSheet.h"
#include "reporting/frmPDF_Ricevuta.h"
#include "support/TestRegistry.h"
#include "support/Grab.h"
#include "support/PdfStructure.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <poppler-qt6.h>

namespace {

// The confirm text expected once a write succeeds, with Windows line breaks (\r\n) between its two
// parts; aFullReceipt and the No/Yes test compare logged questions against it word for word.
const QString Question = QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");

// The words printed inside one object of the sheet, left to right.
struct Word {
    QString text;
    QRectF box;   // points
};

// A function-local static, so the PDF design is read on the first call and every later call
// returns that same Report; the word lookups below take each object's rectangle and font size from
// it.
const Report& pdfSheet()
{
    static const Report sheet(RicevutaSheet::designPath(RicevutaSheet::Output::Pdf));
    return sheet;
}

QList<Word> wordsIn(const Poppler::Page& page, const QString& object)
{
    // The object's rectangle in millimetres, stretched by 0.3 mm above and below only, so a glyph
    // box whose centre sits just past the designed top or bottom edge is still counted.
    const QRectF mm = pdfSheet().object(object).rect.adjusted(0, -0.3, 0, 0.3);
    // Millimetres to PDF points at 72/25.4 per millimetre; for example a left edge of 76 mm
    // becomes 76 × 72 / 25.4 ≈ 215.43 pt.
    const QRectF area(mm.x() * 72 / 25.4, mm.y() * 72 / 25.4, mm.width() * 72 / 25.4, mm.height() * 72 / 25.4);
    QList<Word> words;
    // A word belongs to the object when the centre of its bounding box lies inside the area, so a
    // word that crosses the edge is decided by its centre alone. An object with no words inside
    // gives an empty list.
    for (const auto& box : page.textList())
        if (area.contains(box->boundingBox().center())) words.append({box->text(), box->boundingBox()});
    // Words are ordered by left edge alone, which reads a single printed line left to right; words
    // on two lines of one object would be mixed by their x position.
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
    return words;
}

// Joins the object's words with one space each, so the number of blanks between words is lost;
// blanksBetween checks that spacing separately. An object with no words gives an empty string.
QString textIn(const Poppler::Page& page, const QString& object)
{
    QStringList all;
    for (const auto& w : wordsIn(page, object)) all << w.text;
    return all.join(QLatin1Char(' '));
}

// How many blanks lie between each word of an object and the next (the blank of Arial and of
// its metric equivalent is 569/2048 of the size).
QList<int> blanksBetween(const Poppler::Page& page, const QString& object)
{
    const QList<Word> words = wordsIn(page, object);
    // Width of one blank in points for the object's font size; at 7 pt it is 7 × 569 / 2048 ≈
    // 1.945 pt.
    const double blank = pdfSheet().object(object).font.size * 569.0 / 2048;
    QList<int> blanks;
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        blanks << qRound((words[i + 1].box.left() - words[i].box.right()) / blank);
    return blanks;
}

// The receipt as the sheet's objects print it, both copies alike.
void checkBothCopies(const Poppler::Page& page, const QList<std::pair<QString, QString>>& expected)
{
    // Every expected name is written for the left copy and mapped to the right copy by suffix, so
    // one list checks both copies.
    for (const char* copy : {"_A", "_B"})
        for (const auto& [object, text] : expected) {
            // replace changes every "_A" in the name, so "txtTotTassa_A2" becomes "txtTotTassa_B2"
            // for the second copy.
            const QString name = QString(object).replace(QLatin1String("_A"), QLatin1String(copy));
            // A QCOMPARE that fails inside this helper returns from the helper at the first wrong
            // object, and the test is already marked failed.
            QCOMPARE(textIn(page, name), text);
        }
}

void openPdf(EditorFixture& f, const std::function<void(TfrmPDF_Ricevuta*)>& act)
{
    // Opens the PDF dialog through the editor's "cmdPDF" control and hands it to act, where each
    // test clicks the dialog's buttons.
    openDialog<TfrmPDF_Ricevuta>(f, "cmdPDF", act);
}

// Records the URLs the program asks the desktop to open instead of opening them, for as long as
// the object lives.
class OpenedUrls {
public:
    // Installs the recording handler and keeps the one it replaces. The lambda captures this, so
    // the recorder must stay at one address while the handler is installed.
    OpenedUrls() : previous(Desktop::setHandler([this](const QUrl& url) { urls.append(url); })) {}
    // Puts the earlier handler back, so URLs opened after the test are not appended to a recorder
    // that is gone.
    ~OpenedUrls() { Desktop::setHandler(std::move(previous)); }
    QList<QUrl> urls;
private:
    Desktop::Handler previous;
};

} // namespace

class ReceiptPdfTest : public QObject {
    Q_OBJECT

private slots:
    // Checks the dialog's title, texts and button captions, compares a grab of it with the
    // "cmdPDF" reference, and shows that Annulla closes it without writing Ricevuta.pdf.
    void theDialog()
    {
        EditorFixture f;
        QVERIFY(f.show());
        openPdf(f, [&](TfrmPDF_Ricevuta* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral(" Esportazione ricevuta corrente in PDF"));
            QCOMPARE(d->lblTitolo->text(), QStringLiteral("Esporta in PDF"));
            QCOMPARE(d->lblSpiegazione1->text(), QStringLiteral("Questa operazione provvederà a\nesportare in formato PDF il documento\n"
                                                                "con i dati immessi nei campi di testo."));
            QCOMPARE(d->lblSpiegazione2->text(), QStringLiteral("Premere il pulsante Crea PDF\nper esportare il documento in\n"
                                                                "un file PDF oppure fare clic su\nAnnulla se si desidera annullare\n"
                                                                "l'operazione."));
            QCOMPARE(d->btnStampa->text(), QStringLiteral("Crea PDF"));
            QCOMPARE(d->btnAnnulla->text(), QStringLiteral("Annulla"));
            QVERIFY(checkGrab(d, QStringLiteral("cmdPDF")));
            QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        });
        // Cancelling must leave no Ricevuta.pdf in the environment folder.
        QVERIFY(!QFile::exists(f.env.path("Ricevuta.pdf")));
    }

    void aFullReceipt()
    {
        EditorFixture f;
        QVERIFY(f.show());
        typeFullReceipt(f);

        OpenedUrls opened;
        // The question asked after the write is answered Yes, so the file is opened and the dialog
        // closes.
        f.env.messages().answerConfirm(true);
        openPdf(f, [&](TfrmPDF_Ricevuta* d) {
            QTest::mouseClick(d->btnStampa, Qt::LeftButton);
            QVERIFY(!d->isVisible());   // Yes: opened and closed
        });
        const QString target = f.env.path("Ricevuta.pdf");
        // Exactly one message is logged, the question itself, and no error comes before or after
        // it.
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Messages::Kind::Confirm);
        QCOMPARE(f.env.messages().last().text, Question);
        // The written file is handed to the desktop once, as a local file URL.
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(target)});

        // load gives a null pointer when the file cannot be read as a PDF; the QVERIFY on the next
        // line ends the test then.
        auto pdf = Poppler::Document::load(target);
        QVERIFY(pdf);
        QCOMPARE(pdf->numPages(), 1);
        QCOMPARE(pdf->info(QStringLiteral("Title")), QStringLiteral("Ricevuta"));
        QCOMPARE(pdf->info(QStringLiteral("Creator")), QStringLiteral("Velcoria"));
        QCOMPARE(pdf->info(QStringLiteral("Subject")), QStringLiteral("Fattura"));
        QVERIFY(pdf->info(QStringLiteral("Author")).isEmpty());
        // The subject is set in the written bytes: the table after it still finds every object.
        QCOMPARE(crossReferenceFault(f.env.readFile("Ricevuta.pdf")), QString());
        auto page = pdf->page(0);
        // A4 landscape in points: 297 mm × 72 / 25.4 = 841.89 and 210 mm gives 595.28, each
        // allowed half a point either way.
        QVERIFY(std::abs(page->pageSizeF().width() - 841.89) < 0.5);
        QVERIFY(std::abs(page->pageSizeF().height() - 595.28) < 0.5);
        // Number and date in regular type, and no tag of the note taken as markup: no bold font at all.
        for (const auto& font : pdf->fonts()) QVERIFY2(!font.name().contains(QLatin1String("Bold")), qPrintable(font.name()));
        // The note's "<b>", "&amp;" and "<10%" must come out exactly as typed, with no markup
        // applied.
        QList<std::pair<QString, QString>> expected{
            {"txtNumRic_A", "Ricevuta n. 27/2026"},
            {"txtData_A", "Data emissione: 10/12/2026"},
            {"txtCliente_A", "Rossi Mario"},
            {"txtViaCliente_A", "Corso Italia, 45"},
            {"txtCittaCliente_A", "20122 Milano MI"},
            {"txtCodFiscCliente_A", "C.F. RSSMRA70A01F205X P.Iva: 09876543210"},
            {"txtCamera_A", "Camera n. 104"},
            {"txtArrivo_A", "Data arrivo: 06/12/2026 Data partenza: 10/12/2026"},
            {"txtDitta_A", "Albergo Bellavista S.n.c."},
            {"txtViaDitta_A", "Via del Lago, 12"},
            {"txtCittaDitta_A", "38066 Riva del Garda TN"},
            {"txtCodFiscDitta_A", "C.F. 01234567890 P.Iva: 01234567890"},
            {"txtLibero01_A", "Tel. 0464 123456"},
            {"txtLibero02_A", "info@bellavista.example"},
            {"txtNote_A", "sconto <10% & extra <b>&amp;</b>"},
            {"txtTotCorrispettivi_A", "2880,00"},
            {"txtAcconti_A", "100,00"},
            {"txtTassa_A", "1,50"},
            {"txtGiorni_A", "4"},
            {"txtTotTassa_A", "6,00"},
            {"txtTotTassa_A2", "6,00"},
            {"txtTotale_A", "2786,00"},
            {"lblTotale_A", "TOTALE SALDATO:"},
        };
        // Thirty description and price rows; for i = 30 the price is 80 + 30 = 110, printed
        // "110,50".
        for (int i = 1; i <= 30; ++i) {
            expected.append({"txtDesc" + two(i) + "_A", QStringLiteral("Pernottamento camera doppia, notte %1").arg(i)});
            expected.append({"txtPrezzo" + two(i) + "_A", QStringLiteral("%1,50").arg(80 + i)});
        }
        checkBothCopies(*page, expected);
        // The two copy labels differ, so they are checked outside the shared list.
        QCOMPARE(textIn(*page, "lblCopia_A"), QStringLiteral("COPIA PER IL CLIENTE"));
        QCOMPARE(textIn(*page, "lblCopia_B"), QStringLiteral("COPIA PER LA DITTA EMITTENTE"));
        // "Data arrivo: " and the date, then five blanks before "Data partenza: ".
        QCOMPARE(blanksBetween(*page, "txtArrivo_A"), (QList<int>{1, 1, 5, 1, 1}));
        // The customer's code line in the right copy: one blank after "C.F.", three between the
        // code and "P.Iva:", one before the number.
        QCOMPARE(blanksBetween(*page, "txtCodFiscCliente_B"), (QList<int>{1, 3, 1}));
    }

    // Clicks btnCancDitta, writes the PDF and answers No to the question, so the dialog stays open
    // and Annulla closes it.
    void anEmptyReceiptPrintsTheBareLabels()
    {
        EditorFixture f;
        QVERIFY(f.show());
        f.control<PictureButton>("btnCancDitta")->click();
        f.env.messages().answerConfirm(false);
        openPdf(f, [&](TfrmPDF_Ricevuta* d) {
            QTest::mouseClick(d->btnStampa, Qt::LeftButton);
            QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
        });
        QCOMPARE(crossReferenceFault(f.env.readFile("Ricevuta.pdf")), QString());
        auto pdf = Poppler::Document::load(f.env.path("Ricevuta.pdf"));
        QVERIFY(pdf);
        auto page = pdf->page(0);
        // An empty expected string means no words at all fall inside that object's area; the
        // advance payment still prints "0,00".
        checkBothCopies(*page, {{"txtNumRic_A", "Ricevuta n."},
                                {"txtData_A", "Data emissione:"},
                                {"txtCliente_A", ""},
                                {"txtCittaCliente_A", ""},
                                {"txtCodFiscCliente_A", "C.F. P.Iva:"},
                                {"txtCodFiscDitta_A", "C.F. P.Iva:"},
                                {"txtCamera_A", "Camera n."},
                                {"txtArrivo_A", "Data arrivo: Data partenza:"},
                                {"txtAcconti_A", "0,00"},
                                {"txtTotale_A", ""},
                                {"txtDesc01_A", ""},
                                {"lblPrivacy2_A", "forniti a terzi o utilizzati per l'invio di pubblicità."}});
        // "C.F. " followed at once by "   P.Iva: ", and "Data arrivo: " by "     Data partenza: ".
        for (const char* copy : {"_A", "_B"}) {
            // "C.F. " followed at once by "   P.Iva: " puts 1 + 3 = 4 blanks between the two
            // words.
            QCOMPARE(blanksBetween(*page, QStringLiteral("txtCodFiscCliente") + copy), (QList<int>{4}));
            QCOMPARE(blanksBetween(*page, QStringLiteral("txtCodFiscDitta") + copy), (QList<int>{4}));
            // One blank inside "Data arrivo:", then the blank after the colon plus five more make
            // 6, then one inside "Data partenza:".
            QCOMPARE(blanksBetween(*page, QStringLiteral("txtArrivo") + copy), (QList<int>{1, 6, 1}));
        }
    }

    // Shows that No keeps the dialog open and opens nothing, and that a second Crea PDF writes the
    // file again and asks again.
    void noKeepsTheDialogOpenAndCreaPdfWritesAgain()
    {
        EditorFixture f;
        QVERIFY(f.show());
        OpenedUrls opened;
        const QString target = f.env.path("Ricevuta.pdf");
        // Answers are used in the order queued: No for the first question, Yes for the second.
        f.env.messages().answerConfirm(false);
        f.env.messages().answerConfirm(true);
        openPdf(f, [&](TfrmPDF_Ricevuta* d) {
            QTest::mouseClick(d->btnStampa, Qt::LeftButton);
            // After No the dialog is still visible, nothing has been opened, and a readable PDF is
            // already on disk.
            QVERIFY(d->isVisible());
            QVERIFY(opened.urls.isEmpty());
            QVERIFY(Poppler::Document::load(target));
            // The file is overwritten with bytes that are not a PDF, so a successful load
            // afterwards proves the second click wrote it again.
            f.env.writeFile("Ricevuta.pdf", "not the receipt");
            QTest::mouseClick(d->btnStampa, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        });
        // Two questions in all, the second being the same success text.
        QCOMPARE(f.env.messages().size(), 2);
        QCOMPARE(f.env.messages().entries[1].text, Question);
        QVERIFY(Poppler::Document::load(target));   // written anew, without a question
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(target)});
    }

    // A write that fails must show an error, keep the dialog open, leave the earlier file's bytes
    // as they were and add no file to the folder.
    void aFailedWriteKeepsTheLastGoodFile()
    {
        EditorFixture f;
        QVERIFY(f.show());
        // Bytes that stand for an earlier export; they are compared byte for byte at the end.
        const QByteArray lastGood = "%PDF-1.4 the receipt written last time";
        f.env.writeFile("Ricevuta.pdf", lastGood);
        // The folder's file names before the export, to show afterwards that the failed write left
        // no extra file behind.
        const QStringList files = QDir(f.env.folder()).entryList(QDir::Files);
        openPdf(f, [&](TfrmPDF_Ricevuta* d) {
            {
                // The limit lives only for this block, so it covers the one Crea PDF click and is
                // gone before Annulla is clicked.
                const FileSizeLimit limit(4000);
                QTest::mouseClick(d->btnStampa, Qt::LeftButton);
            }
            QVERIFY(d->isVisible());   // the failure leaves the dialog open
            QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
        });
        QCOMPARE(f.env.messages().size(), 1);
        QCOMPARE(f.env.messages().last().kind, Messages::Kind::Error);
        // The error names the target path with native separators.
        QCOMPARE(f.env.messages().last().text,
                 QStringLiteral("Impossibile scrivere il file \"%1\".").arg(QDir::toNativeSeparators(f.env.path("Ricevuta.pdf"))));
        QCOMPARE(f.env.readFile("Ricevuta.pdf"), lastGood);
        QCOMPARE(QDir(f.env.folder()).entryList(QDir::Files), files);
    }
};

QUORVANI_TEST(ReceiptPdfTest)
#include "test_receipt_pdf.moc"
