#pragma once
// For a look at a window or a page: saved as a PNG into the folder QUORVANI_GRAB_DIR names, and
// not at all when it is unset (a test run leaves nothing behind).
#include <QDir>
#include <QImage>
#include <QWidget>

inline bool saveGrab(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("QUORVANI_GRAB_DIR");
    return folder.isEmpty() || image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

inline bool saveGrab(QWidget* widget, const QString& name)
{
    return qEnvironmentVariableIsEmpty("QUORVANI_GRAB_DIR") || saveGrab(widget->grab().toImage(), name);
}
