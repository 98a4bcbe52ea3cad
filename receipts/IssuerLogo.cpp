/*
 * Reads and writes the issuer's logo as Logo.bmp in the program folder, falling back to a built-in
 * picture. stored returns the built-in image when the file is missing or unreadable. store
 * flattens any picture onto white before writing it as BMP.
 */
#include "receipts/IssuerLogo.h"
#include "common/SafeWrite.h"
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

QImage read(const QString& file)
{
    QImageReader reader(file);
    // A JPEG saved as .bmp is still a JPEG.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return reader.read();
}

QImage stored()
{
    const QImage picture = read(path());
    return picture.isNull() ? builtIn() : picture;
}

void store(const QImage& picture)
{
    // Drawing onto a white RGB32 image makes transparent areas come out white.
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        QPainter painter(&opaque);
        painter.drawImage(0, 0, picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(opaque)) throw ArchiveError(path() + QStringLiteral(": ") + writer.errorString());
    // The image is encoded in memory first, so an encoding failure throws before the file is
    // touched.
    SafeWrite::file(path(), bytes);
}

} // namespace IssuerLogo
