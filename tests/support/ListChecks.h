#pragma once
// Checks the list windows share: the notice of a pick whose record is gone, the list print as
// the report seam receives it, the Return
// chain through a window's fields with their focus highlights, and the width of the lines shown
// on the screens users have.
#include "common/ListDialog.h"
#include "common/ResultList.h"
#include "platform/Look.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <memory>

// The notice of a pick that loads nothing because the chosen line's record changed or went
// since the list was filled.
inline const QString PickedRecordGoneText = QStringLiteral(
    "Attenzione: la scheda scelta è stata modificata oppure non è più presente in archivio.\n\r\n\r"
    "Per richiamarne i dati è necessario ripetere la ricerca.");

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
        printed.lines = report.object("txtRiepilogo").lines.list();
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

// The screens users have, by the area windows may cover there: the whole screen under a desktop
// without panels. The area is fixed while the object lives.
struct ScopedScreenArea {
    explicit ScopedScreenArea(const QSize& screen) : area(QPoint(0, 0), screen) { Look::setScreenArea(area); }
    ~ScopedScreenArea() { Look::setScreenArea(std::nullopt); }
    const QRect area;
};

// A list window shown on `owner` as a user opens it: the list `List`, or the search `Search`
// run with every criterion blank.
template <class Search, class List>
std::unique_ptr<ListDialog> openListWindow(QWidget* owner, bool list)
{
    if (list) {
        auto window = std::make_unique<List>(owner);
        window->show();
        return window;
    }
    auto search = std::make_unique<Search>(owner);
    search->show();
    search->btnCerca->click();
    return search;
}

// The text width of the widest line of `list`, measured in its font.
inline int widestLineText(const ResultView* list)
{
    int widest = 0;
    for (int row = 0; row < list->count(); ++row)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(row)->text()));
    return widest;
}

// A shown list window on `area`: centred on it and no wider than the area less 24 pixels on
// each side. With `whole` its lines show whole without sideways scrolling; otherwise the window
// takes that whole width and its scroll bar reaches the end of the widest line.
inline void checkLinesShown(QWidget* window, ResultView* list, const QRect& area, bool whole)
{
    QVERIFY(list->count() > 0);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();   // the list lays its lines out once the window is shown
    const int text = widestLineText(list);
    if (whole) {
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        QVERIFY2(list->viewport()->width() >= text,
                 qPrintable(QStringLiteral("%1 < %2").arg(list->viewport()->width()).arg(text)));
    } else {
        QCOMPARE(window->frameGeometry().width(), area.width() - 48);
        QVERIFY(list->horizontalScrollBar()->isVisible());
        QVERIFY(list->horizontalScrollBar()->maximum() + list->viewport()->width() >= text);
    }
    QVERIFY2(window->frameGeometry().width() <= area.width() - 48, qPrintable(QString::number(window->width())));
    QCOMPARE(window->frameGeometry().center(), area.center());
}
