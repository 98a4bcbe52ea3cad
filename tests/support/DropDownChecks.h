#pragma once
// A selection box as a user sees it: the arrow in its drop-down area, and the focus mark around
// it while it has the focus. Counted on grabs, as the command bar's glyphs are counted.
#include "support/Grab.h"

#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

// The pixels of `image` in `area` whose colour stands apart from `colour`: a difference of at
// least 80 over the three channels together.
inline int pixelsApart(const QImage& image, const QRect& area, const QColor& colour)
{
    int apart = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(image.pixel(x, y));
            const int dr = c.red() - colour.red(), dg = c.green() - colour.green(), db = c.blue() - colour.blue();
            apart += dr * dr + dg * dg + db * db >= 80 * 80;
        }
    return apart;
}

// The colour most pixels of `image` have: a field's own colour, in a grab of the field.
inline QColor commonColour(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    QRgb common = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) { most = it.value(); common = it.key(); }
    return QColor(common);
}

// Where the box's style places its arrow.
inline QRect arrowAreaOf(const QComboBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_All;
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
}

// The pixels of the box's arrow area that stand apart from the field's colour.
inline int arrowPixels(QComboBox* box)
{
    const QImage shot = box->grab().toImage();
    const QRect area = arrowAreaOf(box) & shot.rect();
    return area.isEmpty() ? 0 : pixelsApart(shot, area, commonColour(shot));
}

// The pixels of the focus mark's orange on the box and the three pixels round it, where a
// field's highlight lies, as its window shows them.
inline int markPixels(QWidget* box)
{
    QWidget* window = box->window();
    const QRect around = QRect(box->mapTo(window, QPoint(0, 0)), box->size()).adjusted(-3, -3, 3, 3);
    const QImage shot = window->grab(around).toImage();
    const QColor mark(0xe6, 0x7e, 0x22);
    return shot.width() * shot.height() - pixelsApart(shot, shot.rect(), mark);
}

// The box shows its arrow, shows no mark without the focus and the mark with it; the grabs
// are kept where QUORVANI_GRAB_DIR says.
inline void verifyDropDown(QComboBox* box)
{
    const QString name = box->objectName();
    QVERIFY2(box->isVisible(), qPrintable(name + " is not on show"));
    box->clearFocus();
    QVERIFY(checkGrab(box, name));
    const int arrow = arrowPixels(box);
    QVERIFY2(arrow >= 30, qPrintable(QStringLiteral("%1: %2 pixels of its arrow stand out").arg(name).arg(arrow)));
    const int unfocused = markPixels(box);
    QVERIFY2(unfocused == 0, qPrintable(QStringLiteral("%1: %2 pixels of a mark without the focus").arg(name).arg(unfocused)));
    box->setFocus(Qt::TabFocusReason);
    QVERIFY2(box->hasFocus(), qPrintable(name + " takes no focus"));
    QVERIFY(checkGrab(box->window(), name + QStringLiteral("-focused")));
    const int focused = markPixels(box);
    QVERIFY2(focused >= box->width(),
             qPrintable(QStringLiteral("%1: %2 pixels of a mark with the focus").arg(name).arg(focused)));
}
