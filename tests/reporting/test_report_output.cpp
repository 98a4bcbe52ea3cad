// The report layer's outputs: PDF written whole or not at all and read back with Poppler, the
// printer path, the print and preview seam, and the painted page itself.
#include "../common/FileSizeLimit.h"
#include "support/ReportCapture.h"
#include "platform/report/ReportMarkup.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "support/Grab.h"
#include "support/PdfStructure.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QPrinter>
#include <QTest>
#include <poppler-qt6.h>


namespace {

Report listPrint(int lines)
{
    Report report(QStringLiteral(":/forms/riepilogo_dati.json"));
    QStringList text;
    for (int i = 1; i <= lines; ++i) text << QStringLiteral("riga %1 del riepilogo").arg(i);
    report.setText(QStringLiteral("txtTitolo"), QStringLiteral("Riepilogo ricevute in archivio"));
    report.setLines(QStringLiteral("txtRiepilogo"), text);
    // Each line takes 12.822 units, so 100 lines give a memo of 1282.2 and a band of 1292.2, 10
    // taller than the memo it holds.
    report.setHeight(QStringLiteral("txtRiepilogo"), lines * 12.822);
    report.setHeight(QStringLiteral("MasterData"), lines * 12.822 + 10);
    report.prepare();
    return report;
}

Report tagged(bool tags, const QString& text)
{
    // A one-object design is built inline, with the "tags" value spliced in as a bare JSON true or
    // false.
    const QByteArray json = R"({"name":"Prova","units":"mm","pages":[{"paper":"A4","objects":[
        {"type":"text","name":"t","left":20,"top":20,"width":150,"height":8,"font":{"family":"Arial","size":12},"tags":)"
                            + QByteArray(tags ? "true" : "false") + "}]}]}";
    Report report(ReportDesign::parse(json, QStringLiteral("test")));
    report.setText(QStringLiteral("t"), text);
    return report;
}

// A failed load and a locked document both give an empty pointer, so QVERIFY(pdf) catches either.
std::unique_ptr<Poppler::Document> readPdf(const QString& path)
{
    auto document = Poppler::Document::load(path);
    if (!document || document->isLocked()) return {};
    return document;
}

QString pageText(const Poppler::Document& document, int index)
{
    // A null rectangle asks Poppler for the text of the whole page.
    return document.page(index)->text(QRectF());
}

// Boldness is judged only by a font name containing "Bold", which depends on how the fonts are
// named in the file.
bool hasBoldFont(const Poppler::Document& document)
{
    for (const auto& font : document.fonts())
        if (font.name().contains(QLatin1String("Bold"))) return true;
    return false;
}

// A PDF of three objects and its table, then the fault named made in it.
QByteArray handMadePdf(const QString& fault)
{
    // The header is 9 bytes, so object 1 starts at offset 9.
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    const QList<QByteArray> bodies{"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [] /Count 0 >>",
                                   "<< /Title (Prova) >>"};
    for (qsizetype i = 0; i < bodies.size(); ++i) {
        // Each offset is taken before its object is appended, so it points at the "N 0 obj" line.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + bodies[i] + "\nendobj\n";
    }
    // Object 4 is appended after the offsets are collected, so the table still lists only objects
    // 1 to 3.
    if (fault == QLatin1String("object without entry")) pdf += "4 0 obj\n<< >>\nendobj\n";
    // Only object 2's entry is shifted, which is why the checker is expected to name object 2.
    if (fault == QLatin1String("entry one byte early")) offsets[1] -= 1;
    if (fault == QLatin1String("entry one byte late")) offsets[1] += 1;
    const qsizetype table = pdf.size();
    // Four entries: the free entry 0 and the three objects.
    pdf += "xref\n0 4\n0000000000 65535 f \n";
    // Entries use a 10-digit zero-padded offset, so offset 9 becomes "0000000009".
    for (qsizetype offset : offsets) pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // The faults here are a /Size of 5 against four entries, and a startxref 20 bytes before the
    // real table.
    pdf += "trailer\n<< /Size " + QByteArray(fault == QLatin1String("size miscounted") ? "5" : "4")
         + " /Root 1 0 R /Info 3 0 R >>\nstartxref\n"
         + QByteArray::number(fault == QLatin1String("startxref unmoved") ? table - 20 : table) + "\n%%EOF\n";
    return pdf;
}

} // namespace

