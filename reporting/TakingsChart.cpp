/*
 * Paints the takings chart from a ChartLayout that has already placed every polygon, point and
 * text box, so this code only chooses pens, brushes and gradients and the order of drawing. draw
 * builds the layout in 96-dpi units for the target size divided by the device scale, then scales
 * the painter, so a screen and a printer get the same picture. The bars or the pie go down first,
 * then the title, foot and legend over them. The widget keeps the twelve points and the kind, and
 * each setter calls update so the next paintEvent redraws.
 */
#include "reporting/TakingsChart.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

const QColor Ink(0x1a, 0x1a, 0x1a);
const QColor Heading(0x1f, 0x4e, 0x79);
const QColor AxisText(0x3a, 0x3f, 0x47);

// Each face is edged in a deep shade of its own colour, so that September's near-white shows.
QPen edge(const QColor& colour)
{
    // QColor::darker(210) divides the colour's value by 2.1. The 0.8 width is in 96-dpi units that
    // draw scales. Round joins keep sharp polygon corners from growing spikes.
    QPen pen(colour.darker(210), 0.8);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void text(QPainter& painter, const QFont& font, const QColor& colour, const ChartLayout::Text& t)
{
    // The font is set before its metrics are read, and the ascent added to the box top gives the
    // baseline that drawText(QPointF) expects, with no wrapping or clipping.
    painter.setFont(font);
    painter.setPen(colour);
    // The box is the text's own: drawn from its baseline, with no layout to make.
    painter.drawText(QPointF(t.rect.left(), t.rect.top() + QFontMetricsF(font).ascent()), t.text);
}

// A mark over gridlines or leaders keeps a light ground of its own.
void mark(QPainter& painter, const ChartLayout& chart, const ChartLayout::Text& t)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    // The ground is widened by 2 units on each side beyond the text box. An alpha of 200 out of
    // 255 lets the lines behind show faintly.
    painter.drawRoundedRect(t.rect.adjusted(-2, 0, 2, 0), 2, 2);
    text(painter, chart.markFont, Ink, t);
}

void paintFrame(QPainter& painter, const ChartLayout& chart)
{
    text(painter, chart.titleFont, Heading, chart.title);
    text(painter, chart.footFont, Heading, chart.foot);
    // When there are no legend entries, the legend title is skipped as well.
    if (chart.legend.isEmpty()) return;
    text(painter, chart.legendTitleFont, Heading, chart.legendTitle);
    for (const ChartLayout::LegendEntry& entry : chart.legend) {
        // A diagonal gradient runs from lighter(125) at the top-left to the plain colour at the
        // bottom-right.
        QLinearGradient shade(entry.box.topLeft(), entry.box.bottomRight());
        shade.setColorAt(0, entry.colour.lighter(125));
        shade.setColorAt(1, entry.colour);
        painter.setPen(edge(entry.colour));
        painter.setBrush(shade);
        painter.drawRoundedRect(entry.box, 1.5, 1.5);
        text(painter, chart.legendFont, Ink, entry.label);
    }
}

