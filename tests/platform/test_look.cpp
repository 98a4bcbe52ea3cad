// The program's look: a window's sheet, given while the window is being built, is in force on
// every control, and laid out, when the window is first shown.
#include "platform/Look.h"
#include "support/TestRegistry.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

class LookTest : public QObject {
    Q_OBJECT
private slots:
    // As the windows are built: styled first, controls added after, a window kind's own rules
    // given again in a later sheet.
    void theSheetGivenLastIsInForceWhenTheWindowShows()
    {
        QWidget window;
        window.setFixedSize(400, 200);
        Look::style(&window, QStringLiteral("QLineEdit#txtPrimo { color: #ff0000; }"));
        Look::style(&window, QStringLiteral("QLineEdit#txtPrimo { color: #00aa00; }"));
        auto* layout = new QVBoxLayout(&window);
        auto* field = new QLineEdit;
        field->setObjectName(QStringLiteral("txtPrimo"));
        Look::setRole(field, "edit");
        auto* button = new QPushButton(QStringLiteral("OK"));
        Look::setRole(button, "button");
        layout->addWidget(field);
        layout->addWidget(button);
        layout->addStretch();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(field->font().pointSize(), 12);
        QVERIFY(field->font().bold());
        QCOMPARE(field->palette().color(QPalette::Text), QColor(0x00, 0xaa, 0x00));
        QCOMPARE(button->font().pointSize(), 10);
        // Laid out with the sheet's sizes: at least its minimum height and its padding.
        QVERIFY(field->height() >= 22);
        QCOMPARE(field->height(), field->sizeHint().height());
    }

    void aWindowAlreadyShownIsStyledAtOnce()
    {
        QWidget window;
        auto* field = new QLineEdit(&window);
        Look::setRole(field, "edit");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Look::style(&window);
        QCOMPARE(field->font().pointSize(), 12);
    }

    // The rectangle around the field with the focus has its colours when it shows.
    void theHighlightHasItsColoursWhenItShows()
    {
        QWidget window;
        window.resize(200, 100);
        auto* highlight = new QFrame(&window);
        highlight->setGeometry(10, 10, 120, 40);
        Look::styleHighlight(highlight);
        highlight->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        highlight->show();
        const QImage drawn = highlight->grab().toImage();
        QCOMPARE(QColor(drawn.pixel(60, 20)), QColor(0xff, 0xf4, 0xe0));
        QCOMPARE(QColor(drawn.pixel(60, 0)), QColor(0xe6, 0x7e, 0x22));
    }
};

QUORVANI_TEST(LookTest)
#include "test_look.moc"
