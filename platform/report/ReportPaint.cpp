// The one painting routine of the prepared pages, for printer, preview, PDF and tests alike.
#include "platform/report/Report.h"
#include "platform/report/ReportFonts.h"
#include "platform/report/ReportMarkup.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <array>

namespace {

// Millimetres to the device's pixels.
struct Scale {
    double x, y;
    // Each axis is multiplied by its own factor: at 600 dpi x is about 23.62, so a box 10 mm wide
    // becomes about 236 pixels.
    QRectF operator()(const QRectF& r) const { return QRectF(r.x() * x, r.y() * y, r.width() * x, r.height() * y); }
};

// What an object's lines share: its two fonts and their metrics on the device, built once per
// object and not for each of its lines (a list print has 100,000).
class TextStyle {
public:
    // lineMetrics refers to one of the two metrics members. Members are initialised in the order
    // they are declared, so it must stay declared after both.
    TextStyle(const ReportObject& o, QPaintDevice* device)
        : o(o), regular(ReportFonts::font(o.font, false)), bold(ReportFonts::font(o.font, true)),
          regularMetrics(regular, device), boldMetrics(bold, device),
          lineMetrics(o.font.bold ? boldMetrics : regularMetrics)
    {
    }

    // One line of text, its runs laid side by side in the box by the object's alignment.
    void drawLine(QPainter& painter, const QRectF& box, const QString& text)
    {
        // Without tags the text is one run of the object's weight, held in a fixed array rather
        // than a list built by runs().
        if (!o.tags) {
            drawRuns(painter, box, std::array<ReportMarkup::Run, 1>{{{text, o.font.bold}}});
            return;
        }
        drawRuns(painter, box, ReportMarkup::runs(text, o.tags, o.font.bold));
    }

private:
    const ReportObject& o;
    const QFont regular, bold;
    const QFontMetricsF regularMetrics, boldMetrics;
    const QFontMetricsF& lineMetrics;
    // Starting at -1 makes the first run set a font. Later runs skip setFont when their weight is
    // unchanged, even across lines, so nothing else may change the painter's font while the style
    // is in use.
    int fontSet = -1;   // the font last set on the painter: 0 regular, 1 bold

    template <class Runs>
    void drawRuns(QPainter& painter, const QRectF& box, const Runs& runs)
    {
        double x = box.left();
        // Left-aligned text needs no measuring before it is drawn.
        if (o.alignment & (Qt::AlignHCenter | Qt::AlignRight)) {
            double width = 0;
            for (const auto& run : runs) width += metrics(run.bold).horizontalAdvance(run.text);
            x += (o.alignment & Qt::AlignHCenter) ? (box.width() - width) / 2 : box.width() - width;
        }
        double top = box.top();
        // Vertical placement uses one line height in the object's own weight, whatever the weights
        // of its runs.
        if (o.alignment & Qt::AlignVCenter) top += (box.height() - lineMetrics.height()) / 2;
        else if (o.alignment & Qt::AlignBottom) top += box.height() - lineMetrics.height();
        // Every run is drawn on this one baseline.
        const double baseline = top + lineMetrics.ascent();
        for (qsizetype i = 0; i < qsizetype(runs.size()); ++i) {
            const ReportMarkup::Run& run = runs[i];
            if (fontSet != int(run.bold)) {
                painter.setFont(run.bold ? bold : regular);
                fontSet = int(run.bold);
            }
            painter.drawText(QPointF(x, baseline), run.text);
            // Only runs with another after them are measured, because the last run's advance is
            // never used.
            if (i + 1 < qsizetype(runs.size())) x += metrics(run.bold).horizontalAdvance(run.text);
        }
    }

    const QFontMetricsF& metrics(bool isBold) const { return isBold ? boldMetrics : regularMetrics; }
};

QPen linePen(const ReportObject& o, const Scale& scale)
{
    // At least one device pixel, so a thin line still shows: 0.2 mm at 96 dpi is about 0.76
    // pixels, drawn as 1.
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
    // The clip is set for each object and is never cleared here; paint's save and restore keep it
    // from outlasting the page.
    painter.setClipRect(scale(placed.clip));
    switch (o.kind) {
    case ReportObject::Kind::Text:
    case ReportObject::Kind::Memo: {
        if (o.background.isValid()) painter.fillRect(r, o.background);
        const QRectF inner = r.adjusted(o.padLeft * scale.x, o.padTop * scale.y, -o.padRight * scale.x, -o.padBottom * scale.y);
        // Built for each object on the painter's device, so the widths measured are those of the
        // pixels drawn.
        TextStyle style(o, painter.device());
        painter.setPen(o.font.colour);
        // A text that does not wrap is the single line in placed.text. Memos and wrapped texts
        // draw placed.lines.
        if (o.kind == ReportObject::Kind::Text && !o.wrap) {
            style.drawLine(painter, inner, placed.text);
        } else {
            // The pitch is the object's own line height when it is above 0, otherwise the font's
            // measured height, turned into device pixels.
            const double pitch = (o.lineHeight > 0 ? o.lineHeight : ReportFonts::lineHeight(o.font)) * scale.y;
            // The first line drawn sits placed.firstLine pitches below the top of the padded box.
            double top = inner.top() + placed.firstLine * pitch;
            // A long list's lines are made here, a sheet's at a time.
            const QStringList lines = placed.lines.list();
            if (o.kind == ReportObject::Kind::Text) {   // wrapped: its lines placed as one block
                // Only wrapped texts align their block; memo lines always start at the top. Three
                // lines with a pitch of 5 pixels in a box 40 pixels high, centred, start 12.5
                // pixels down.
                const double block = lines.size() * pitch;
                if (o.alignment & Qt::AlignVCenter) top += (inner.height() - block) / 2;
                else if (o.alignment & Qt::AlignBottom) top += inner.height() - block;
            }
            for (int i = 0; i < lines.size(); ++i)
                style.drawLine(painter, QRectF(inner.left(), top + i * pitch, inner.width(), pitch), lines.at(i));
        }
        break;
    }
    case ReportObject::Kind::Line:
        painter.setPen(linePen(o, scale));
        // A line runs corner to corner, so a rectangle of zero height gives a horizontal line.
        painter.drawLine(r.topLeft(), r.bottomRight());
        break;
    case ReportObject::Kind::Shape:
        // Unlike a line, a shape's border has no one-pixel minimum.
        painter.setPen(o.penWidth > 0 ? QPen(o.colour, o.penWidth * scale.x) : QPen(Qt::NoPen));
        painter.setBrush(o.fill.isValid() ? QBrush(o.fill) : QBrush(Qt::NoBrush));
        painter.drawRect(r);
        break;
    case ReportObject::Kind::Picture:
        // The drawing gets its frame in device pixels. Save and restore keep any pen, brush or
        // transform it sets from reaching the next object.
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
    // Logical dots per inch divided by 25.4 give pixels per millimetre on each axis.
    const Scale scale{device->logicalDpiX() / 25.4, device->logicalDpiY() / 25.4};
    // The render hints and each object's clip, pen and brush are undone when the page is done.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    for (const auto& placed : prepared.objects) paintObject(painter, placed, scale);
    painter.restore();
}
