#pragma once
// A clickable picture: a command drawn as an image with its caption, that takes no focus,
// so clicking it never "leaves" the field being typed in.
#include <QWidget>
#include <QPixmap>
#include <QString>

class PictureButton : public QWidget {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);
    PictureButton(const QString& caption, const QPixmap& picture, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return captionText; }
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return image; }
    // A picture without any action still draws but ignores clicks.
    void setClickable(bool clickable);
    bool isClickable() const { return clickableFlag; }

    // Simulates a user's click (tests, keyboard-less paths).
    void click();

    QSize sizeHint() const override;

signals:
    void clicked();
    void pressed();
    void released();
    void hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString captionText;
    QPixmap image;
    bool clickableFlag = true;
    bool hover = false;
    bool down = false;
};
