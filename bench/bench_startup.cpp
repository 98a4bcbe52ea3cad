// The windows created at start, inside a process already warm (fonts, styles and code loaded):
// every window of the creation list created and the password window shown and painted, then
// each window's own creation, its showings and the idle time's work for it, the others being
// there; and the whole opening of the list windows that their owners' commands build anew each
// time. The whole start as the user waits for it, from exec, is measured by bench_program_start.
#include "ListBench.h"
#include "app/WindowList.h"
#include "platform/Application.h"
#include "platform/FirstShowing.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "guests/frmClienti.h"
#include "guests/frmTrovaClienti.h"
#include "guests/frmTrovaSegnalati.h"
#include "pricelist/frmServizi.h"
#include "pricelist/frmSottoscorta.h"
#include "pricelist/frmTrovaServizi.h"
#include "receipts/frmRicevute.h"
#include "receipts/frmSospese.h"
#include "receipts/frmTrovaRicevute.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>

namespace {

void WarmStartUpToPasswordWindowPainted(benchmark::State& state)
{
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    bool painted = true;
    for (auto _ : state) {
        PaintWatch password([](QWidget* widget) { return widget->window()->objectName() == QLatin1String("frmPassword"); });
        startUp();
        painted = painted && password.waitForPaint();
        state.PauseTiming();
        destroyWindows();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (!painted) state.SkipWithError("the password window was not painted");
    state.counters["windows"] = double(windowClasses().size());
}
BENCHMARK(WarmStartUpToPasswordWindowPainted)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What the program does while it waits for its user: the windows not shown yet take their look.
void letTheProgramIdle(QWidget* first)
{
    FirstShowing::prepareWhileIdleAfterPainting(first);
    const QDeadlineTimer deadline(30000);
    while (FirstShowing::preparingWhileIdle() && !deadline.hasExpired()) QCoreApplication::processEvents();
}

// The idle time after the start, while the user types the password: every window but the
// password window takes its look, one per turn of the event loop.
void WarmIdleAfterStart(benchmark::State& state)
{
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    for (auto _ : state) {
        state.PauseTiming();
        PaintWatch password([](QWidget* widget) { return widget->window()->objectName() == QLatin1String("frmPassword"); });
        QWidget* first = startUp();
        password.waitForPaint();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        letTheProgramIdle(first);
        state.PauseTiming();
        destroyWindows();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(WarmIdleAfterStart)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The creation of the window in row `index`, every other window of the list being there.
void Create(benchmark::State& state, int index)
{
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    createWindows();
    const WindowClass& window = windowClasses().at(index);
    for (auto _ : state) {
        state.PauseTiming();
        window.destroy();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        benchmark::DoNotOptimize(window.create());
    }
    destroyWindows();
    QCoreApplication::processEvents();
}

bool showToFirstPaint(QWidget* window)
{
    PaintWatch paint([&](QWidget* widget) { return widget->window() == window; });
    window->show();
    return paint.waitForPaint();
}

// The showing measured, kept out of line so that a profiler can collect it alone
// (valgrind --tool=callgrind --toggle-collect='*measuredShowing*').
[[gnu::noinline]] bool measuredShowing(QWidget* window)
{
    return showToFirstPaint(window);
}

// As at start: every window created, the first one (the password window) shown and painted.
QWidget* startAsTheProgram()
{
    QWidget* first = createWindows().first();
    showToFirstPaint(first);
    return first;
}

enum class Showing { First, FirstBeforeIdle, Later };

// The showing of the window in row `index`, to its first paint, as at start (the password
// window shown, every other window there): its first showing (the window created anew before
// each, then the program left idle as while the user types the password), its first showing
// before the program had any idle time, or a later one (shown once before, then hidden); each
// after the password window's showing.
// The password window is the one shown at start: its first showing never follows idle time.
void Show(benchmark::State& state, int index, Showing showing)
{
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    MessageRecorder messages;
    // The password window itself is created anew when it is the one measured.
    const QPointer<QWidget> first = startAsTheProgram();
    const WindowClass& kind = windowClasses().at(index);
    const bool idle = showing == Showing::First && index != 0;
    QWidget* window = nullptr;
    bool painted = true;
    if (showing == Showing::Later) {
        kind.destroy();
        window = kind.create();
        painted = showToFirstPaint(window);
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (showing == Showing::Later) {
            window->hide();
        } else {
            kind.destroy();
            QCoreApplication::processEvents();
            window = kind.create();
            if (idle) {
                // The password window stands while the program idles.
                if (!first->isVisible()) showToFirstPaint(first);
                letTheProgramIdle(first);
            }
        }
        // Every showing measured follows another window's, as the user opens one window from
        // another: the password window shown and painted, then hidden, and the window measured
        // is activated in its stead (a cost of every showing, first or later).
        if (first && window != first && !first->isVisible()) showToFirstPaint(first);
        if (first && window != first) first->hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        painted = measuredShowing(window) && painted;
        state.PauseTiming();
        window->hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (!painted) state.SkipWithError("the window was not painted");
    destroyWindows();
    QCoreApplication::processEvents();
}

// The first showing of the window in row `index` in a process of its own, as the user meets it
// (the fonts, glyphs and style pictures the process caches are as cold as the start left them):
// the program started and left idle to the end, then the window shown to its first paint. Run
// as the bench's child (--first-showing=INDEX); prints the showing's CPU milliseconds.
int firstShowingAlone(int index)
{
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    MessageRecorder messages;
    const QList<QWidget*> windows = createWindows();
    QWidget* first = windows.first();
    showToFirstPaint(first);
    letTheProgramIdle(first);
    QWidget* window = windows.at(index);
    first->hide();
    QCoreApplication::processEvents();
    const double start = ProcessCpuSeconds();
    const bool painted = measuredShowing(window);
    const double ms = (ProcessCpuSeconds() - start) * 1000;
    destroyWindows();
    if (!painted) return 1;
    std::printf("%.4f\n", ms);
    return 0;
}

// That showing in five processes of its own; the median is reported.
void ShowFirstAlone(benchmark::State& state, int index)
{
    constexpr int Runs = 5;
    QList<double> times;
    for (auto _ : state) {
        times.clear();
        for (int run = 0; run < Runs; ++run) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-showing=%1").arg(index)});
            bool read = child.waitForFinished(60000) && child.exitCode() == 0;
            const double ms = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&read);
            if (!read) {
                state.SkipWithError("a child process gave no figure");
                return;
            }
            times.append(ms);
        }
        std::sort(times.begin(), times.end());
        state.SetIterationTime(times[Runs / 2] / 1000);
    }
    state.counters["cpu_ms_median"] = times[Runs / 2];
}

// The work the idle time does for the window in row `index`: its look set while it waits.
void StyleWhileIdle(benchmark::State& state, int index)
{
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    MessageRecorder messages;
    QWidget* first = startAsTheProgram();
    const WindowClass& kind = windowClasses().at(index);
    letTheProgramIdle(first);
    for (auto _ : state) {
        state.PauseTiming();
        kind.destroy();
        QCoreApplication::processEvents();
        kind.create();
        state.ResumeTiming();
        letTheProgramIdle(first);
        benchmark::DoNotOptimize(first);
    }
    destroyWindows();
    QCoreApplication::processEvents();
}

// The windows built anew at each opening by their owner's command, from their creation to their
// first paint; the lists filled when they show read an empty program folder.
struct AnewWindow {
    const char* name;
    QWidget* (*open)();
};
const AnewWindow anewWindows[] = {
    {"frmTrovaRicevute", []() -> QWidget* { return new TfrmTrovaRicevute(frmRicevute); }},
    {"frmSospese", []() -> QWidget* { return new TfrmSospese(frmRicevute); }},
    {"frmTrovaClienti", []() -> QWidget* { return new TfrmTrovaClienti(frmClienti); }},
    {"frmTrovaSegnalati", []() -> QWidget* { return new TfrmTrovaSegnalati(frmClienti); }},
    {"frmTrovaServizi", []() -> QWidget* { return new TfrmTrovaServizi(frmServizi); }},
    {"frmSottoscorta", []() -> QWidget* { return new TfrmSottoscorta(frmServizi); }},
};

// The opening measured, kept out of line for a profiler (--toggle-collect='*measuredOpening*').
[[gnu::noinline]] QWidget* measuredOpening(const AnewWindow& kind, bool& painted)
{
    QWidget* window = kind.open();
    painted = showToFirstPaint(window) && painted;
    return window;
}

// The opening of a window built anew, as at its owner's command after the start and the idle
// time; the window is closed and deleted after each.
void OpenAnew(benchmark::State& state, const AnewWindow& kind)
{
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    MessageRecorder messages;
    letTheProgramIdle(startAsTheProgram());
    bool painted = true;
    for (auto _ : state) {
        QWidget* window = measuredOpening(kind, painted);
        state.PauseTiming();
        delete window;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (!painted) state.SkipWithError("the window was not painted");
    destroyWindows();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuorvaniApplication app(argc, argv);
    const QString alone = QStringLiteral("--first-showing=");
    if (argc == 2 && QString::fromLocal8Bit(argv[1]).startsWith(alone))
        return firstShowingAlone(QString::fromLocal8Bit(argv[1]).mid(alone.size()).toInt());
    // Each window's creation, its first showing (after idle time, and before any) and a later
    // showing, side by side, and the idle time's work for it.
    for (int i = 0; i < windowClasses().size(); ++i) {
        const QString name = QLatin1String(windowClasses().at(i).name);
        auto add = [&](const char* what, auto&&... args) {
            benchmark::RegisterBenchmark(QStringLiteral("%1/%2").arg(QLatin1String(what), name).toUtf8().constData(), args...)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.2);
        };
        add("Create", Create, i);
        add("ShowFirst", Show, i, Showing::First);
        add("ShowFirstBeforeIdle", Show, i, Showing::FirstBeforeIdle);
        add("ShowLater", Show, i, Showing::Later);
        if (i != 0) add("StyleWhileIdle", StyleWhileIdle, i);
        if (i != 0)
            benchmark::RegisterBenchmark(QStringLiteral("ShowFirstAlone/%1").arg(name).toUtf8().constData(),
                                         ShowFirstAlone, i)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(1);
    }
    // The windows built anew at each opening: the whole opening, from their creation.
    for (const AnewWindow& kind : anewWindows)
        benchmark::RegisterBenchmark(QStringLiteral("OpenAnew/%1").arg(QLatin1String(kind.name)).toUtf8().constData(),
                                     OpenAnew, kind)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("Windows created at start: %lld of 43\n", static_cast<long long>(windowClasses().size()));
    return 0;
}
