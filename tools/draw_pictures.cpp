// Draws the password windows' header pictures once, for the program's resources:
//   draw_pictures <folder>   writes header_<name>.png for every header picture
#include "shell/WindowParts.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    // Drawn without a display, with the fonts the program finds.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) return 1;
    for (const WindowParts::HeaderPicture& picture : WindowParts::headerPictures()) {
        const QString path = folder.filePath(QStringLiteral("header_%1.png").arg(picture.name));
        if (!picture.draw().save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
