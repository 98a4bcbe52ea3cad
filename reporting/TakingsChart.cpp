#include "reporting/TakingsChart.h"
#include "common/Numbers.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QImage>
#include <QFontMetricsF>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <cmath>

const QString TakingsChart::Title = QStringLiteral("Statistiche incassi annuali");
const QString TakingsChart::Foot = QStringLiteral("Tutti gli importi sono arrotondati all'euro");
const QString TakingsChart::LegendTitle = QStringLiteral("Incassi:");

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

// Every bar and slice is outlined: September's colour is nearly white.
const QPen Outline(QColor(0x33, 0x33, 0x33), 1);

QString wholeEuros(double value)
{
    return GeneralForm(value);
}

// The top of the value axis: a round number above the highest bar, with room for its label.
double axisTop(double highest)
{
    if (highest <= 0) return 10;
    const double wanted = highest * 1.12;
    const double step = std::pow(10.0, std::floor(std::log10(wanted)));
    for (double m : {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0})
        if (m * step >= wanted) return m * step;
    return 10 * step;
}

// Qt Charts colours a bar set, not a bar: one set per month, non-zero only in its own month.
void addBars(QChart* chart, const QList<ChartPoint>& points, QAbstractSeries*& series)
{
    auto* bars = new QStackedBarSeries;
    QStringList categories;
    double highest = 0, lowest = 0;
    for (int m = 0; m < points.size(); ++m) {
        categories << points[m].label;
        auto* set = new QBarSet(points[m].label);
        for (int k = 0; k < points.size(); ++k) *set << (k == m ? points[m].value : 0.0);
        set->setColor(QColor::fromRgba(points[m].colour));
        set->setPen(Outline);
        set->setLabelColor(Qt::black);
        bars->append(set);
        highest = qMax(highest, points[m].value);
        lowest = qMin(lowest, points[m].value);
    }
    bars->setBarWidth(0.62);
    bars->setLabelsVisible(true);
    bars->setLabelsFormat(QStringLiteral("@value"));
    bars->setLabelsPrecision(15);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(bars);
    auto* months = new QBarCategoryAxis;
    months->append(categories);
    months->setLabelsFont(QFont(QStringLiteral("Verdana"), 9));
    chart->addAxis(months, Qt::AlignBottom);
    bars->attachAxis(months);
    auto* euros = new QValueAxis;
    // A month whose refunds outweigh its takings goes below zero.
    euros->setRange(lowest < 0 ? -axisTop(-lowest) : 0, axisTop(highest));
    euros->setTickCount(6);
    euros->setLabelFormat(QStringLiteral("%.0f"));
    euros->setLabelsFont(QFont(QStringLiteral("Verdana"), 9));
    chart->addAxis(euros, Qt::AlignLeft);
    bars->attachAxis(euros);
    series = bars;
}

void addPie(QChart* chart, const QList<ChartPoint>& points, QAbstractSeries*& series)
{
    auto* pie = new QPieSeries;
    pie->setPieSize(0.7);
    for (const ChartPoint& p : points) {
        QPieSlice* slice = pie->append(wholeEuros(p.value), p.value);
        slice->setColor(QColor::fromRgba(p.colour));
        slice->setPen(Outline);
        slice->setLabelFont(QFont(QStringLiteral("Verdana"), 9, QFont::Bold));
        // A month without takings has no slice to label.
        slice->setLabelVisible(p.value > 0);
    }
    chart->addSeries(pie);
    // The slices carry the values; the legend names the months.
    series = pie;
}

constexpr int BaseMargin = 10;

// The legend titled "Incassi:", one coloured and outlined box and label per month, centred in one
// or two rows, and the foot text under it.
class ChartFooter : public QGraphicsItem {
public:
    ChartFooter(QChart* chart, const QList<ChartPoint>& points)
        : QGraphicsItem(chart), chart(chart), points(points),
          legendFont(QStringLiteral("Verdana"), 9), titleFont(QStringLiteral("Verdana"), 9, QFont::Bold),
          footFont(QStringLiteral("Verdana"), 10, QFont::Bold)
    {
    }

    // The height it takes at the bottom of a chart `width` wide.
    qreal height(qreal width) const
    {
        return rows(width).size() * rowHeight() + QFontMetricsF(footFont).height() + 24;
    }

