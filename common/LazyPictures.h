#pragma once
// Pictures drawn before their window is first shown (see FirstShowing), not when it is created:
// most windows are created at start and many are never shown.
#include <QList>
#include <QPixmap>
#include <functional>

class PictureButton;
class QLabel;
class QWidget;

class LazyPictures {
public:
    // The window whose first showing the pictures wait for.
    explicit LazyPictures(QWidget* window);
    void add(PictureButton* target, std::function<QPixmap()> draw);
    void add(QLabel* target, std::function<QPixmap()> draw);

private:
    void wait(std::function<void()> draw);
    // Draws every picture once; later calls do nothing.
    void drawOnce();

    QWidget* window;
    QList<std::function<void()>> pending;
};
