#pragma once
// Types a text into a widget as the keyboard does, letters outside ASCII included.
#include <QString>
#include <QTest>
#include <QWidget>

inline void typeText(QWidget* field, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(field, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}
