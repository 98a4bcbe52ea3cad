#include "reporting/ChartLayout.h"
#include "common/Numbers.h"
#include "platform/report/ReportFonts.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <numbers>

const QString ChartLayout::Title = QStringLiteral("Statistiche incassi annuali");
const QString ChartLayout::Foot = QStringLiteral("Tutti gli importi sono arrotondati all'euro");
const QString ChartLayout::LegendTitle = QStringLiteral("Incassi:");
const QString ChartLayout::NothingToShow = QStringLiteral("Nessun incasso da rappresentare.");

const QList<ChartPoint>& ChartMonths()
{
    static const QList<ChartPoint> months = {
        {QStringLiteral("Gennaio"), 0, 0xFFFF0000},   {QStringLiteral("Febbraio"), 0, 0xFF0000FF},
        {QStringLiteral("Marzo"), 0, 0xFFFFE4C4},     {QStringLiteral("Aprile"), 0, 0xFFFF00FF},
        {QStringLiteral("Maggio"), 0, 0xFFC0DCC0},    {QStringLiteral("Giugno"), 0, 0xFFFFFF00},
        {QStringLiteral("Luglio"), 0, 0xFF00FF00},    {QStringLiteral("Agosto"), 0, 0xFFC0C0C0},
        {QStringLiteral("Settembre"), 0, 0xFFF0FBFF}, {QStringLiteral("Ottobre"), 0, 0xFF87CEEB},
        {QStringLiteral("Novembre"), 0, 0xFF800000},  {QStringLiteral("Dicembre"), 0, 0xFF008000},
    };
    return months;
}

