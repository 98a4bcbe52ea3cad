#pragma once
// Command pictures drawn in code, so every window has the same set of neat two-tone glyphs
// where no picture file exists. Names: see names().
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Icons {

// The glyph called `name` at `size` (transparent background); a null pixmap for an unknown name.
QPixmap make(const QString& name, QSize size = QSize(32, 32));

// Every name make() knows.
QStringList names();

} // namespace Icons
