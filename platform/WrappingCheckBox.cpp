/*
 * Draws a check box whose label wraps: the indicator sits beside the first line and the text fills
 * the rest of the width, as many lines as it needs. Every size and the painting use the same
 * geometry (`indicatorRect`, `textLeft`, `textBounds`), so the height a layout asks for is the
 * height that gets painted.
 */
#include "platform/WrappingCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
} // namespace

WrappingCheckBox::WrappingCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    // Fixed height with height-for-width: a layout gives the box a width first, then asks
    // `heightForWidth` for the height the wrapped text takes at that width.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QRect WrappingCheckBox::indicatorRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
}

int WrappingCheckBox::textLeft() const
{
    return indicatorRect().width() + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

QRect WrappingCheckBox::textBounds(int width) const
{
    const int left = textLeft();
    // The rectangle's height is only a large bound, so the text is measured uncut; `max(1, …)`
    // keeps the width positive when the box is narrower than the indicator and its spacing.
    return fontMetrics().boundingRect(QRect(left, 0, std::max(1, width - left), 100000), Flags, text());
}

int WrappingCheckBox::heightForWidth(int width) const
{
    return std::max(indicatorRect().height(), textBounds(width).height());
}

QSize WrappingCheckBox::sizeHint() const
{
    // Wide enough for the whole text on one line, so the preferred height is a single line's, or
    // the indicator's if that is taller.
    const int width = textLeft() + fontMetrics().horizontalAdvance(text()) + 1;
    return {width, heightForWidth(width)};
}

QSize WrappingCheckBox::minimumSizeHint() const
{
    // At least about ten average characters wide; the height is measured with a text width of 1,
    // where each word wraps onto its own line.
    return {textLeft() + fontMetrics().averageCharWidth() * 10, heightForWidth(textLeft() + 1)};
}

void WrappingCheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The indicator beside the first line, the text in as many lines as the width needs.
    QStyleOptionButton indicator = option;
    indicator.rect = indicatorRect();
    // Centres the indicator on the first text line; clamped at 0 when the indicator is taller than
    // a line.
    indicator.rect.moveTop(std::max(0, (fontMetrics().height() - indicator.rect.height()) / 2));
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);
    const QRect text = textBounds(width());
    painter.drawItemText(text, Flags, palette(), isEnabled(), QCheckBox::text(), foregroundRole());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = text.adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappingCheckBox::hitButton(const QPoint& pos) const
{
    // The whole widget counts, so a click on any wrapped line toggles the box.
    return rect().contains(pos);
}
