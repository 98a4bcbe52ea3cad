#pragma once
// Where everything of the takings chart goes, as data: the title, the twelve bars or the pie
// slices with their value marks, the value axis, the legend titled "Incassi:" and the foot text,
// for a canvas of a given size in 96-dpi units. The chart is drawn in an oblique projection:
// depth runs up and to the right at a fixed angle and parallel lines stay parallel.
// TakingsChart paints it on the screen and on the printer alike.
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QRgb>
#include <QString>

struct ChartPoint {
    QString label;
    double value = 0;
    QRgb colour = 0;
};

// The label and colour of each month, January first.
const QList<ChartPoint>& ChartMonths();

enum class ChartKind { Bars, Pie };

class ChartLayout {
public:
    static const QString Title;       // "Statistiche incassi annuali"
    static const QString Foot;        // "Tutti gli importi sono arrotondati all'euro"
    static const QString LegendTitle; // "Incassi:"
    // A pie shows the months that took something; a year without any shows this on the disc.
    static const QString NothingToShow;
    static constexpr double DepthAngle = 40;   // degrees above the horizontal

    // A text centred in its box.
    struct Text {
        QString text;
        QRectF rect;
    };
    // One month's block: the front face, and the top and right faces seen in depth.
    struct Bar {
        int month = 0;    // 0 = January
        QColor colour;
        QRectF front;
        QPolygonF top, side;
        Text mark;        // the value above the block, below it for a month under zero
        Text axisLabel;   // the month's name under the floor
    };
    struct Tick {
        double value = 0;
        QPolygonF line;   // from the front of the floor's left edge along the back wall
        Text label;
    };
    // One month's slice: angles in degrees counter-clockwise from three o'clock, measured on
    // the disc before it is tilted.
    struct Slice {
        int month = 0;
        QColor colour;
        double start = 0, span = 0;
        Text mark;          // in a column beside the disc, on the side of the slice's middle
        QPolygonF leader;   // from the rim at the slice's middle to its mark
    };
    struct LegendEntry {
        int month = 0;
        QColor colour;
        QRectF box;
        Text label;
    };

    ChartLayout(const QList<ChartPoint>& points, ChartKind kind, QSizeF canvas);

    QSizeF canvas;
    ChartKind kind;
    QFont titleFont, footFont, legendFont, legendTitleFont, markFont, axisFont;
    Text title, foot, legendTitle;
    QList<LegendEntry> legend;

    // Bars: the back and left walls and the floor under the lowest value, the gridlines with their values
    // (the zero line among them) and the blocks in month order.
    QPolygonF wall, sideWall, floor;
    QList<Tick> ticks;
    QList<Bar> bars;
    double unitHeight = 0;   // height of one euro

    // Pie: the top of the tilted disc, its depth, the slices in month order; a notice when no
    // month took anything.
    QRectF disc;
    double discDepth = 0;
    QList<Slice> slices;
    Text notice;

    // The value as a mark: whole euros.
    static QString mark(double value);
    // The point of the tilted disc's edge at `angle` degrees, `drop` below its top.
    QPointF rim(double angle, double drop = 0) const;

private:
    // A pie's leaders: from the rim out to the column's line, then level to the mark, a pad
    // short of it; marks of a height, one step apart at least down a column.
    struct MarkSpacing {
        double leader, elbow, pad, height, step;
    };
    void layOutBars(const QList<ChartPoint>& points, const QRectF& area);
    void layOutPie(const QList<ChartPoint>& points, const QRectF& area);
    void placeDisc(double radius, QPointF centre);
    bool placeMarks(const QRectF& area, const MarkSpacing& spacing, bool near);
    bool leadersClear() const;
    double halfWidth(double from, double to) const;
    double layOutLegend(const QList<ChartPoint>& points, double bottom);
};