// Each slot uses the folder from env for its files.
class ReportOutputTest : public QObject {
    Q_OBJECT
    TestEnvironment env;

private slots:
    void pdfCarriesTheTextsAndTheDocumentInformation()
    {
        Report report = listPrint(100);
        const QString path = env.path(QStringLiteral("Riepilogo.pdf"));
        report.exportPdf(path, QStringLiteral("Riepilogo"), QStringLiteral("Velcoria"));
        auto pdf = readPdf(path);
        QVERIFY(pdf);
        QCOMPARE(pdf->numPages(), 2);
        QCOMPARE(pdf->info(QStringLiteral("Title")), QStringLiteral("Riepilogo"));
        QCOMPARE(pdf->info(QStringLiteral("Creator")), QStringLiteral("Velcoria"));
        for (int i = 0; i < 2; ++i) {
            // A4 landscape, in points.
            QVERIFY(std::abs(pdf->page(i)->pageSizeF().width() - 841.89) < 0.5);
            QVERIFY(std::abs(pdf->page(i)->pageSizeF().height() - 595.28) < 0.5);
            QVERIFY(pageText(*pdf, i).contains(QStringLiteral("Stampa eseguita in data 10/12/2026")));
        }
        const QString first = pageText(*pdf, 0), second = pageText(*pdf, 1);
        QVERIFY(first.contains(QStringLiteral("Riepilogo ricevute in archivio")));
        QVERIFY(first.contains(QStringLiteral("riga 1 del riepilogo")));
        QVERIFY(first.contains(QStringLiteral("riga 51 del riepilogo")));
        QVERIFY(!first.contains(QStringLiteral("riga 52 ")));
        QVERIFY(!second.contains(QStringLiteral("Riepilogo ricevute in archivio")));
        QVERIFY(second.contains(QStringLiteral("riga 52 del riepilogo")));
        QVERIFY(second.contains(QStringLiteral("riga 100 del riepilogo")));
    }

