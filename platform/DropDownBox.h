#pragma once
// A selection box that shows it is one: the program's look shapes the box's drop-down area,
// where the style then draws no arrow, so the box draws the arrow glyph of Icons there itself.
#include <QComboBox>

class DropDownBox : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownBox(QWidget* parent = nullptr);

    // Where the arrow is drawn, in the box's coordinates.
    QRect arrowArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