    QRectF boundingRect() const override { return chart->rect(); }
    void chartResized() { prepareGeometryChange(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF area = chart->rect();
        const QFontMetricsF legendMetrics(legendFont), titleMetrics(titleFont), footMetrics(footFont);
        const QList<QList<int>> lines = rows(area.width());
        qreal y = area.bottom() - height(area.width()) + 6;
        for (int r = 0; r < lines.size(); ++r) {
            qreal x = area.center().x() - rowWidth(lines[r], r == 0) / 2;
            if (r == 0) {
                painter->setFont(titleFont);
                painter->setPen(QColor(0x1f, 0x4e, 0x79));
                painter->drawText(QPointF(x, y + titleMetrics.ascent() + 2), TakingsChart::LegendTitle);
                x += titleMetrics.horizontalAdvance(TakingsChart::LegendTitle) + Gap;
            } else {
                x += titleMetrics.horizontalAdvance(TakingsChart::LegendTitle) / 2;
            }
            painter->setFont(legendFont);
            for (int m : lines[r]) {
                const qreal box = legendMetrics.height() * 0.8;
                painter->setPen(Outline);
                painter->setBrush(QColor::fromRgba(points[m].colour));
                painter->drawRect(QRectF(x, y + (rowHeight() - box) / 2, box, box));
                painter->setPen(Qt::black);
                painter->drawText(QPointF(x + box + 5, y + legendMetrics.ascent() + 2), points[m].label);
                x += entryWidth(m);
            }
            y += rowHeight();
        }
        painter->setFont(footFont);
        painter->setPen(QColor(0x1f, 0x4e, 0x79));
        const qreal footWidth = footMetrics.horizontalAdvance(TakingsChart::Foot);
        painter->drawText(QPointF(area.center().x() - footWidth / 2, area.bottom() - 10 - footMetrics.descent()),
                          TakingsChart::Foot);
    }

private:
    static constexpr qreal Gap = 16;
    qreal rowHeight() const { return QFontMetricsF(legendFont).height() + 6; }
    qreal entryWidth(int m) const
    {
        const QFontMetricsF metrics(legendFont);
        return metrics.height() * 0.8 + 5 + metrics.horizontalAdvance(points[m].label) + Gap;
    }
    qreal rowWidth(const QList<int>& months, bool titled) const
    {
        qreal w = titled ? QFontMetricsF(titleFont).horizontalAdvance(TakingsChart::LegendTitle) + Gap : 0;
        for (int m : months) w += entryWidth(m);
        return w;
    }
    // All months in one row when they fit, otherwise two rows of six.
    QList<QList<int>> rows(qreal width) const
    {
        QList<int> all;
        for (int m = 0; m < points.size(); ++m) all << m;
        if (rowWidth(all, true) <= width - 20 || points.size() < 2) return {all};
        const int half = int(points.size() + 1) / 2;
        return {all.mid(0, half), all.mid(half)};
    }

    QChart* chart;
    QList<ChartPoint> points;
    QFont legendFont, titleFont, footFont;
};

// Builds the whole chart: the series, the title, the legend with its title and the foot text.
QChart* buildChart(const QList<ChartPoint>& points, TakingsChart::Kind kind)
{
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setTitle(TakingsChart::Title);
    chart->setTitleFont(QFont(QStringLiteral("Verdana"), 16, QFont::Bold));
    chart->setTitleBrush(QColor(0x1f, 0x4e, 0x79));
    QAbstractSeries* series = nullptr;
    if (kind == TakingsChart::Kind::Bars) addBars(chart, points, series);
    else addPie(chart, points, series);
    series->setName(QStringLiteral("Series1"));

    // QLegend has no title and QChart no foot text: the legend, with its title, and the foot are
    // drawn by one item of our own at the bottom of the chart, on screen and on paper alike.
    chart->legend()->setVisible(false);
    auto* bottom = new ChartFooter(chart, points);
    // The plot keeps clear of it: the chart's bottom margin follows its height for the width.
    auto fit = [chart, bottom] {
        bottom->chartResized();
        QMargins m = chart->margins();
        const int wanted = BaseMargin + int(std::ceil(bottom->height(chart->rect().width())));
        if (m.bottom() != wanted) {
            m.setBottom(wanted);
            chart->setMargins(m);
        }
    };
    fit();
    QObject::connect(chart, &QGraphicsWidget::geometryChanged, chart, fit);
    return chart;
}

} // namespace

TakingsChart::TakingsChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChartStats"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void TakingsChart::clear()
{
    pts.clear();
    if (view) rebuild();
}

void TakingsChart::setValues(const QList<double>& values)
{
    pts = ChartMonths();
    for (int m = 0; m < pts.size() && m < values.size(); ++m) pts[m].value = values[m];
    if (view) rebuild();
}

void TakingsChart::setKind(Kind kind)
{
    current = kind;
    if (view) rebuild();
}

QChart* TakingsChart::chart()
{
    if (!view) {
        view = new QChartView(this);
        view->setObjectName(QStringLiteral("viewGrafico"));
        view->setRenderHint(QPainter::Antialiasing);
        layout()->addWidget(view);
        rebuild();
    }
    return view->chart();
}

void TakingsChart::showEvent(QShowEvent* event)
{
    chart();
    QWidget::showEvent(event);
}

void TakingsChart::rebuild()
{
    QChart* old = view->chart();
    view->setChart(buildChart(pts, current));
    delete old;
}

QImage TakingsChart::render(QSize pixels, QSizeF layout) const
{
    QGraphicsScene scene;
    QChart* chart = buildChart(pts, current);
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), layout));
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)), QRectF(QPointF(0, 0), layout));
    return image;
}
