// The whole program's start as the user waits for it: from exec to the password window painted,
// each run a new process started from a copy of the program folder on the offscreen platform.
// A probe loaded into the program from outside ends it at that first paint. Beside it, the same
// measure of a Qt program of this build that shows one empty window. Wall time, CPU time (user +
// system) and peak memory are the kernel's accounting of each finished child; read the medians.
// Goals: the program under 150 ms and under 60 MiB.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <mutex>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct Run {
    bool painted = false;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double peakMiB = 0;
};

struct Program {
    QString folder;       // run from here
    QString executable;   // inside `folder`
    QString window;       // the objectName of the window whose first paint ends the run
};

// Starts `program` with the probe, waits for its end (at most 30 s) and takes the kernel's figures.
Run run(const Program& program)
{
    // This process's environment, with the probe's variables set anew.
    const auto ours = [](const std::string& entry) {
        for (const char* name : {"QT_QPA_PLATFORM=", "QT_PLUGIN_PATH=", "QT_QPA_GENERIC_PLUGINS=", "FIRST_PAINT_WINDOW="})
            if (entry.rfind(name, 0) == 0) return true;
        return false;
    };
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (!ours(*e)) env.emplace_back(*e);
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("QT_PLUGIN_PATH=" QUORVANI_PROBE_FOLDER);
    env.push_back("QT_QPA_GENERIC_PLUGINS=firstpaintprobe");
    env.push_back("FIRST_PAINT_WINDOW=" + program.window.toStdString());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = QDir(program.folder).filePath(program.executable).toStdString();
    char* argv[] = {path.data(), nullptr};
    const std::string folder = program.folder.toStdString();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    Run result;
    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    const int failed = posix_spawn(&child, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return result;
    // The wait blocks, so this process takes no processor time from the child; a watchdog ends a
    // child that never paints.
    std::mutex lock;
    std::condition_variable ended;
    bool reaped = false, killed = false;
    std::thread watchdog([&] {
        std::unique_lock guard(lock);
        if (!ended.wait_for(guard, std::chrono::seconds(30), [&] { return reaped; })) {
            kill(child, SIGKILL);
            killed = true;
        }
    });
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    {
        std::lock_guard guard(lock);
        reaped = true;
    }
    ended.notify_one();
    watchdog.join();
    if (killed) return result;
    result.wallSeconds = std::chrono::duration<double>(end - start).count();
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    result.peakMiB = double(usage.ru_maxrss) / 1024.0;
    result.painted = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

void Start(benchmark::State& state, const Program& program)
{
    Run last;
    for (auto _ : state) {
        last = run(program);
        if (!last.painted) {
            state.SkipWithError("the window was not painted");
            break;
        }
        state.SetIterationTime(last.wallSeconds);
    }
    state.counters["cpu_ms"] = last.cpuSeconds * 1000;
    state.counters["peak_MiB"] = last.peakMiB;
}

double smallest(const std::vector<double>& v)
{
    return *std::min_element(v.begin(), v.end());
}
double largest(const std::vector<double>& v)
{
    return *std::max_element(v.begin(), v.end());
}

// One run a repetition: the figures are each run's own, and the median is the one to read.
void register_(const char* name, const Program& program)
{
    benchmark::RegisterBenchmark(name, Start, program)
        ->Iterations(1)
        ->Repetitions(21)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", smallest)
        ->ComputeStatistics("max", largest)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir copy;
    if (!copy.isValid()) qFatal("no temporary folder");
    const QDir installed(QStringLiteral(QUORVANI_PROGRAM_FOLDER));
    for (const QString& name : installed.entryList(QDir::Files))
        if (!QFile::copy(installed.filePath(name), copy.filePath(name))) qFatal("cannot copy %s", qPrintable(name));
    QFile::setPermissions(copy.filePath(QStringLiteral("quorvani")),
                          QFile::permissions(installed.filePath(QStringLiteral("quorvani"))));

    const Program quorvani{copy.path(), QStringLiteral("quorvani"), QStringLiteral("frmPassword")};
    const Program empty{QStringLiteral(QUORVANI_EMPTY_WINDOW_FOLDER), QStringLiteral("empty_window"),
                        QStringLiteral("empty")};
    // One run of each first, not counted: the files are then read from memory, as on a warm start.
    if (!run(quorvani).painted || !run(empty).painted) qFatal("a probe run did not reach the first paint");

    register_("PasswordWindowPainted", quorvani);
    register_("EmptyQtWindowPainted", empty);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
