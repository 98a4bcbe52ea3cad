#pragma once
// Pictures drawn the first time their window is shown, not when it is created: most windows
// are created at start and many are never shown.
#include <QList>
#include <QPixmap>
#include <functional>

class PictureButton;
class QLabel;

class LazyPictures {
public:
    void add(PictureButton* target, std::function<QPixmap()> draw);
    void add(QLabel* target, std::function<QPixmap()> draw);
    // Draws every picture once; later calls do nothing.
    void drawOnce();

private:
    QList<std::function<void()>> pending;
};
