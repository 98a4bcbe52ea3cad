#pragma once
// The chart of a year's takings: twelve points, one per month with its label and colour, drawn
// in three dimensions as blocks or as a tilted pie (laid out by ChartLayout), with the value of
// each point, the title, the legend titled "Incassi:" and the foot text. One routine paints it
// on the screen and on the printer, where it stays lines and text.
#include "reporting/ChartLayout.h"

#include <QWidget>

class TakingsChart : public QWidget {
    Q_OBJECT
public:
    using Kind = ChartKind;

    explicit TakingsChart(QWidget* parent = nullptr);

    void clear();
    // The twelve monthly values, January first, with the labels and colours of ChartMonths().
    void setValues(const QList<double>& values);
    const QList<ChartPoint>& points() const { return pts; }
    void setKind(Kind kind);
    Kind kind() const { return current; }

    // Paints the chart of `points` into `target`, given in the painter's device pixels.
    static void draw(QPainter& painter, const QRectF& target, const QList<ChartPoint>& points, Kind kind);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<ChartPoint> pts;
    Kind current = Kind::Bars;
};
