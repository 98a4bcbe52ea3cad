#include "common/IssuerLogo.h"
#include "platform/durable/SafeWrite.h"
#include "platform/ProgramFolder.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace IssuerLogo {

QString path()
{
    return programPath(QStringLiteral("Logo.bmp"));
}

QImage builtIn()
{
    static const QImage picture(QStringLiteral(":/forms/logo_predefinito.png"));
    return picture;
}

namespace {

// The size the header of `reader`'s file gives, or an invalid size.
QSize headerSize(QImageReader& reader)
{
    // A JPEG saved as .bmp is still a JPEG.
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

bool fits(QSize size)
{
    return qint64(size.width()) * size.height() <= MaxPixels;
}

} // namespace

QImage read(const QString& file)
{
    QImageReader reader(file);
    const QSize size = headerSize(reader);
    if (size.isValid()) {
        if (!fits(size)) return {};
        // Qt's own limit (128 MB) refuses a 35-megapixel photo; 8 bytes a pixel is the widest
        // a reader decodes into.
        reader.setAllocationLimit(int(MaxPixels * 8 / (1024 * 1024)) + 1);
    }
    reader.setAutoTransform(true);
    return reader.read();
}

bool tooLarge(const QString& file)
{
    QImageReader reader(file);
    const QSize size = headerSize(reader);
    return size.isValid() && !fits(size);
}

QImage stored()
{
    const QImage picture = read(path());
    return picture.isNull() ? builtIn() : picture;
}

void store(const QImage& picture)
{
    // A photo is decoded opaque already: a copy of it would only double the memory held.
    QImage opaque = picture;
    if (picture.format() != QImage::Format_RGB32) {
        opaque = QImage(picture.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(opaque)) throw ArchiveError(path() + QStringLiteral(": ") + writer.errorString());
    SafeWrite::file(path(), bytes);
}

} // namespace IssuerLogo
