#pragma once
// The start screen stands above the applications, which go back to it when they close. It says
// here, when it is created, how to find it, so the windows below it need not know it.
#include <functional>

class QWidget;

namespace StartScreen {

void setFinder(std::function<QWidget*()> find);
// The start screen, or none when it does not exist.
QWidget* window();
// Shows the start screen when it exists.
void show();

} // namespace StartScreen
