#pragma once
// The two steps of an archive export window that the benchmarks measure: the grid filled when
// the window opens, and "Esporta archivio" answered Yes and then No, every grid row written
// through the safe writer.
#include "common/ExportWindow.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>

inline void MeasureGridFill(benchmark::State& state, ExportWindow& window)
{
    for (auto _ : state) {
        window.FormShow();
        benchmark::DoNotOptimize(window.model()->rowCount());
    }
    state.counters["rows"] = double(window.model()->rowCount());
}

inline void MeasureExport(benchmark::State& state, ExportWindow& window, const QString& fileName)
{
    window.FormShow();
    MessageRecorder messages;
    for (auto _ : state) {
        messages.answerConfirm(true);
        messages.answerConfirm(false);
        if (window.cmdEsportaClick() != EsitoFoglio::Scritto) state.SkipWithError("not written");
    }
    const qint64 size = QFileInfo(programPath(fileName)).size();
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["rows"] = double(window.model()->rowCount());
    state.counters["file_MB"] = double(size) / (1024.0 * 1024.0);
}
