// The receipt sheet's three designs: every object of both copies in place and size, the cut
// line in the print design only, the bold tags of number and date off in the PDF design.
#include "reporting/RicevutaSheet.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"

#include <QTest>

using Output = RicevutaSheet::Output;
// Lets Output be used as a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(RicevutaSheet::Output)

namespace {

// Absolute tolerance of 1e-6 mm for design coordinates read back as doubles.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

} // namespace

class ReceiptSheetTest : public QObject {
    Q_OBJECT
    TestEnvironment env;

private slots:
    // One row per checked object of the left copy, in millimetres, with its font size in points;
    // the right copy is derived in the test itself.
    void objectsInPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("rect");   // left copy, mm; a height of -1 is not fixed by the layout
        QTest::addColumn<double>("points");
        // A point size of 0 (the default) means the row's font is not checked, and a width or
        // height of -1 means that side is not checked.
        auto row = [](const char* name, double l, double t, double w, double h, double pt = 0) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRectF(l, t, w, h) << pt;
        };
        row("lineTop_A", 10, 10, 135, 0);
        row("lineLeft_A", 10, 10, 0, 188);
        row("lineRight_A", 145, 10, 0, 188);
        row("lineBottom_A", 10, 198, 135, 0);
        row("imgLogo_A", 12, 12, 60, 38);
        row("panNumRic_A", 74, 12, 69, 11);
        row("txtNumRic_A", 76, 13, 65, -1, 9);
        row("txtData_A", 76, 17.4, 65, -1, 9);
        row("boxCliente_A", 74, 25, 69, 21);
        row("lblSpettabile_A", 74.5, 26, -1, -1, 7);
        row("txtCliente_A", 76, 30, 65, -1, 8);
        row("txtViaCliente_A", 76, 35, 65, -1, 8);
        row("txtCittaCliente_A", 76, 40, 65, -1, 8);
        row("boxCodici_A", 74, 47, 69, 7);
        row("txtCodFiscCliente_A", 76, 48.3, 65, -1, 7);
        row("txtDitta_A", 12, 51, 60, -1, 7);
        row("txtViaDitta_A", 12, 55, 60, -1, 7);
        row("txtCittaDitta_A", 12, 59, 60, -1, 7);
        row("txtCodFiscDitta_A", 12, 63, 60, -1, 6);
        row("txtLibero01_A", 12, 67, 60, -1, 6);
        row("txtLibero02_A", 12, 71, 60, -1, 6);
        row("txtCamera_A", 74, 56, 69, -1, 7);
        row("txtArrivo_A", 74, 62, 69, -1, 7);
        row("lblCopia_A", 74, 68, 69, 6, 8);
        row("boxNote_A", 12, 75.8, 131, 4.6);
        row("txtNote_A", 13, 76.6, -1, -1, 7);
        row("panRighe_A", 12, 82, 131, 5);
        row("lblProdotti_A", 13, 82, 100, -1, 7);
        row("lblImporto_A", 116, 82, 26, -1, 7);
        row("lineColonne_A", 114.5, 82, 0, 96.8);
        row("boxRighe_A", 12, 87, 131, 91.8);
        row("txtDesc01_A", 13, 88, 100, -1, 7);
        row("txtPrezzo01_A", 116, 88, 26, -1, 7);
        row("txtDesc17_A", 13, 136, 100, -1, 7);
        row("txtPrezzo17_A", 116, 136, 26, -1, 7);
        row("txtDesc30_A", 13, 175, 100, -1, 7);
        row("txtPrezzo30_A", 116, 175, 26, -1, 7);
        row("boxTassa_A", 12, 180, 64, 16);
        row("lblImposta_A", 12, 180, 64, -1, 6);
        row("lblTassa_A", 13, 184.6, -1, -1, 7);
        row("txtTassa_A", 51.5, 184.6, 23, -1, 7);
        row("lblGiorni_A", 13, 188.4, -1, -1, 7);
        row("txtGiorni_A", 51.5, 188.4, 23, -1, 7);
        row("lblTotTassa2_A", 13, 192.2, -1, -1, 7);
        row("txtTotTassa_A2", 51.5, 192.2, 23, -1, 7);
        row("panTotali_A", 78, 180, 65, 16);
        row("lblTotCorrispettivi_A", 79, 180.8, -1, -1, 7);
        row("txtTotCorrispettivi_A", 117, 180.8, 24.5, -1, 7);
        row("lblAcconti_A", 79, 184.6, -1, -1, 7);
        row("txtAcconti_A", 117, 184.6, 24.5, -1, 7);
        row("lblTotTassa_A", 79, 188.4, -1, -1, 7);
        row("txtTotTassa_A", 117, 188.4, 24.5, -1, 7);
        row("lblTotale_A", 79, 192.2, -1, -1, 7);
        row("txtTotale_A", 117, 192.2, 24.5, -1, 7);
        row("lblPrivacy1_A", 10, 198.4, 135, -1, 6);
        row("lblPrivacy2_A", 10, 201.2, 135, -1, 6);
    }
    void objectsInPlace()
    {
        QFETCH(QString, name);
        QFETCH(QRectF, rect);
        QFETCH(double, points);
        // The same places and sizes must hold in the print, preview and PDF designs alike.
        for (const Output output : {Output::Print, Output::Preview, Output::Pdf}) {
            const Report sheet(RicevutaSheet::designPath(output));
            QCOMPARE(sheet.name(), QStringLiteral("Ricevuta"));
            // The right copy's name swaps the last "_A" for "_B", so "txtTotTassa_A2" becomes
            // "txtTotTassa_B2".
            const QString right = QString(name).replace(name.lastIndexOf(QLatin1String("_A")), 2, QLatin1String("_B"));
            // The right copy sits 140 mm further right at the same top; lineRight_A at 145 mm
            // gives lineRight_B at 285 mm.
            for (const auto& [object, shift] : {std::pair{name, 0.0}, std::pair{right, 140.0}}) {
                const QRectF r = sheet.object(object).rect;
                QVERIFY2(near(r.left(), rect.left() + shift) && near(r.top(), rect.top()), qPrintable(object));
                if (rect.width() >= 0) QVERIFY2(near(r.width(), rect.width()), qPrintable(object));
                if (rect.height() >= 0) QVERIFY2(near(r.height(), rect.height()), qPrintable(object));
                // Every checked text is black, non-bold Arial in all three designs, so any bold in
                // the output comes from tags, not from the font.
                if (points > 0) {
                    QCOMPARE(sheet.object(object).font.size, points);
                    QCOMPARE(sheet.object(object).font.family, QStringLiteral("Arial"));
                    QCOMPARE(sheet.object(object).font.colour, QColor(Qt::black));
                    QCOMPARE(sheet.object(object).font.bold, false);
                }
            }
        }
    }

    // Every amount, including all thirty price rows, must be right-aligned in the print design,
    // and the copy label centred.
    void amountsAlignRight()
    {
        const Report sheet(RicevutaSheet::designPath(Output::Print));
        QStringList amounts{"txtTassa_A", "txtGiorni_A", "txtTotTassa_A2", "txtTotCorrispettivi_A", "txtAcconti_A",
                            "txtTotTassa_A", "txtTotale_A"};
        // arg with width 2 and fill '0' pads the row number, so i = 5 gives "txtPrezzo05_A".
        for (int i = 1; i <= 30; ++i) amounts << QStringLiteral("txtPrezzo%1_A").arg(i, 2, 10, QLatin1Char('0'));
        for (const auto& name : amounts) QVERIFY2(sheet.object(name).alignment & Qt::AlignRight, qPrintable(name));
        QVERIFY(sheet.object(QStringLiteral("lblCopia_A")).alignment & Qt::AlignHCenter);
        QCOMPARE(sheet.object(QStringLiteral("lblCopia_A")).text, QStringLiteral("COPIA PER IL CLIENTE"));
        QCOMPARE(sheet.object(QStringLiteral("lblCopia_B")).text, QStringLiteral("COPIA PER LA DITTA EMITTENTE"));
    }

    void theCopiesHaveTheirColours()
    {
        const Report sheet(RicevutaSheet::designPath(Output::Print));
        // Colours are checked by how their channels compare, not by exact values: blue above red
        // for the left copy, red above blue for the right.
        const QColor blue = sheet.object(QStringLiteral("panNumRic_A")).fill, beige = sheet.object(QStringLiteral("panNumRic_B")).fill;
        QVERIFY(blue.blue() > blue.red());     // light blue
        QVERIFY(beige.red() > beige.blue());   // beige
        // Lightness above 200 on Qt's 0–255 scale keeps both fills pale.
        QVERIFY(blue.lightness() > 200 && beige.lightness() > 200);
        // The row and total panels share the number panel's fill within each copy.
        for (const char* panel : {"panRighe", "panTotali"}) {
            QCOMPARE(sheet.object(QLatin1String(panel) + QLatin1String("_A")).fill, blue);
            QCOMPARE(sheet.object(QLatin1String(panel) + QLatin1String("_B")).fill, beige);
        }
        QCOMPARE(sheet.object(QStringLiteral("lblCopia_B")).background, beige);
    }

    // Print has the dotted cut line and bold number and date tags; preview keeps the tags without
    // the line; the PDF design has neither.
    void cutLineInThePrintDesignOnly_data()
    {
        QTest::addColumn<Output>("output");
        QTest::addColumn<bool>("cutLine");
        QTest::addColumn<bool>("boldNumberAndDate");
        QTest::newRow("print") << Output::Print << true << true;
        QTest::newRow("preview") << Output::Preview << false << true;
        QTest::newRow("pdf") << Output::Pdf << false << false;
    }
    void cutLineInThePrintDesignOnly()
    {
        QFETCH(Output, output);
        QFETCH(bool, cutLine);
        QFETCH(bool, boldNumberAndDate);
        const Report sheet(RicevutaSheet::designPath(output));
        QCOMPARE(sheet.contains(QStringLiteral("lineCut")), cutLine);
        if (cutLine) {
            const ReportObject& cut = sheet.object(QStringLiteral("lineCut"));
            // The cut line runs at 147.5 mm, halfway between the left copy's right edge at 145 mm
            // and the right copy's left edge at 10 + 140 = 150 mm.
            QCOMPARE(cut.rect, QRectF(147.5, 2, 0, 206));
            QVERIFY(cut.style == ReportObject::LineStyle::Dot);
        }
        const ReportPage& page = sheet.design().pages.at(0);
        QCOMPARE(sheet.design().pages.size(), 1);
        QCOMPARE(page.size(), QSizeF(297, 210));
        QCOMPARE(page.orientation, QPageLayout::Landscape);
        // The printable area is the whole landscape sheet, so object positions are measured from
        // the paper's corner.
        QCOMPARE(page.printable(), QRectF(0, 0, 297, 210));
        // The sheet has no bands: every object is fixed on its one page.
        QVERIFY(page.bands.isEmpty());
        for (const char* copy : {"_A", "_B"}) {
            QCOMPARE(sheet.object(QLatin1String("txtNumRic") + QLatin1String(copy)).tags, boldNumberAndDate);
            QCOMPARE(sheet.object(QLatin1String("txtData") + QLatin1String(copy)).tags, boldNumberAndDate);
            // The note accepts tags in every design, while the customer name never does.
            QCOMPARE(sheet.object(QLatin1String("txtNote") + QLatin1String(copy)).tags, true);
            QCOMPARE(sheet.object(QLatin1String("txtCliente") + QLatin1String(copy)).tags, false);
        }
    }
};

QUORVANI_TEST(ReceiptSheetTest)
#include "test_receipt_sheet.moc"
