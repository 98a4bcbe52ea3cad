// Puts into the program folder what the installation provides:
//   install_files password <file>   the password file with the initial password, if there is none
//   install_files manual <file>     the user manual, made from the help topics
#include "shell/Installation.h"

#include <QApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // The manual is drawn without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || (args[1] != QLatin1String("password") && args[1] != QLatin1String("manual"))) {
        std::fprintf(stderr, "usage: install_files password|manual <file>\n");
        return 2;
    }
    try {
        if (args[1] == QLatin1String("password")) {
            if (Installation::providePasswordFile(args[2]))
                std::printf("Written %s\n", qPrintable(args[2]));
        } else {
            Installation::writeManual(args[2]);
            std::printf("Written %s\n", qPrintable(args[2]));
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