    // The subject is written into the finished bytes; the table of offsets after it moves with it,
    // over one page and many, for a subject in plain letters and one beyond Latin-1.
    void subjectKeepsTheCrossReference_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("subject");
        QTest::newRow("no subject") << 100 << QString();
        QTest::newRow("one page") << 1 << QStringLiteral("Fattura");
        QTest::newRow("two pages") << 100 << QStringLiteral("Fattura");
        QTest::newRow("accents and euro") << 100 << QStringLiteral("Ricevuta è € 10");
    }
    void subjectKeepsTheCrossReference()
    {
        QFETCH(int, lines);
        QFETCH(QString, subject);
        Report report = listPrint(lines);
        const QString path = env.path(QStringLiteral("Riepilogo.pdf"));
        report.exportPdf(path, QStringLiteral("Riepilogo"), QStringLiteral("Velcoria"), subject);
        // An empty string from crossReferenceFault means the offsets, startxref and /Size all
        // agree with the bytes.
        QCOMPARE(crossReferenceFault(env.readFile(QStringLiteral("Riepilogo.pdf"))), QString());
        auto pdf = readPdf(path);
        QVERIFY(pdf);
        QCOMPARE(pdf->info(QStringLiteral("Subject")), subject);
        QCOMPARE(pdf->info(QStringLiteral("Title")), QStringLiteral("Riepilogo"));
        // 51 lines is the most the first page holds, so only the 100-line rows give two pages.
        QCOMPARE(pdf->numPages(), lines > 51 ? 2 : 1);
    }

    // The check of a written PDF's table, on a hand-made file whole and with each fault it is for.
    void crossReferenceCheck_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("found");
        QTest::newRow("whole") << QString() << QString();
        QTest::newRow("entry one byte early") << "entry one byte early" << "object 2 listed at";
        QTest::newRow("entry one byte late") << "entry one byte late" << "object 2 listed at";
        QTest::newRow("startxref unmoved") << "startxref unmoved" << "startxref";
        QTest::newRow("object without entry") << "object without entry" << "object 4 has no entry";
        QTest::newRow("size miscounted") << "size miscounted" << "the trailer's /Size is 5, the table has 4 entries";
    }
    void crossReferenceCheck()
    {
        QFETCH(QString, fault);
        QFETCH(QString, found);
        const QString said = crossReferenceFault(handMadePdf(fault));
        // An empty expectation means the whole file must pass; otherwise only the start of the
        // message is matched and the full message is shown on failure.
        if (found.isEmpty()) QCOMPARE(said, QString());
        else QVERIFY2(said.startsWith(found), qPrintable(said));
    }

    void boldTagsInThePdf_data()
    {
        QTest::addColumn<bool>("tags");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<bool>("bold");
        QTest::newRow("tags honoured") << true << QStringLiteral("<b>Ricevuta n. 7</b>") << QStringLiteral("Ricevuta n. 7") << true;
        // With tags off the markup is printed as literal characters and no bold font is used.
        QTest::newRow("tags off") << false << QStringLiteral("<b>Ricevuta n. 7</b>") << QStringLiteral("<b>Ricevuta n. 7</b>") << false;
        // Escaped user text must print as typed, with its < and & intact, and must not turn bold.
        QTest::newRow("escaped user text") << true << ReportMarkup::escape(QStringLiteral("sconto <10% & extra"))
                                           << QStringLiteral("sconto <10% & extra") << false;
    }
    void boldTagsInThePdf()
    {
        QFETCH(bool, tags);
        QFETCH(QString, text);
        QFETCH(QString, printed);
        QFETCH(bool, bold);
        Report report = tagged(tags, text);
        const QString path = env.path(QStringLiteral("prova.pdf"));
        report.exportPdf(path, QStringLiteral("Prova"), QStringLiteral("Velcoria"));
        auto pdf = readPdf(path);
        QVERIFY(pdf);
        QCOMPARE(pageText(*pdf, 0).trimmed(), printed);
        QCOMPARE(hasBoldFont(*pdf), bold);
    }

    void aFailedPdfWriteLeavesThePreviousFile()
    {
        const QByteArray previous = "%PDF-1.4 the last good file";
        env.writeFile(QStringLiteral("Riepilogo.pdf"), previous);
        // The listing is taken after the old file is written, so any temporary file left by the
        // failed export would show as an extra entry.
        const QStringList files = QDir(env.folder()).entryList(QDir::Files);
        Report report = listPrint(200);
        const QString path = env.path(QStringLiteral("Riepilogo.pdf"));
        try {
            // The limit lives only inside the try block, so the second export below runs without
            // it.
            FileSizeLimit limit(2000);   // far less than the PDF needs
            report.exportPdf(path, QStringLiteral("Riepilogo"), QStringLiteral("Velcoria"));
            QFAIL("the write did not fail");
        } catch (const ReportError& e) {
            // The message carries the path in native separators.
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Impossibile scrivere il file \"%1\".").arg(QDir::toNativeSeparators(path)));
        }
        QCOMPARE(env.readFile(QStringLiteral("Riepilogo.pdf")), previous);
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files), files);   // no temporary file left behind
        // The same report writes whole once the disk takes it.
        report.exportPdf(path, QStringLiteral("Riepilogo"), QStringLiteral("Velcoria"));
        auto pdf = readPdf(path);
        QVERIFY(pdf);
        // 200 lines run to four pages.
        QCOMPARE(pdf->numPages(), 4);
    }

    // A disk that fills up in the last few bytes: the failure is reported and the old file stays.
    void aPdfCutNearItsEndLeavesThePreviousFile()
    {
        Report report = listPrint(200);
        const QString path = env.path(QStringLiteral("Riepilogo.pdf"));
        // A first unlimited export measures the full size, so the limit below can cut the write
        // just 100 bytes short.
        report.exportPdf(path, QStringLiteral("Riepilogo"), QStringLiteral("Velcoria"));
        const qint64 whole = QFileInfo(path).size();
        // This keeps whole - 100 a positive limit.
        QVERIFY(whole > 200);
        const QByteArray previous = "%PDF-1.4 the last good file";
        env.writeFile(QStringLiteral("Riepilogo.pdf"), previous);
        const QStringList files = QDir(env.folder()).entryList(QDir::Files);
        try {
            FileSizeLimit limit(rlim_t(whole - 100));
            report.exportPdf(path, QStringLiteral("Riepilogo"), QStringLiteral("Velcoria"));
            QFAIL("the write did not fail");
        } catch (const ReportError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Impossibile scrivere il file \"%1\".").arg(QDir::toNativeSeparators(path)));
        }
        QCOMPARE(env.readFile(QStringLiteral("Riepilogo.pdf")), previous);
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files), files);
    }

    void aPdfIntoAMissingFolderFails()
    {
        Report report = listPrint(1);
        const QString path = env.path(QStringLiteral("manca/Riepilogo.pdf"));
        QVERIFY_THROWS_EXCEPTION(ReportError, report.exportPdf(path, QStringLiteral("R"), QStringLiteral("V")));
        // No partial file may be created at the requested path.
        QVERIFY(!QFile::exists(path));
    }

    void printAndPreviewGoThroughTheSeam()
    {
        // The capture records each output the report sends through the seam while it is alive,
        // instead of a real dialog or preview.
        ReportCapture capture(96, false);
        Report report = listPrint(60);
        // The capture returns false for the print dialog, and print() passes that answer back.
        QCOMPARE(report.print(nullptr), false);   // the handler answers for the print dialog
        report.preview(nullptr);
        QCOMPARE(capture.outputs.size(), 2);
        QCOMPARE(capture.outputs[0].kind, Report::Output::Print);
        QCOMPARE(capture.outputs[1].kind, Report::Output::Preview);
        for (const auto& output : capture.outputs) {
            QCOMPARE(output.name, QStringLiteral("Riepilogo dati"));
            QCOMPARE(output.pages.size(), 2);
            QCOMPARE(output.pages[0].orientation, QPageLayout::Landscape);
            // 1123 by 794 is A4 landscape, 297 by 210 mm, at 96 per inch: 297 / 25.4 * 96 = 1122.5
            // rounds to 1123, and 210 / 25.4 * 96 = 793.7 rounds to 794.
            QCOMPARE(output.pages[0].image.size(), QSize(1123, 794));
            QCOMPARE(output.pages[1].find(QStringLiteral("txtRiepilogo"))->lines.first(), QStringLiteral("riga 52 del riepilogo"));
        }
    }

    void printingOnAPrinter()
    {
        // The printer path of the print dialog and the preview, with the printer writing a file.
        Report report = listPrint(10);
        // The printer writes a PDF file, so what printTo draws can be read back like an export.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = env.path(QStringLiteral("stampante.pdf"));
        printer.setOutputFileName(path);
        report.printTo(printer);
        auto pdf = readPdf(path);
        QVERIFY(pdf);
        QCOMPARE(pdf->numPages(), 1);
        QVERIFY(std::abs(pdf->page(0)->pageSizeF().width() - 841.89) < 0.5);
        QVERIFY(pageText(*pdf, 0).contains(QStringLiteral("riga 10 del riepilogo")));
    }

    void thePaintedPage()
    {
        Report report = listPrint(100);
        // The page is grabbed at 150 per inch and compared with the stored reference image before
        // the pixel checks.
        const CapturedPage page = capturePage(report, 0, 150);
        QVERIFY(checkGrab(page.image, QStringLiteral("riepilogo_dati")));
        // About 5.906 pixels per mm, so at(11, 11) reads pixel (65, 65).
        const double px = 150 / 25.4;
        auto at = [&](double xMm, double yMm) { return QColor(page.image.pixel(qRound(xMm * px), qRound(yMm * px))); };
        const QColor slate(0x70, 0x80, 0x90);
        // The title bar spans the printable width from the top margin; the footer bar ends at the bottom margin.
        QCOMPARE(at(11, 11), slate);
        QCOMPARE(at(285, 11), slate);
        QCOMPARE(at(11, 198.5), slate);
        // 5 mm lies left of the margin, and 201 mm lies below the footer bar.
        QCOMPARE(at(5, 11), QColor(Qt::white));
        QCOMPARE(at(11, 201), QColor(Qt::white));
        // The title's white letters are in the middle of the bar, not at its ends.
        int whiteInMiddle = 0;
        // The scan runs from pixel 709 to 1045 (120 to 177 mm) on the row at 12.5 mm and counts
        // pixels with lightness above 200.
        for (int x = qRound(120 * px); x < qRound(177 * px); ++x)
            whiteInMiddle += QColor(page.image.pixel(x, qRound(12.5 * px))).lightness() > 200;
        QVERIFY(whiteInMiddle > 0);
        // Memo lines are black text on white below the title.
        int dark = 0;
        // A box from 10 to 60 mm across and 18.2 to 21.5 mm down must hold more than 20 pixels
        // with lightness under 100.
        for (int x = qRound(10 * px); x < qRound(60 * px); ++x)
            for (int y = qRound(18.2 * px); y < qRound(21.5 * px); ++y) dark += QColor(page.image.pixel(x, y)).lightness() < 100;
        QVERIFY(dark > 20);
    }
};

QUORVANI_TEST(ReportOutputTest)
#include "test_report_output.moc"
