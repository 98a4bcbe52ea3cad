/*
 * Turns prepared report pages into what tests inspect: for each placed object its name, kind,
 * rectangle, text and memo lines, plus the whole page painted onto a white image at a given
 * resolution. `pdfWords` instead paints one page into a PDF file and reads its words back through
 * Poppler, converted to millimetres. `ReportCapture` installs a scoped output handler that
 * captures every page of each report handed to it into `outputs` and answers `printed`.
 */
#include "support/ReportCapture.h"

#include <QPainter>
#include <QPdfWriter>
#include <poppler-qt6.h>

const CapturedObject* CapturedPage::find(const QString& name) const
{
    // Returns the first object with that name, or null; the pointer is valid only while `objects`
    // is unchanged.
    for (const auto& o : objects)
        if (o.name == name) return &o;
    return nullptr;
}

QStringList CapturedPage::texts() const
{
    QStringList all;
    for (const auto& o : objects) {
        if (o.kind == ReportObject::Kind::Text) all << o.text;
        if (o.kind == ReportObject::Kind::Memo) all << o.lines;
    }
    return all;
}

CapturedPage capturePage(const Report& report, int index, double dpi)
{
    const PreparedPage& prepared = report.page(index);
    CapturedPage page;
    page.size = prepared.size();
    page.orientation = prepared.page->orientation;
    for (const auto& placed : prepared.objects) {
        const ReportObject& o = *placed.object;
        page.objects.append({o.name, o.kind, placed.rect, placed.text, placed.lines.list(), o.tags, o.style});
    }
    // Millimetres become pixels: an A4 width of 210 mm at 96 dpi gives 210 / 25.4 * 96 ≈ 793.7, so
    // 794 pixels.
    page.image = QImage(qRound(page.size.width() / 25.4 * dpi), qRound(page.size.height() / 25.4 * dpi),
                        QImage::Format_RGB32);
    // Dots per metre are dpi / 0.0254, so 96 dpi gives 3780.
    page.image.setDotsPerMeterX(qRound(dpi / 0.0254));
    page.image.setDotsPerMeterY(qRound(dpi / 0.0254));
    // A new QImage holds uninitialised pixels, so the page starts white.
    page.image.fill(Qt::white);
    QPainter painter(&page.image);
    report.paint(painter, index);
    return page;
}

QList<PdfWord> pdfWords(const Report& report, int index, const QString& path)
{
    {
        // The writer and painter live in this block so that the PDF is finished when they are
        // destroyed, before Poppler loads it.
        QPdfWriter writer(path);
        writer.setPageLayout(QPageLayout(QPageSize(report.page(index).size(), QPageSize::Millimeter),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        report.paint(painter, index);
    }
    QList<PdfWord> words;
    const auto document = Poppler::Document::load(path);
    // An unreadable file gives an empty list.
    if (!document) return words;
    // PDF points to mm: a box at x = 72 pt lies at 25.4 mm.
    const double mm = 25.4 / 72;
    for (const auto& box : document->page(0)->textList()) {
        const QRectF b = box->boundingBox();
        words.append({box->text(), QRectF(b.x() * mm, b.y() * mm, b.width() * mm, b.height() * mm)});
    }
    return words;
}

ReportCapture::ReportCapture(double dpi, bool printed)
    : handler([this, dpi, printed](Report::Output kind, const Report& report) {
          CapturedOutput output{kind, report.name(), {}, report.presetCopies()};
          for (int i = 0; i < report.pageCount(); ++i) output.pages.append(capturePage(report, i, dpi));
          outputs.append(output);
          return printed;
      })
{
}