namespace {

constexpr double Radians = std::numbers::pi / 180;
const double DepthCos = std::cos(ChartLayout::DepthAngle * Radians);
const double DepthSin = std::sin(ChartLayout::DepthAngle * Radians);
constexpr double Tilt = 0.5;   // the pie's height over its width, seen from above

// Verdana, or its stand-in, sized in canvas units so that the printer scales it with the rest.
QFont chartFont(double pixels, bool bold)
{
    QFont font(ReportFonts::family(QStringLiteral("Verdana")));
    font.setPixelSize(qMax(6, qRound(pixels)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

// A text's own box, its centre at `centre`.
ChartLayout::Text textAt(const QFont& font, const QString& text, QPointF centre)
{
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    return {text, QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size)};
}

double widest(const QFont& font, const QStringList& texts)
{
    const QFontMetricsF metrics(font);
    double w = 0;
    for (const QString& t : texts) w = qMax(w, metrics.horizontalAdvance(t));
    return w;
}

// The font shrunk until the widest text fits `width`.
QFont fitted(QFont font, const QStringList& texts, double width)
{
    while (font.pixelSize() > 7 && widest(font, texts) > width) font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// A whole step of 1, 2, 2.5 or 5 times a power of ten that divides the range into at most eight
// parts.
double niceStep(double range)
{
    const double raw = range / 8;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (m * power >= raw && m * power >= 1 && m * power == std::floor(m * power)) return m * power;
    return qMax(1.0, 10 * power);
}

QPointF depth(double z)
{
    return QPointF(z * DepthCos, -z * DepthSin);
}

} // namespace

QString ChartLayout::mark(double value)
{
    return GeneralForm(value);
}

QPointF ChartLayout::rim(double angle, double drop) const
{
    const QPointF c = disc.center();
    return QPointF(c.x() + disc.width() / 2 * std::cos(angle * Radians),
                   c.y() - disc.height() / 2 * std::sin(angle * Radians) + drop);
}

ChartLayout::ChartLayout(const QList<ChartPoint>& points, ChartKind kind, QSizeF canvas) : canvas(canvas), kind(kind)
{
    const double s = std::clamp(std::min(canvas.width() / 1000, canvas.height() / 560), 0.6, 1.6);
    titleFont = chartFont(22 * s, true);
    footFont = chartFont(13 * s, true);
    legendFont = chartFont(13 * s, false);
    legendTitleFont = chartFont(13 * s, true);
    markFont = chartFont(12 * s, true);
    axisFont = chartFont(11 * s, false);
    const double margin = 10 * s;

    title = textAt(titleFont, Title, QPointF(canvas.width() / 2, margin + QFontMetricsF(titleFont).height() / 2));
    const double footHeight = QFontMetricsF(footFont).height();
    foot = textAt(footFont, Foot, QPointF(canvas.width() / 2, canvas.height() - margin - footHeight / 2));
    const double legendTop = layOutLegend(points, foot.rect.top() - 6 * s);
    const QRectF plot(margin, title.rect.bottom() + 10 * s, canvas.width() - 2 * margin,
                      legendTop - 14 * s - (title.rect.bottom() + 10 * s));
    if (points.isEmpty() || plot.width() <= 0 || plot.height() <= 0) return;
    if (kind == ChartKind::Bars) layOutBars(points, plot);
    else layOutPie(points, plot);
}

// "Incassi:" and the twelve entries in as few rows as the width takes (1, 2, 3, 4, 6 or 12),
// the entries aligned in columns, centred above `bottom`. Returns the legend's top.
double ChartLayout::layOutLegend(const QList<ChartPoint>& points, double bottom)
{
    if (points.isEmpty()) return bottom;
    const QFontMetricsF metrics(legendFont);
    const double s = legendFont.pixelSize() / 13.0;
    const double box = metrics.height() * 0.72, boxGap = 6 * s, columnGap = 20 * s;
    const double titleWidth = QFontMetricsF(legendTitleFont).horizontalAdvance(LegendTitle) + 12 * s;
    const double rowHeight = metrics.height() + 5 * s;
    const int count = int(points.size());
    int rows = 1;
    QList<double> columns;
    double total = 0;
    for (int candidate : {1, 2, 3, 4, 6, 12}) {
        rows = candidate;
        const int perRow = (count + rows - 1) / rows;
        columns = QList<double>(perRow, 0.0);
        for (int m = 0; m < count; ++m)
            columns[m % perRow] = qMax(columns[m % perRow], box + boxGap + metrics.horizontalAdvance(points[m].label));
        total = titleWidth + (perRow - 1) * columnGap;
        for (double w : columns) total += w;
        if (total <= canvas.width() - 20 * s) break;
    }
    const double top = bottom - rows * rowHeight;
    const double left = (canvas.width() - total) / 2;
    legendTitle = textAt(legendTitleFont, LegendTitle,
                         QPointF(left + (titleWidth - 12 * s) / 2, top + rowHeight / 2));
    for (int m = 0; m < count; ++m) {
        const int row = m / int(columns.size()), column = m % int(columns.size());
        double x = left + titleWidth + column * columnGap;
        for (int c = 0; c < column; ++c) x += columns[c];
        const double middle = top + row * rowHeight + rowHeight / 2;
        LegendEntry entry;
        entry.month = m;
        entry.colour = QColor::fromRgba(points[m].colour);
        entry.box = QRectF(x, middle - box / 2, box, box);
        const double labelWidth = metrics.horizontalAdvance(points[m].label);
        entry.label = textAt(legendFont, points[m].label, QPointF(x + box + boxGap + labelWidth / 2, middle));
        legend << entry;
    }
    return top;
}

void ChartLayout::layOutBars(const QList<ChartPoint>& points, const QRectF& area)
{
    const int count = int(points.size());
    double lowest = 0, highest = 0;
    QStringList marks, names, shortNames;
    for (const ChartPoint& p : points) {
        lowest = qMin(lowest, p.value);
        highest = qMax(highest, p.value);
        marks << mark(p.value);
        names << p.label;
        shortNames << p.label.left(3);
    }
    const double s = axisFont.pixelSize() / 11.0;

    // The axis: whole steps from below the lowest value (or zero) to above the highest.
    const double step = highest - lowest > 0 ? niceStep(highest - lowest) : 2;
    double low = std::floor(lowest / step) * step;
    const double high = highest - lowest > 0 ? std::ceil(highest / step) * step : 10;
    QStringList tickTexts;
    for (double v = low - step; v <= high + step / 2; v += step) tickTexts << mark(v);
    const double tickWidth = widest(axisFont, tickTexts);

    // Across: the value labels, twelve slots, and the floor's depth to the right of the last.
    const double front = area.left() + tickWidth + 8 * s;
    const double slot = (area.right() - front) / (count + 0.57);
    const double barWidth = 0.6 * slot, barDepth = 0.33 * slot, gap = 0.12 * slot;
    const double wallDepth = barDepth + 2 * gap;
    const double right = front + count * slot;

    markFont = fitted(markFont, marks, slot * 0.96);
    const QFont nameFont = fitted(axisFont, names, slot * 0.96);
    const bool abbreviated = widest(nameFont, names) > slot * 0.96;
    const double markHeight = QFontMetricsF(markFont).height();
    const double nameHeight = QFontMetricsF(nameFont).height();

    // Down: room for the highest mark above the wall, the names under the floor.
    const double yHigh = area.top() + markHeight + 4 * s - depth(wallDepth).y();
    const double yLow = area.bottom() - nameHeight - 6 * s;
    auto y = [&](double v) { return yLow - (v - low) * (yLow - yHigh) / (high - low); };
    // A mark under the lowest block stays above the names: one step more below when it would not.
    for (int more = 0; more < 3 && lowest < 0 && y(lowest) - gap * DepthSin + 2 * s + markHeight > yLow; ++more)
        low -= step;
    unitHeight = (yLow - yHigh) / (high - low);

    const QPointF back = depth(wallDepth);
    wall = QPolygonF({QPointF(front, yHigh) + back, QPointF(right, yHigh) + back, QPointF(right, yLow) + back,
                      QPointF(front, yLow) + back});
    floor = QPolygonF({QPointF(front, yLow), QPointF(right, yLow), QPointF(right, yLow) + back,
                       QPointF(front, yLow) + back});
    sideWall = QPolygonF({QPointF(front, yHigh), QPointF(front, yHigh) + back, QPointF(front, yLow) + back,
                          QPointF(front, yLow)});
    for (double v = low; v <= high + step / 2; v += step) {
        Tick tick;
        tick.value = v;
        const QPointF start(front, y(v));
        tick.line = QPolygonF({start, start + back, QPointF(right, y(v)) + back});
        const double w = QFontMetricsF(axisFont).horizontalAdvance(mark(v));
        tick.label = textAt(axisFont, mark(v), QPointF(front - 6 * s - w / 2, y(v)));
        ticks << tick;
    }

    const QPointF inset = depth(gap), thick = depth(barDepth);
    for (int m = 0; m < count; ++m) {
        const double v = points[m].value;
        Bar bar;
        bar.month = m;
        bar.colour = QColor::fromRgba(points[m].colour);
        const double left = front + m * slot + (slot - barWidth) / 2;
        bar.front = QRectF(QPointF(left, qMin(y(v), y(0))) + inset, QPointF(left + barWidth, qMax(y(v), y(0))) + inset);
        const QRectF& f = bar.front;
        bar.top = QPolygonF({f.topLeft(), f.topRight(), f.topRight() + thick, f.topLeft() + thick});
        bar.side = QPolygonF({f.topRight(), f.topRight() + thick, f.bottomRight() + thick, f.bottomRight()});
        const double centre = f.center().x() + thick.x() / 2;
        if (v >= 0)
            bar.mark = textAt(markFont, marks[m], QPointF(centre, f.top() + thick.y() - 3 * s - markHeight / 2));
        else
            bar.mark = textAt(markFont, marks[m], QPointF(f.center().x(), f.bottom() + 2 * s + markHeight / 2));
        bar.axisLabel = textAt(nameFont, abbreviated ? shortNames[m] : names[m],
                               QPointF(front + (m + 0.5) * slot + inset.x(), yLow + 4 * s + nameHeight / 2));
        bars << bar;
    }
}

void ChartLayout::layOutPie(const QList<ChartPoint>& points, const QRectF& area)
{
    const double s = markFont.pixelSize() / 12.0;
    double total = 0;
    QStringList marks;
    for (const ChartPoint& p : points)
        if (p.value > 0) {
            total += p.value;
            marks << mark(p.value);
        }
    const double markWidth = widest(markFont, marks), markHeight = QFontMetricsF(markFont).height();
    const MarkSpacing spacing{16 * s, 8 * s, 3 * s, markHeight, markHeight + 1 * s};

    // The widest disc that leaves room for the marks on either side and above and below.
    const double across = (area.width() - 2 * (markWidth + spacing.leader + spacing.elbow + 6 * s)) / 2;
    const double down = (area.height() - 2 * (markHeight + spacing.leader * Tilt)) / (2 * Tilt + 0.16 * 2 * Tilt);
    const double largest = qMax(10.0, qMin(across, down));
    placeDisc(largest, area.center());

    if (total <= 0) {
        notice = textAt(markFont, NothingToShow, disc.center());
        return;
    }
    // Clockwise from twelve o'clock, in month order.
    double cursor = 90;
    for (int m = 0; m < points.size(); ++m) {
        if (points[m].value <= 0) continue;
        Slice slice;
        slice.month = m;
        slice.colour = QColor::fromRgba(points[m].colour);
        slice.span = 360 * points[m].value / total;
        slice.start = cursor - slice.span;
        cursor = slice.start;
        slice.mark = textAt(markFont, mark(points[m].value), QPointF());
        slices << slice;
    }

    // The largest disc whose marks all find a place, as near the middle of the area as it can
    // stand; where none does, the largest disc with its marks as near as they come.
    for (double radius = largest; radius >= 10; radius *= 0.94) {
        const double slack = area.height() - radius * 2 * Tilt * 1.16;
        for (int shift : {0, 1, -1, 2, -2, 3, -3}) {
            placeDisc(radius, area.center() + QPointF(0, shift * slack / 8));
            if (placeMarks(area, spacing, true) || placeMarks(area, spacing, false)) return;
        }
    }
    placeDisc(largest, area.center());
    placeMarks(area, spacing, false);
}

// The disc of `radius`, its top and depth together centred on `centre`.
void ChartLayout::placeDisc(double radius, QPointF centre)
{
    discDepth = 0.16 * radius * 2 * Tilt;
    const double height = 2 * radius * Tilt + discDepth;
    disc = QRectF(centre.x() - radius, centre.y() - height / 2, 2 * radius, 2 * radius * Tilt);
}

namespace {

// Heights for marks in their order down a column, each at least `step` below the one before and
// within its own bounds, as near their targets as that allows: blocks of marks that press on
// each other stand together, each block where its targets' mean puts it within its members'
// bounds; `alone` tells the marks that make a block by themselves. Returns false when the bounds
// leave no room.
bool spread(QList<double>& y, QList<bool>& alone, const QList<double>& target, const QList<double>& low,
            const QList<double>& high, double step)
{
    struct Block {
        double sum = 0, low = 0, high = 0;
        int count = 0;
        double value() const { return low <= high ? std::clamp(sum / count, low, high) : (low + high) / 2; }
    };
    const int n = int(target.size());
    QList<Block> blocks;
    for (int i = 0; i < n; ++i) {
        // In terms of the height less i steps, the marks' order is a rising sequence.
        blocks << Block{target[i] - i * step, low[i] - i * step, high[i] - i * step, 1};
        while (blocks.size() > 1 && blocks[blocks.size() - 2].value() > blocks.last().value()) {
            const Block last = blocks.takeLast();
            Block& into = blocks.last();
            into.sum += last.sum;
            into.count += last.count;
            into.low = qMax(into.low, last.low);
            into.high = qMin(into.high, last.high);
        }
    }
    y.clear();
    alone.clear();
    for (const Block& block : blocks)
        for (int k = 0; k < block.count; ++k) {
            y << block.value() + int(y.size()) * step;
            alone << (block.count == 1);
        }
    for (int i = 0; i < n; ++i) y[i] = qMax(y[i], i > 0 ? qMax(low[i], y[i - 1] + step) : low[i]);
    for (int i = n - 1; i >= 0; --i) y[i] = qMin(y[i], i < n - 1 ? qMin(high[i], y[i + 1] - step) : high[i]);
    const double slack = 1e-6;
    for (int i = 0; i < n; ++i)
        if (y[i] < low[i] - slack || y[i] > high[i] + slack || (i > 0 && y[i] - y[i - 1] < step - slack)) return false;
    return true;
}

} // namespace

// The marks stand in two columns, right and left of the disc, each on the side of its slice's
// middle, in the order their slices meet the rim from top to bottom. Each leader runs straight
// from the rim at its slice's middle to a knee on the column's inner line, then level into its
// mark. Straight lines from points in order along the rim to points in the same order along
// the line cannot cross, and the level ends and the marks lie beyond the line; so no leader
// meets another or another's mark as long as no straight part cuts into the disc, which bounds
// how low (in the top half) or how high (in the bottom half) each mark may stand.
// With `near`, a mark that stands alone, not pressed by its neighbours, comes in from the column
// to just beyond its slice; that holds only where no leader then meets another or another's mark.
// Returns false when the marks do not fit between their bounds and the area's top and bottom.
bool ChartLayout::placeMarks(const QRectF& area, const MarkSpacing& spacing, bool near)
{
    const QPointF centre = disc.center();
    const double rx = disc.width() / 2, ry = disc.height() / 2;
    const double clearance = spacing.pad;   // of a straight part's far end from the rim's tangent
    bool fits = true;
    for (const double side : {1.0, -1.0}) {
        QList<int> order;
        for (int i = 0; i < slices.size(); ++i) {
            const double middle = slices[i].start + slices[i].span / 2;
            if ((std::cos(middle * Radians) >= 0) == (side > 0)) order << i;
        }
        // The middles run from 90 down to -270 degrees: down the right side as they fall, down
        // the left as they rise.
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const double ma = slices[a].start + slices[a].span / 2, mb = slices[b].start + slices[b].span / 2;
            return side > 0 ? ma > mb : ma < mb;
        });
        const double column = centre.x() + side * (rx + spacing.leader);
        QList<QPointF> edges, normals;
        QList<double> target, low, high, y;
        QList<bool> alone;
        for (int i : order) {
            const double middle = (slices[i].start + slices[i].span / 2) * Radians;
            const double c = std::cos(middle), sn = std::sin(middle);
            const QPointF edge = rim(middle / Radians, sn < 0 ? discDepth : 0);
            // The outward normal of the rim there; a straight part must leave on its outer side.
            QPointF normal(c / rx, -sn / ry);
            normal /= std::hypot(normal.x(), normal.y());
            const double reach = (column - edge.x()) * normal.x();
            double lowest = area.top() + spacing.height / 2, highest = area.bottom() - spacing.height / 2;
            if (normal.y() < -1e-9) highest = qMin(highest, edge.y() + (reach - clearance) / -normal.y());
            else if (normal.y() > 1e-9) lowest = qMax(lowest, edge.y() + (clearance - reach) / normal.y());
            edges << edge;
            normals << normal;
            target << edge.y() - sn * spacing.leader * Tilt;
            low << lowest;
            high << highest;
        }
        fits &= spread(y, alone, target, low, high, spacing.step);
        for (int k = 0; k < order.size(); ++k) {
            Slice& slice = slices[order[k]];
            const QPointF edge = edges[k], normal = normals[k];
            double knee = column;
            if (near && alone[k]) {
                auto further = [side](double a, double b) { return side * a > side * b ? a : b; };
                // Where a short stub out of the rim ends, clear of the disc at the mark's height,
                // and far enough for the straight part to leave the rim on its outer side.
                const double reach = halfWidth(y[k] - spacing.height / 2, y[k] + spacing.height / 2);
                knee = further(edge.x() + (edge.x() - centre.x()) / rx * spacing.leader,
                               centre.x() + side * (reach + spacing.leader / 2));
                if (qAbs(normal.x()) > 1e-9)
                    knee = further(knee, edge.x() + (clearance - (y[k] - edge.y()) * normal.y()) / normal.x());
                if (further(knee, column) == knee) knee = column;
            }
            const QPointF end(knee + side * spacing.elbow, y[k]);
            slice.leader = QPolygonF({edge, QPointF(knee, y[k]), end});
            const double w = slice.mark.rect.width();
            slice.mark.rect.moveCenter(QPointF(end.x() + side * (spacing.pad + w / 2), y[k]));
            fits &= area.contains(slice.mark.rect);
        }
    }
    return fits && (!near || leadersClear());
}

// Whether no leader meets another leader or another slice's mark.
bool ChartLayout::leadersClear() const
{
    auto meets = [](const QLineF& line, const QRectF& r) {
        if (r.contains(line.p1()) || r.contains(line.p2())) return true;
        const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
        for (int i = 0; i < 4; ++i)
            if (line.intersects(QLineF(corners[i], corners[(i + 1) % 4])) == QLineF::BoundedIntersection) return true;
        return false;
    };
    for (const Slice& slice : slices)
        for (int k = 1; k < slice.leader.size(); ++k) {
            const QLineF line(slice.leader[k - 1], slice.leader[k]);
            for (const Slice& other : slices) {
                if (&other == &slice) continue;
                if (meets(line, other.mark.rect)) return false;
                for (int j = 1; j < other.leader.size(); ++j)
                    if (line.intersects(QLineF(other.leader[j - 1], other.leader[j])) == QLineF::BoundedIntersection)
                        return false;
            }
        }
    return true;
}

// How far the disc, with its depth, reaches either side of its centre between two heights.
double ChartLayout::halfWidth(double from, double to) const
{
    const double top = disc.center().y(), bottom = top + discDepth, ry = disc.height() / 2;
    if (to >= top && from <= bottom) return disc.width() / 2;
    const double off = to < top ? top - to : from - bottom;
    return off >= ry ? 0 : disc.width() / 2 * std::sqrt(1 - (off / ry) * (off / ry));
}
