/*
 * Holds picture draws until a window's first showing: the first draw queued registers drawOnce
 * with FirstShowing, later ones only join the queue, and drawOnce runs and empties it.
 */
#include "common/LazyPictures.h"
#include "platform/FirstShowing.h"
#include "platform/PictureButton.h"

#include <QLabel>

LazyPictures::LazyPictures(QWidget* window) : window(window) {}

void LazyPictures::wait(std::function<void()> draw)
{
    // Drawn after the window's look, given earlier in its building.
    if (pending.isEmpty()) FirstShowing::add(window, [this] { drawOnce(); });
    pending.append(std::move(draw));
}

void LazyPictures::add(PictureButton* target, std::function<QPixmap()> draw)
{
    wait([target, draw = std::move(draw)] { target->setPicture(draw()); });
}

void LazyPictures::add(QLabel* target, std::function<QPixmap()> draw)
{
    wait([target, draw = std::move(draw)] { target->setPixmap(draw()); });
}

void LazyPictures::drawOnce()
{
    // Taken out first, so a draw that queues another changes the new queue, not the one being
    // walked.
    const QList<std::function<void()>> work = std::move(pending);
    pending.clear();
    for (const auto& draw : work) draw();
}
