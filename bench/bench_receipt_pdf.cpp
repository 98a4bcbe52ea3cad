// The receipt sheet of one full receipt (30 lines): reading its design, filling and preparing
// it, and writing Ricevuta.pdf, as the PDF command does.
#include "platform/Application.h"
#include "reporting/RicevutaSheet.h"

#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Maps each sheet control name to its text; the txtDesc and txtPrezzo lines are added by number so
// the sheet gets all 30 item lines.
QHash<QString, QString> fullReceipt()
{
    QHash<QString, QString> values{
        {"txtDitta", "Albergo Bellavista S.n.c."}, {"txtViaDitta", "Via del Lago, 12"}, {"txtCapDitta", "38066"},
        {"txtCittaDitta", "Riva del Garda"}, {"txtProvDitta", "TN"}, {"txtIvaDitta", "01234567890"},
        {"txtCodFiscDitta", "01234567890"}, {"txtLibero01", "Tel. 0464 123456"}, {"txtLibero02", "Sul lago"},
        {"txtCliente", "Rossi Mario"}, {"txtViaCliente", "Corso Italia, 45"}, {"txtCapCliente", "20122"},
        {"txtCittaCliente", "Milano"}, {"txtProvCliente", "MI"}, {"txtIvaCliente", ""},
        {"txtCodFiscCliente", "RSSMRA70A01F205X"}, {"txtNote", "sconto <10% & extra"}, {"txtNumRic", "27/2026"},
        {"txtData", "10/12/2026"}, {"txtCamera", "104"}, {"txtArrivo", "06/12/2026"}, {"txtPartenza", "10/12/2026"},
        {"txtTotCorrispettivi", "2880,00"}, {"txtAcconti", "100,00"}, {"txtTassa", "1,50"}, {"txtGiorni", "4"},
        {"txtTotTassa", "6,00"}, {"txtTotale", "2786,00"}};
    for (int i = 1; i <= 30; ++i) {
        // Two-digit, zero-padded line number, so i = 7 gives keys "txtDesc07" and "txtPrezzo07",
        // with price "87,50".
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        values.insert("txtDesc" + n, QStringLiteral("Pernottamento camera doppia, notte %1").arg(i));
        values.insert("txtPrezzo" + n, QStringLiteral("%1,50").arg(80 + i));
    }
    return values;
}

// Shared by both timed fill cases so they fill and prepare the sheet in the same way.
void fillAndPrepare(Report& sheet, const QHash<QString, QString>& receipt, const QImage& logo)
{
    // Controls missing from the map get QHash's default value, an empty string.
    RicevutaSheet::fill(sheet, logo, [&](const QString& control) { return receipt.value(control); });
    sheet.prepare();
}

void ReadDesign(benchmark::State& state)
{
    // The design is read anew on each iteration, and DoNotOptimize keeps that read from being
    // dropped.
    for (auto _ : state) {
        Report sheet(RicevutaSheet::designPath(RicevutaSheet::Output::Pdf));
        benchmark::DoNotOptimize(sheet.name());
    }
}
BENCHMARK(ReadDesign)->Unit(benchmark::kMillisecond);

void FillAndPrepare(benchmark::State& state)
{
    // The receipt, logo and design are built before the loop, so only the fill and prepare are
    // timed.
    const auto receipt = fullReceipt();
    const QImage logo(QStringLiteral(":/forms/logo_predefinito.png"));
    Report sheet(RicevutaSheet::designPath(RicevutaSheet::Output::Pdf));
    // The same sheet is refilled and prepared on every iteration.
    for (auto _ : state) fillAndPrepare(sheet, receipt, logo);
}
BENCHMARK(FillAndPrepare)->Unit(benchmark::kMillisecond);

// The whole PDF command after the dialog opened: fill, prepare and write the file.
void PrepareAndWritePdf(benchmark::State& state)
{
    QTemporaryDir folder;
    const auto receipt = fullReceipt();
    const QImage logo(QStringLiteral(":/forms/logo_predefinito.png"));
    Report sheet(RicevutaSheet::designPath(RicevutaSheet::Output::Pdf));
    const QString path = folder.filePath(QStringLiteral("Ricevuta.pdf"));
    // Each iteration writes over the same Ricevuta.pdf in the temporary folder, so only one file
    // builds up on disk.
    for (auto _ : state) {
        fillAndPrepare(sheet, receipt, logo);
        sheet.exportPdf(path, QStringLiteral("Ricevuta"), QStringLiteral("Velcoria"));
    }
}
BENCHMARK(PrepareAndWritePdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Uses the offscreen platform only if none is set, so a platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuorvaniApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
