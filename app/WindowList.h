#pragma once
// The windows created at start, one instance per class, in their fixed order.
#include <QList>

class QWidget;

struct WindowClass {
    const char* name;
    QWidget* (*create)();   // creates the instance and assigns it to its global
    void (*destroy)();      // destroys it and clears the global
};

const QList<WindowClass>& windowClasses();

// Creates every window in list order; returns them in that order.
QList<QWidget*> createWindows();
// Destroys them in reverse order.
void destroyWindows();
// Creates the windows and shows the main window, the access-password window.
QWidget* startUp();
