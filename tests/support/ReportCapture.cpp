#include "support/ReportCapture.h"

#include <QPainter>

const CapturedObject* CapturedPage::find(const QString& name) const
{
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
        page.objects.append({o.name, o.kind, placed.rect, placed.text, placed.lines, o.tags, o.style});
    }
    page.image = QImage(qRound(page.size.width() / 25.4 * dpi), qRound(page.size.height() / 25.4 * dpi),
                        QImage::Format_RGB32);
    page.image.setDotsPerMeterX(qRound(dpi / 0.0254));
    page.image.setDotsPerMeterY(qRound(dpi / 0.0254));
    page.image.fill(Qt::white);
    QPainter painter(&page.image);
    report.paint(painter, index);
    return page;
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
