// The one painting routine of the prepared pages, for printer, preview, PDF and tests alike.
#include "platform/report/Report.h"
#include "platform/report/ReportFonts.h"
#include "platform/report/ReportMarkup.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace {

// Millimetres to the device's pixels.
struct Scale {
    double x, y;
    QRectF operator()(const QRectF& r) const { return QRectF(r.x() * x, r.y() * y, r.width() * x, r.height() * y); }
};

// One line of text, its runs laid side by side in the box by the object's alignment.
void drawTextLine(QPainter& painter, const QRectF& box, const ReportObject& o, const QString& text)
{
    const QList<ReportMarkup::Run> runs = ReportMarkup::runs(text, o.tags, o.font.bold);
    const QFont regular = ReportFonts::font(o.font, false), bold = ReportFonts::font(o.font, true);
    QPaintDevice* device = painter.device();
    const QFontMetricsF regularMetrics(regular, device), boldMetrics(bold, device);
    const QFontMetricsF& lineMetrics = o.font.bold ? boldMetrics : regularMetrics;

    double width = 0;
    for (const auto& run : runs) width += (run.bold ? boldMetrics : regularMetrics).horizontalAdvance(run.text);
    double x = box.left();
    if (o.alignment & Qt::AlignHCenter) x += (box.width() - width) / 2;
    else if (o.alignment & Qt::AlignRight) x += box.width() - width;
    double top = box.top();
    if (o.alignment & Qt::AlignVCenter) top += (box.height() - lineMetrics.height()) / 2;
    else if (o.alignment & Qt::AlignBottom) top += box.height() - lineMetrics.height();
    const double baseline = top + lineMetrics.ascent();

    painter.setPen(o.font.colour);
    for (const auto& run : runs) {
        painter.setFont(run.bold ? bold : regular);
        painter.drawText(QPointF(x, baseline), run.text);
        x += (run.bold ? boldMetrics : regularMetrics).horizontalAdvance(run.text);
    }
}

QPen linePen(const ReportObject& o, const Scale& scale)
{
    QPen pen(o.colour, qMax(o.penWidth * scale.x, 1.0));
    pen.setCapStyle(Qt::FlatCap);
    if (o.style == ReportObject::LineStyle::Dot) pen.setStyle(Qt::DotLine);
    else if (o.style == ReportObject::LineStyle::Dash) pen.setStyle(Qt::DashLine);
    return pen;
}

void paintObject(QPainter& painter, const PlacedObject& placed, const Scale& scale)
{
    const ReportObject& o = *placed.object;
    const QRectF r = scale(placed.rect);
    painter.setClipRect(scale(placed.clip));
    switch (o.kind) {
    case ReportObject::Kind::Text:
    case ReportObject::Kind::Memo: {
        if (o.background.isValid()) painter.fillRect(r, o.background);
        const QRectF inner = r.adjusted(o.padLeft * scale.x, o.padTop * scale.y, -o.padRight * scale.x, -o.padBottom * scale.y);
        if (o.kind == ReportObject::Kind::Text && !o.wrap) {
            drawTextLine(painter, inner, o, placed.text);
        } else {
            const double pitch = (o.lineHeight > 0 ? o.lineHeight : ReportFonts::lineHeight(o.font)) * scale.y;
            double top = inner.top() + placed.firstLine * pitch;
            if (o.kind == ReportObject::Kind::Text) {   // wrapped: its lines placed as one block
                const double block = placed.lines.size() * pitch;
                if (o.alignment & Qt::AlignVCenter) top += (inner.height() - block) / 2;
                else if (o.alignment & Qt::AlignBottom) top += inner.height() - block;
            }
            for (int i = 0; i < placed.lines.size(); ++i)
                drawTextLine(painter, QRectF(inner.left(), top + i * pitch, inner.width(), pitch), o, placed.lines.at(i));
        }
        break;
    }
    case ReportObject::Kind::Line:
        painter.setPen(linePen(o, scale));
        painter.drawLine(r.topLeft(), r.bottomRight());
        break;
    case ReportObject::Kind::Shape:
        painter.setPen(o.penWidth > 0 ? QPen(o.colour, o.penWidth * scale.x) : QPen(Qt::NoPen));
        painter.setBrush(o.fill.isValid() ? QBrush(o.fill) : QBrush(Qt::NoBrush));
        painter.drawRect(r);
        break;
    case ReportObject::Kind::Picture:
        if (o.drawing) {
            painter.save();
            o.drawing(painter, r);
            painter.restore();
        } else if (!o.picture.isNull()) {
            // Kept in proportion and centred in its frame.
            QSizeF size = QSizeF(o.picture.size()).scaled(r.size(), Qt::KeepAspectRatio);
            const QRectF target(r.left() + (r.width() - size.width()) / 2, r.top() + (r.height() - size.height()) / 2,
                                size.width(), size.height());
            painter.drawImage(target, o.picture);
        }
        break;
    }
}

} // namespace

void Report::paint(QPainter& painter, int pageIndex) const
{
    const PreparedPage& prepared = pages.at(pageIndex);
    QPaintDevice* device = painter.device();
    const Scale scale{device->logicalDpiX() / 25.4, device->logicalDpiY() / 25.4};
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    for (const auto& placed : prepared.objects) paintObject(painter, placed, scale);
    painter.restore();
}
