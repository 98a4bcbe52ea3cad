#include "platform/Application.h"

#include <QLabel>

int main(int argc, char** argv)
{
    QuorvaniApplication app(argc, argv);
    QLabel window(QStringLiteral("Quorvani"));
    window.setMinimumSize(434, 419);
    window.show();
    return app.exec();
}
