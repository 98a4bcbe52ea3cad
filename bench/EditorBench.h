#pragma once
// The main of the receipt editor's benchmarks: an application, a fresh program folder, the
// editor shown as the menu shows it, then the registered benchmarks.
#include "platform/Application.h"
#include "platform/ProgramFolder.h"
#include "receipts/frmRicevute.h"

#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

inline int runEditorBenchmarks(int argc, char** argv, const std::function<void()>& prepareFolder = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuorvaniApplication app(argc, argv);
    QTemporaryDir folder;
    setProgramFolder(folder.path());
    if (prepareFolder) prepareFolder();
    frmRicevute = new TfrmRicevute;
    frmRicevute->lblFile->setText(programPath(QStringLiteral("2026.ric")));
    frmRicevute->show();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete frmRicevute;
    frmRicevute = nullptr;
    return 0;
}
