// The receipt editor: showing it (the settings file read and written back, the screen cleared)
// and the totals computation over 30 filled lines.
#include "platform/ProgramFolder.h"
#include "receipts/frmRicevute.h"
#include "EditorBench.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace {

void writeSettings()
{
    QFile file(programPath(QStringLiteral("Quorvani.ini")));
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the settings file");
    file.write("\xEF\xBB\xBF[Ditta Emittente]\nNome=Hotel Aurora\nIndirizzo=Via Roma 1\nCAP=00100\nComune=Roma\n"
               "Provincia=RM\nPartita IVA=01234567890\nCodice Fiscale=01234567890\nCampo Libero 1=Tel. 06 123456\n"
               "Campo Libero 2=Sul lago\nTassa=1,50\n\n[Numerazione Ricevute]\nInizio=1\n"
               "Indicazione Anno Solare=No\n\n");
}

void FormShow(benchmark::State& state)
{
    for (auto _ : state) frmRicevute->FormShow();
}
BENCHMARK(FormShow)->Unit(benchmark::kMillisecond);

// Hiding and showing the window as the menu does: Qt's show plus FormShow.
void ShowWindow(benchmark::State& state)
{
    for (auto _ : state) {
        frmRicevute->hide();
        frmRicevute->show();
    }
}
BENCHMARK(ShowWindow)->Unit(benchmark::kMillisecond);

void CmdCalcola(benchmark::State& state)
{
    for (int k = 0; k < TfrmRicevute::Lines; ++k)
        frmRicevute->txtPrezzo[k]->setText(QString::number(k + 1) + QStringLiteral(",2500"));
    frmRicevute->txtAcconti->setText(QStringLiteral("50,00"));
    frmRicevute->txtTassa->setText(QStringLiteral("1,50"));
    frmRicevute->txtGiorni->setText(QStringLiteral("3"));
    for (auto _ : state) frmRicevute->cmdCalcolaClick();
}
BENCHMARK(CmdCalcola)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runEditorBenchmarks(argc, argv, writeSettings);
}
