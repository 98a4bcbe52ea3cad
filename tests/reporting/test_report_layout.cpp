// The report layer's layout: units, fixed objects, bands flowing and splitting over sheets,
// the [DATE] macro, and the simple tags with escaped user text.
#include "support/ReportCapture.h"
#include "platform/report/ReportFonts.h"
#include "platform/report/ReportMarkup.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Parses inline JSON, giving "test" as its source name.
ReportDesign design(const char* json)
{
    return ReportDesign::parse(QByteArray(json), QStringLiteral("test"));
}

// Absolute comparison; the default of 1e-6 suits values read straight back, and callers widen it
// for computed positions.
bool near(double a, double b, double tolerance = 1e-6)
{
    return std::abs(a - b) <= tolerance;
}

// The list print: the title, one memo line per list line, height lines × 12.822 and band + 10.
Report listPrint(int lines, const QString& title = QStringLiteral("Riepilogo ricevute in archivio"))
{
    // The list-print design; after the heights below are set, prepare places its bands over as
    // many sheets as the lines need.
    Report report(QStringLiteral(":/forms/riepilogo_dati.json"));
    QStringList text;
    for (int i = 1; i <= lines; ++i) text << QStringLiteral("riga %1").arg(i);
    report.setText(QStringLiteral("txtTitolo"), title);
    report.setLines(QStringLiteral("txtRiepilogo"), text);
    // Heights are set in the design's own units; one line of 12.822 is 12.822 × 25.4 / 96 ≈ 3.3925
    // mm on paper.
    report.setHeight(QStringLiteral("txtRiepilogo"), lines * 12.822);
    // The band is the memo's height plus 10, read back through height so both stay in the same
    // units.
    report.setHeight(QStringLiteral("MasterData"), report.height(QStringLiteral("txtRiepilogo")) + 10);
    report.prepare();
    return report;
}

} // namespace

