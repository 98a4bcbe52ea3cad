// The list print "Riepilogo dati": title, every line in list order over as many pages as it
// takes, memo and band heights, and the footer; checked on the pages the report layer hands
// to its print seam.
#include "common/ListDialog.h"
#include "common/ListPrint.h"
#include "common/ResultsPanel.h"
#include "platform/report/Report.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

namespace {

// One record per report handed to the print seam. `lines` joins the memo lines of all pages in
// page order, and `linesPerPage` gets one entry per page, so its size matches `pages`.
struct Printed {
    QString design;
    QString title;
    double memoHeight = 0;
    double bandHeight = 0;
    QStringList lines;          // memo lines, sheet after sheet
    QList<int> linesPerPage;
    QStringList footers;
    int pages = 0;
};

// Keeps what the print dialog would have received.
class PrintCapture {
public:
    // Installing the scoped handler diverts every report sent for output into `printed` while this
    // object lives. Each call records one `Printed` and returns true to the report layer.
    PrintCapture()
        : handler([this](Report::Output, const Report& report) {
              Printed p;
              p.design = report.name();
              // Both heights are read from the report by object name, not from the placed pages,
              // so they hold the same value whatever the page split.
              p.memoHeight = report.height(QStringLiteral("txtRiepilogo"));
              p.bandHeight = report.height(QStringLiteral("MasterData"));
              p.pages = report.pageCount();
              for (int i = 0; i < report.pageCount(); ++i) {
                  const PreparedPage& page = report.page(i);
                  // The title is looked up on every page, and a later page that also has one
                  // overwrites it, so the last page with `txtTitolo` wins.
                  if (const PlacedObject* title = page.find(QStringLiteral("txtTitolo"))) p.title = title->text;
                  int onPage = 0;
                  // A page may carry several placed pieces of the memo; all of them count towards
                  // that page's lines.
                  for (const PlacedObject* memo : page.findAll(QStringLiteral("txtRiepilogo"))) {
                      p.lines += memo->lines.list();
                      onPage += memo->lines.size();
                  }
                  // Appended even when a page has no memo lines, so `linesPerPage.at(1)` exists
                  // whenever there are two pages.
                  p.linesPerPage << onPage;
                  // Footers are only appended where found, so comparing their count with `pages`
                  // checks that every page has one.
                  if (const PlacedObject* footer = page.find(QStringLiteral("txtPagina"))) p.footers << footer->text;
              }
              printed << p;
              return true;
          })
    {
    }
    // Declared before `handler`, so it is built before the lambda that appends to it can run and
    // is destroyed after the handler is gone.
    QList<Printed> printed;

private:
    Report::ScopedOutputHandler handler;
};

// Distinct lines make order and duplication visible. For example, `arg(i, -16)` left-aligns the
// number in 16 characters, so i = 1 gives "Ric. n. 1" followed by 15 spaces and then "  riga".
QStringList numbered(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << QStringLiteral("Ric. n. %1").arg(i, -16) + QStringLiteral("  riga");
    return lines;
}

// The heights are compared within 1e-6 rather than exactly, since they are fractional values.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

} // namespace

