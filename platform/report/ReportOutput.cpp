// The three outputs of a prepared report: the print dialog and printer, the preview window, PDF.
#include "platform/report/Report.h"
#include "platform/durable/SafeWrite.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>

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

namespace {

// The PDF writer sets no subject: it goes into the document's information dictionary, and the
// offsets of the cross-reference table that follow it move by its length.
QByteArray withSubject(const QByteArray& pdf, const QString& subject)
{
    static const QRegularExpression infoReference(QStringLiteral("/Info (\\d+) 0 R"));
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype table = pdf.lastIndexOf("\nxref\n");
    if (trailer < 0 || table < 0) return pdf;
    const QRegularExpressionMatch info = infoReference.match(QString::fromLatin1(pdf.mid(trailer)));
    if (!info.hasMatch()) return pdf;
    const QByteArray opening = "\n" + info.captured(1).toLatin1() + " 0 obj\n<<\n";
    const qsizetype dictionary = pdf.lastIndexOf(opening, table);
    if (dictionary < 0) return pdf;
    const qsizetype at = dictionary + opening.size();

    // A text string in UTF-16 with its byte-order mark, written in hexadecimal.
    QByteArray entry = "/Subject <FEFF";
    for (QChar c : subject) entry += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    entry += ">\n";
    const qsizetype shift = entry.size();

    // The table's lines are "offset generation n|f", each offset ten digits; only the table and
    // the trailer after it are rewritten.
    static const QRegularExpression used(QStringLiteral("^(\\d{10}) (\\d{5}) n"), QRegularExpression::MultilineOption);
    static const QRegularExpression start(QStringLiteral("startxref\n(\\d+)"));
    const QString rest = QString::fromLatin1(pdf.mid(table + 1));
    QString moved;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& m : used.globalMatch(rest)) {
        const qint64 offset = m.captured(1).toLongLong();
        moved += rest.mid(done, m.capturedStart(1) - done);
        moved += QString::number(offset >= at ? offset + shift : offset).rightJustified(10, u'0');
        done = m.capturedEnd(1);
    }
    moved += rest.mid(done);
    const QRegularExpressionMatch s = start.match(moved);
    if (s.hasMatch())
        moved.replace(s.capturedStart(1), s.capturedLength(1), QString::number(s.captured(1).toLongLong() + shift));
    return pdf.left(at) + entry + pdf.mid(at, table + 1 - at) + moved.toLatin1();
}

} // namespace

void Report::exportPdf(const QString& path, const QString& title, const QString& creator, const QString& subject)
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
    if (!subject.isEmpty()) bytes = withSubject(bytes, subject);
    try {
        SafeWrite::file(path, bytes);
    } catch (const ArchiveError& refused) {
        if (!refused.notice().isEmpty()) throw;
        throw ReportError(failure);
    }
}
