/*
 * Draws the program's glyphs as vector shapes on a 24-unit square and hands them out as pixmaps,
 * cached per name and size. make first looks in QPixmapCache, then finds the name in a static
 * table of drawing lambdas built at first use, and draws it through drawGlyph into a transparent
 * pixmap. drawGlyph centres and scales that square to the requested size. The small helpers share
 * one palette and stroke width, and each sets the pen (and often the brush) it needs before
 * drawing, so a glyph's later steps inherit whatever the last helper left. names lists the table's
 * keys, and an unknown name or empty size gives a null pixmap.
 */
#include "platform/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <functional>
#include <map>

namespace Icons {

namespace {

// One palette for every glyph: a dark ink for outlines, a light tint for fills and a few
// signal colours used sparingly.
const QColor ink(0x2B, 0x4C, 0x6F);
const QColor tint(0xDC, 0xEA, 0xF7);
const QColor accent(0x3A, 0x86, 0xCC);
const QColor paper(0xFF, 0xFF, 0xFF);
const QColor red(0xC8, 0x46, 0x3D);
const QColor green(0x2E, 0x9B, 0x5F);
const QColor amber(0xE3, 0x9B, 0x2D);

// Widths are in grid units, so they scale with the icon: at 48 pixels the scale is 2 and this line
// draws 3.2 pixels wide.
constexpr qreal line = 1.6;   // stroke width on the 24-unit grid

// Sets only the pen; the brush stays as the caller last set it. Round caps and joins keep short
// strokes such as arrow heads from ending square.
void outline(QPainter& p, const QColor& colour = ink, qreal width = line)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A page with a folded corner.
void sheet(QPainter& p, const QRectF& r, const QColor& fill = paper)
{
    // The fold is cut from the top-right corner and is about a third of the width: for the 14-wide
    // page of "new" it is 4.48 units.
    const qreal fold = r.width() * 0.32;
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    // The page is filled first; the corner triangle is then drawn over it in tint, so the fold
    // reads as a separate flap.
    outline(p);
    p.setBrush(fill);
    p.drawPath(page);
    // The corner path is left open. Its fill closes it implicitly, and its stroke draws only the
    // two fold edges, because the diagonal is already stroked as part of the page outline.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(tint);
    p.drawPath(corner);
}

// Text lines on a page.
void lines(QPainter& p, qreal left, qreal right, qreal top, int count, qreal step = 3)
{
    outline(p, accent, 1.3);
    // Every second line ends 2 units short, so the text looks ragged. For lines(p, 7, 13, 10, 3)
    // the lines lie at y 10, 13 and 16 and end at x 13, 11 and 13.
    for (int i = 0; i < count; ++i) p.drawLine(QPointF(left, top + i * step), QPointF(right - (i % 2) * 2, top + i * step));
}

void magnifier(QPainter& p, const QPointF& centre, qreal radius)
{
    // The handle is drawn before the lens, so the lens covers its inner end. It starts 0.72·r
    // along each axis, about 1.02·r from the centre, just outside the rim.
    outline(p, ink, 2.4);
    const QPointF handle = centre + QPointF(radius * 0.72, radius * 0.72);
    p.drawLine(handle, handle + QPointF(radius * 0.85, radius * 0.85));
    outline(p);
    QColor glass = tint;
    // Alpha 230 of 255 lets what lies under the lens, such as the page lines in "find", show
    // faintly through it.
    glass.setAlpha(230);
    p.setBrush(glass);
    p.drawEllipse(centre, radius, radius);
    outline(p, paper, 1.2);
    // Arc angles are in sixteenths of a degree: the highlight starts at 100° and spans 70°
    // counter-clockwise, on the lens's upper left.
    p.drawArc(QRectF(centre.x() - radius * 0.6, centre.y() - radius * 0.6, radius * 1.2, radius * 1.2), 100 * 16, 70 * 16);
}

void badge(QPainter& p, const QPointF& centre, qreal radius, const QColor& fill)
{
    // The paper-coloured rim separates the badge from the shapes it overlaps.
    outline(p, paper, 1.2);
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
}

void plus(QPainter& p, const QPointF& c, qreal arm, const QColor& colour = paper, qreal width = 1.8)
{
    // Each arm reaches `arm` either side of the centre, so arm 2.6 makes a 5.2-unit cross.
    outline(p, colour, width);
    p.drawLine(c - QPointF(arm, 0), c + QPointF(arm, 0));
    p.drawLine(c - QPointF(0, arm), c + QPointF(0, arm));
}

void triangle(QPainter& p, qreal tipX, qreal baseX, qreal cy, qreal half)
{
    // The tip is at tipX and the base is the vertical edge at baseX. A tip left of the base points
    // left ("previous": tip 6, base 17); a tip right of it points right ("next": tip 18, base 7).
    QPainterPath t;
    t.moveTo(tipX, cy);
    t.lineTo(baseX, cy - half);
    t.lineTo(baseX, cy + half);
    t.closeSubpath();
    outline(p, ink, 1.4);
    p.setBrush(accent);
    p.drawPath(t);
}

void bar(QPainter& p, qreal x, qreal cy, qreal half)
{
    outline(p, ink, 1.4);
    p.setBrush(accent);
    // A 2.6-unit-wide bar centred on x, standing 2·half tall, used as the stop line of "first" and
    // "last".
    p.drawRoundedRect(QRectF(x - 1.3, cy - half, 2.6, 2 * half), 0.8, 0.8);
}

void roundArrow(QPainter& p, bool right)
{
    outline(p);
    p.setBrush(tint);
    p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    outline(p, accent, 2.6);
    // The sign s mirrors every x offset about the centre 12. With right true, the shaft runs from
    // 7.5 to 16 and both head strokes start at 16.5 and go back to 12.5 at y 8 and 16; with right
    // false the same points are mirrored.
    const qreal s = right ? 1 : -1;
    p.drawLine(QPointF(12 - 4.5 * s, 12), QPointF(12 + 4 * s, 12));
    p.drawLine(QPointF(12 + 4.5 * s, 12), QPointF(12 + 0.5 * s, 8));
    p.drawLine(QPointF(12 + 4.5 * s, 12), QPointF(12 + 0.5 * s, 16));
}

void glyphText(QPainter& p, const QRectF& r, const QString& text, const QColor& colour, qreal pixelSize)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    // Pixel sizes are whole numbers: draw at 10 and scale to the size wanted on the grid.
    p.save();
    // Example: pixelSize 6 gives scale 0.6. The text is laid out at 10 pixels in a rect divided by
    // the scale, so a 15-unit-wide rect becomes 25 wide locally and covers the original rect once
    // scaled.
    const qreal scale = pixelSize / 10.0;
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(colour);
    // The translation to the rect's centre comes first, so the scaling happens about that centre.
    // The save and restore keep this transform, the font and the pen from reaching the glyph's
    // later steps.
    p.translate(r.center());
    p.scale(scale, scale);
    const QRectF local(-r.width() / 2 / scale, -r.height() / 2 / scale, r.width() / scale, r.height() / scale);
    p.drawText(local, Qt::AlignCenter, text);
    p.restore();
}

using Draw = std::function<void(QPainter&)>;

const std::map<QString, Draw>& glyphs()
{
    // Built on first call and kept for the program's life. The std::map keeps the names sorted by
    // QString order, and names() returns them in that order.
    static const std::map<QString, Draw> table{
        {QStringLiteral("new"), [](QPainter& p) {
             sheet(p, QRectF(4, 2.5, 14, 19));
             lines(p, 7, 13, 10, 3);
             // The green badge with its plus overlaps the page's lower-right corner, over the page
             // outline.
             badge(p, QPointF(17.5, 17.5), 5, green);
             plus(p, QPointF(17.5, 17.5), 2.6);
         }},
        {QStringLiteral("save"), [](QPainter& p) {
             outline(p);
             p.setBrush(accent);
             p.drawRoundedRect(QRectF(3, 3, 18, 18), 2.5, 2.5);
             p.setBrush(paper);
             // The white shutter at the top with the dark slot inside it, then the tinted label
             // with two text lines below.
             p.drawRect(QRectF(7, 3, 10, 6.5));
             p.setBrush(ink);
             p.drawRect(QRectF(13.5, 4.5, 2, 3.5));
             p.setBrush(tint);
             p.drawRoundedRect(QRectF(6, 13, 12, 8), 1, 1);
             lines(p, 8, 16, 15.5, 2, 2.8);
         }},
        {QStringLiteral("find"), [](QPainter& p) {
             sheet(p, QRectF(3, 2.5, 14, 18));
             lines(p, 6, 12, 7.5, 2);
             magnifier(p, QPointF(14, 14), 4.8);
         }},
        {QStringLiteral("search"), [](QPainter& p) { magnifier(p, QPointF(10, 10), 6.5); }},
        {QStringLiteral("print"), [](QPainter& p) {
             outline(p);
             p.setBrush(paper);
             p.drawRect(QRectF(7, 2.5, 10, 7));
             p.setBrush(tint);
             p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9.5), 2.2, 2.2);
             p.setBrush(green);
             // The indicator light is drawn without a pen so it stays a plain dot; the next
             // outline call restores the pen for the paper tray.
             p.setPen(Qt::NoPen);
             p.drawEllipse(QPointF(18.5, 11.5), 1, 1);
             outline(p);
             p.setBrush(paper);
             p.drawRect(QRectF(7, 14, 10, 7.5));
             lines(p, 9, 15, 16.5, 2, 2.6);
         }},
        {QStringLiteral("preview"), [](QPainter& p) {
             sheet(p, QRectF(4, 2.5, 16, 19));
             outline(p);
             p.setBrush(tint);
             QPainterPath eye;
             eye.moveTo(6.5, 14);
             eye.quadTo(12, 7.5, 17.5, 14);
             eye.quadTo(12, 20.5, 6.5, 14);
             p.drawPath(eye);
             p.setBrush(accent);
             p.drawEllipse(QPointF(12, 14), 2.4, 2.4);
         }},
        {QStringLiteral("pdf"), [](QPainter& p) {
             sheet(p, QRectF(4, 2.5, 16, 19));
             outline(p, red, 1);
             p.setBrush(red);
             // The red label starts at x 2, left of the page at x 4, so it sticks out over the
             // page edge.
             p.drawRoundedRect(QRectF(2, 12, 15, 7), 1.5, 1.5);
             glyphText(p, QRectF(2, 12, 15, 7), QStringLiteral("PDF"), paper, 6);
         }},
        {QStringLiteral("first"), [](QPainter& p) {
             // The bar stands at x 5 and both triangles point left from it, each with a base 7
             // units right of its tip.
             bar(p, 5, 12, 6.5);
             triangle(p, 7.5, 14.5, 12, 6.5);
             triangle(p, 13, 20, 12, 6.5);
         }},
        {QStringLiteral("previous"), [](QPainter& p) { triangle(p, 6, 17, 12, 7.5); }},
        {QStringLiteral("drop-down"), [](QPainter& p) {
             // The "next" triangle turned to point down, flattened to sit in a field's height.
             p.translate(12, 12);
             // Translate, rotate and translate back turn the glyph 90° about the square's centre.
             // With y running down, a positive angle turns clockwise, so the right-pointing
             // triangle (tip 17, base 8) ends up pointing down.
             p.rotate(90);
             p.translate(-12, -12);
             triangle(p, 17, 8, 12, 7.5);
         }},
        {QStringLiteral("next"), [](QPainter& p) { triangle(p, 18, 7, 12, 7.5); }},
        {QStringLiteral("last"), [](QPainter& p) {
             triangle(p, 11, 4, 12, 6.5);
             triangle(p, 16.5, 9.5, 12, 6.5);
             bar(p, 19, 12, 6.5);
         }},
        {QStringLiteral("exit"), [](QPainter& p) {
             outline(p);
             p.setBrush(tint);
             p.drawRect(QRectF(3, 2.5, 11, 19));
             p.setBrush(accent);
             // The door leaf is a four-sided polygon whose lower edge reaches y 23.5, below the
             // frame's bottom at 21.5.
             p.drawPolygon(QPolygonF({{3, 2.5}, {10, 5}, {10, 23.5}, {3, 21.5}}));
             p.setBrush(paper);
             p.setPen(Qt::NoPen);
             // The small paper dot is the door knob, drawn without a pen.
             p.drawEllipse(QPointF(8.3, 13), 0.9, 0.9);
             outline(p, red, 2.2);
             p.drawLine(QPointF(13, 12), QPointF(21, 12));
             p.drawLine(QPointF(21, 12), QPointF(18, 9));
             p.drawLine(QPointF(21, 12), QPointF(18, 15));
         }},
        {QStringLiteral("help"), [](QPainter& p) {
             outline(p);
             p.setBrush(accent);
             p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
             glyphText(p, QRectF(2, 2, 20, 20), QStringLiteral("?"), paper, 15);
         }},
        {QStringLiteral("info"), [](QPainter& p) {
             outline(p);
             p.setBrush(accent);
             p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
             p.setPen(Qt::NoPen);
             p.setBrush(paper);
             p.drawEllipse(QPointF(12, 7.3), 1.5, 1.5);
             p.drawRoundedRect(QRectF(10.6, 10, 2.8, 8.5), 1, 1);
         }},
        {QStringLiteral("calendar"), [](QPainter& p) {
             outline(p);
             p.setBrush(paper);
             p.drawRoundedRect(QRectF(3, 4.5, 18, 17), 2, 2);
             p.setBrush(red);
             QPainterPath head;
             // A rounded rect joined with a plain rect over its lower part and simplified into one
             // shape: the head keeps rounded top corners, gets square bottom corners, and has no
             // inner seam stroked.
             head.addRoundedRect(QRectF(3, 4.5, 18, 5.5), 2, 2);
             head.addRect(QRectF(3, 7.5, 18, 2.5));
             p.drawPath(head.simplified());
             outline(p, ink, 2);
             p.drawLine(QPointF(8, 2.5), QPointF(8, 6.5));
             p.drawLine(QPointF(16, 2.5), QPointF(16, 6.5));
             p.setPen(Qt::NoPen);
             for (int row = 0; row < 3; ++row)
                 for (int col = 0; col < 4; ++col) {
                     // One cell of the 3 by 4 day grid, row 1 column 2, is marked in accent.
                     p.setBrush(row == 1 && col == 2 ? accent : tint);
                     // Columns start at 5.3, 8.9, 12.5 and 16.1, so the last cell ends at 18.5,
                     // inside the page's right edge at 21.
                     p.drawRect(QRectF(5.3 + col * 3.6, 12 + row * 3, 2.4, 2));
                 }
         }},
        {QStringLiteral("trash"), [](QPainter& p) {
             outline(p);
             p.setBrush(tint);
             p.drawPolygon(QPolygonF({{5.5, 7}, {18.5, 7}, {17, 21.5}, {7, 21.5}}));
             p.setBrush(accent);
             p.drawRoundedRect(QRectF(3.5, 4.5, 17, 2.8), 1, 1);
             p.drawRoundedRect(QRectF(9.5, 2.5, 5, 2), 0.8, 0.8);
             outline(p, accent, 1.4);
             // Three ribs down the body, evenly spaced 2.5 units apart.
             for (qreal x : {9.5, 12.0, 14.5}) p.drawLine(QPointF(x, 10), QPointF(x, 18.5));
         }},
        {QStringLiteral("logo"), [](QPainter& p) {
             outline(p);
             p.setBrush(tint);
             p.drawRoundedRect(QRectF(2.5, 4, 19, 16), 2, 2);
             p.setPen(Qt::NoPen);
             p.setBrush(amber);
             p.drawEllipse(QPointF(16, 8.8), 2.2, 2.2);
             p.setBrush(green);
             // The hills run along the bottom of the picture frame, under the amber sun.
             p.drawPolygon(QPolygonF({{3.5, 19}, {9, 11}, {13, 16}, {15.5, 13.5}, {20.5, 19}}));
         }},
        {QStringLiteral("check"), [](QPainter& p) {
             // The rim is a darker shade of the fill so the disc keeps an edge on light
             // backgrounds; "cancel" does the same with red.
             outline(p, green.darker(130));
             p.setBrush(green);
             p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
             outline(p, paper, 2.6);
             p.drawLine(QPointF(7.5, 12.5), QPointF(10.8, 15.8));
             p.drawLine(QPointF(10.8, 15.8), QPointF(16.8, 8.8));
         }},
        {QStringLiteral("cancel"), [](QPainter& p) {
             outline(p, red.darker(130));
             p.setBrush(red);
             p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
             outline(p, paper, 2.6);
             p.drawLine(QPointF(8.5, 8.5), QPointF(15.5, 15.5));
             p.drawLine(QPointF(15.5, 8.5), QPointF(8.5, 15.5));
         }},
        {QStringLiteral("numbering"), [](QPainter& p) {
             outline(p);
             p.setBrush(tint);
             p.drawRoundedRect(QRectF(2.5, 3, 19, 18), 3, 3);
             outline(p, accent, 2);
             // Two slanted verticals and two horizontals make a number sign.
             p.drawLine(QPointF(10, 6.5), QPointF(8.5, 17.5));
             p.drawLine(QPointF(15.5, 6.5), QPointF(14, 17.5));
             p.drawLine(QPointF(6, 10), QPointF(18.5, 10));
             p.drawLine(QPointF(5.5, 14), QPointF(18, 14));
         }},
        {QStringLiteral("export"), [](QPainter& p) {
             outline(p);
             p.setBrush(paper);
             p.drawRoundedRect(QRectF(2.5, 3, 14, 18), 1.5, 1.5);
             p.setBrush(green);
             p.drawRect(QRectF(2.5, 3, 14, 4));
             outline(p, accent, 1);
             // Three horizontal rules and one vertical divider make a table grid under the green
             // header.
             for (qreal y : {11.0, 14.5, 18.0}) p.drawLine(QPointF(3, y), QPointF(16, y));
             p.drawLine(QPointF(8, 7), QPointF(8, 21));
             badge(p, QPointF(17.5, 16.5), 5, accent);
             outline(p, paper, 1.8);
             p.drawLine(QPointF(15, 16.5), QPointF(20, 16.5));
             p.drawLine(QPointF(20, 16.5), QPointF(18, 14.5));
             p.drawLine(QPointF(20, 16.5), QPointF(18, 18.5));
         }},
        {QStringLiteral("import"), [](QPainter& p) {
             outline(p);
             p.setBrush(tint);
             // A tray outline with a dip in the middle, under a downward arrow.
             p.drawPolygon(QPolygonF({{3, 14}, {8, 14}, {9.5, 17}, {14.5, 17}, {16, 14}, {21, 14}, {21, 21}, {3, 21}}));
             outline(p, accent, 2.6);
             p.drawLine(QPointF(12, 2.5), QPointF(12, 12));
             p.drawLine(QPointF(12, 12.5), QPointF(8.5, 9));
             p.drawLine(QPointF(12, 12.5), QPointF(15.5, 9));
         }},
        {QStringLiteral("summary"), [](QPainter& p) {
             outline(p);
             p.setBrush(tint);
             p.drawRoundedRect(QRectF(4, 4, 16, 18), 2, 2);
             p.setBrush(paper);
             p.drawRect(QRectF(6.5, 6.5, 11, 13));
             p.setBrush(accent);
             p.drawRoundedRect(QRectF(8.5, 2.5, 7, 3.5), 1, 1);
             lines(p, 8.5, 15.5, 9.5, 2, 2.8);
             outline(p, green, 1.6);
             p.drawLine(QPointF(8.5, 16.5), QPointF(15.5, 16.5));
         }},
        {QStringLiteral("chart"), [](QPainter& p) {
             outline(p);
             p.drawLine(QPointF(3, 3), QPointF(3, 21));
             p.drawLine(QPointF(3, 21), QPointF(21, 21));
             // Each bar stands on y 19.5 and is drawn up to 19.5 minus its height: the tallest,
             // 15, reaches y 4.5.
             const qreal heights[] = {7, 12, 9, 15};
             const QColor colours[] = {accent, green, amber, red};
             for (int i = 0; i < 4; ++i) {
                 outline(p, ink, 1);
                 p.setBrush(colours[i]);
                 // Bars start 4 units apart; the fourth runs from x 17.5 to 20.5, inside the axis
                 // box.
                 p.drawRect(QRectF(5.5 + i * 4, 19.5 - heights[i], 3, heights[i]));
             }
         }},
        {QStringLiteral("arrow-left"), [](QPainter& p) { roundArrow(p, false); }},
        {QStringLiteral("arrow-right"), [](QPainter& p) { roundArrow(p, true); }},
        {QStringLiteral("key"), [](QPainter& p) {
             outline(p);
             p.setBrush(amber);
             p.drawEllipse(QPointF(7.5, 12), 5, 5);
             p.setBrush(paper);
             p.drawEllipse(QPointF(6.5, 12), 1.6, 1.6);
             outline(p, ink, 2.4);
             p.drawLine(QPointF(12.5, 12), QPointF(21, 12));
             p.drawLine(QPointF(18, 12), QPointF(18, 15.5));
             p.drawLine(QPointF(21, 12), QPointF(21, 15));
         }},
        {QStringLiteral("user"), [](QPainter& p) {
             outline(p);
             p.setBrush(accent);
             QPainterPath body;
             body.moveTo(3.5, 21.5);
             body.cubicTo(3.5, 14, 20.5, 14, 20.5, 21.5);
             body.closeSubpath();
             p.drawPath(body);
             p.setBrush(tint);
             p.drawEllipse(QPointF(12, 8.5), 4.8, 4.8);
         }},
        {QStringLiteral("folder"), [](QPainter& p) {
             outline(p);
             p.setBrush(amber.lighter(130));
             p.drawPolygon(QPolygonF({{2.5, 19.5}, {2.5, 5}, {9, 5}, {11, 7.5}, {20, 7.5}, {20, 19.5}}));
             p.setBrush(amber);
             p.drawPolygon(QPolygonF({{2.5, 19.5}, {5, 10.5}, {22, 10.5}, {20, 19.5}}));
         }},
        {QStringLiteral("attach"), [](QPainter& p) {
             p.setBrush(Qt::NoBrush);
             QPainterPath clip;
             clip.moveTo(15, 8);
             clip.lineTo(15, 17);
             // arcTo measures degrees from the 3 o'clock direction, and a negative sweep turns
             // clockwise on screen. This first arc goes from the right of the 7-unit circle under
             // it to its left, giving the clip's lower bend.
             clip.arcTo(QRectF(8, 13.5, 7, 7), 0, -180);
             clip.lineTo(8, 5.5);
             clip.arcTo(QRectF(8, 2.5, 5.5, 5.5), 180, -180);
             clip.lineTo(13.5, 16);
             clip.arcTo(QRectF(10, 14.25, 3.5, 3.5), 0, -180);
             clip.lineTo(10, 8);
             // A light wire edged in ink, as the other glyphs are light fills in ink outlines:
             // ink alone vanishes on the dark command bar.
             outline(p, ink, 2.8);
             // The 2.8-wide ink stroke goes first and the 1.3-wide tint stroke lies over it,
             // leaving an ink edge of (2.8 − 1.3) / 2 = 0.75 units on each side.
             p.drawPath(clip);
             outline(p, tint, 1.3);
             p.drawPath(clip);
         }},
        {QStringLiteral("mail"), [](QPainter& p) {
             outline(p);
             p.setBrush(tint);
             p.drawRoundedRect(QRectF(2.5, 5, 19, 14), 1.8, 1.8);
             p.setBrush(Qt::NoBrush);
             // An open polyline, with the brush cleared just before, so it draws the envelope flap
             // as a V without filling it.
             p.drawPolyline(QPolygonF({{3, 6}, {12, 13}, {21, 6}}));
         }},
        {QStringLiteral("web"), [](QPainter& p) {
             outline(p);
             p.setBrush(tint);
             p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
             p.setBrush(Qt::NoBrush);
             outline(p, accent, 1.3);
             // A narrow ellipse of full height draws the meridians; the three horizontals are the
             // equator and two latitudes.
             p.drawEllipse(QPointF(12, 12), 4.2, 9.5);
             p.drawLine(QPointF(2.5, 12), QPointF(21.5, 12));
             p.drawLine(QPointF(4, 7), QPointF(20, 7));
             p.drawLine(QPointF(4, 17), QPointF(20, 17));
         }},
        {QStringLiteral("calculator"), [](QPainter& p) {
             outline(p);
             p.setBrush(tint);
             p.drawRoundedRect(QRectF(4.5, 2.5, 15, 19), 2, 2);
             p.setBrush(paper);
             p.drawRect(QRectF(7, 5, 10, 4));
             p.setPen(Qt::NoPen);
             for (int row = 0; row < 3; ++row)
                 for (int col = 0; col < 3; ++col) {
                     // Of the nine keys, only the bottom-right one is amber.
                     p.setBrush(row == 2 && col == 2 ? amber : accent);
                     p.drawRoundedRect(QRectF(7 + col * 3.6, 11 + row * 3.4, 2.6, 2.4), 0.6, 0.6);
                 }
         }},
        {QStringLiteral("edit"), [](QPainter& p) {
             outline(p);
             p.setBrush(amber);
             p.drawPolygon(QPolygonF({{16, 3.5}, {20.5, 8}, {9, 19.5}, {4.5, 15}}));
             p.setBrush(tint);
             p.drawPolygon(QPolygonF({{4.5, 15}, {9, 19.5}, {3, 21}}));
             outline(p, ink, 1.2);
             // The line across the pencil near its upper end marks off the cap.
             p.drawLine(QPointF(14, 5.5), QPointF(18.5, 10));
         }},
        {QStringLiteral("list"), [](QPainter& p) {
             for (int i = 0; i < 4; ++i) {
                 const qreal y = 5 + i * 4.7;
                 p.setPen(Qt::NoPen);
                 p.setBrush(accent);
                 p.drawEllipse(QPointF(5, y), 1.6, 1.6);
                 outline(p, ink, 1.8);
                 // Every second rule ends at 18 instead of 21, so the list looks uneven.
                 p.drawLine(QPointF(9, y), QPointF(i % 2 ? 18 : 21, y));
             }
         }},
        {QStringLiteral("stock"), [](QPainter& p) {
             outline(p);
             p.setBrush(amber.lighter(125));
             // The hexagon is the box seen from above at an angle; the path below draws its three
             // inner edges from the centre point (12, 12).
             p.drawPolygon(QPolygonF({{3, 8}, {12, 4}, {21, 8}, {21, 17.5}, {12, 21.5}, {3, 17.5}}));
             p.setBrush(Qt::NoBrush);
             QPainterPath edges;
             edges.moveTo(3, 8);
             edges.lineTo(12, 12);
             edges.lineTo(21, 8);
             edges.moveTo(12, 12);
             edges.lineTo(12, 21.5);
             p.drawPath(edges);
         }},
        {QStringLiteral("warning"), [](QPainter& p) {
             outline(p, amber.darker(140));
             p.setBrush(amber);
             p.drawPolygon(QPolygonF({{12, 2.5}, {22, 20.5}, {2, 20.5}}));
             // The exclamation mark is centred in a rect that sits in the triangle's lower, wider
             // part.
             glyphText(p, QRectF(7, 8, 10, 12), QStringLiteral("!"), paper, 12);
         }},
        {QStringLiteral("euro"), [](QPainter& p) {
             outline(p);
             p.setBrush(amber);
             p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
             // The euro sign is written as a Unicode escape, so the glyph does not depend on the
             // source file's encoding.
             glyphText(p, QRectF(2, 2, 20, 20), QStringLiteral("\u20ac"), paper, 13);
         }},
    };
    return table;
}

