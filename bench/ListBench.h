#pragma once
// The list windows timed as the user meets them. The owner's command opens the window (the
// dialog handler stands in for the modal loop, as in the tests); the time runs from the click
// on "Cerca" - or on the owner's command, for the lists filled when they are shown - to the list
// painted. Opening and closing the window are reported beside it (open_ms, close_ms). The raw
// read of the same file is the yardstick: it is timed in every iteration beside the window, so
// x_raw_cpu, the list's CPU time as a multiple of the raw read's, holds on a machine whose speed
// drifts. A single run still moves with a shared machine: the list benchmarks run five times
// (FiveRuns) and report the mean and the median of their figures; quote the median.
#include "YearArchive.h"
#include "common/ListDialog.h"
#include "common/ResultList.h"
#include "common/ResultsPanel.h"
#include "platform/Dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>
#include <memory>

// Five runs of a benchmark, reported as their mean, median, deviation and variation:
// BENCHMARK(...)->Apply(FiveRuns).
inline void FiveRuns(benchmark::internal::Benchmark* b)
{
    b->Repetitions(5)->DisplayAggregatesOnly(true);
}

inline double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Wall and CPU time of this process, summed over the spans measured.
class Stopwatch {
public:
    void start()
    {
        wall.start();
        cpuAtStart = ProcessCpuSeconds();
    }
    void stop()
    {
        cpuSeconds += ProcessCpuSeconds() - cpuAtStart;
        wallSeconds += double(wall.nsecsElapsed()) / 1e9;
        ++spans;
    }
    double cpuPerSpan() const { return spans ? cpuSeconds / spans : 0; }
    double wallPerSpan() const { return spans ? wallSeconds / spans : 0; }

private:
    QElapsedTimer wall;
    double cpuAtStart = 0;
    double cpuSeconds = 0, wallSeconds = 0;
    int spans = 0;
};

// The raw read of the benchmark's file, alone.
inline void TimeRawRead(benchmark::State& state, const QString& path, qint64 expectedBytes)
{
    Stopwatch time;
    for (auto _ : state) {
        time.start();
        const qint64 total = ReadWhole(path);
        time.stop();
        if (total != expectedBytes) state.SkipWithError("cannot read the whole file");
    }
    state.counters["cpu_ms"] = time.cpuPerSpan() * 1000;
}

// Watches every paint of the application for a widget that `watched` accepts; waitForPaint
// delivers the pending events until one is painted (false if none is within 10 s).
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<bool(QWidget*)> watched) : watched(std::move(watched))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool waitForPaint()
    {
        const QDeadlineTimer deadline(10000);
        while (!painted && !deadline.hasExpired()) QCoreApplication::processEvents();
        return painted;
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && receiver->isWidgetType() && watched(static_cast<QWidget*>(receiver)))
            painted = true;
        return false;
    }

private:
    std::function<bool(QWidget*)> watched;
    bool painted = false;
};

// Any widget of a dialog.
inline bool InDialog(QWidget* widget)
{
    return qobject_cast<QDialog*>(widget->window()) != nullptr;
}

// The lines of a list window's list: the viewport of its lstRecords.
inline bool ListViewport(QWidget* widget)
{
    const auto* list = qobject_cast<QAbstractItemView*>(widget->parentWidget());
    return list && list->viewport() == widget && list->objectName() == QLatin1String("lstRecords") && InDialog(widget);
}

// A click as the user gives it: press and release on the button's middle.
inline void Click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// A list window opened by its owner's command `open`. `prepare` acts on the window shown (types
// the criteria, untimed), `act` is the user's command that fills the list. A window whose list is
// filled when it is shown has no `act`: the wait runs from the owner's command. The window is
// closed by its command `close`.
struct ListWindowFlow {
    std::function<void()> open;
    std::function<void(QDialog*)> prepare = [](QDialog*) {};
    std::function<QWidget*(QDialog*)> act;
    std::function<QWidget*(QDialog*)> close;
};