class ReportLayoutTest : public QObject {
    Q_OBJECT
    TestEnvironment env;

private slots:
    void wrapKeepsEveryCharacterWithinTheWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("minLines");
        QTest::addColumn<int>("maxLines");
        // Each row gives the allowed range of line counts; empty text still gives exactly one
        // line.
        QTest::newRow("empty") << QString() << 50.0 << 1 << 1;
        QTest::newRow("short") << QStringLiteral("Colazione in camera") << 100.0 << 1 << 1;
        QTest::newRow("words over lines") << QStringLiteral("alba ").repeated(50).trimmed() << 60.0 << 3 << 8;
        QTest::newRow("one long word") << QStringLiteral("W").repeated(250) << 40.0 << 10 << 40;
        QTest::newRow("markup as typed") << QStringLiteral("<b>x</b> & y ").repeated(20).trimmed() << 50.0 << 3 << 10;
    }
    void wrapKeepsEveryCharacterWithinTheWidth()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(int, minLines);
        QFETCH(int, maxLines);
        ReportFont font;
        font.family = QStringLiteral("Arial");
        font.size = 10;
        // Wraps at 10 pt Arial into lines no wider than width millimetres.
        const QStringList lines = ReportFonts::wrap(font, text, width);
        QVERIFY2(lines.size() >= minLines && lines.size() <= maxLines, qPrintable(QString::number(lines.size())));
        QString joined;
        for (const QString& line : lines) {
            // Measured as the painter draws it, at 1200 dpi.
            QImage device(1, 1, QImage::Format_ARGB32);
            device.setDotsPerMeterX(qRound(1200 / 0.0254));
            // The advance in device dots is divided by 1200 dots per inch and multiplied by 25.4
            // to give millimetres; each line may exceed the width by 0.01 mm at most.
            const double mm = QFontMetricsF(ReportFonts::font(font, false), &device).horizontalAdvance(line) * 25.4 / 1200;
            QVERIFY2(mm <= width + 0.01, qPrintable(line));
            joined += line;
        }
        // Blanks are removed from both sides because a break may drop the blank it falls on; the
        // remaining characters must match in order, so no letter is lost, repeated or moved.
        QString blankless = text;
        blankless.remove(QLatin1Char(' '));
        joined.remove(QLatin1Char(' '));
        QCOMPARE(joined, blankless);
    }

    void unitsOfTheDesign_data()
    {
        QTest::addColumn<QByteArray>("units");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("width");
        QTest::newRow("millimetres") << QByteArray("mm") << 20.0 << 30.0 << 65.0;
        // The px values are the millimetre ones at 96 per inch: 20 mm × 96 / 25.4 ≈ 75.590551.
        QTest::newRow("96 per inch") << QByteArray("px") << 75.590551 << 113.385827 << 245.669291;
    }
    void unitsOfTheDesign()
    {
        QFETCH(QByteArray, units);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, width);
        // Positions are written with six decimals so the px row converts back to 20, 30 and 65 mm
        // within 1e-5.
        const QByteArray json = "{\"name\":\"t\",\"units\":\"" + units + "\",\"pages\":[{\"paper\":\"A4\","
                                "\"orientation\":\"landscape\",\"margins\":[5,7,5,7],\"objects\":["
                                "{\"type\":\"text\",\"name\":\"a\",\"left\":" + QByteArray::number(left, 'f', 6)
                                + ",\"top\":" + QByteArray::number(top, 'f', 6) + ",\"width\":"
                                + QByteArray::number(width, 'f', 6) + ",\"height\":10,\"text\":\"x\"}]}]}";
        Report report(ReportDesign::parse(json, QStringLiteral("test")));
        report.prepare();
        QCOMPARE(report.pageCount(), 1);
        QCOMPARE(report.page(0).size(), QSizeF(297, 210));
        const PlacedObject* a = report.page(0).find(QStringLiteral("a"));
        QVERIFY(a);
        // Fixed objects sit from the corner of the printable area (margins 5 and 7 mm).
        QVERIFY(near(a->rect.left(), 25, 1e-5));
        QVERIFY(near(a->rect.top(), 37, 1e-5));
        QVERIFY(near(a->rect.width(), 65, 1e-5));
        // height reports the design's own units, 10 in both rows, while the object's rectangle is
        // in millimetres: 10 px is 10 × 25.4 / 96 ≈ 2.646 mm.
        QVERIFY(near(report.height(QStringLiteral("a")), 10));
        QVERIFY(near(report.object(QStringLiteral("a")).rect.height(), units == "mm" ? 10 : 10 * 25.4 / 96));
    }

    // setText on a name the design lacks throws ReportError, and setHeight stores px as
    // millimetres: 1292.2 px is 1292.2 × 25.4 / 96 ≈ 341.90 mm on the second band.
    void findingAndSetting()
    {
        Report report(QStringLiteral(":/forms/riepilogo_dati.json"));
        QCOMPARE(report.name(), QStringLiteral("Riepilogo dati"));
        QVERIFY(report.contains(QStringLiteral("txtTitolo")));
        QVERIFY(report.contains(QStringLiteral("MasterData")));
        QVERIFY(!report.contains(QStringLiteral("txtNessuno")));
        QVERIFY_THROWS_EXCEPTION(ReportError, report.setText(QStringLiteral("txtNessuno"), QStringLiteral("x")));
        report.setHeight(QStringLiteral("MasterData"), 1292.2);
        QVERIFY(near(report.height(QStringLiteral("MasterData")), 1292.2));
        QVERIFY(near(report.design().pages[0].bands[1].height, 1292.2 * 25.4 / 96));
    }

    void fillingOneReportLeavesItsDesignAlone()
    {
        // Reports made from one design read once: what one of them is given is its own.
        const ReportDesign base = ReportDesign::load(QStringLiteral(":/forms/riepilogo_dati.json"));
        // Both reports are built from the same loaded design, then only filled is given texts,
        // lines, heights, a picture and a font change.
        Report filled(base), other(base);
        other.prepare();
        filled.setText(QStringLiteral("txtTitolo"), QStringLiteral("Riepilogo ricevute in archivio"));
        filled.setLines(QStringLiteral("txtRiepilogo"), {QStringLiteral("riga 1")});
        filled.setHeight(QStringLiteral("txtRiepilogo"), 12.822);
        filled.setHeight(QStringLiteral("MasterData"), 22.822 + 100);
        QImage picture(4, 4, QImage::Format_RGB32);
        filled.setPicture(QStringLiteral("txtPagina"), picture);
        filled.object(QStringLiteral("txtPagina")).font.size = 20;
        filled.prepare();
        QCOMPARE(filled.page(0).find(QStringLiteral("txtTitolo"))->text, QStringLiteral("Riepilogo ricevute in archivio"));
        QVERIFY(near(filled.height(QStringLiteral("MasterData")), 122.822));
        // Neither the other report's design nor the loaded base sees any of filled's changes;
        // 22.822 px is the band height the design file holds.
        for (const ReportDesign* untouched : {&other.design(), &base}) {
            const ReportDesign& d = *untouched;
            const ReportBand& title = d.pages[0].bands[0];
            QCOMPARE(title.objects[0].text, QString());
            QVERIFY(d.pages[0].bands[1].objects[0].lines.isEmpty());
            QVERIFY(near(d.pages[0].bands[1].height, 22.822 * 25.4 / 96));
            QVERIFY(d.pages[0].bands[2].objects[0].picture.isNull());
            QCOMPARE(d.pages[0].bands[2].objects[0].font.size, 8.0);
        }
        // The other report's prepared page still shows what it was prepared from.
        QCOMPARE(other.page(0).find(QStringLiteral("txtTitolo"))->text, QString());
        // The other report's placed object still carries its own font of 8 pt.
        QCOMPARE(other.page(0).find(QStringLiteral("txtPagina"))->object->font.size, 8.0);
    }

    // Part of a band that does not fit continues on the next sheets, cut between memo lines.
    void listPrintSplitsOverSheets_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<int>>("perSheet");
        // Sheet 1 holds 51 lines below the title, the next ones 53 (190 mm less the bands).
        QTest::newRow("one line") << 1 << QList<int>{1};
        QTest::newRow("fills the first sheet") << 51 << QList<int>{51};
        QTest::newRow("one more") << 52 << QList<int>{51, 1};
        QTest::newRow("a hundred") << 100 << QList<int>{51, 49};
        QTest::newRow("fills two sheets") << 104 << QList<int>{51, 53};
        QTest::newRow("three sheets") << 105 << QList<int>{51, 53, 1};
        QTest::newRow("four sheets") << 200 << QList<int>{51, 53, 53, 43};
        // 100,000 lines fill sheet 1 with 51, then 1885 sheets of 53 (99,905), then the remaining
        // 44: 51 + 99,905 + 44 = 100,000.
        QList<int> long_{51};
        long_.append(QList<int>(1885, 53));
        long_.append(44);
        QTest::newRow("100,000 lines") << 100000 << long_;
    }
    void listPrintSplitsOverSheets()
    {
        QFETCH(int, lines);
        QFETCH(QList<int>, perSheet);
        const Report report = listPrint(lines);
        QCOMPARE(report.pageCount(), perSheet.size());
        // One memo line in millimetres, 12.822 × 25.4 / 96 ≈ 3.3925.
        const double pitch = 12.822 * 25.4 / 96;
        int next = 1;
        for (int i = 0; i < report.pageCount(); ++i) {
            const PreparedPage& page = report.page(i);
            QCOMPARE(page.size(), QSizeF(297, 210));
            const PlacedObject* memo = page.find(QStringLiteral("txtRiepilogo"));
            QVERIFY(memo);
            QCOMPARE(memo->lines.size(), perSheet[i]);
            QCOMPARE(memo->lines.list().first(), QStringLiteral("riga %1").arg(next));
            // firstLine is the zero-based index of the sheet's first line, so the sheet starting
            // at "riga 52" has firstLine 51.
            QCOMPARE(memo->firstLine, next - 1);
            // The first line of the sheet is right below the title (sheet 1) or the top margin.
            const double firstTop = memo->rect.top() + memo->firstLine * pitch;
            // Sheet 1 starts below the 30.24 px title, 10 + 8.001 ≈ 18.001 mm; later sheets start
            // at the 10 mm margin.
            QVERIFY(near(firstTop, i == 0 ? 10 + 30.24 * 25.4 / 96 : 10, 1e-6));
            // The last line ends above the footer band.
            QVERIFY(firstTop + perSheet[i] * pitch <= 200 - 30.24 * 25.4 / 96 + 1e-6);
            next += perSheet[i];
            QCOMPARE(page.find(QStringLiteral("txtTitolo")) != nullptr, i == 0);
            const PlacedObject* footer = page.find(QStringLiteral("txtPagina"));
            QVERIFY(footer);
            // The footer sits on every sheet with its bottom at 210 − 10 = 200 mm.
            QVERIFY(near(footer->rect.bottom(), 200, 1e-6));
        }
        // Every line is placed exactly once, none skipped or repeated across sheets.
        QCOMPARE(next, lines + 1);
    }

    // Lines given as a count and a maker are made only as a sheet is painted, that sheet's alone.
    void madeLinesAreMadeSheetBySheet()
    {
        using Runs = QList<std::pair<qsizetype, qsizetype>>;   // (first, count) of each run made
        Runs asked;
        // Two hundred lines given only as a count; the maker records each (first, count) run it is
        // asked for and makes "riga n" for index n − 1.
        const ReportLines made(200, [&](qsizetype first, qsizetype count) {
            asked.append({first, count});
            QStringList lines;
            for (qsizetype i = first; i < first + count; ++i) lines << QStringLiteral("riga %1").arg(i + 1);
            return lines;
        });
        Report report(QStringLiteral(":/forms/riepilogo_dati.json"));
        report.setLines(QStringLiteral("txtRiepilogo"), made);
        report.setHeight(QStringLiteral("txtRiepilogo"), 200 * 12.822);
        report.setHeight(QStringLiteral("MasterData"), 200 * 12.822 + 10);
        report.prepare();
        QCOMPARE(report.pageCount(), 4);
        // prepare decides the sheets from the count alone and asks for no lines.
        QVERIFY(asked.isEmpty());
        const Runs sheets{{0, 51}, {51, 53}, {104, 53}, {157, 43}};
        for (int i = 0; i < report.pageCount(); ++i) {
            const PlacedObject* memo = report.page(i).find(QStringLiteral("txtRiepilogo"));
            QCOMPARE(memo->firstLine, int(sheets[i].first));
            QCOMPARE(memo->lines.size(), sheets[i].second);
            QImage sheet(297, 210, QImage::Format_RGB32);
            QPainter painter(&sheet);
            report.paint(painter, i);
            painter.end();
            // Painting sheet i asks for that sheet's run only, in one call.
            QCOMPARE(asked, Runs{sheets[i]});
            asked.clear();
        }
        // The last sheet holds 1 + 42 = 43 lines: "riga 158" followed by the lines at indexes 158
        // to 199.
        QCOMPARE(report.page(3).find(QStringLiteral("txtRiepilogo"))->lines.list(),
                 (QStringList{QStringLiteral("riga 158")} + made.mid(158, 42).list()));
        // mid is clipped at the end: five asked from index 198 give the last two lines.
        QCOMPARE(made.mid(198, 5).list(), (QStringList{QStringLiteral("riga 199"), QStringLiteral("riga 200")}));
    }

    void listPrintHeights()
    {
        const Report report = listPrint(100);
        // 100 lines × 12.822 = 1282.2, and the band adds 10 to reach 1292.2, both in design units.
        QVERIFY(near(report.height(QStringLiteral("txtRiepilogo")), 1282.2, 1e-9));
        QVERIFY(near(report.height(QStringLiteral("MasterData")), 1292.2, 1e-9));
        QCOMPARE(report.page(0).find(QStringLiteral("txtTitolo"))->text, QStringLiteral("Riepilogo ricevute in archivio"));
    }

    void dateMacroIsTheDateOfPrinting()
    {
        // An environment whose clock reads 5 March 2027, 09:00; the [DATE] macro prints it as
        // 05/03/2027.
        TestEnvironment other(QDateTime(QDate(2027, 3, 5), QTime(9, 0)));
        Report report = listPrint(3);
        QCOMPARE(report.page(0).find(QStringLiteral("txtPagina"))->text, QStringLiteral("Stampa eseguita in data 05/03/2027"));
        // Only objects that ask for macros expand them: a title typed by a user stays as it is.
        report.setText(QStringLiteral("txtTitolo"), QStringLiteral("[DATE]"));
        report.prepare();
        QCOMPARE(report.page(0).find(QStringLiteral("txtTitolo"))->text, QStringLiteral("[DATE]"));
    }

    void aNonSplittingBandStartsOnTheNextSheet()
    {
        // On portrait A4 with 10 mm margins, 277 mm of room less the 20 mm footer leaves 257 mm,
        // so band b (200 mm) cannot follow band a and starts sheet 2 at the top margin.
        Report report(design(R"({"name":"t","units":"mm","pages":[{"paper":"A4","margins":[10,10,10,10],"bands":[
            {"name":"a","kind":"data","height":200,"objects":[{"type":"text","name":"ta","left":0,"top":0,"width":50,"height":5}]},
            {"name":"b","kind":"data","height":200,"objects":[{"type":"text","name":"tb","left":0,"top":0,"width":50,"height":5}]},
            {"name":"f","kind":"pageFooter","height":20,"objects":[{"type":"text","name":"tf","left":0,"top":0,"width":50,"height":5}]}]}]})"));
        report.prepare();
        QCOMPARE(report.pageCount(), 2);
        QVERIFY(report.page(0).find(QStringLiteral("ta")));
        QVERIFY(!report.page(0).find(QStringLiteral("tb")));
        QVERIFY(near(report.page(1).find(QStringLiteral("tb"))->rect.top(), 10));
        // The footer's top is 297 − 10 − 20 = 267 mm on every sheet.
        QVERIFY(near(report.page(1).find(QStringLiteral("tf"))->rect.top(), 297 - 10 - 20));
    }

    void aSplitNeverCutsThroughAText()
    {
        // The text at 95 mm straddles the end of the first sheet's room (100 mm): it moves whole.
        Report report(design(R"({"name":"t","units":"mm","pages":[{"paper":[100,120],"margins":[10,10,10,10],"bands":[
            {"name":"a","kind":"data","height":150,"split":true,"objects":[
              {"type":"text","name":"t1","left":0,"top":0,"width":50,"height":5},
              {"type":"text","name":"t2","left":0,"top":95,"width":50,"height":8},
              {"type":"text","name":"t3","left":0,"top":140,"width":50,"height":5}]}]}]})"));
        report.prepare();
        QCOMPARE(report.pageCount(), 2);
        QVERIFY(report.page(0).find(QStringLiteral("t1")));
        QVERIFY(!report.page(0).find(QStringLiteral("t2")));
        QVERIFY(near(report.page(1).find(QStringLiteral("t2"))->rect.top(), 10));
        // t3 keeps its 140 − 95 = 45 mm distance from t2, so it lands at 10 + 45 = 55 mm.
        QVERIFY(near(report.page(1).find(QStringLiteral("t3"))->rect.top(), 55));
    }

    // A centred title that may wrap keeps every letter inside its box, as a PDF shows it: at
    // blanks where it can, inside a word longer than the line.
    void aWrappedTitleStaysInItsBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minLines");
        QTest::newRow("fits, one line") << QStringLiteral("Scheda") << 1;
        QTest::newRow("words") << QStringLiteral("Conto del Cliente Mario Rossi Bianchi") << 2;
        QTest::newRow("one long word") << QString(40, u'W') << 3;
    }
    void aWrappedTitleStaysInItsBox()
    {
        QFETCH(QString, text);
        QFETCH(int, minLines);
        Report report(design(R"({"name":"t","units":"mm","pages":[{"paper":"A4","margins":[10,10,10,10],"bands":[
            {"name":"a","kind":"reportTitle","height":30,"objects":[{"type":"text","name":"title","left":80,"top":0,
             "width":40,"height":24,"font":{"size":10},"align":"center","valign":"center","wrap":true}]}]}]})"));
        report.setText(QStringLiteral("title"), text);
        report.prepare();
        // The placed box, widened by 0.05 mm on every side, must contain every word read back from
        // the written PDF.
        const QRectF box = report.page(0).find(QStringLiteral("title"))->rect.adjusted(-0.05, -0.05, 0.05, 0.05);
        QString shown;
        QList<double> lines;
        for (const PdfWord& word : pdfWords(report, 0, env.path(QStringLiteral("title.pdf")))) {
            QVERIFY2(box.contains(word.box), qPrintable(word.text));
            shown += word.text;
            // Lines are counted as distinct word bottoms rounded to tenths of a point.
            if (!lines.contains(std::round(word.box.bottom() * 10))) lines << std::round(word.box.bottom() * 10);
        }
        // All letters appear in order once blanks are removed; at least minLines lines show that
        // the text wrapped.
        QCOMPARE(shown, QString(text).remove(u' '));
        QVERIFY(lines.size() >= minLines);
    }

    void variantDesigns()
    {
        // A design may name its base and list what differs: here the line removed, a flag changed.
        QTemporaryDir dir;
        QFile base(dir.filePath(QStringLiteral("base.json")));
        QVERIFY(base.open(QIODevice::WriteOnly));
        base.write(R"({"name":"Base","units":"mm","pages":[{"paper":"A4","objects":[
            {"type":"line","name":"cut","left":10,"top":0,"width":0,"height":100,"style":"dot"},
            {"type":"text","name":"num","left":0,"top":0,"width":50,"height":5,"tags":true}]}]})");
        base.close();
        QFile variant(dir.filePath(QStringLiteral("variant.json")));
        QVERIFY(variant.open(QIODevice::WriteOnly));
        // The variant names its base as "base", removes "cut" and changes two keys of "num"; the
        // other keys of "num" are kept.
        variant.write(R"({"extends":"base","remove":["cut"],"change":{"num":{"tags":false,"left":3}}})");
        variant.close();
        Report report(variant.fileName());
        QCOMPARE(report.name(), QStringLiteral("Base"));
        QVERIFY(!report.contains(QStringLiteral("cut")));
        QCOMPARE(report.object(QStringLiteral("num")).tags, false);
        // Only left changes to 3; top, width and height stay as the base gave them.
        QCOMPARE(report.object(QStringLiteral("num")).rect, QRectF(3, 0, 50, 5));
        // Loading the base on its own still shows the line the variant removed.
        QVERIFY(Report(base.fileName()).object(QStringLiteral("cut")).style == ReportObject::LineStyle::Dot);
    }

    void brokenDesignsAreReported_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        // An empty message checks only the prefix, because every text contains the empty string.
        QTest::newRow("not JSON") << QByteArray("{") << QString();
        QTest::newRow("no pages") << QByteArray(R"({"pages":[]})") << QStringLiteral("nessuna pagina");
        QTest::newRow("unknown object") << QByteArray(R"({"pages":[{"paper":"A4","objects":[{"type":"ellipse","name":"e"}]}]})")
                                        << QStringLiteral("tipo sconosciuto \"ellipse\"");
        QTest::newRow("bad colour") << QByteArray(R"({"pages":[{"paper":"A4","objects":[{"type":"shape","name":"s","fill":"celeste"}]}]})")
                                    << QStringLiteral("colore non valido \"celeste\"");
        QTest::newRow("copy of a missing object")
            << QByteArray(R"({"pages":[{"paper":"A4","objects":[{"type":"shape","name":"s_A"}],"copies":[{"from":"_A","to":"_B","offset":[140,0],"change":{"t_A":{"fill":"white"}}}]}]})")
            << QStringLiteral("copia: oggetto \"t_A\" inesistente");
    }
    void brokenDesignsAreReported()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        try {
            ReportDesign::parse(json, QStringLiteral("prova.json"));
            // Reached only if parse returns without throwing.
            QFAIL("no failure");
        } catch (const ReportError& e) {
            const QString what = QString::fromUtf8(e.what());
            // Every error starts with the same prefix naming the source passed to parse.
            QVERIFY2(what.startsWith(QStringLiteral("Modello di stampa non valido (prova.json): ")), qPrintable(what));
            QVERIFY2(what.contains(message), qPrintable(what));
        }
    }

    void boldTags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tags");
        QTest::addColumn<QStringList>("runTexts");
        QTest::addColumn<QList<bool>>("runBold");
        // With tags on, only <b> splits text into bold and plain runs; escaped characters come
        // back as plain text, and other tags stay as text.
        QTest::newRow("bold number") << QStringLiteral("<b>Ricevuta n. 12</b>") << true
                                     << QStringList{QStringLiteral("Ricevuta n. 12")} << QList<bool>{true};
        QTest::newRow("bold and plain") << QStringLiteral("<b>Data:</b> 10/12/2026") << true
                                        << QStringList{QStringLiteral("Data:"), QStringLiteral(" 10/12/2026")}
                                        << QList<bool>{true, false};
        QTest::newRow("tags off") << QStringLiteral("<b>Ricevuta n. 12</b>") << false
                                  << QStringList{QStringLiteral("<b>Ricevuta n. 12</b>")} << QList<bool>{false};
        QTest::newRow("escaped user text") << ReportMarkup::escape(QStringLiteral("sconto <10% & extra")) << true
                                           << QStringList{QStringLiteral("sconto <10% & extra")} << QList<bool>{false};
        QTest::newRow("escaped tags stay text") << ReportMarkup::escape(QStringLiteral("<b>x</b> &amp;")) << true
                                                << QStringList{QStringLiteral("<b>x</b> &amp;")} << QList<bool>{false};
        QTest::newRow("bold around escaped") << (QStringLiteral("<b>Ricevuta n. ") + ReportMarkup::escape(QStringLiteral("1<2")) + QStringLiteral("</b>"))
                                             << true << QStringList{QStringLiteral("Ricevuta n. 1<2")} << QList<bool>{true};
        QTest::newRow("other tags are text") << QStringLiteral("<i>a</i> & b") << true
                                             << QStringList{QStringLiteral("<i>a</i> & b")} << QList<bool>{false};
    }
    void boldTags()
    {
        QFETCH(QString, text);
        QFETCH(bool, tags);
        QFETCH(QStringList, runTexts);
        QFETCH(QList<bool>, runBold);
        const auto runs = ReportMarkup::runs(text, tags, false);
        QStringList texts;
        QList<bool> bold;
        for (const auto& run : runs) {
            texts << run.text;
            bold << run.bold;
        }
        QCOMPARE(texts, runTexts);
        QCOMPARE(bold, runBold);
    }

    // escape turns "<", ">" and "&" into entities and leaves everything else, "%" included, as it
    // is; an empty string stays empty.
    void escape()
    {
        QCOMPARE(ReportMarkup::escape(QStringLiteral("sconto <10% & extra")), QStringLiteral("sconto &lt;10% &amp; extra"));
        QCOMPARE(ReportMarkup::escape(QStringLiteral("Caffè > tè")), QStringLiteral("Caffè &gt; tè"));
        QCOMPARE(ReportMarkup::escape(QString()), QString());
    }
};

QUORVANI_TEST(ReportLayoutTest)
#include "test_report_layout.moc"
