#pragma once
// Building blocks of the two password windows: a header band, text lines, masked fields with
// their highlight rectangles, and commands.
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class LazyPictures;

namespace WindowParts {

// The band across the top of the window, with the lock, the product's name and the heading
// picture named `heading` (below).
void addHeader(QWidget* window, int width, LazyPictures& pictures, const QString& heading);

// The pictures of the header band by name: the mark, the title, the lock, and the headings
// "access" and "change" of the two windows. The build draws each once into the program's
// resources (tools/draw_pictures), so the password window, the first a user waits for, shows
// them without drawing them; a picture the build did not store is drawn when it is needed.
struct HeaderPicture {
    QString name;
    std::function<QPixmap()> draw;
};
const QList<HeaderPicture>& headerPictures();
QString storedHeaderPicture(const QString& name);   // its resource path
QPixmap headerPicture(const QString& name);
QLabel* addLine(QWidget* window, const QString& name, const QString& text, const QRect& geometry,
                const QColor& colour = QColor(0x1F, 0x29, 0x37));
// A masked field inside its highlight rectangle, which starts hidden.
QLineEdit* addMaskedField(QWidget* window, const QString& fieldName, const QString& highlightName,
                          const QRect& geometry, QFrame** highlight);
QPushButton* addCommand(QWidget* window, const QString& name, const QString& text, const QRect& geometry);
QLabel* addMemory(QWidget* window);

} // namespace WindowParts