// A search window opened by the owner's `command`: one criterion typed in its `field` (none when
// null), "Cerca", and "Chiudi".
inline ListWindowFlow SearchFlow(QWidget* command, const char* field, const char* text)
{
    return {[command] { Click(command); },
            [=](QDialog* window) {
                if (field) window->findChild<QLineEdit*>(QString::fromLatin1(field))->setText(QString::fromUtf8(text));
            },
            [](QDialog* window) { return static_cast<ListDialog*>(window)->btnCerca; },
            [](QDialog* window) { return static_cast<ListDialog*>(window)->btnChiudi; }};
}

// A list window filled when it is shown, opened by the owner's `command`, and "Chiudi".
inline ListWindowFlow ShownListFlow(QWidget* command)
{
    return {[command] { Click(command); }, {}, {}, [](QDialog* window) { return static_cast<ListDialog*>(window)->btnChiudi; }};
}

// `archive` is the file the window reads.
inline void TimeListWindow(benchmark::State& state, const ListWindowFlow& flow, const QString& archive)
{
    const bool filledAtShow = !flow.act;
    Stopwatch waited, opened, closed, raw;
    int lines = -1;
    bool painted = false;
    bool timing = true;   // whether the benchmark's own timer runs
    const auto pause = [&] { if (timing) state.PauseTiming(); timing = false; };
    const auto resume = [&] { if (!timing) state.ResumeTiming(); timing = true; };
    std::unique_ptr<PaintWatch> windowPaint, listPaint;
    const Dialogs::ScopedHandler handler([&](QDialog* window) {
        if (filledAtShow) {
            painted = listPaint->waitForPaint();
            waited.stop();
            pause();
        } else {
            painted = windowPaint->waitForPaint();
            opened.stop();
            flow.prepare(window);
            resume();
            waited.start();
            Click(flow.act(window));
            painted = painted && listPaint->waitForPaint();
            waited.stop();
            pause();
        }
        lines = window->findChild<QAbstractItemView*>(QStringLiteral("lstRecords"))->model()->rowCount();
        closed.start();
        Click(flow.close(window));
    });
    for (auto _ : state) {
        painted = false;
        pause();
        windowPaint = std::make_unique<PaintWatch>(InDialog);
        listPaint = std::make_unique<PaintWatch>(ListViewport);
        if (filledAtShow) {
            resume();
            waited.start();
        } else {
            opened.start();
        }
        flow.open();   // returns once the window is closed and gone
        closed.stop();
        pause();
        windowPaint.reset();
        listPaint.reset();
        QCoreApplication::processEvents();
        raw.start();
        ReadWhole(archive);
        raw.stop();
        resume();
        if (!painted) {
            state.SkipWithError("the list was not painted");
            break;
        }
    }
    state.counters["lines"] = lines;
    state.counters["cpu_ms"] = waited.cpuPerSpan() * 1000;
    state.counters["raw_cpu_ms"] = raw.cpuPerSpan() * 1000;
    state.counters["x_raw_cpu"] = waited.cpuPerSpan() / raw.cpuPerSpan();
    if (!filledAtShow) state.counters["open_ms"] = opened.wallPerSpan() * 1000;
    state.counters["close_ms"] = closed.wallPerSpan() * 1000;
}

// "Trova" pressed in the list filled by `flow`, for the text of its last line only: every press
// reads every line before the selection moves to the last one and the list is painted again.
inline void TimeFindNextToLastLine(benchmark::State& state, const ListWindowFlow& flow)
{
    bool found = true;
    int lines = 0;
    const Dialogs::ScopedHandler handler([&](QDialog* window) {
        PaintWatch filled(ListViewport);
        if (flow.act) Click(flow.act(window));
        if (!filled.waitForPaint()) found = false;
        auto* panel = window->findChild<ResultsPanel*>();
        ResultView* list = panel->lstRecords;
        lines = list->count();
        panel->txtTrova->setText(list->item(lines - 1)->text());
        for (auto _ : state) {
            state.PauseTiming();
            panel->finder().forget();
            SelectRow(list, 0);
            QCoreApplication::processEvents();
            PaintWatch moved(ListViewport);
            state.ResumeTiming();
            Click(panel->btnTrova);
            found = found && moved.waitForPaint() && SelectedRow(list) == lines - 1;
            if (!found) break;
        }
        Click(flow.close(window));
    });
    flow.open();
    if (!found) state.SkipWithError("the last line was not found and painted");
    state.counters["lines"] = lines;
}