void paintBars(QPainter& painter, const ChartLayout& chart)
{
    // The frame pen stays set for the wall, the side wall and the floor; only the brush changes
    // between the three.
    const QPen frame(QColor(0x9a, 0xa5, 0xb4), 0.8);
    const QRectF wallBox = chart.wall.boundingRect();
    QLinearGradient wallShade(wallBox.topLeft(), wallBox.bottomLeft());
    wallShade.setColorAt(0, QColor(0xfb, 0xfc, 0xfe));
    wallShade.setColorAt(1, QColor(0xe4, 0xe9, 0xf0));
    painter.setPen(frame);
    painter.setBrush(wallShade);
    painter.drawPolygon(chart.wall);
    QLinearGradient sideShade(chart.sideWall.boundingRect().topLeft(), chart.sideWall.boundingRect().topRight());
    sideShade.setColorAt(0, QColor(0xe9, 0xed, 0xf3));
    sideShade.setColorAt(1, QColor(0xdb, 0xe1, 0xe9));
    painter.setBrush(sideShade);
    painter.drawPolygon(chart.sideWall);
    const QRectF floorBox = chart.floor.boundingRect();
    QLinearGradient floorShade(floorBox.topLeft(), floorBox.bottomLeft());
    floorShade.setColorAt(0, QColor(0xd2, 0xd8, 0xe1));
    floorShade.setColorAt(1, QColor(0xbf, 0xc7, 0xd2));
    painter.setBrush(floorShade);
    painter.drawPolygon(chart.floor);

    // The zero line stands out where the axis goes below it.
    const bool belowZero = !chart.ticks.isEmpty() && chart.ticks.first().value < 0;
    // Gridlines are open polylines, so no brush is used. The zero tick is thickened only when the
    // first tick is negative, and the comparison with 0 is exact.
    painter.setBrush(Qt::NoBrush);
    for (const ChartLayout::Tick& tick : chart.ticks) {
        const bool zero = belowZero && tick.value == 0;
        painter.setPen(zero ? QPen(QColor(0x4a, 0x52, 0x5e), 1.4) : QPen(QColor(0xc6, 0xcd, 0xd7), 0.8));
        painter.drawPolyline(tick.line);
        text(painter, chart.axisFont, AxisText, tick.label);
    }

    // Faces filled without outlines and each block edged in one stroke; the front face, square
    // to the screen, needs no smoothing: fewer and cheaper fills for the same picture.
    for (const ChartLayout::Bar& bar : chart.bars) {
        // Faces go side, front, top, and then one stroke of edges, so a later face covers an
        // earlier one wherever they meet.
        painter.setPen(Qt::NoPen);
        QLinearGradient side(bar.side.boundingRect().topLeft(), bar.side.boundingRect().topRight());
        side.setColorAt(0, bar.colour.darker(150));
        side.setColorAt(1, bar.colour.darker(175));
        painter.setBrush(side);
        painter.drawPolygon(bar.side);
        QLinearGradient face(bar.front.topLeft(), bar.front.topRight());
        face.setColorAt(0, bar.colour.lighter(112));
        face.setColorAt(0.45, bar.colour);
        face.setColorAt(1, bar.colour.darker(112));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(bar.front, face);
        // Antialiasing is turned back on because the top face, the edges and all later drawing
        // rely on the hint that draw set.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(bar.colour.lighter(135));
        painter.drawPolygon(bar.top);
        QPainterPath edges;
        edges.addPolygon(bar.top);
        edges.closeSubpath();
        edges.addPolygon(bar.side);
        edges.closeSubpath();
        edges.addRect(bar.front);
        painter.strokePath(edges, edge(bar.colour));
    }
    // Values and month labels are drawn in a second pass after every block, so no later block can
    // cover an earlier bar's mark.
    for (const ChartLayout::Bar& bar : chart.bars) {
        mark(painter, chart, bar.mark);
        text(painter, chart.axisFont, AxisText, bar.axisLabel);
    }
}

// The angles of [from, to] that lie on the front half of the disc, whose rim is seen.
QList<QPair<double, double>> frontArcs(double from, double to)
{
    // The shift brings the start into [0, 360), and the windows 180-360 and 540-720 catch a span
    // that wraps past 360. For example, 150 to 600 gives (180, 360) and (540, 600), and -30 to 30
    // becomes 330 to 390, which gives only (330, 360).
    QList<QPair<double, double>> arcs;
    const double shift = std::floor(from / 360) * 360;
    for (double front : {180.0, 540.0}) {
        const double a = qMax(from - shift, front), b = qMin(to - shift, front + 180);
        if (b > a) arcs.append({a, b});
    }
    return arcs;
}

