#include "shell/WindowParts.h"
#include "platform/Fields.h"
#include "platform/Look.h"
#include "common/Artwork.h"
#include "common/LazyPictures.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace WindowParts {

namespace {
// Both password windows are this wide, so each heading picture is 434 - 150 = 284 pixels wide,
// matching the label addHeader sizes at width - 150.
constexpr int HeaderWidth = 434;   // of both password windows
} // namespace

const QList<HeaderPicture>& headerPictures()
{
    // This returns a drawing function that captures the text by value, so each heading entry draws
    // its own text whenever it is asked.
    const auto heading = [](const QString& text) {
        return [text] {
            return Artwork::textPicture(text, 14, false, QColor(0xD6, 0xE6, 0xF2), HeaderWidth - 150, 24,
                                        Qt::AlignLeft | Qt::AlignVCenter);
        };
    };
    // The static list is built on the first call only, so the returned reference stays valid
    // afterwards.
    static const QList<HeaderPicture> pictures = {
        {QStringLiteral("mark"), [] { return Artwork::productLogo(56); }},
        {QStringLiteral("title"),
         [] {
             return Artwork::textPicture(QStringLiteral("Quorvani"), 26, true, Qt::white, 220, 34,
                                         Qt::AlignLeft | Qt::AlignVCenter);
         }},
        {QStringLiteral("lock"), [] { return Artwork::badge(Artwork::Glyph::Lock, Artwork::amber, 40); }},
        {QStringLiteral("access"), heading(QStringLiteral("Accesso al programma"))},
        {QStringLiteral("change"), heading(QStringLiteral("Modifica della password"))},
    };
    return pictures;
}

QString storedHeaderPicture(const QString& name)
{
    return QStringLiteral(":/pictures/header_%1.png").arg(name);
}

QPixmap headerPicture(const QString& name)
{
    const QPixmap stored(storedHeaderPicture(name));
    // A picture stored in the resources wins; drawing happens only when there is none.
    if (!stored.isNull()) return stored;
    for (const HeaderPicture& picture : headerPictures())
        if (picture.name == name) return picture.draw();
    // An unknown name gives a null pixmap.
    return {};
}

void addHeader(QWidget* window, int width, LazyPictures& pictures, const QString& heading)
{
    auto* band = new QLabel(window);
    band->setGeometry(0, 0, width, 78);
    band->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                       "stop:0 #0F2C4C, stop:1 #1F6E8C);"));
    // place captures pictures by reference, but the drawing function it adds captures the name by
    // value, because it may run after addHeader has returned.
    const auto place = [&](const QString& picture, const QRect& geometry) {
        auto* label = new QLabel(band);
        pictures.add(label, [picture] { return headerPicture(picture); });
        label->setGeometry(geometry);
        label->setStyleSheet(QStringLiteral("background: transparent;"));
    };
    place(QStringLiteral("mark"), {20, 11, 56, 56});
    place(QStringLiteral("title"), {90, 10, 220, 34});
    // For a window 434 pixels wide, the heading sits at x 91 and is 284 pixels wide.
    place(heading, {91, 44, width - 150, 24});
    // The 40-pixel lock sits 20 pixels from the right edge, for example at x 374 when the width is
    // 434.
    place(QStringLiteral("lock"), {width - 60, 19, 40, 40});
}

QLabel* addLine(QWidget* window, const QString& name, const QString& text, const QRect& geometry,
                const QColor& colour)
{
    auto* label = new QLabel(text, window);
    label->setObjectName(name);
    label->setFont(Look::font(QStringLiteral("Verdana"), 13));
    Look::setTextColour(label, colour);
    label->setGeometry(geometry);
    return label;
}

QLineEdit* addMaskedField(QWidget* window, const QString& fieldName, const QString& highlightName,
                          const QRect& geometry, QFrame** highlight)
{
    auto* frame = new QFrame(window);
    frame->setObjectName(highlightName);
    // The frame is 4 pixels larger on every side. A field at (10, 10) sized 100x20 gets a frame at
    // (6, 6) sized 108x28.
    frame->setGeometry(geometry.adjusted(-4, -4, 4, 4));
    Look::styleHighlight(frame);
    frame->hide();

    auto* field = new QLineEdit(window);
    field->setObjectName(fieldName);
    field->setEchoMode(QLineEdit::Password);
    Look::setRole(field, "edit");
    field->setGeometry(geometry);
    Fields::setHighlight(field, frame);
    *highlight = frame;
    return field;
}

QPushButton* addCommand(QWidget* window, const QString& name, const QString& text, const QRect& geometry)
{
    auto* button = new QPushButton(text, window);
    button->setObjectName(name);
    Look::setRole(button, "button");
    button->setGeometry(geometry);
    // Turning off autoDefault keeps the button from becoming the default button when it has focus.
    button->setAutoDefault(false);
    return button;
}

QLabel* addMemory(QWidget* window)
{
    auto* memory = new QLabel(window);
    memory->setObjectName(QStringLiteral("lblMemory"));
    // The label is created hidden and shows nothing.
    memory->hide();
    return memory;
}

} // namespace WindowParts
