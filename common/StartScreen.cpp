/*
 * Keeps one finder for the start screen in a function-local static. Until setFinder is called,
 * window gives null and show does nothing.
 */
#include "common/StartScreen.h"

#include <QWidget>
#include <utility>

namespace StartScreen {
namespace {

std::function<QWidget*()>& finder()
{
    static std::function<QWidget*()> find;
    return find;
}

} // namespace

void setFinder(std::function<QWidget*()> find)
{
    finder() = std::move(find);
}

QWidget* window()
{
    return finder() ? finder()() : nullptr;
}

void show()
{
    if (QWidget* start = window()) start->show();
}

} // namespace StartScreen
