#pragma once
// The chart of a year's takings: twelve points, one per month with its label and colour, drawn
// as flat bars or as a pie with Qt Charts, with the value of each point, the title, the legend
// titled "Incassi:" and the foot text. The same drawing serves the screen and the print.
// The chart itself is built the first time it is needed, so creating the window stays cheap.
#include <QList>
#include <QRgb>
#include <QString>
#include <QWidget>

class QChart;
class QChartView;
class QImage;

struct ChartPoint {
    QString label;
    double value = 0;
    QRgb colour = 0;
};

// The label and colour of each month, January first.
const QList<ChartPoint>& ChartMonths();

class TakingsChart : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Bars, Pie };

    explicit TakingsChart(QWidget* parent = nullptr);

    static const QString Title;       // "Statistiche incassi annuali"
    static const QString Foot;        // "Tutti gli importi sono arrotondati all'euro"
    static const QString LegendTitle; // "Incassi:"

    void clear();
    // The twelve monthly values, January first, with the labels and colours of ChartMonths().
    void setValues(const QList<double>& values);
    const QList<ChartPoint>& points() const { return pts; }
    void setKind(Kind kind);
    Kind kind() const { return current; }

    // The chart on screen (built now if it was not yet).
    QChart* chart();
    // The chart drawn on an image of `pixels`, laid out as on a sheet of `layout` units.
    QImage render(QSize pixels, QSizeF layout) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    QList<ChartPoint> pts;
    Kind current = Kind::Bars;
    QChartView* view = nullptr;
};
