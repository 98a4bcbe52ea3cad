// The three outputs of a prepared report: the print dialog and printer, the preview window, PDF.
#include "platform/report/Report.h"
#include "platform/SafeWrite.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

Report::OutputHandler& outputHandler()
{
    static Report::OutputHandler handler;
    return handler;
}

QPageLayout layoutOf(const ReportPage& page)
{
    return QPageLayout(QPageSize(page.paper, QPageSize::Millimeter), page.orientation, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

// Paints every page on a paged device, each sheet with its own paper and orientation.
template <class Device>
void paintPages(const Report& report, Device& device, QPainter& painter)
{
    for (int i = 0; i < report.pageCount(); ++i) {
        device.setPageLayout(layoutOf(*report.page(i).page));
        if (i == 0) {
            if (!painter.begin(&device)) throw ReportError(QStringLiteral("Impossibile avviare la stampa."));
        } else {
            device.newPage();
        }
        report.paint(painter, i);
    }
    painter.end();
}

} // namespace

Report::OutputHandler Report::setOutputHandler(OutputHandler handler)
{
    OutputHandler previous = std::move(outputHandler());
    outputHandler() = std::move(handler);
    return previous;
}

void Report::printTo(QPrinter& printer) const
{
    printer.setFullPage(true);
    QPainter painter;
    paintPages(*this, printer, painter);
}

bool Report::print(QWidget* parent, int copies)
{
    ensurePrepared();
    this->copies = copies;
    if (auto& handler = outputHandler()) return handler(Output::Print, *this);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(designData.name);
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(*pages.first().page));
    printer.setCopyCount(copies);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    printTo(printer);
    return true;
}

void Report::preview(QWidget* parent)
{
    ensurePrepared();
    if (auto& handler = outputHandler()) {
        handler(Output::Preview, *this);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(designData.name);
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(*pages.first().page));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Anteprima di stampa"));
    dialog.setWindowState(Qt::WindowMaximized);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this](QPrinter* target) { printTo(*target); });
    dialog.exec();
}

void Report::exportPdf(const QString& path, const QString& title, const QString& creator)
{
    ensurePrepared();
    const QString failure = QStringLiteral("Impossibile scrivere il file \"%1\".").arg(QDir::toNativeSeparators(path));
    // Made whole in memory, then one checked write: a disk that fills up near the end must not
    // leave a cut PDF in place of the previous one.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(creator);
        writer.setResolution(1200);
        QPainter painter;
        paintPages(*this, writer, painter);
    }
    try {
        SafeWrite::file(path, bytes);
    } catch (const ArchiveError& refused) {
        if (!refused.notice().isEmpty()) throw;
        throw ReportError(failure);
    }
}
