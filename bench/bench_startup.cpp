// Start-up: every window of the creation list created, then the password window shown.
#include "app/WindowList.h"
#include "platform/Application.h"
#include "platform/ProgramFolder.h"

#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdio>

static void BM_StartUp(benchmark::State& state)
{
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    qsizetype created = 0;
    for (auto _ : state) {
        QWidget* main = startUp();
        QCoreApplication::processEvents();   // the show is delivered
        benchmark::DoNotOptimize(main->isVisible());
        state.PauseTiming();
        created = windowClasses().size();
        destroyWindows();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["windows"] = double(created);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuorvaniApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("Windows created at start: %lld of 43\n", static_cast<long long>(windowClasses().size()));
    return 0;
}
