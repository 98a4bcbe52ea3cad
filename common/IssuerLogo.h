#pragma once
// The issuer's logo: Logo.bmp in the program folder, the built-in picture in its place when the
// file cannot be read. Read by the logo window and by the receipt print, preview and PDF windows.
#include <QImage>
#include <QString>

namespace IssuerLogo {

QString path();

// The built-in picture (297 x 184).
QImage builtIn();

// The largest picture read: 100 megapixels, more than any phone photo.
constexpr qint64 MaxPixels = 100'000'000;

// The picture in `file`, its format told by its bytes, not by its name; null when the file is
// missing, unreadable, not a picture or larger than MaxPixels.
QImage read(const QString& file);

// Whether `file` is a picture larger than MaxPixels, told by its header alone.
bool tooLarge(const QString& file);

// Logo.bmp, or the built-in picture when it cannot be read.
QImage stored();

// Writes `picture` as Logo.bmp: a BMP at the picture's own size, any transparency laid on white
// so every reader gets the same pixels. The old file is kept whole on failure (ArchiveError).
void store(const QImage& picture);

} // namespace IssuerLogo
