// The print and preview dialogs of the receipt on screen, opened from the receipt editor as a
// user does, with the print dialog and the preview window captured.
#include "ReceiptOnScreen.h"
#include "support/ReportCapture.h"
#include "platform/report/ReportMarkup.h"
#include "reporting/frmAnteprimaRicevuta.h"
#include "reporting/frmStampaRicevuta.h"
#include "support/TestRegistry.h"
#include "support/Grab.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// What one copy of a captured sheet says, object by object.
QString text(const CapturedPage& page, const QString& name)
{
    // Returns the object's text, or a "<missing name>" marker when the sheet lacks that object, so
    // a failed comparison names the absent object instead of matching an empty text.
    const CapturedObject* o = page.find(name);
    return o ? o->text : QStringLiteral("<missing %1>").arg(name);
}

} // namespace

// Each slot builds its own EditorFixture, shows the editor, then opens a dialog by the editor
// command's name and checks it inside the callback that openDialog runs while the dialog is shown.
class ReceiptDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // One row per dialog; both are checked through RicevutaDialog, so the same checks cover print
    // and preview. The caption has a leading blank that the title lacks, e.g. " Stampa ricevuta
    // corrente" against "Stampa ricevuta corrente".
    void captionsAndTexts_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("button");
        QTest::newRow("print") << "cmdStampa" << " Stampa ricevuta corrente" << "Stampa ricevuta corrente"
                               << "Questa operazione provvederà a\nstampare la ricevuta corrente su carta\ncon i dati immessi dall'utente."
                               << "Premere il pulsante Stampa per\ndare avvio alla stampa oppure\npremere Annulla per annullare\nl'operazione."
                               << "Stampa";
        QTest::newRow("preview") << "cmdAnteprima" << " Anteprima di stampa ricevuta corrente" << "Anteprima di stampa"
                                 << "Questa operazione consente di\nvisualizzare in anteprima i dati che\nappariranno in stampa."
                                 << "Fare clic su Mostra anteprima\nper visualizzare il documento\nsullo schermo prima di eseguire\nla stampa su carta."
                                 << "Mostra anteprima";
    }
    void captionsAndTexts()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, button);
        EditorFixture f;
        QVERIFY(f.show());
        // The command name arrives as a QString from the data row and is passed as a C string
        // through qPrintable.
        openDialog<RicevutaDialog>(f, qPrintable(command), [&](RicevutaDialog* d) {
            QCOMPARE(d->windowTitle(), caption);
            QCOMPARE(d->lblTitolo->text(), title);
            QCOMPARE(d->lblSpiegazione1->text(), first);
            QCOMPARE(d->lblSpiegazione2->text(), second);
            QCOMPARE(d->btnStampa->text(), button);
            QCOMPARE(d->btnAnnulla->text(), QStringLiteral("Annulla"));
            QVERIFY(d->isModal());
            // The dialog offers no close button, and equal minimum and maximum sizes keep it from
            // being resized.
            QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
            QCOMPARE(d->minimumSize(), d->maximumSize());
            QVERIFY(checkGrab(d, command));
            QTest::keyClick(d, Qt::Key_Escape);   // only its own commands close it
            // Escape alone must leave the dialog shown; only the click on Annulla below hides it.
            QVERIFY(d->isVisible());
            QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        });
    }

    // Prints the full receipt typed in the editor and checks the single captured sheet object by
    // object, for both copies.
    void printsTheReceiptOnScreen()
    {
        EditorFixture f;
        QVERIFY(f.show());
        typeFullReceipt(f);
        // The capture is created before the dialog opens, so the print started by btnStampa is
        // recorded in capture.outputs.
        ReportCapture capture(150);
        openDialog<TfrmStampaRicevuta>(f, "cmdStampa", [&](TfrmStampaRicevuta* d) {
            QTest::mouseClick(d->btnStampa, Qt::LeftButton);
            QVERIFY(!d->isVisible());   // the dialog closes once printed
        });
        // No message means the print went through without an error reaching the user.
        QVERIFY(f.env.messages().isEmpty());
        QCOMPARE(capture.outputs.size(), 1);
        const CapturedOutput& print = capture.outputs.first();
        QCOMPARE(print.kind, Report::Output::Print);
        QCOMPARE(print.pages.size(), 1);
        const CapturedPage& page = print.pages.first();
        QVERIFY(checkGrab(page.image, QStringLiteral("ricevuta")));
        // One landscape sheet of 297 by 210 carries both copies of the receipt side by side.
        QCOMPARE(page.size, QSizeF(297, 210));
        QCOMPARE(page.orientation, QPageLayout::Landscape);
        // The print carries the cut line; the preview test checks that the preview does not.
        QVERIFY(page.find(QStringLiteral("lineCut")));
        // Every field exists once per copy, named with the suffix "_A" or "_B", so each value is
        // checked for both copies.
        for (const char* copy : {"_A", "_B"}) {
            auto t = [&](const char* name) { return text(page, QLatin1String(name) + QLatin1String(copy)); };
            QCOMPARE(t("txtNumRic"), QStringLiteral("<b>Ricevuta n. 27/2026</b>"));
            QCOMPARE(t("txtData"), QStringLiteral("<b>Data emissione:  10/12/2026</b>"));
            QCOMPARE(t("txtCliente"), QStringLiteral("Rossi Mario"));
            QCOMPARE(t("txtViaCliente"), QStringLiteral("Corso Italia, 45"));
            QCOMPARE(t("txtCittaCliente"), QStringLiteral("20122 Milano MI"));
            QCOMPARE(t("txtCodFiscCliente"), QStringLiteral("C.F. RSSMRA70A01F205X   P.Iva: 09876543210"));
            QCOMPARE(t("txtCamera"), QStringLiteral("Camera n. 104"));
            QCOMPARE(t("txtArrivo"), QStringLiteral("Data arrivo: 06/12/2026     Data partenza: 10/12/2026"));
            QCOMPARE(t("txtDitta"), QStringLiteral("Albergo Bellavista S.n.c."));
            QCOMPARE(t("txtCittaDitta"), QStringLiteral("38066 Riva del Garda TN"));
            QCOMPARE(t("txtCodFiscDitta"), QStringLiteral("C.F. 01234567890   P.Iva: 01234567890"));
            QCOMPARE(t("txtLibero01"), QStringLiteral("Tel. 0464 123456"));
            QCOMPARE(t("txtLibero02"), QStringLiteral("info@bellavista.example"));
            // The note honours the bold tags: the user's text is escaped, and prints as typed.
            QCOMPARE(t("txtNote"), QStringLiteral("sconto &lt;10% &amp; extra &lt;b&gt;&amp;amp;&lt;/b&gt;"));
            // Splitting the stored text into runs gives one non-bold run whose text is what the
            // user typed: the user's "<b>" stays literal text and is not read as bold.
            QCOMPARE(ReportMarkup::runs(t("txtNote"), true, false),
                     (QList<ReportMarkup::Run>{{QStringLiteral("sconto <10% & extra <b>&amp;</b>"), false}}));
            // Thirty description and price rows per copy; row i has price 80+i and 50 cents, so
            // row 1 is "81,50" and row 30 is "110,50".
            for (int i = 1; i <= 30; ++i) {
                QCOMPARE(text(page, "txtDesc" + two(i) + copy), QStringLiteral("Pernottamento camera doppia, notte %1").arg(i));
                QCOMPARE(text(page, "txtPrezzo" + two(i) + copy), QStringLiteral("%1,50").arg(80 + i));
            }
            // The thirty prices add up to 30×80 + (1+…+30) + 30×0,50 = 2400 + 465 + 15 = 2880,00.
            QCOMPARE(t("txtTotCorrispettivi"), QStringLiteral("2880,00"));
            QCOMPARE(t("txtAcconti"), QStringLiteral("100,00"));
            QCOMPARE(t("txtTassa"), QStringLiteral("1,50"));
            QCOMPARE(t("txtGiorni"), QStringLiteral("4"));
            // The tax of 1,50 for 4 days gives 6,00.
            QCOMPARE(t("txtTotTassa"), QStringLiteral("6,00"));
            // A second total-tax object per copy carries the suffix "2" after the copy's, e.g.
            // "txtTotTassa_A2", and shows the same 6,00.
            QCOMPARE(text(page, QLatin1String("txtTotTassa") + QLatin1String(copy) + QLatin1String("2")), QStringLiteral("6,00"));
            // The total is 2880,00 − 100,00 of deposits + 6,00 of tax = 2786,00.
            QCOMPARE(t("txtTotale"), QStringLiteral("2786,00"));
        }
    }

    // With the issuer fields and the province emptied, the print still has every object: the fixed
    // labels stay and the values are blank.
    void anEmptyReceiptPrintsTheBareLabels()
    {
        EditorFixture f;
        QVERIFY(f.show());
        for (const char* issuer : {"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtIvaDitta",
                                   "txtCodFiscDitta", "txtLibero01", "txtLibero02"})
            f.control<QLineEdit>(issuer)->clear();
        f.control<QComboBox>("txtProvDitta")->setEditText(QString());
        ReportCapture capture;
        openDialog<TfrmStampaRicevuta>(f, "cmdStampa", [&](TfrmStampaRicevuta* d) { QTest::mouseClick(d->btnStampa, Qt::LeftButton); });
        QCOMPARE(capture.outputs.size(), 1);
        const CapturedPage& page = capture.outputs.first().pages.first();
        for (const char* copy : {"_A", "_B"}) {
            auto t = [&](const char* name) { return text(page, QLatin1String(name) + QLatin1String(copy)); };
            // Labels that wrap a value keep their fixed words and spacing with nothing in between.
            QCOMPARE(t("txtNumRic"), QStringLiteral("<b>Ricevuta n. </b>"));
            QCOMPARE(t("txtData"), QStringLiteral("<b>Data emissione:  </b>"));
            QCOMPARE(t("txtCodFiscCliente"), QStringLiteral("C.F.    P.Iva: "));
            QCOMPARE(t("txtCodFiscDitta"), QStringLiteral("C.F.    P.Iva: "));
            QCOMPARE(t("txtCamera"), QStringLiteral("Camera n. "));
            QCOMPARE(t("txtArrivo"), QStringLiteral("Data arrivo:      Data partenza: "));
            // The city line joins postcode, city and province with single blanks, so three empty
            // parts leave two blanks.
            QCOMPARE(t("txtCittaCliente"), QStringLiteral("  "));
            QCOMPARE(t("txtCliente"), QString());
            // Deposits and days print as zero, while the total prints empty.
            QCOMPARE(t("txtAcconti"), QStringLiteral("0,00"));   // as the cleared editor shows it
            QCOMPARE(t("txtGiorni"), QStringLiteral("0"));
            QCOMPARE(t("txtTotale"), QString());
            for (int i = 1; i <= 30; ++i) {
                // Each of the thirty rows still exists in both copies even though its price is
                // empty.
                QVERIFY(page.find("txtDesc" + two(i) + copy));
                QCOMPARE(text(page, "txtPrezzo" + two(i) + copy), QString());
            }
        }
    }

    // Without a province the city line keeps the trailing blank that separates it: "20122 Milano
    // ".
    void changesOnScreenPrintUnsaved_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("printed");
        QTest::newRow("no province") << "Milano" << "" << "20122 Milano ";
        QTest::newRow("with province") << "Milano" << "MI" << "20122 Milano MI";
    }
    // Prints twice with no save in between; each print takes the editor's current contents.
    void changesOnScreenPrintUnsaved()
    {
        QFETCH(QString, city);
        QFETCH(QString, province);
        QFETCH(QString, printed);
        EditorFixture f;
        QVERIFY(f.show());
        ReportCapture capture;
        type(f, "txtCliente", "Rossi Mario");
        type(f, "txtCapCliente", "20122");
        type(f, "txtCittaCliente", city);
        type(f, "txtProvCliente", province);
        openDialog<TfrmStampaRicevuta>(f, "cmdStampa", [&](TfrmStampaRicevuta* d) { QTest::mouseClick(d->btnStampa, Qt::LeftButton); });
        // Changed on screen and never saved: the next print has the new name.
        f.control<QLineEdit>("txtCliente")->clear();
        // The padded name prints trimmed, as "Bianchi Anna".
        type(f, "txtCliente", "  Bianchi Anna  ");
        f.control<QCheckBox>("chkSaldata")->setChecked(true);
        openDialog<TfrmStampaRicevuta>(f, "cmdStampa", [&](TfrmStampaRicevuta* d) { QTest::mouseClick(d->btnStampa, Qt::LeftButton); });
        QCOMPARE(capture.outputs.size(), 2);
        // The first print keeps the first name in copy B; the second print shows the new name in
        // copy A.
        QCOMPARE(text(capture.outputs[0].pages[0], "txtCliente_B"), QStringLiteral("Rossi Mario"));
        QCOMPARE(text(capture.outputs[1].pages[0], "txtCliente_A"), QStringLiteral("Bianchi Anna"));
        QCOMPARE(text(capture.outputs[1].pages[0], "txtCittaCliente_B"), printed);
        // Printing leaves the year archive absent or empty, so nothing typed on screen is stored
        // by a print.
        QVERIFY(!QFile::exists(f.env.path("2026.ric")) || QFileInfo(f.env.path("2026.ric")).size() == 0);
    }

    // The capture is built with false as its second argument; the click still closes the dialog
    // and one output is recorded.
    void cancellingThePrintDialogClosesTheDialogToo()
    {
        EditorFixture f;
        QVERIFY(f.show());
        ReportCapture capture(96, false);
        openDialog<TfrmStampaRicevuta>(f, "cmdStampa", [&](TfrmStampaRicevuta* d) {
            QTest::mouseClick(d->btnStampa, Qt::LeftButton);
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(capture.outputs.size(), 1);
    }

    void aFailureReachesTheErrorReportAndTheDialogStaysOpen_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("print") << "cmdStampa";
        QTest::newRow("preview") << "cmdAnteprima";
    }
    // Any output attempt throws ReportError; the error must reach the messages as one Error with
    // the exception's text while the dialog stays open.
    void aFailureReachesTheErrorReportAndTheDialogStaysOpen()
    {
        QFETCH(QString, command);
        EditorFixture f;
        QVERIFY(f.show());
        int outputs = 0;
        // The handler object lives to the end of the slot and counts every attempt before
        // throwing.
        const Report::ScopedOutputHandler failing([&](Report::Output, const Report&) -> bool {
            ++outputs;
            throw ReportError(QStringLiteral("Stampante non disponibile."));
        });
        openDialog<RicevutaDialog>(f, qPrintable(command), [&](RicevutaDialog* d) {
            QTest::mouseClick(d->btnStampa, Qt::LeftButton);
            QVERIFY(d->isVisible());
            // Exactly one message: the failure is reported once, not once per copy or retry.
            QCOMPARE(f.env.messages().size(), 1);
            QCOMPARE(f.env.messages().last().kind, Messages::Kind::Error);
            QCOMPARE(f.env.messages().last().text, QStringLiteral("Stampante non disponibile."));
            QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
        });
        // Only one output was attempted, so the failure does not lead to a second try.
        QCOMPARE(outputs, 1);
    }

    // Prints the same receipt unpaid and then paid; both prints must match in every text and every
    // pixel.
    void paidAndUnpaidPrintAlike()
    {
        EditorFixture f;
        QVERIFY(f.show());
        typeFullReceipt(f);
        ReportCapture capture;
        for (const bool paid : {false, true}) {
            f.control<QCheckBox>("chkSaldata")->setChecked(paid);
            openDialog<TfrmStampaRicevuta>(f, "cmdStampa", [&](TfrmStampaRicevuta* d) { QTest::mouseClick(d->btnStampa, Qt::LeftButton); });
        }
        QCOMPARE(capture.outputs.size(), 2);
        QCOMPARE(capture.outputs[1].pages.first().texts(), capture.outputs[0].pages.first().texts());
        QCOMPARE(capture.outputs[1].pages.first().image, capture.outputs[0].pages.first().image);
    }

    // Prints first, then previews, and compares the two captured pages.
    void thePreviewShowsTheSamePageWithoutTheCutLine()
    {
        EditorFixture f;
        QVERIFY(f.show());
        typeFullReceipt(f);
        ReportCapture capture;
        openDialog<TfrmStampaRicevuta>(f, "cmdStampa", [&](TfrmStampaRicevuta* d) { QTest::mouseClick(d->btnStampa, Qt::LeftButton); });
        openDialog<TfrmAnteprimaRicevuta>(f, "cmdAnteprima", [&](TfrmAnteprimaRicevuta* d) {
            QTest::mouseClick(d->btnStampa, Qt::LeftButton);
            QVERIFY(!d->isVisible());   // closed when the preview window closes
        });
        QCOMPARE(capture.outputs.size(), 2);
        QCOMPARE(capture.outputs[1].kind, Report::Output::Preview);
        const CapturedPage& printed = capture.outputs[0].pages.first();
        const CapturedPage& previewed = capture.outputs[1].pages.first();
        // The preview has one page of the same size and with the same texts as the print, but no
        // cut line object.
        QCOMPARE(capture.outputs[1].pages.size(), 1);
        QCOMPARE(previewed.size, printed.size);
        QCOMPARE(previewed.texts(), printed.texts());
        QVERIFY(!previewed.find(QStringLiteral("lineCut")));
        // Pixel for pixel the same, but for the cut line's column.
        const int cut = qRound(147.5 / 25.4 * 96);
        int differing = 0, elsewhere = 0;
        for (int y = 0; y < printed.image.height(); ++y)
            for (int x = 0; x < printed.image.width(); ++x)
                if (printed.image.pixel(x, y) != previewed.image.pixel(x, y)) {
                    ++differing;
                    // A differing pixel more than two columns from the cut column counts as a
                    // difference elsewhere.
                    elsewhere += std::abs(x - cut) > 2;
                }
        // More than 100 differing pixels show that the print really drew the line, and none
        // elsewhere shows that the rest matches.
        QVERIFY(differing > 100);
        QCOMPARE(elsewhere, 0);
    }

    // Three rows: a real 120×80 BMP, no file at all, and bytes that begin like a BMP but do not
    // decode; the last two fall back to the 297×184 built-in picture.
    void theLogoOrTheBuiltInPicture_data()
    {
        QTest::addColumn<QByteArray>("logo");   // empty: no Logo.bmp
        QTest::addColumn<QSize>("printed");
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        // The picture is encoded as BMP into the byte array through the buffer, without touching
        // the disk.
        picture.save(&buffer, "BMP");
        QTest::newRow("Logo.bmp") << bmp << QSize(120, 80);
        QTest::newRow("missing") << QByteArray() << QSize(297, 184);
        QTest::newRow("not a picture") << QByteArray("BM this is not a picture at all") << QSize(297, 184);
    }
    void theLogoOrTheBuiltInPicture()
    {
        QFETCH(QByteArray, logo);
        QFETCH(QSize, printed);
        EditorFixture f;
        // The logo file is written before the editor is shown, and only when the row has bytes.
        if (!logo.isEmpty()) f.env.writeFile(QStringLiteral("Logo.bmp"), logo);
        QVERIFY(f.show());
        ReportCapture capture;
        openDialog<TfrmStampaRicevuta>(f, "cmdStampa", [&](TfrmStampaRicevuta* d) {
            // The built-in picture is always 297×184, whichever logo is in use.
            QCOMPARE(d->imgTemp->pixmap().size(), QSize(297, 184));
            QCOMPARE(d->imgLogo->pixmap().size(), printed);
            QTest::mouseClick(d->btnStampa, Qt::LeftButton);
            // After the print both copies' report logo objects hold the picture shown, sized as in
            // the row.
            QCOMPARE(d->repDuplice.object(QStringLiteral("imgLogo_A")).picture.size(), printed);
            QCOMPARE(d->repDuplice.object(QStringLiteral("imgLogo_B")).picture.size(), printed);
        });
        QVERIFY(f.env.messages().isEmpty());
        // The picture is drawn in both copies' logo frames.
        const CapturedPage& page = capture.outputs.first().pages.first();
        // Samples a 60 mm strip from each copy's left edge, 12 and 152 mm, at 31 mm from the top:
        // 120 points at 0.5 mm steps, e.g. 12 mm becomes pixel 45 at 96 per inch.
        for (const double left : {12.0, 152.0}) {
            int ink = 0;
            for (double x = left; x < left + 60; x += 0.5)
                ink += QColor(page.image.pixel(qRound(x / 25.4 * 96), qRound(31 / 25.4 * 96))).lightness() < 200;
            QVERIFY(ink > 5);
        }
    }
};

QUORVANI_TEST(ReceiptDialogsTest)
#include "test_receipt_dialogs.moc"
