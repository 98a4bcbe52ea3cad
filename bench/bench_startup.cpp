// The windows created at start, inside a process already warm (fonts, styles and code loaded):
// every window of the creation list created and the password window shown and painted, then
// each window's own creation, the others being there. The whole start as the user waits for it,
// from exec, is measured by bench_program_start.
#include "ListBench.h"
#include "app/WindowList.h"
#include "platform/Application.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"

#include <QTemporaryDir>
#include <QWidget>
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

// Kept out of line so that a profiler can collect this call alone
// (valgrind --tool=callgrind --toggle-collect='*showToFirstPaint*').
[[gnu::noinline]] bool showToFirstPaint(QWidget* window)
{
    PaintWatch paint([&](QWidget* widget) { return widget->window() == window; });
    window->show();
    return paint.waitForPaint();
}

// The showing of the window in row `index`, to its first paint, every other window being
// there: its first showing (the window created anew before each), or a later one (shown once
// before, then hidden).
void Show(benchmark::State& state, int index, bool first)
{
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    MessageRecorder messages;
    createWindows();
    const WindowClass& kind = windowClasses().at(index);
    QWidget* window = nullptr;
    auto showAndPaint = [&] { return showToFirstPaint(window); };
    bool painted = true;
    if (!first) {
        kind.destroy();
        window = kind.create();
        painted = showAndPaint();
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (first) {
            kind.destroy();
            QCoreApplication::processEvents();
            window = kind.create();
        } else {
            window->hide();
        }
        QCoreApplication::processEvents();
        state.ResumeTiming();
        painted = showAndPaint() && painted;
        state.PauseTiming();
        window->hide();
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
    // Each window's creation, its first showing and a later showing, side by side.
    for (int i = 0; i < windowClasses().size(); ++i) {
        const QString name = QLatin1String(windowClasses().at(i).name);
        benchmark::RegisterBenchmark(QStringLiteral("Create/%1").arg(name).toUtf8().constData(), Create, i)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
        benchmark::RegisterBenchmark(QStringLiteral("ShowFirst/%1").arg(name).toUtf8().constData(), Show, i, true)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
        benchmark::RegisterBenchmark(QStringLiteral("ShowLater/%1").arg(name).toUtf8().constData(), Show, i, false)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("Windows created at start: %lld of 43\n", static_cast<long long>(windowClasses().size()));
    return 0;
}