class ListPrintTest : public QObject {
    Q_OBJECT
private slots:
    void heightsAndPages_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("memo");
        QTest::addColumn<double>("band");
        QTest::addColumn<bool>("severalPages");
        // Taken together, the rows show the memo growing by 12.822 per line (100 × 12.822 =
        // 1282.2) and the band always 10 taller than the memo, which gives 10 for an empty list.
        QTest::newRow("100 lines") << 100 << 1282.2 << 1292.2 << true;
        QTest::newRow("one line") << 1 << 12.822 << 22.822 << false;
        QTest::newRow("empty list") << 0 << 0.0 << 10.0 << false;
    }
    void heightsAndPages()
    {
        QFETCH(int, count);
        QFETCH(double, memo);
        QFETCH(double, band);
        QFETCH(bool, severalPages);
        TestEnvironment env;
        PrintCapture capture;
        const QStringList lines = numbered(count);
        PrintList(QStringLiteral("Riepilogo ricevute in archivio"), lines, nullptr);
        // One press of print must produce exactly one report.
        QCOMPARE(capture.printed.size(), 1);
        const Printed& p = capture.printed.first();
        QCOMPARE(p.design, QStringLiteral("Riepilogo dati"));
        QVERIFY2(near(p.memoHeight, memo), qPrintable(QString::number(p.memoHeight)));
        QVERIFY2(near(p.bandHeight, band), qPrintable(QString::number(p.bandHeight)));
        QCOMPARE(p.pages > 1, severalPages);
        // Every line once, in list order, unchanged, continuing from page to page.
        QCOMPARE(p.lines, lines);
        QCOMPARE(p.title, QStringLiteral("Riepilogo ricevute in archivio"));
        QCOMPARE(p.footers.size(), p.pages);
        // Every page carries the same footer text.
        for (const QString& footer : p.footers) QCOMPARE(footer, QStringLiteral("Stampa eseguita in data 10/12/2026"));
        // When the list spans pages, the first two pages must both hold lines, so the break never
        // leaves an empty leading page.
        if (severalPages) {
            QVERIFY(p.linesPerPage.first() > 0);
            QVERIFY(p.linesPerPage.at(1) > 0);
        }
    }

    void panelPrintsItsListWithItsTitle()
    {
        TestEnvironment env;
        PrintCapture capture;
        ResultsPanel::Setup setup;
        setup.order = ResultList::Order::Sorted;
        setup.printTitle = QStringLiteral("Riepilogo prodotti e servizi in tariffario");
        ResultsPanel panel(setup);
        // The lines are added out of order; what is printed must follow the panel's sorted order,
        // not the insertion order.
        panel.list().add({{"b", 1}, {"A", 2}, {"c", 3}});
        panel.btnStampa->click();
        QCOMPARE(capture.printed.size(), 1);
        QCOMPARE(capture.printed.first().title, setup.printTitle);
        QCOMPARE(capture.printed.first().lines, (QStringList{"A", "b", "c"}));
    }

    // The print takes its lines as the list holds them at "Stampa": the list emptied and filled
    // again while the print dialog is shown changes nothing printed.
    void thePrintKeepsTheLinesOfItsCommand()
    {
        TestEnvironment env;
        ResultsPanel::Setup setup;
        setup.order = ResultList::Order::Insertion;
        ResultsPanel panel(setup);
        panel.list().add({{"Rossi Mario", 1}, {"Bianchi Anna", 2}, {"Verdi Luca", 3}});
        QStringList printed;
        // The handler stands in for the print dialog. It changes the list before reading the
        // report, so only lines taken at the moment of the command can still appear.
        const Report::ScopedOutputHandler dialog([&](Report::Output, const Report& report) {
            panel.list().clear();
            panel.list().add({{"altra", 7}});
            for (int i = 0; i < report.pageCount(); ++i)
                for (const PlacedObject* memo : report.page(i).findAll(QStringLiteral("txtRiepilogo")))
                    printed += memo->lines.list();
            return true;
        });
        panel.btnStampa->click();
        QCOMPARE(printed, (QStringList{"Rossi Mario", "Bianchi Anna", "Verdi Luca"}));
        // The list really did change, which is what makes the comparison above meaningful.
        QCOMPARE(panel.list().lines(), QStringList{"altra"});
    }

    // The list print has no failure handling of its own: its failure reaches the general error
    // report from the command itself, never through Qt's handling of the click.
    void aFailedPrintReachesTheErrorReport()
    {
        TestEnvironment env;
        // Here the seam throws instead of returning, so the failure originates inside the print
        // step.
        const Report::ScopedOutputHandler failing([](Report::Output, const Report&) -> bool {
            throw ReportError(QStringLiteral("Impossibile avviare la stampa."));
        });
        ResultsPanel panel({});
        panel.list().add({{"Rossi", 1}});
        panel.btnStampa->click();
        // Exactly one message reaches the environment, of kind Error and with the exception's
        // text.
        QCOMPARE(env.messages().size(), 1);
        QCOMPARE(env.messages().last().kind, Messages::Kind::Error);
        QCOMPARE(env.messages().last().text, QStringLiteral("Impossibile avviare la stampa."));
        // The failed print leaves the list's single line in place.
        QCOMPARE(panel.lstRecords->count(), 1);
    }
};
QUORVANI_TEST(ListPrintTest)

class ResultsPanelTest : public QObject {
    Q_OBJECT
private slots:
    // Return in the find box only moves focus to `btnTrova`, so nothing is selected until the
    // button is clicked. The click then selects row 1 ("Rossi"), whose attached value 2 is what
    // `selectedPosition` reports.
    void returnInTheFindBoxOnlyMovesToTrova()
    {
        TestEnvironment env;
        ResultsPanel panel({});
        panel.list().add({{"Bianchi", 1}, {"Rossi", 2}});
        panel.show();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        panel.txtTrova->setFocus();
        QTest::keyClicks(panel.txtTrova, "rossi");
        QTest::keyClick(panel.txtTrova, Qt::Key_Return);
        QVERIFY(panel.btnTrova->hasFocus());
        QCOMPARE(SelectedRow(panel.lstRecords), -1);
        panel.btnTrova->click();
        QCOMPARE(SelectedRow(panel.lstRecords), 1);
        QCOMPARE(panel.list().selectedPosition(), std::optional<int>(2));
    }

