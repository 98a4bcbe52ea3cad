/*
 * Implements a self-painted button widget. The mouse and enter/leave handlers keep the `hover` and
 * `down` flags, and paintEvent reads them to draw the frame, the colours and the pressed offset.
 * The setters store the caption or picture and ask for a new layout and a repaint. sizeHint and
 * paintEvent share the margin and gap constants. Clicks emit signals only while the button is
 * clickable.
 */
#include "platform/PictureButton.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

namespace {

constexpr int margin = 4;     // between the frame and its content
constexpr int gap = 4;        // between picture and caption
constexpr qreal radius = 6;

// A wide button puts its caption beside the picture; a tall one under it.
bool captionBeside(const QSize& size, const QPixmap& picture)
{
    // For example, a 120×40 button puts the caption beside the picture (120 >= 80), while a 60×60
    // one puts it under. A button with no picture never counts as wide.
    return !picture.isNull() && size.width() >= 2 * size.height();
}

} // namespace

PictureButton::PictureButton(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

PictureButton::PictureButton(const QString& caption, const QPixmap& picture, QWidget* parent)
    : PictureButton(parent)
{
    captionText = caption;
    image = picture;
}

void PictureButton::setCaption(const QString& caption)
{
    captionText = caption;
    updateGeometry();
    update();
}

void PictureButton::setPicture(const QPixmap& picture)
{
    image = picture;
    updateGeometry();
    update();
}

void PictureButton::setClickable(bool clickable)
{
    clickableFlag = clickable;
    // Drops any press in progress, so the coming release is ignored and emits neither released nor
    // clicked.
    down = false;
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void PictureButton::click()
{
    // Emits only clicked, not pressed or released. It emits nothing when the button is disabled or
    // not clickable.
    if (clickableFlag && isEnabled()) emit clicked();
}

QSize PictureButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QSize text = captionText.isEmpty() ? QSize() : metrics.size(Qt::TextSingleLine, captionText);
    QSize picture = image.isNull() ? QSize() : image.deviceIndependentSize().toSize();
    // With nothing to show, the hint is a 32×32 square.
    if (picture.isNull() && text.isNull()) return {32, 32};
    // A caption-only button is drawn as a full button, so it gets two more margins plus 8 in width
    // and 8 more in height. For example, text of 60×16 gives 84×32.
    if (picture.isNull()) return {text.width() + 4 * margin + 8, text.height() + 2 * margin + 8};
    // For example, a 24×24 picture gives 32×32.
    if (text.isNull()) return picture + QSize(2 * margin, 2 * margin);
    // For example, a 32×32 picture with 50×14 text gives 58 wide (50+8) and 58 high (32+4+14+8).
    return {std::max(picture.width(), text.width()) + 2 * margin,
            picture.height() + gap + text.height() + 2 * margin};
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    const QPalette pal = palette();
    const bool active = clickableFlag && isEnabled();
    const bool captionOnly = image.isNull() && !captionText.isEmpty();
    // The half-pixel inset puts the 1-pixel pen on whole pixels, so the frame line is not smeared
    // over two pixels.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor accent = pal.color(QPalette::Highlight);

    // A caption-only command is drawn as a finished button; a picture only gets feedback.
    if (captionOnly) {
        QLinearGradient fill(frame.topLeft(), frame.bottomLeft());
        // The factors are percentages: hover lightens the top by 12% instead of 6%, and a press
        // darkens the bottom by 15% instead of 3%.
        QColor top = pal.color(QPalette::Button).lighter(active && hover ? 112 : 106);
        QColor bottom = pal.color(QPalette::Button).darker(active && down ? 115 : 103);
        fill.setColorAt(0, top);
        fill.setColorAt(1, bottom);
        p.setPen(QPen(active && hover ? accent : pal.color(QPalette::Mid), 1));
        p.setBrush(fill);
        p.drawRoundedRect(frame, radius, radius);
    } else if (active && (hover || down)) {
        QColor wash = accent;
        wash.setAlpha(down ? 70 : 32);
        QColor edge = accent;
        edge.setAlpha(down ? 160 : 110);
        p.setPen(QPen(edge, 1));
        p.setBrush(wash);
        p.drawRoundedRect(frame, radius, radius);
    }

    // While pressed, the content moves one pixel down to look pushed in.
    const QRect content = rect().adjusted(margin, margin, -margin, -margin).translated(active && down ? QPoint(0, 1) : QPoint());
    const QFontMetrics metrics(font());
    QRect pictureArea = content;
    QRect textArea;
    int textFlags = Qt::AlignCenter | Qt::TextSingleLine;
    if (!captionText.isEmpty() && !image.isNull()) {
        if (captionBeside(size(), image)) {
            // The picture takes a square as tall as the content at the left, and the caption takes
            // the rest after the gap.
            const int side = content.height();
            pictureArea = QRect(content.left(), content.top(), side, side);
            textArea = content.adjusted(side + gap, 0, 0, 0);
            textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        } else {
            const int textHeight = metrics.height();
            // The caption below needs one line plus the gap, taken off the bottom of the picture
            // area.
            pictureArea = content.adjusted(0, 0, 0, -(textHeight + gap));
            textArea = QRect(content.left(), pictureArea.bottom() + gap, content.width(), textHeight);
        }
    } else if (!captionText.isEmpty()) {
        textArea = content;
    }

    // A button too small for its content leaves the picture area empty, and the picture is then
    // skipped.
    if (!image.isNull() && pictureArea.isValid()) {
        QPixmap shown = image;
        if (!isEnabled()) {
            QStyleOption option;
            option.initFrom(this);
            shown = style()->generatedIconPixmap(QIcon::Disabled, image, &option);
        }
        const QSizeF natural = image.deviceIndependentSize();
        QSizeF fitted = natural;
        // The picture only shrinks and keeps its aspect. For example, a 64×32 picture in a 32×32
        // area is drawn at 32×16.
        if (fitted.width() > pictureArea.width() || fitted.height() > pictureArea.height())
            fitted.scale(pictureArea.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), fitted);
        target.moveCenter(QRectF(pictureArea).center());
        p.drawPixmap(target, shown, QRectF(shown.rect()));
    }

    if (textArea.isValid()) {
        QFont f = font();
        if (captionOnly) f.setBold(true);
        p.setFont(f);
        p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                           captionOnly ? QPalette::ButtonText : QPalette::WindowText));
        // A caption wider than its area is cut at the right with an ellipsis.
        p.drawText(textArea, textFlags, QFontMetrics(f).elidedText(captionText, Qt::ElideRight, textArea.width()));
    }
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    // Ignored presses go on to the parent. Only a left press on a clickable button sets `down`.
    if (event->button() != Qt::LeftButton || !clickableFlag) { event->ignore(); return; }
    down = true;
    update();
    emit pressed();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A release with no press seen here is ignored.
    if (event->button() != Qt::LeftButton || !down) { event->ignore(); return; }
    down = false;
    update();
    emit released();
    // clicked fires only if the release is inside the button, so dragging off before releasing
    // cancels the click. released is emitted either way.
    if (clickableFlag && rect().contains(event->position().toPoint())) emit clicked();
}

void PictureButton::enterEvent(QEnterEvent* event)
{
    hover = true;
    update();
    emit hovered();
    QWidget::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event)
{
    hover = false;
    update();
    QWidget::leaveEvent(event);
}
