// Writes the spreadsheet exports of the fixture archives into a folder, through the real windows
// and the real writer, for scripts/check-spreadsheets to open with a spreadsheet program and for
// the byte check of the tests to compare with the expected files.
//   write_spreadsheets <fixture folder> <output folder>
// The output folder becomes the program folder: each archive is copied there, and each export
// window is opened by the command of the window that opens it in the program, so it is handed
// what the program hands it, then exported (Yes to the export, No to opening the file).
#include "common/ExportWindow.h"
#include "guests/frmClienti.h"
#include "guests/frmExpConto.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "pricelist/frmServizi.h"
#include "receipts/frmRicevute.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

bool copyArchive(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (QFile::copy(from, to)) return true;
    std::fprintf(stderr, "cannot copy %s\n", qPrintable(from));
    return false;
}

// Runs `command`, which opens an export window, and exports from the window it opens with `run`;
// tells whether the file was written with no message other than the two questions (an archive
// notice means the sheet is not the fixture's). Such a message is printed.
template <class Window>
bool exportThrough(const char* file, const std::function<void()>& command,
                   const std::function<EsitoFoglio(Window&)>& run)
{
    MessageRecorder messages;
    messages.answerConfirm(true);
    messages.answerConfirm(false);
    bool written = false;
    {
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            if (auto* window = qobject_cast<Window*>(dialog)) written = run(*window) == EsitoFoglio::Scritto;
        });
        command();
    }
    bool quiet = true;
    for (const MessageRecorder::Entry& entry : messages.entries) {
        if (entry.kind == Messages::Kind::Confirm) continue;
        std::fprintf(stderr, "%s: %s\n", file, qPrintable(entry.text));
        quiet = false;
    }
    if (!written) std::fprintf(stderr, "%s not written\n", file);
    return written && quiet;
}

EsitoFoglio exportArchive(ExportWindow& window)
{
    return window.cmdEsportaClick();
}

EsitoFoglio exportAccount(TfrmExpConto& window)
{
    return window.esporta();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuorvaniApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_spreadsheets <fixture folder> <output folder>\n");
        return 2;
    }
    const QDir fixtures(QString::fromLocal8Bit(argv[1]));
    const QString output = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    if (!QDir().mkpath(output)) return 1;
    setProgramFolder(output);

    bool ok = true;
    {
        const QString archive = programPath(QStringLiteral("2026.ric"));
        ok &= copyArchive(fixtures.filePath(QStringLiteral("2026.ric")), archive);
        auto editor = std::make_unique<TfrmRicevute>();
        frmRicevute = editor.get();
        editor->lblFile->setText(archive);
        ok &= exportThrough<ExportWindow>("Archivio_Ricevute.xls", [&] { editor->cmdEsportaClick(); }, exportArchive);
        frmRicevute = nullptr;
    }
    {
        ok &= copyArchive(fixtures.filePath(QStringLiteral("Magazzino.pro")), programPath(QStringLiteral("Magazzino.pro")));
        auto priceList = std::make_unique<TfrmServizi>();
        frmServizi = priceList.get();
        ok &= exportThrough<ExportWindow>("Magazzino.xls", [&] { priceList->cmdEsportaClick(); }, exportArchive);
        frmServizi = nullptr;
    }
    {
        ok &= copyArchive(fixtures.filePath(QStringLiteral("Clienti.pro")), programPath(QStringLiteral("Clienti.pro")));
        auto registry = std::make_unique<TfrmClienti>();
        frmClienti = registry.get();
        ok &= exportThrough<ExportWindow>("Clienti.xls", [&] { registry->cmdEsportaClick(); }, exportArchive);
        // The account of the first card: the registry computes its total and opens the export.
        registry->showCard(1);
        ok &= exportThrough<TfrmExpConto>("Conto.xls", [&] { registry->cmdExpContoClick(); }, exportAccount);
        frmClienti = nullptr;
    }
    return ok ? 0 : 1;
}
