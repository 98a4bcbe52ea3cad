#include "platform/DropDownBox.h"
#include "platform/Icons.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace {
constexpr int ArrowSide = 14;   // pixels; the look gives the drop-down area 18
} // namespace

DropDownBox::DropDownBox(QWidget* parent) : QComboBox(parent) {}

QRect DropDownBox::arrowArea() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
}

void DropDownBox::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    const QRect area = arrowArea();
    const int side = std::min({ArrowSide, area.width(), area.height()});
    if (side <= 0) return;
    // Drawn at the screen's own pixels, so the glyph stays sharp on a scaled screen.
    const qreal ratio = devicePixelRatioF();
    QPixmap arrow = Icons::make(QStringLiteral("drop-down"), QSize(side, side) * ratio);
    arrow.setDevicePixelRatio(ratio);
    QRect place(0, 0, side, side);
    place.moveCenter(area.center());
    QPainter(this).drawPixmap(place, arrow);
}
