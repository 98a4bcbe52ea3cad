// The program's look: a window's sheet, given while the window is being built, is in force on
// every control, and laid out, when the window is first shown.
#include "platform/Look.h"
#include "support/TestRegistry.h"

#include <QDialog>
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

    // A window built by a command of a window that shows (a search) stands under its owner's
    // sheet: its own is set while it is still empty, so each control takes it as it is added
    // instead of the finished window being restyled at its showing. A window built at start,
    // under no sheet, or one whose controls exist already, waits for its showing.
    void aWindowBuiltUnderASheetIsStyledAsItIsBuilt_data()
    {
        QTest::addColumn<bool>("ownerStyled");
        QTest::addColumn<bool>("controlsFirst");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("under its owner's sheet, empty") << true << false << true;
        QTest::newRow("under no sheet") << false << false << false;
        QTest::newRow("controls there already") << true << true << false;
    }
    void aWindowBuiltUnderASheetIsStyledAsItIsBuilt()
    {
        QFETCH(bool, ownerStyled);
        QFETCH(bool, controlsFirst);
        QFETCH(bool, atOnce);
        QWidget owner;
        owner.resize(300, 200);
        if (ownerStyled) Look::style(&owner);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        auto* window = new QDialog(&owner);
        auto* layout = new QVBoxLayout(window);
        auto* field = new QLineEdit;
        Look::setRole(field, "edit");
        if (controlsFirst) layout->addWidget(field);
        const QColor green(0x00, 0xaa, 0x00);
        Look::style(window, QStringLiteral(R"(QLineEdit[role="edit"] { color: #00aa00; })"));
        layout->addWidget(field);
        QCOMPARE(!window->styleSheet().isEmpty(), atOnce);
        // Styled as it is added where the sheet is in force; the same look once shown, either way.
        field->ensurePolished();
        QCOMPARE(field->palette().color(QPalette::Text) == green, atOnce);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(field->palette().color(QPalette::Text), green);
        QCOMPARE(field->font().pointSize(), 12);
        QVERIFY(field->font().bold());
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