QPixmap drawGlyph(const Draw& glyph, QSize size)
{
    QPixmap pixmap(size);
    // Filled transparent so that everything outside the drawn shapes stays clear on any
    // background.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Glyphs are drawn on a 24-unit square, centred in the requested size.
    const qreal side = std::min(size.width(), size.height());
    // For a 32 by 24 request, side is 24: the drawing moves 4 pixels right and is scaled 1 to 1,
    // centred in the wider pixmap.
    p.translate((size.width() - side) / 2.0, (size.height() - side) / 2.0);
    p.scale(side / 24.0, side / 24.0);
    glyph(p);
    return pixmap;
}

} // namespace

QPixmap make(const QString& name, QSize size)
{
    // Each glyph is drawn once a size: the windows show the same ones many times (a coin on each
    // of 30 lines, the same commands in many windows), and a pixmap is shared until changed.
    const QString key = QStringLiteral("Icons::%1@%2x%3").arg(name).arg(size.width()).arg(size.height());
    QPixmap pixmap;
    // The cache can drop entries when it fills; the glyph is then simply drawn again and stored
    // again.
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    const auto& table = glyphs();
    const auto found = table.find(name);
    // An unknown name or an empty size gives a null pixmap. It is not cached, so every such call
    // looks up the table again.
    if (found == table.end() || size.isEmpty()) return {};
    pixmap = drawGlyph(found->second, size);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QStringList names()
{
    QStringList list;
    // Structured bindings walk the map in key order, so the list comes out sorted.
    for (const auto& [name, draw] : glyphs()) list << name;
    return list;
}

} // namespace Icons