void paintPie(QPainter& painter, const ChartLayout& chart)
{
    // The lower rim ellipse is the disc moved down by discDepth.
    const QRectF top = chart.disc, bottom = chart.disc.translated(0, chart.discDepth);
    const QPen outline(QColor(0x20, 0x20, 0x20, 150), 0.8);
    // The path runs along the top ellipse from a to b, drops to the lower ellipse at b, comes back
    // along it to a and closes, giving one band of the disc's side.
    auto rimPath = [&](double a, double b) {
        QPainterPath path(chart.rim(a));
        path.arcTo(top, a, b - a);
        path.lineTo(chart.rim(b, chart.discDepth));
        path.arcTo(bottom, b, a - b);
        path.closeSubpath();
        return path;
    };
    // The rim darkens towards the sides, as a lit cylinder does.
    auto rimShade = [&](const QColor& colour) {
        // The gradient is horizontal across the disc's width, so its y coordinate does not matter.
        QLinearGradient shade(top.left(), 0, top.right(), 0);
        shade.setColorAt(0, colour.darker(200));
        shade.setColorAt(0.4, colour.darker(118));
        shade.setColorAt(0.6, colour.darker(125));
        shade.setColorAt(1, colour.darker(210));
        return shade;
    };
    auto topShade = [&](const QColor& colour) {
        QLinearGradient shade(top.topLeft(), top.bottomLeft());
        shade.setColorAt(0, colour.lighter(118));
        shade.setColorAt(1, colour);
        return shade;
    };

    // With no slices, an empty grey disc shows its front rim, its top and the layout's notice.
    if (chart.slices.isEmpty()) {
        const QColor empty(0xe6, 0xea, 0xef);
        painter.setPen(outline);
        painter.setBrush(rimShade(empty));
        painter.drawPath(rimPath(180, 360));
        painter.setBrush(topShade(empty));
        painter.drawEllipse(top);
        text(painter, chart.markFont, AxisText, chart.notice);
        return;
    }
    painter.setPen(outline);
    // Every rim is painted before any top, so no slice's top is hidden by a neighbouring rim.
    for (const ChartLayout::Slice& slice : chart.slices) {
        painter.setBrush(rimShade(slice.colour));
        for (const auto& [a, b] : frontArcs(slice.start, slice.start + slice.span)) painter.drawPath(rimPath(a, b));
    }
    for (const ChartLayout::Slice& slice : chart.slices) {
        painter.setBrush(topShade(slice.colour));
        // A near-whole slice is drawn as a plain ellipse, so no radius line from the centre shows.
        // drawPie takes its angles in sixteenths of a degree, hence the factor of 16.
        if (slice.span >= 359.99) painter.drawEllipse(top);
        else painter.drawPie(top, qRound(slice.start * 16), qRound(slice.span * 16));
    }
    const QPen leader(QColor(0x55, 0x5b, 0x66), 0.8);
    // Leaders are drawn after every face, and each gets a dot of radius 1.6 at its first point.
    for (const ChartLayout::Slice& slice : chart.slices) {
        painter.setPen(leader);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(slice.leader);
        painter.setPen(Qt::NoPen);
        painter.setBrush(leader.color());
        painter.drawEllipse(slice.leader.first(), 1.6, 1.6);
    }
    for (const ChartLayout::Slice& slice : chart.slices) mark(painter, chart, slice.mark);
}

} // namespace

TakingsChart::TakingsChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChartStats"));
    // The widget promises to paint every pixel itself, which paintEvent keeps by filling white
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TakingsChart::clear()
{
    // An empty point list reaches ChartLayout at the next paint.
    pts.clear();
    update();
}

void TakingsChart::setValues(const QList<double>& values)
{
    // The values start from ChartMonths() for the labels and colours. Only as many values are
    // copied as both lists hold, so extra values are ignored and any month left over keeps the
    // value that ChartMonths() gives it.
    pts = ChartMonths();
    for (int m = 0; m < pts.size() && m < values.size(); ++m) pts[m].value = values[m];
    update();
}

void TakingsChart::setKind(Kind kind)
{
    current = kind;
    update();
}

void TakingsChart::draw(QPainter& painter, const QRectF& target, const QList<ChartPoint>& points, Kind kind)
{
    // Laid out in 96-dpi units and scaled to the device: the printed page is the screen's chart.
    const double scale = painter.device()->logicalDpiX() / 96.0;
    // For example, a 192-dpi device gives a scale of 2, so a 1600 by 1000 target is laid out as
    // 800 by 500 and then doubled.
    const ChartLayout chart(points, kind, target.size() / scale);
    // save and restore leave the caller's painter, such as a report frame's, exactly as it was.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    if (kind == Kind::Bars) paintBars(painter, chart);
    else paintPie(painter, chart);
    paintFrame(painter, chart);
    painter.restore();
}

void TakingsChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The white fill goes first because the widget is opaque and draw does not paint a background.
    painter.fillRect(rect(), Qt::white);
    draw(painter, rect(), pts, current);
}
