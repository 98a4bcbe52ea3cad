#pragma once
// A grid whose stretching rows all get one height, so the lines it holds keep a steady pitch:
// the few pixels that do not divide evenly among those rows are left below the last one.
#include <QGridLayout>

class EvenRowsGrid : public QGridLayout {
public:
    using QGridLayout::QGridLayout;
    void setGeometry(const QRect& rect) override;
};
