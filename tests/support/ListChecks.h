#pragma once
// Checks the list windows share: the list print as the report seam receives it, and the Return
// chain through a window's fields with their focus highlights.
#include "platform/report/Report.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

// Presses a list's "Stampa" with the report's output captured: the title and the lines printed.
struct PrintedList {
    QString title;
    QStringList lines;
};
inline PrintedList printList(QPushButton* btnStampa)
{
    PrintedList printed;
    Report::ScopedOutputHandler capture([&](Report::Output, const Report& report) {
        printed.title = report.object("txtTitolo").text;
        printed.lines = report.object("txtRiepilogo").lines;
        return true;
    });
    btnStampa->click();
    return printed;
}

// Return moves the focus along `chain` (field names, the focus on the first), each field's
// highlight "eff" + its name without "txt" shown while it has the focus.
inline void checkReturnChain(QWidget* window, const QStringList& chain)
{
    for (int i = 0; i + 1 < chain.size(); ++i) {
        auto* field = window->findChild<QLineEdit*>(chain[i]);
        QCOMPARE(QApplication::focusWidget(), field);
        auto* highlight = window->findChild<QFrame*>("eff" + chain[i].mid(3));
        QVERIFY(highlight && highlight->isVisible());
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!highlight->isVisible());
        QCOMPARE(QApplication::focusWidget()->objectName(), chain[i + 1]);
    }
}
