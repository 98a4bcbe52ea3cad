/*
 * Holds the single style sheet for the receipt windows and builds their command pictures. style
 * applies the sheet to a window. setRole tags a control with a dynamic "role" property, which the
 * sheet's [role="..."] selectors match. picture looks up a table row by the enum's position and
 * renders the named icon at that row's size. For the three summary rows it also paints a lettered
 * badge. faded redraws any picture at reduced opacity.
 */
#include "receipts/EditorLook.h"

#include "platform/Icons.h"

#include <QFont>
#include <QPainter>
#include <QWidget>

namespace EditorLook {

namespace {
// Selectors match either the "role" property or object names (frmRicevute, frmMenuRicevute,
// txtTotale). Renaming a window, a control or a role string therefore drops its look without any
// error. Qt evaluates property selectors when it polishes a widget, so a role changed after
// styling needs the widget repolished to take effect.
const char* const Sheet = R"(
QWidget#frmRicevute, QWidget#frmMenuRicevute, QDialog {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e3ebf4, stop:1 #f3f6fa);
}
[role="edit"] {
    font: bold 12pt "Verdana";
    color: #1b2733;
    background: #ffffff;
    border: 1px solid #9aaec6;
    border-radius: 3px;
    padding: 1px 4px;
    min-height: 22px;
}
QLineEdit[role="year"] {
    font: bold 14pt "Verdana";
    color: #1b2733;
    background: #ffffff;
    border: 1px solid #9aaec6;
    border-radius: 3px;
    padding: 2px 4px;
}
QLineEdit[role="year"]:focus { border: 2px solid #e67e22; }
QComboBox[role="edit"]::drop-down { border: none; width: 18px; }
QFrame[role="panel"] {
    background: #ffffff;
    border: 1px solid #b4c3d6;
    border-radius: 8px;
}
QLabel[role="panelTitle"] {
    font: bold 10pt "Verdana";
    color: #1f4e79;
    border: none;
    border-bottom: 2px solid #d6e2ef;
    padding: 0px 0px 2px 0px;
    margin-bottom: 1px;
}
QLabel[role="heading"] { font: bold 10pt "Verdana"; color: #1f4e79; }
QLabel[role="caption"] { font: 9pt "Verdana"; color: #2b4a6b; border: none; background: transparent; }
QFrame[role="commandBar"] {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #34689c, stop:1 #1e4266);
    border-radius: 8px;
}
[role="command"] { font: 8pt "Verdana"; color: #ffffff; }
QLabel[role="position"] {
    font: bold 12pt "Verdana";
    color: #1b2733;
    background: #ffffff;
    border: 1px solid #0f2b47;
    border-radius: 4px;
    min-width: 64px;
    max-height: 30px;
}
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
QPushButton[role="calculate"] {
    font: bold 10pt "Verdana";
    color: #ffffff;
    border: 1px solid #1e4266;
    border-radius: 5px;
    padding: 5px 12px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4f86bd, stop:1 #2a5a8a);
}
QPushButton[role="calculate"]:hover { background: #5b95cf; }
QPushButton[role="calculate"]:pressed { background: #244f7a; }
QPushButton[role="calculate"]:focus { border: 2px solid #e67e22; padding: 4px 11px; }
QCheckBox[role="paid"] { font: bold 11pt "Verdana"; color: #1f4e79; }
QLabel[role="status"] {
    font: 9pt "Verdana";
    color: #24466b;
    background: #ffffff;
    border: 1px solid #c3cfdd;
    border-radius: 4px;
    padding: 3px 8px;
}
[role="note"] { font: 9pt "Verdana"; color: #1b2733; }
[role="smallNote"] { font: 8pt "Verdana"; color: #1b2733; }
QGroupBox { font: bold 9pt "Verdana"; color: #1f4e79; border: 1px solid #b4c3d6; border-radius: 6px;
            margin-top: 10px; padding-top: 6px; background: #ffffff; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 2px; }
QLabel[role="warningNote"] { font: 9pt "Verdana"; color: #8b0000; }
)";
} // namespace

void style(QWidget* window)
{
    // Set on the window, the sheet cascades to every descendant and replaces any sheet the window
    // had before.
    window->setStyleSheet(QString::fromUtf8(Sheet));
}

void setRole(QWidget* control, const char* role)
{
    // The role is stored as text, and the sheet compares it as text, so the string must match a
    // selector exactly.
    control->setProperty("role", QString::fromLatin1(role));
}

QPixmap picture(Picture which)
{
    struct Glyph {
        const char* name;
        int size;
        char letter;   // the summaries are marked M, T and A
    };
    // There is one row per Picture value, in enum order, and the enum's integer value is the
    // index. Inserting an enumerator without a matching row here shifts every later picture. The
    // three "summary" rows share one icon and differ only by letter.
    static const Glyph glyphs[] = {
        {"new", 32, 0}, {"save", 32, 0}, {"find", 32, 0}, {"list", 32, 0}, {"import", 32, 0},
        {"preview", 32, 0}, {"print", 32, 0}, {"pdf", 32, 0}, {"first", 32, 0}, {"previous", 32, 0},
        {"next", 32, 0}, {"last", 32, 0}, {"numbering", 32, 0}, {"export", 32, 0}, {"summary", 32, 'M'},
        {"summary", 32, 'T'}, {"summary", 32, 'A'}, {"help", 32, 0}, {"exit", 32, 0},
        {"trash", 20, 0}, {"logo", 20, 0}, {"check", 20, 0}, {"user", 20, 0}, {"calendar", 20, 0},
        {"euro", 20, 0}, {"arrow-left", 28, 0}, {"arrow-right", 28, 0},
    };
    // This catches a count mismatch at compile time, but not a reordering.
    static_assert(std::size(glyphs) == std::size_t(Picture::PageForward) + 1);
    // There is no range check, so which must be one of the declared enumerators.
    const Glyph& g = glyphs[int(which)];
    QPixmap pixmap = Icons::make(QString::fromLatin1(g.name), QSize(g.size, g.size));
    // The badge is skipped when the icon could not be made, since a QPainter cannot paint on a
    // null pixmap.
    if (g.letter && !pixmap.isNull()) {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The badge fills the bottom-right quarter. For size 32 it is a 16 by 16 circle at
        // (16,16), and the letter is int(32 × 0.36) = 11 pixels high.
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
    // The new pixmap matches the source's size and device pixel ratio, so the faint copy lines up
    // with the original on high-density screens.
    QPixmap result(picture.size());
    result.setDevicePixelRatio(picture.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter p(&result);
    // Drawn onto a transparent background at 0.3 opacity, each pixel keeps 30% of its alpha.
    p.setOpacity(0.3);
    p.drawPixmap(0, 0, picture);
    return result;
}

} // namespace EditorLook
