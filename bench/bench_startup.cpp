// The windows created at start, inside a process already warm (fonts, styles and code loaded):
// every window of the creation list created and the password window shown and painted, then
// each window's own creation, the others being there. The whole start as the user waits for it,
// from exec, is measured by bench_program_start.
#include "ListBench.h"
#include "app/WindowList.h"
#include "platform/Application.h"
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuorvaniApplication app(argc, argv);
    for (int i = 0; i < windowClasses().size(); ++i)
        benchmark::RegisterBenchmark(QStringLiteral("Create/%1").arg(QLatin1String(windowClasses().at(i).name)).toUtf8().constData(),
                                     Create, i)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("Windows created at start: %lld of 43\n", static_cast<long long>(windowClasses().size()));
    return 0;
}
