// Loading a settings file: a normal one, and damaged ones of 20,000 and 80,000 sections (each
// editor show loads the file, so this must grow no faster than the file).
#include "common/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString fileOf(const QTemporaryDir& folder, int sections)
{
    const QString path = folder.filePath(QStringLiteral("%1.ini").arg(sections));
    QByteArray text = "\xEF\xBB\xBF";
    for (int i = 0; i < sections; ++i) text += "[Sezione" + QByteArray::number(i) + "]\nChiave=valore\n\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) qFatal("cannot write %s", qPrintable(path));
    return path;
}

void Load(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = fileOf(folder, int(state.range(0)));
    for (auto _ : state) {
        const IniFile ini(path);
        benchmark::DoNotOptimize(ini.readString(QStringLiteral("Sezione0"), QStringLiteral("Chiave")));
    }
}
BENCHMARK(Load)->Arg(10)->Arg(20000)->Arg(80000)->Arg(320000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
