#pragma once
// A check box whose text wraps onto further lines where its width is too narrow for one: the
// text stays the box's own, and a click anywhere on it toggles the box.
#include <QCheckBox>

class WrappingCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit WrappingCheckBox(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    // The indicator's place and the text's, in a box of `width`.
    QRect indicatorRect() const;
    int textLeft() const;
    QRect textBounds(int width) const;
};
