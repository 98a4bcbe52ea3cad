/*
 * Builds the receipt windows' style sheet and command pictures. rules() appends these windows' own
 * rules after CommandBar's, and style() hands that sheet to Look::style. picture() turns a Picture
 * value into an icon name and size through a table kept in the enum's order; for the three summary
 * entries it also paints a lettered badge. faded() redraws any picture at 30% opacity.
 */
#include "common/EditorLook.h"

#include "platform/CommandBar.h"
#include "platform/Icons.h"
#include "platform/Look.h"

#include <QFont>
#include <QPainter>
#include <QWidget>

namespace EditorLook {

namespace {
// The receipt windows' own controls: the page titles, the line numbers, the totals.
const char* const Sheet = R"(
QLabel[role="pageTitle"] {
    font: bold 11pt "Verdana";
    color: #ffffff;
    border: none;
    border-radius: 5px;
    padding: 4px;
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #2f6496, stop:1 #4f86bd);
}
QLabel[role="lineNumber"] { font: bold 9pt "Verdana"; color: #5b7088; border: none; min-width: 28px; }
QLabel[role="total"] {
    font: bold 12pt "Verdana";
    color: #1b2733;
    background: #eef3f9;
    border: 1px solid #9aaec6;
    border-radius: 3px;
    padding: 1px 6px;
    min-width: 100px;
    min-height: 22px;
}
QLabel#txtTotale { background: #fff6dc; border-color: #c9a13b; }
QCheckBox[role="paid"] { font: bold 11pt "Verdana"; color: #1f4e79; }
)";
} // namespace

QString rules()
{
    // The sheet comes after CommandBar's rules in the one string, so both apply to every window
    // styled through here.
    return CommandBar::styleRules() + QString::fromUtf8(Sheet);
}

void style(QWidget* window)
{
    Look::style(window, rules());
}

QPixmap picture(Picture which)
{
    struct Glyph {
        const char* name;
        int size;
        char letter;   // the summaries are marked M, T and A
    };
    // The table is indexed by the enum value, so entries must stay in Picture's order. For example
    // Monthly is value 14, and glyphs[14] is {"summary", 32, 'M'}.
    static const Glyph glyphs[] = {
        {"new", 32, 0}, {"save", 32, 0}, {"find", 32, 0}, {"list", 32, 0}, {"import", 32, 0},
        {"preview", 32, 0}, {"print", 32, 0}, {"pdf", 32, 0}, {"first", 32, 0}, {"previous", 32, 0},
        {"next", 32, 0}, {"last", 32, 0}, {"numbering", 32, 0}, {"export", 32, 0}, {"summary", 32, 'M'},
        {"summary", 32, 'T'}, {"summary", 32, 'A'}, {"help", 32, 0}, {"exit", 32, 0},
        {"trash", 20, 0}, {"logo", 20, 0}, {"check", 20, 0}, {"user", 20, 0}, {"calendar", 20, 0},
        {"euro", 20, 0}, {"arrow-left", 28, 0}, {"arrow-right", 28, 0},
    };
    // This catches only a change in the count of entries, not two entries swapped.
    static_assert(std::size(glyphs) == std::size_t(Picture::PageForward) + 1);
    const Glyph& g = glyphs[int(which)];
    QPixmap pixmap = Icons::make(QString::fromLatin1(g.name), QSize(g.size, g.size));
    // Only lettered entries get a badge, and a null pixmap is returned unpainted.
    if (g.letter && !pixmap.isNull()) {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // For size 32 the badge is the 16×16 lower-right quarter at (16,16), and the letter is 11
        // pixels high (32 × 0.36 = 11.52, truncated).
        const QRectF badge(g.size * 0.5, g.size * 0.5, g.size * 0.5, g.size * 0.5);
        p.setPen(QPen(QColor(0x1e, 0x42, 0x66), 1));
        p.setBrush(QColor(0xff, 0xf6, 0xdc));
        p.drawEllipse(badge);
        QFont font(QStringLiteral("Verdana"));
        font.setBold(true);
        font.setPixelSize(int(g.size * 0.36));
        p.setFont(font);
        p.setPen(QColor(0x1e, 0x42, 0x66));
        p.drawText(badge, Qt::AlignCenter, QString(QLatin1Char(g.letter)));
    }
    return pixmap;
}

QPixmap faded(const QPixmap& picture)
{
    QPixmap result(picture.size());
    // Copying the ratio keeps the faded picture at the original's logical size. The transparent
    // fill keeps uncovered pixels clear.
    result.setDevicePixelRatio(picture.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter p(&result);
    p.setOpacity(0.3);
    p.drawPixmap(0, 0, picture);
    return result;
}

} // namespace EditorLook
