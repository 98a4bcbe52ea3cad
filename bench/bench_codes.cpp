// Code tables: creating the three tables filled at start-up, cold as at start (each table read
// from the program's resources) and warm as the guest registry opens them later; loading the
// municipality data; and Cerca on MI once the data is loaded.
#include "codes/CodeTable.h"
#include "codes/Comuni.h"
#include "codes/frmCodici_Comuni.h"
#include "codes/frmCodici_Documenti.h"
#include "codes/frmCodici_Stati.h"
#include "codes/frmCodici_Tipo.h"
#include "common/ResultList.h"
#include "platform/Application.h"

#include <QComboBox>
#include <QFile>
#include <benchmark/benchmark.h>

static void BM_CreateThreeTables(benchmark::State& state)
{
    const bool cold = state.range(0);
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            ForgetCodeTableRows();
            state.ResumeTiming();
        }
        auto* tipo = new TfrmCodici_Tipo;
        auto* documenti = new TfrmCodici_Documenti;
        auto* stati = new TfrmCodici_Stati;
        benchmark::DoNotOptimize(stati->lstRecords->count());
        // Destroying them is not part of start-up.
        state.PauseTiming();
        delete tipo;
        delete documenti;
        delete stati;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateThreeTables)->ArgName("cold")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(1.0);

static void BM_LoadMunicipalities(benchmark::State& state)
{
    for (auto _ : state) {
        QFile file(QStringLiteral(":/codes/data/comuni.txt"));
        file.open(QIODevice::ReadOnly);
        const auto lists = ParseMunicipalityLists(file.readAll());
        benchmark::DoNotOptimize(lists.size());
    }
}
BENCHMARK(BM_LoadMunicipalities)->Unit(benchmark::kMillisecond)->MinTime(1.0);

static void BM_CercaMilano(benchmark::State& state)
{
    MunicipalityLists();   // loaded by an earlier Cerca
    for (auto _ : state) {
        state.PauseTiming();
        auto* table = new TfrmCodici_Comuni;
        table->txtProv->setCurrentIndex(table->txtProv->findText(QStringLiteral("MI")));
        state.ResumeTiming();
        table->btnCercaClick();
        benchmark::DoNotOptimize(table->lstRecords->count());
        state.PauseTiming();
        delete table;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CercaMilano)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuorvaniApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
