#pragma once
// The pointer over the parts of a window, as the status-line hints see it.
#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

// The pointer arrives on `part` without moving there: what a window opening under a still
// pointer, or uncovered by a box that closes, gets.
inline void pointerArrives(QWidget* part)
{
    QEnterEvent enter(QPointF(0, 0), QPointF(0, 0), QPointF(0, 0));
    QApplication::sendEvent(part, &enter);
}

// The pointer moves over `part` itself, at its first point that no child covers.
inline void pointerMoves(QWidget* part)
{
    QPoint at(0, 0);
    while (part->childAt(at) && at.x() < part->width()) at += QPoint(1, 1);
    QVERIFY2(!part->childAt(at), qPrintable(part->objectName() + " has no point of its own"));
    QMouseEvent move(QEvent::MouseMove, at, part->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(part, &move);
}

// As a user moving onto `part` gives them.
inline void pointerMovesOnto(QWidget* part)
{
    pointerArrives(part);
    pointerMoves(part);
}
