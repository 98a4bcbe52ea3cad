/*
 * Paints the application's pictures into transparent pixmaps with QPainter, with no image files.
 * The public functions each make a pixmap, turn on antialiasing and draw onto it. Tiles, footer
 * commands and badges share disc for the coloured circle and drawGlyph for the white symbol on it.
 * Sizes are fractions of the requested size, so each picture scales with it. Soft shadows come
 * from softShadow, which needs the shape inset from the pixmap's edges.
 */
#include "common/Artwork.h"
#include "platform/Look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace Artwork {

namespace {

// A new QPixmap's contents are undefined, so it is cleared to transparent before anything is
// drawn.
QPixmap transparent(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Smooths the edges of shapes, text and scaled pixmaps. Every public function calls this right
// after creating its painter.
void antialias(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A soft shadow under a rounded shape: a few widening translucent outlines.
void softShadow(QPainter& p, const QRectF& box, qreal radius, int depth)
{
    // Outlines are drawn from the widest to the narrowest, each with alpha 10, so the shadow
    // darkens where they overlap near the shape. They widen sideways by half a pixel per step and
    // reach further down than up. With depth 6, the outermost outline is 3 px wider on each side,
    // 1.8 px lower at the top and 5.4 px lower at the bottom.
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = depth; i > 0; --i) {
        p.setBrush(QColor(0, 0, 0, 10));
        p.drawRoundedRect(box.adjusted(-i * 0.5, i * 0.3, i * 0.5, i * 0.9), radius + i * 0.5, radius + i * 0.5);
    }
    p.restore();
}

// The paper is 62% of the box's width and 80% of its height, centred. Its bottom edge is a zigzag
// of six teeth, each a sixth of the width and 0.6 of that deep. For example, a width of 60 gives
// 10 px teeth that rise 6 px.
void drawReceipt(QPainter& p, const QRectF& r, const QColor& ink)
{
    const qreal w = r.width() * 0.62, h = r.height() * 0.8;
    const QRectF paper(r.center().x() - w / 2, r.center().y() - h / 2, w, h);
    QPainterPath path;
    path.moveTo(paper.topLeft());
    path.lineTo(paper.topRight());
    const int teeth = 6;
    const qreal step = w / teeth;
    // Starting at the bottom right, each tooth climbs to a peak half a step left, then drops to
    // the bottom a full step left. After six teeth the path reaches the left edge, and
    // closeSubpath joins it back to the top left.
    path.lineTo(paper.right(), paper.bottom());
    for (int i = 0; i < teeth; ++i) {
        const qreal x = paper.right() - i * step;
        path.lineTo(x - step / 2, paper.bottom() - step * 0.6);
        path.lineTo(x - step, paper.bottom());
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.setPen(QPen(ink, qMax(1.5, w * 0.05), Qt::SolidLine, Qt::RoundCap));
    // There are three text lines, at 20%, 36% and 52% of the height. The third stops 42% of the
    // width short of the right edge, so it comes out shorter.
    for (int i = 0; i < 3; ++i) {
        const qreal y = paper.top() + h * (0.2 + i * 0.16);
        p.drawLine(QPointF(paper.left() + w * 0.18, y), QPointF(paper.right() - w * (i == 2 ? 0.42 : 0.18), y));
    }
    p.setFont(Look::font(QStringLiteral("DejaVu Sans"), int(h * 0.26), true));
    p.drawText(QRectF(paper.left(), paper.top() + h * 0.55, w * 0.9, h * 0.3), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("€"));
}

// Draws a head above a dome-shaped body. The body is the top half of the shoulders rectangle,
// drawn by an arc from 180° sweeping -180° over the top, and closed flat at 0.42 of the size below
// the centre.
void drawPerson(QPainter& p, const QPointF& centre, qreal size, const QColor& colour)
{
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(centre.x(), centre.y() - size * 0.32), size * 0.2, size * 0.2);
    QPainterPath body;
    const QRectF shoulders(centre.x() - size * 0.36, centre.y() - size * 0.06, size * 0.72, size * 0.7);
    body.moveTo(shoulders.left(), centre.y() + size * 0.42);
    body.arcTo(shoulders, 180, -180);
    body.closeSubpath();
    p.drawPath(body);
}

// The smaller, translucent figure is drawn first, behind and to the right, so the full white one
// overlaps it.
void drawGuests(QPainter& p, const QRectF& r, const QColor& accent)
{
    const qreal s = r.width() * 0.55;
    drawPerson(p, QPointF(r.center().x() + s * 0.28, r.center().y() - s * 0.02), s * 0.85, QColor(255, 255, 255, 170));
    drawPerson(p, QPointF(r.center().x() - s * 0.16, r.center().y() + s * 0.06), s, Qt::white);
    Q_UNUSED(accent);
}

void drawPriceTag(QPainter& p, const QRectF& r, const QColor& ink)
{
    const qreal s = r.width() * 0.6;
    // The save and restore undo the translate and rotate, so the tag can be drawn around the
    // origin, tilted 35° to the left.
    p.save();
    p.translate(r.center());
    p.rotate(-35);
    QPainterPath tag;
    const QRectF body(-s * 0.32, -s * 0.42, s * 0.64, s * 0.9);
    // The top comes to a point 0.22 of the size above the body. The hole is subtracted from the
    // shape, so the disc shows through it.
    tag.moveTo(0, body.top() - s * 0.22);
    tag.lineTo(body.right(), body.top());
    tag.lineTo(body.right(), body.bottom());
    tag.lineTo(body.left(), body.bottom());
    tag.lineTo(body.left(), body.top());
    tag.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(0, body.top() + s * 0.02), s * 0.07, s * 0.07);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(tag.subtracted(hole));
    p.setPen(ink);
    p.setFont(Look::font(QStringLiteral("DejaVu Sans"), int(s * 0.42), true));
    p.drawText(QRectF(body.left(), body.top() + s * 0.18, body.width(), body.height() * 0.7), Qt::AlignCenter,
               QStringLiteral("€"));
    p.restore();
}

// The font's pixel size is the given share of the box's height.
void drawLetter(QPainter& p, const QRectF& r, const QString& letter, qreal scale, bool serif)
{
    p.setPen(Qt::white);
    p.setFont(Look::font(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"),
                         int(r.height() * scale), true));
    p.drawText(r, Qt::AlignCenter, letter);
}

// An outer circle, a narrower ellipse as a meridian, and an equator and axis through the centre.
void drawGlobe(QPainter& p, const QRectF& r)
{
    const qreal s = r.width() * 0.3;
    const QPointF c = r.center();
    p.setPen(QPen(Qt::white, qMax(1.5, s * 0.11)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, s, s);
    p.drawEllipse(c, s * 0.45, s);
    p.drawLine(QPointF(c.x() - s, c.y()), QPointF(c.x() + s, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - s), QPointF(c.x(), c.y() + s));
}

void drawExit(QPainter& p, const QRectF& r)
{
    const qreal s = r.width() * 0.27;
    const QPointF c = r.center() + QPointF(0, s * 0.08);
    p.setPen(QPen(Qt::white, qMax(2.0, s * 0.16), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree. Starting at 120° and spanning 300° leaves a
    // 60° gap centred at the top, where the vertical stroke goes.
    p.drawArc(QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s), 120 * 16, 300 * 16);
    p.drawLine(QPointF(c.x(), c.y() - s * 1.2), QPointF(c.x(), c.y() - s * 0.2));
}

// The folded corner: the top edge stops short of the right by 30% of the width, then a diagonal
// runs down to the right edge the same distance below the top.
void drawPdf(QPainter& p, const QRectF& r)
{
    const qreal w = r.width() * 0.56, h = r.height() * 0.7;
    const QRectF page(r.center().x() - w / 2, r.center().y() - h / 2, w, h);
    QPainterPath sheet;
    const qreal fold = w * 0.3;
    sheet.moveTo(page.topLeft());
    sheet.lineTo(page.right() - fold, page.top());
    sheet.lineTo(page.right(), page.top() + fold);
    sheet.lineTo(page.bottomRight());
    sheet.lineTo(page.bottomLeft());
    sheet.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setPen(QColor(0xC0, 0x39, 0x2B));
    p.setFont(Look::font(QStringLiteral("DejaVu Sans"), int(h * 0.26), true));
    p.drawText(QRectF(page.left(), page.top() + h * 0.45, w, h * 0.4), Qt::AlignCenter, QStringLiteral("PDF"));
}

void drawMail(QPainter& p, const QRectF& r)
{
    const qreal w = r.width() * 0.6, h = r.height() * 0.42;
    const QRectF env(r.center().x() - w / 2, r.center().y() - h / 2, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(env, w * 0.06, w * 0.06);
    // The flap is a translucent dark V, running from 12% of the height at the sides down to 58% at
    // the centre.
    p.setPen(QPen(QColor(0, 0, 0, 70), qMax(1.2, w * 0.05), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath flap;
    flap.moveTo(env.left() + w * 0.06, env.top() + h * 0.12);
    flap.lineTo(env.center().x(), env.top() + h * 0.58);
    flap.lineTo(env.right() - w * 0.06, env.top() + h * 0.12);
    p.drawPath(flap);
}

void drawLock(QPainter& p, const QRectF& r)
{
    const qreal s = r.width() * 0.5;
    const QPointF c = r.center();
    p.setPen(QPen(Qt::white, s * 0.13, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The shackle is the upper half of an ellipse, with two short legs that reach the top of the
    // body.
    p.drawArc(QRectF(c.x() - s * 0.3, c.y() - s * 0.62, s * 0.6, s * 0.7), 0, 180 * 16);
    p.drawLine(QPointF(c.x() - s * 0.3, c.y() - s * 0.27), QPointF(c.x() - s * 0.3, c.y() - s * 0.1));
    p.drawLine(QPointF(c.x() + s * 0.3, c.y() - s * 0.27), QPointF(c.x() + s * 0.3, c.y() - s * 0.1));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(c.x() - s * 0.46, c.y() - s * 0.1, s * 0.92, s * 0.7), s * 0.1, s * 0.1);
}

// Draws the white symbol for a glyph. The save and restore keep each drawer's pen, brush, font and
// transform from reaching the caller. A value not listed in the switch draws nothing.
void drawGlyph(QPainter& p, Glyph glyph, const QRectF& r, const QColor& accent)
{
    p.save();
    switch (glyph) {
    case Glyph::Receipt: drawReceipt(p, r, accent); break;
    case Glyph::Guests: drawGuests(p, r, accent); break;
    case Glyph::PriceTag: drawPriceTag(p, r, accent); break;
    case Glyph::Info: drawLetter(p, r, QStringLiteral("i"), 0.6, true); break;
    case Glyph::Copyright: drawLetter(p, r, QStringLiteral("©"), 0.62, false); break;
    case Glyph::Help: drawLetter(p, r, QStringLiteral("?"), 0.6, false); break;
    case Glyph::Globe: drawGlobe(p, r); break;
    case Glyph::Exit: drawExit(p, r); break;
    case Glyph::Pdf: drawPdf(p, r); break;
    case Glyph::Mail: drawMail(p, r); break;
    case Glyph::Lock: drawLock(p, r); break;
    }
    p.restore();
}

// A diagonal gradient from a lighter shade of the accent at the top left to a darker one at the
// bottom right.
void disc(QPainter& p, const QRectF& r, const QColor& accent)
{
    QLinearGradient fill(r.topLeft(), r.bottomRight());
    fill.setColorAt(0, accent.lighter(125));
    fill.setColorAt(1, accent.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(r);
}

} // namespace

QPixmap productLogo(int size)
{
    QPixmap pixmap = transparent(size, size);
    QPainter p(&pixmap);
    antialias(p);
    // The box is inset from the edges, most at the bottom, so the shadow below it stays inside the
    // pixmap. The corner radius is 20% of the size.
    const QRectF box(size * 0.04, size * 0.03, size * 0.92, size * 0.9);
    const qreal radius = size * 0.2;
    softShadow(p, box, radius, 6);
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, teal);
    fill.setColorAt(1, navy);
    p.setPen(QPen(QColor(255, 255, 255, 90), qMax(1.0, size * 0.015)));
    p.setBrush(fill);
    p.drawRoundedRect(box, radius, radius);

    // The roof: lodging, over the initial.
    QPainterPath roof;
    roof.moveTo(box.left() + box.width() * 0.2, box.top() + box.height() * 0.36);
    roof.lineTo(box.center().x(), box.top() + box.height() * 0.14);
    roof.lineTo(box.right() - box.width() * 0.2, box.top() + box.height() * 0.36);
    p.setPen(QPen(amber, size * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roof);

    // The letter sits in the lower part of the box, from 30% of its height down, under the roof.
    p.setPen(Qt::white);
    p.setFont(Look::font(QStringLiteral("DejaVu Serif"), int(size * 0.5), true));
    p.drawText(QRectF(box.left(), box.top() + box.height() * 0.3, box.width(), box.height() * 0.66),
               Qt::AlignCenter, QStringLiteral("Q"));
    return pixmap;
}

QPixmap makerLogo(int width, int height)
{
    QPixmap pixmap = transparent(width, height);
    QPainter p(&pixmap);
    antialias(p);
    // The mark is 80% of the height and centred vertically. The words start after it, with a gap
    // of 18% of the height. At a height of 100, the mark is 80 px at y 10 and the words start at x
    // 98.
    const int mark = int(height * 0.8);
    p.drawPixmap(QPoint(0, (height - mark) / 2), productLogo(mark));
    const QRectF words(mark + height * 0.18, 0, width - mark - height * 0.18, height);
    p.setPen(navy);
    p.setFont(Look::font(QStringLiteral("DejaVu Serif"), int(height * 0.3), true));
    // The name is bottom-aligned in the top 58% of the height. The spaced tagline is top-aligned
    // from 60%, so the two sit on either side of a thin gap.
    p.drawText(words.adjusted(0, 0, 0, -height * 0.42), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Quorvani"));
    p.setPen(teal);
    p.setFont(Look::font(QStringLiteral("DejaVu Sans"), int(height * 0.16), false));
    p.drawText(words.adjusted(0, height * 0.6, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("S O F T W A R E"));
    return pixmap;
}

QPixmap textPicture(const QString& text, int pixels, bool bold, const QColor& colour, int width, int height,
                    int flags)
{
    QPixmap pixmap = transparent(width, height);
    QPainter p(&pixmap);
    antialias(p);
    p.setFont(Look::font(QStringLiteral("DejaVu Sans"), pixels, bold));
    // A faint shadow keeps light text readable on the gradient.
    if (colour.lightness() > 180) {
        p.setPen(QColor(0, 0, 0, 80));
        p.drawText(QRectF(1, 2, width, height), flags, text);
    }
    p.setPen(colour);
    p.drawText(QRectF(0, 0, width, height), flags, text);
    return pixmap;
}

QPixmap applicationTile(Glyph glyph, const QColor& accent, int width, int height)
{
    QPixmap pixmap = transparent(width, height);
    QPainter p(&pixmap);
    antialias(p);
    // The card is inset 8 px on the left and right, 6 px at the top and 10 px at the bottom,
    // leaving room for the shadow.
    const QRectF card(8, 6, width - 16, height - 16);
    softShadow(p, card, 18, 8);
    QLinearGradient fill(card.topLeft(), card.bottomLeft());
    fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    fill.setColorAt(1, QColor(0xEC, 0xF1, 0xF6));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(card, 18, 18);
    // A band of the application's colour along the top edge.
    p.save();
    // The whole rounded card is repainted in the accent, clipped to its top 8 px, so the band
    // follows the rounded corners. The restore removes the clip.
    p.setClipRect(QRectF(card.left(), card.top(), card.width(), 8));
    p.setBrush(accent);
    p.drawRoundedRect(card, 18, 18);
    p.restore();

    // The circle's diameter is 66% of the card's smaller side, set 4 px below its centre. The glow
    // fades from alpha 60 to nothing over 0.75 of the diameter, on an ellipse 20% larger on each
    // side.
    const qreal d = qMin(card.width(), card.height()) * 0.66;
    const QRectF circle(card.center().x() - d / 2, card.center().y() - d / 2 + 4, d, d);
    QRadialGradient glow(circle.center(), d * 0.75);
    glow.setColorAt(0, QColor(accent.red(), accent.green(), accent.blue(), 60));
    glow.setColorAt(1, QColor(accent.red(), accent.green(), accent.blue(), 0));
    p.setBrush(glow);
    p.drawEllipse(circle.adjusted(-d * 0.2, -d * 0.2, d * 0.2, d * 0.2));
    disc(p, circle, accent);
    drawGlyph(p, glyph, circle, accent);
    return pixmap;
}

QPixmap commandPill(const QString& text, const QColor& accent, int width, int height)
{
    QPixmap pixmap = transparent(width, height);
    QPainter p(&pixmap);
    antialias(p);
    // A corner radius of half the height makes the ends round. The 6 px taken from the height
    // leaves room for the shadow below.
    const QRectF pill(2, 2, width - 4, height - 6);
    softShadow(p, pill, pill.height() / 2, 4);
    QLinearGradient fill(pill.topLeft(), pill.bottomLeft());
    fill.setColorAt(0, accent.lighter(112));
    fill.setColorAt(1, accent.darker(110));
    p.setPen(QPen(accent.darker(130), 1));
    p.setBrush(fill);
    p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    p.setPen(Qt::white);
    p.setFont(Look::font(QStringLiteral("DejaVu Sans"), int(height * 0.4), true));
    p.drawText(pill, Qt::AlignCenter, text);
    return pixmap;
}

QPixmap footerCommand(Glyph glyph, const QString& caption, const QColor& accent, int width, int height)
{
    QPixmap pixmap = transparent(width, height);
    QPainter p(&pixmap);
    antialias(p);
    // The disc is 58% of the height, centred across the top, with a translucent ring 1 px outside
    // it. At a height of 100, the caption's area runs from y 64 to the bottom, in 17 px text.
    const qreal d = height * 0.58;
    const QRectF circle((width - d) / 2, 2, d, d);
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(circle.adjusted(-1, -1, 1, 1));
    disc(p, circle, accent);
    drawGlyph(p, glyph, circle, accent);
    p.setPen(Qt::white);
    p.setFont(Look::font(QStringLiteral("DejaVu Sans"), int(height * 0.17), true));
    p.drawText(QRectF(0, circle.bottom() + 4, width, height - circle.bottom() - 4), Qt::AlignHCenter | Qt::AlignTop,
               caption);
    return pixmap;
}

QPixmap badge(Glyph glyph, const QColor& accent, int size)
{
    QPixmap pixmap = transparent(size, size);
    QPainter p(&pixmap);
    antialias(p);
    // A 1 px margin keeps the antialiased edge of the circle from being cut off.
    const QRectF circle(1, 1, size - 2, size - 2);
    disc(p, circle, accent);
    drawGlyph(p, glyph, circle, accent);
    return pixmap;
}

QPixmap informationCard(int width, int height)
{
    QPixmap pixmap = transparent(width, height);
    QPainter p(&pixmap);
    antialias(p);
    const QRectF card(4, 4, width - 8, height - 10);
    softShadow(p, card, 12, 5);
    p.setPen(QPen(QColor(0xD5, 0xDE, 0xE8), 1));
    p.setBrush(QColor(0xF7, 0xF9, 0xFC));
    p.drawRoundedRect(card, 12, 12);

    const int icon = 44;
    p.drawPixmap(QPointF(card.left() + 18, card.top() + 18), badge(Glyph::Info, ocean, icon));
    // The text starts after the 18 px inset, the 44 px icon and a 16 px gap. Its width leaves an
    // 18 px margin on the right to match the left.
    const QRectF text(card.left() + 18 + icon + 16, card.top() + 16, card.width() - icon - 52, card.height() - 32);
    p.setPen(navy);
    p.setFont(Look::font(QStringLiteral("DejaVu Sans"), 17, true));
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Quorvani"));
    p.setPen(QColor(0x33, 0x41, 0x55));
    p.setFont(Look::font(QStringLiteral("DejaVu Sans"), 13));
    // The body text starts 28 px below the title and wraps within the text area.
    p.drawText(text.adjusted(0, 28, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Versione 1.0\n"
                              "Ricevute, anagrafica Clienti, tariffario e statistiche "
                              "per alberghi, pensioni, bed and breakfast, case vacanza e campeggi.\n\n"
                              "© 2026 Quorvani Software. Tutti i diritti riservati."));
    return pixmap;
}

} // namespace Artwork
