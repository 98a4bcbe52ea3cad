/*
 * Creates the windows, runs the event loop, destroys them, returns its code.
 */
#include "app/WindowList.h"
#include "platform/Application.h"

int main(int argc, char** argv)
{
    QuorvaniApplication app(argc, argv);
    startUp();
    const int result = app.exec();
    destroyWindows();
    return result;
}