    void resetForgetsAndSelectsTheFirstLine()
    {
        TestEnvironment env;
        ResultsPanel panel({});
        panel.list().add({{"rossi", 1}, {"x", 2}, {"rossi", 3}});
        panel.txtTrova->setText("rossi");
        // Each Trova click moves on to the next match: the first selects row 0, the second row 1.
        panel.btnTrovaClick();
        panel.btnTrovaClick();
        QCOMPARE(SelectedRow(panel.lstRecords), 1);   // sorted: rossi, rossi, x
        panel.reset();
        QVERIFY(panel.txtTrova->text().isEmpty());
        QVERIFY(panel.finder().rememberedText().isEmpty());
        QCOMPARE(SelectedRow(panel.lstRecords), 0);
    }

    // Each double click in the list is delivered once, after the list has handled it: on a line
    // with that line selected, below the last line with no line selected.
    void doubleClickAnywhereInTheList_data()
    {
        QTest::addColumn<bool>("onALine");
        QTest::addColumn<int>("selected");
        QTest::newRow("on the second line") << true << 1;
        QTest::newRow("below the last line") << false << -1;
    }
    void doubleClickAnywhereInTheList()
    {
        QFETCH(bool, onALine);
        QFETCH(int, selected);
        TestEnvironment env;
        ResultsPanel panel({});
        // The list is made tall enough that there is empty space below its last line.
        panel.resize(600, 400);
        panel.list().add({{"a", 1}, {"b", 2}});
        QList<int> rowsSeen;
        connect(&panel, &ResultsPanel::lineDoubleClicked, &panel,
                [&] { rowsSeen << SelectedRow(panel.lstRecords); });
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // A row is selected first, so the "below" case proves that the list's own click handling
        // clears the selection to -1.
        SelectRow(panel.lstRecords, 0);
        QWidget* viewport = panel.lstRecords->viewport();
        const QPoint at = onALine ? panel.lstRecords->visualItemRect(1).center()
                                  : QPoint(20, viewport->height() - 5);
        // These two checks ensure the chosen point really is on an item, or really off every item.
        QVERIFY(!onALine || panel.lstRecords->indexAt(at).isValid());
        QVERIFY(onALine || !panel.lstRecords->indexAt(at).isValid());
        // The single click precedes the double click as in a real double click; below the lines it
        // is what drops the selection.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        // Right after the double click nothing has arrived yet, so the signal is only delivered
        // once the event loop runs.
        QVERIFY(rowsSeen.isEmpty());   // not before the list is done with the event
        QTRY_COMPARE(rowsSeen.size(), 1);
        QCOMPARE(rowsSeen.first(), selected);
        // The short wait gives a second delivery time to show up, and none must.
        QTest::qWait(20);
        QCOMPARE(rowsSeen.size(), 1);
    }

    void countLine()
    {
        ResultsPanel::Setup setup;
        setup.countLine = true;
        ResultsPanel panel(setup);
        QVERIFY(panel.lblTrovate);
        // `CountSchede` selects the noun in the sentence, here "schede" after the number.
        panel.setCount(12, CountSchede);
        QCOMPARE(panel.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 12 schede."));
        ResultsPanel none({});
        // Without `countLine`, the panel has no child named "lblTrovate" at all.
        QVERIFY(!none.findChild<QLabel*>("lblTrovate"));
    }
};
QUORVANI_TEST(ResultsPanelTest)

// The width of a list window: its lines whole where the screen area allows less 24 pixels on
// each side, never below the design width of 862.
class ListWindowWidthTest : public QObject {
    Q_OBJECT
private slots:
    void width_data()
    {
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<int>("areaWidth");
        QTest::addColumn<int>("width");
        // The window width is the line width plus the 50 passed at the call, e.g. 1080 + 50 =
        // 1130. It is capped at the area less 48, e.g. 1366 − 48 = 1318, and never drops below
        // 862. At 800 the cap would be 752, so 862 wins over the screen limit.
        QTest::newRow("receipt lines at 1366") << 1080 << 1366 << 1130;
        QTest::newRow("receipt lines at 1920") << 1080 << 1920 << 1130;
        QTest::newRow("a long note at 1366") << 2100 << 1366 << 1318;
        QTest::newRow("a long note at 1920") << 2100 << 1920 << 1872;
        QTest::newRow("just the area less its margins") << 1822 << 1920 << 1872;
        QTest::newRow("short lines") << 600 << 1920 << 862;
        QTest::newRow("no lines") << 0 << 1366 << 862;
        QTest::newRow("a screen narrower than the design") << 1080 << 800 << 862;
    }
    void width()
    {
        QFETCH(int, lineWidth);
        QFETCH(int, areaWidth);
        // QTEST compares the result with the row's "width" column.
        QTEST(ListWindowWidth(lineWidth, 50, areaWidth), "width");
    }
};
QUORVANI_TEST(ListWindowWidthTest)

#include "test_resultspanel.moc"
