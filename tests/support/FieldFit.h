#pragma once
// Windows on the screens users have, and whether their fields show what they hold.
#include "common/RecordLayout.h"
#include "platform/Fields.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>

// The area a window has when maximised on a 1366 x 768 and on a 1920 x 1080 screen, under a
// window manager whose title bar takes 30 pixels.
inline const QSize Laptop(1366, 738);
inline const QSize FullHd(1920, 1050);

// Shows a long-lived window at the size it has when maximised in `area`.
inline bool showMaximisedIn(QWidget* window, const QSize& area)
{
    window->setWindowState(Qt::WindowNoState);
    window->resize(area);
    window->show();
    return QTest::qWaitForWindowExposed(window) && window->size() == area;
}

// The rectangle of a control in the window's coordinates.
inline QRect area(const QWidget* window, const QWidget* control)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// The line edit that draws a field's text (an editable selection box's own).
inline QLineEdit* textEditOf(QWidget* field)
{
    if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}

// The width `text` takes in the field's font, and the width the field draws text in.
inline int textWidth(QWidget* field, const QString& text)
{
    return textEditOf(field)->fontMetrics().horizontalAdvance(text);
}
inline int textRoom(QWidget* field)
{
    return Fields::textArea(textEditOf(field)).width();
}

// The shown fields among `fields` whose text area holds fewer than 30 average characters of
// their font, or fewer than their capacity in `layout` where that is less ("txtNome" shows the
// field "Nome"); each as "name: room of needed". With no field shown, nothing was measured:
// that is reported too.
inline QStringList narrowFields(const QList<QWidget*>& fields, const RecordLayout& layout)
{
    QStringList narrow;
    int measured = 0;
    for (QWidget* field : fields) {
        if (!field->isVisible()) continue;
        ++measured;
        const int characters = std::min(30, layout.capacity(field->objectName().mid(3)));
        const int needed = characters * textEditOf(field)->fontMetrics().averageCharWidth();
        if (textRoom(field) < needed)
            narrow << QStringLiteral("%1: %2 of %3").arg(field->objectName()).arg(textRoom(field)).arg(needed);
    }
    if (measured == 0) narrow << QStringLiteral("no field shown among %1").arg(fields.size());
    return narrow;
}
