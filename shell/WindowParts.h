#pragma once
// Building blocks of the two password windows: a header band, text lines, masked fields with
// their highlight rectangles, and commands.
#include <QColor>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class LazyPictures;

namespace WindowParts {

// The band across the top of the window, with the lock and the product's name.
void addHeader(QWidget* window, int width, LazyPictures& pictures, const QString& heading);
QLabel* addLine(QWidget* window, const QString& name, const QString& text, const QRect& geometry,
                const QColor& colour = QColor(0x1F, 0x29, 0x37));
// A masked field inside its highlight rectangle, which starts hidden.
QLineEdit* addMaskedField(QWidget* window, const QString& fieldName, const QString& highlightName,
                          const QRect& geometry, QFrame** highlight);
QPushButton* addCommand(QWidget* window, const QString& name, const QString& text, const QRect& geometry);
QLabel* addMemory(QWidget* window);

} // namespace WindowParts
