// Work a window leaves to its first showing: done once, before the window is painted, at its
// showing or earlier while the program waits; the idle time starts after the first window is
// painted and does one window per turn of the event loop.
#include "platform/FirstShowing.h"
#include "platform/Look.h"
#include "support/TestRegistry.h"

#include <QDialog>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace {

// Lets the idle time run to its end.
bool idleToTheEnd()
{
    return QTest::qWaitFor([] { return !FirstShowing::preparingWhileIdle(); }, 5000);
}

// Records, at each paint, how many times the work had run.
class PaintLog : public QWidget {
public:
    int* runs = nullptr;
    QList<int> atPaint;

protected:
    void paintEvent(QPaintEvent*) override { atPaint.append(*runs); }
};

} // namespace

class FirstShowingTest : public QObject {
    Q_OBJECT
private slots:
    void workRunsOnceBeforeTheFirstPaint()
    {
        int runs = 0;
        PaintLog window;
        window.runs = &runs;
        window.resize(200, 100);
        FirstShowing::add(&window, [&] { ++runs; });
        FirstShowing::add(&window, [&] { runs *= 10; });
        QCOMPARE(runs, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!window.atPaint.isEmpty());
        // Both pieces, in the order given, before the first paint.
        QCOMPARE(window.atPaint.first(), 10);
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(runs, 10);
        // Work given once the window shows runs at once.
        FirstShowing::add(&window, [&] { ++runs; });
        QCOMPARE(runs, 11);
    }

    // Nothing before the first window is painted; then one window per turn of the event loop,
    // a window that shows meanwhile doing its own at its showing, a window destroyed meanwhile
    // skipped.
    void idleTimeDoesOneWindowPerTurnAfterTheFirstPaint()
    {
        QWidget first;
        first.resize(100, 100);
        QList<std::shared_ptr<QWidget>> windows;
        QList<int> done;
        for (int i = 0; i < 4; ++i) {
            auto window = std::make_shared<QWidget>();
            FirstShowing::add(window.get(), [&done, i] { done.append(i); });
            windows.append(window);
        }
        FirstShowing::prepareWhileIdleAfterPainting(&first);
        QVERIFY(FirstShowing::preparingWhileIdle());
        windows[2].reset();
        windows[3]->show();
        QCOMPARE(done, QList<int>({3}));
        // The first window not painted yet: the idle time waits.
        QTest::qWait(50);
        QCOMPARE(done, QList<int>({3}));
        first.show();
        // Each turn of the loop sees at most one more window done.
        QList<int> seen;
        std::function<void()> watch = [&] {
            seen.append(done.size());
            if (FirstShowing::preparingWhileIdle()) QTimer::singleShot(0, &first, watch);
        };
        QTimer::singleShot(0, &first, watch);
        QVERIFY(idleToTheEnd());
        QCOMPARE(done, QList<int>({3, 0, 1}));
        QVERIFY(seen.size() >= 3);
        for (int i = 1; i < seen.size(); ++i) QVERIFY2(seen[i] - seen[i - 1] <= 1, qPrintable(QString::number(i)));
        windows[3]->hide();
    }

    // The idle time paints each window it prepares once aside (its texts' glyphs and the style's
    // pictures cached for its first paint), after its work and without showing it; a window
    // shown meanwhile is painted by its showing alone.
    void theIdleTimePaintsEachWindowOnceAsideAfterItsWork()
    {
        QWidget first;
        first.resize(100, 100);
        int runs = 0, shownRuns = 0;
        PaintLog window, shown;
        window.runs = &runs;
        shown.runs = &shownRuns;
        window.resize(200, 100);
        shown.resize(200, 100);
        FirstShowing::add(&window, [&] { ++runs; });
        FirstShowing::add(&shown, [&] { ++shownRuns; });
        first.show();
        FirstShowing::prepareWhileIdleAfterPainting(&first);
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        const qsizetype shownPaints = shown.atPaint.size();
        QVERIFY(idleToTheEnd());
        QCOMPARE(window.atPaint, QList<int>({1}));
        QVERIFY(!window.isVisible());
        QCOMPARE(shown.atPaint.size(), shownPaints);
        shown.hide();
    }

    // A window styled while it waits looks and scrolls as one styled at its showing: a list
    // filled before, in a window of fixed size, takes the scroll steps of its shown size.
    void aListStyledWhileIdleScrollsAsOneStyledAtItsShowing_data()
    {
        QTest::addColumn<bool>("idle");
        QTest::newRow("styled at its showing") << false;
        QTest::newRow("styled while idle") << true;
    }
    void aListStyledWhileIdleScrollsAsOneStyledAtItsShowing()
    {
        QFETCH(bool, idle);
        QWidget first;
        first.resize(100, 100);
        QDialog window;
        window.setFixedSize(300, 240);
        auto* layout = new QVBoxLayout(&window);
        auto* list = new QListWidget;
        list->setUniformItemSizes(true);
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        for (int i = 0; i < 200; ++i) list->addItem(QStringLiteral("%1 %2").arg(i).arg(QString(60, QLatin1Char('x'))));
        layout->addWidget(list);
        Look::style(&window);
        if (idle) {
            first.show();
            FirstShowing::prepareWhileIdleAfterPainting(&first);
            QVERIFY(idleToTheEnd());
            QVERIFY(!window.styleSheet().isEmpty());
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(list->horizontalScrollBar()->isVisible());
        const int rowHeight = list->visualItemRect(list->item(0)).height();
        QVERIFY(rowHeight > 0);
        // Whole rows that fit above the horizontal scroll bar.
        QCOMPARE(list->verticalScrollBar()->pageStep(), list->viewport()->height() / rowHeight);
    }
};

QUORVANI_TEST(FirstShowingTest)
#include "test_firstshowing.moc"
