#include "common/LazyPictures.h"
#include "platform/PictureButton.h"

#include <QLabel>

void LazyPictures::add(PictureButton* target, std::function<QPixmap()> draw)
{
    pending.append([target, draw = std::move(draw)] { target->setPicture(draw()); });
}

void LazyPictures::add(QLabel* target, std::function<QPixmap()> draw)
{
    pending.append([target, draw = std::move(draw)] { target->setPixmap(draw()); });
}

void LazyPictures::drawOnce()
{
    const QList<std::function<void()>> work = std::move(pending);
    pending.clear();
    for (const auto& draw : work) draw();
}
