// The yardstick of the start-up benchmark: a Qt program of the same build that shows one empty
// window, named "empty".
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("empty"));
    window.resize(434, 419);
    window.show();
    return app.exec();
}
