// Writes the spreadsheet exports of the fixture archives into a folder, through the real windows
// and the real writer, for scripts/check-spreadsheets to open with a spreadsheet program.
//   write_spreadsheets <fixture folder> <output folder>
// The output folder becomes the program folder: each archive is copied there, its export window
// is filled and exported (Yes to the export, No to opening the file).
#include "guests/frmClienti.h"
#include "guests/frmExpClienti.h"
#include "guests/frmExpConto.h"
#include "platform/Application.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "pricelist/frmExpServizi.h"
#include "receipts/frmRicevute.h"
#include "reporting/frmExpRicevute.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <cstdio>
#include <memory>

namespace {

bool copyArchive(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (QFile::copy(from, to)) return true;
    std::fprintf(stderr, "cannot copy %s\n", qPrintable(from));
    return false;
}

// Runs one export window as a user would and tells whether its file was written.
bool exportWith(ExportWindow& window, const char* file)
{
    MessageRecorder messages;
    messages.answerConfirm(true);
    messages.answerConfirm(false);
    window.FormShow();
    const bool written = window.cmdEsportaClick() == EsitoFoglio::Scritto;
    for (const MessageRecorder::Entry& entry : messages.entries)
        if (entry.kind != Messages::Kind::Confirm) std::fprintf(stderr, "%s: %s\n", file, qPrintable(entry.text));
    if (!written) std::fprintf(stderr, "%s not written\n", file);
    return written;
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
        {
            TfrmExpRicevute window(editor.get());
            ok &= exportWith(window, "Archivio_Ricevute.xls");
        }
        frmRicevute = nullptr;
    }
    {
        ok &= copyArchive(fixtures.filePath(QStringLiteral("Magazzino.pro")), programPath(QStringLiteral("Magazzino.pro")));
        TfrmExpServizi window;
        ok &= exportWith(window, "Magazzino.xls");
    }
    {
        ok &= copyArchive(fixtures.filePath(QStringLiteral("Clienti.pro")), programPath(QStringLiteral("Clienti.pro")));
        auto registry = std::make_unique<TfrmClienti>();
        frmClienti = registry.get();
        {
            TfrmExpClienti window(registry.get());
            ok &= exportWith(window, "Clienti.xls");
        }
        // The account of the first card, as the registry's account export writes it.
        registry->showCard(1);
        MessageRecorder messages;
        messages.answerConfirm(true);
        messages.answerConfirm(false);
        const bool computed = registry->computeTotal();
        TfrmExpConto window(registry.get());
        const bool written = computed && window.esporta() == EsitoFoglio::Scritto;
        if (!written) std::fprintf(stderr, "Conto.xls not written\n");
        ok &= written;
        frmClienti = nullptr;
    }
    return ok ? 0 : 1;
}
