#pragma once
// A look at a window or a page, checked to be a drawn picture: not null, of the widget's own size,
// and not one flat colour (a window or page that painted nothing comes out as its background).
// Saved as a PNG into the folder QUORVANI_GRAB_DIR names, and not at all when it is unset (a test
// run leaves nothing behind). On a fault it says which and returns false, for QVERIFY.
#include <QDebug>
#include <QDir>
#include <QImage>
#include <QWidget>

namespace GrabDetail {

inline bool oneColour(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = pixels.pixel(0, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            if (line[x] != first) return false;
    }
    return true;
}

// Why `image` is no drawn picture of `size` (any size when invalid), or empty.
inline QString fault(const QImage& image, QSize size)
{
    if (image.isNull()) return QStringLiteral("the grab is empty");
    const QSize got = image.deviceIndependentSize().toSize();
    if (size.isValid() && got != size)
        return QStringLiteral("the grab is %1 x %2, the widget %3 x %4")
            .arg(got.width()).arg(got.height()).arg(size.width()).arg(size.height());
    if (oneColour(image)) return QStringLiteral("the grab is one flat colour");
    return {};
}

inline bool checked(const QImage& image, QSize size, const QString& name)
{
    QString why = fault(image, size);
    const QString folder = qEnvironmentVariable("QUORVANI_GRAB_DIR");
    if (why.isEmpty() && !folder.isEmpty() && !image.save(QDir(folder).filePath(name + QStringLiteral(".png"))))
        why = QStringLiteral("the grab could not be saved into %1").arg(folder);
    if (why.isEmpty()) return true;
    qWarning().noquote() << name + QStringLiteral(": ") + why;
    return false;
}

} // namespace GrabDetail

// A painted page.
inline bool checkGrab(const QImage& image, const QString& name)
{
    return GrabDetail::checked(image, QSize(), name);
}

inline bool checkGrab(QWidget* widget, const QString& name)
{
    return GrabDetail::checked(widget->grab().toImage(), widget->size(), name);
}
