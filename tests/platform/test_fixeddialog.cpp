// The dialog base of the windows that only their own commands close.
#include "platform/FixedDialog.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {
// A dialog with a field, a box and two commands that are not default buttons, as the numbering
// window and the result lists have them.
struct Dialog {
    // The dialog under test owns every control through the layout built in the constructor; the
    // two counters record how many times each command was pressed.
    FixedDialog window;
    QLineEdit* field = new QLineEdit;
    QCheckBox* box = new QCheckBox(QStringLiteral("Opzione"));
    QPushButton* apply = new QPushButton(QStringLiteral("Applica e chiudi"));
    QPushButton* cancel = new QPushButton(QStringLiteral("Annulla"));
    int applied = 0;
    int cancelled = 0;

    Dialog()
    {
        auto* layout = new QVBoxLayout(&window);
        // Controls are laid out as field, box, cancel, apply, so the commands follow the field in
        // tab order.
        for (QWidget* w : std::initializer_list<QWidget*>{field, box, cancel, apply}) layout->addWidget(w);
        // With auto-default off, a focused QPushButton does not click itself on Return, so any
        // press the tests see on Return comes from FixedDialog.
        for (QPushButton* b : {apply, cancel}) b->setAutoDefault(false);
        QObject::connect(apply, &QPushButton::clicked, [this] { ++applied; });
        QObject::connect(cancel, &QPushButton::clicked, [this] { ++cancelled; });
        // Key clicks need an active window; each test waits for activation before sending keys.
        window.show();
        QApplication::setActiveWindow(&window);
    }
};
} // namespace

class FixedDialogTest : public QObject {
    Q_OBJECT
private slots:
    // A plain QDialog closes on Escape; this one must stay visible.
    void escapeDoesNotClose()
    {
        Dialog d;
        QVERIFY(QTest::qWaitForWindowActive(&d.window));
        QTest::keyClick(d.field, Qt::Key_Escape);
        QVERIFY(d.window.isVisible());
    }

    // Return and the keypad's Enter must behave the same.
    void returnPressesTheFocusedCommand_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void returnPressesTheFocusedCommand()
    {
        QFETCH(int, key);
        Dialog d;
        QVERIFY(QTest::qWaitForWindowActive(&d.window));
        d.apply->setFocus();
        QTest::keyClick(d.apply, Qt::Key(key));
        // Each command is pressed once, and only while it has the focus: after cancel is pressed,
        // applied stays at 1.
        QCOMPARE(d.applied, 1);
        d.cancel->setFocus();
        QTest::keyClick(d.cancel, Qt::Key(key));
        QCOMPARE(d.cancelled, 1);
        QCOMPARE(d.applied, 1);
    }

    // The focused command, not the dialog's default one.
    void returnPressesTheFocusedCommandNotTheDefault()
    {
        Dialog d;
        // The default is set before activation, as windows do when they are built.
        d.apply->setDefault(true);
        QVERIFY(QTest::qWaitForWindowActive(&d.window));
        d.cancel->setFocus();
        QTest::keyClick(d.cancel, Qt::Key_Return);
        QCOMPARE(d.cancelled, 1);
        QCOMPARE(d.applied, 0);
    }

    // Elsewhere Return presses nothing: no command is the default.
    void returnElsewherePressesNothing()
    {
        Dialog d;
        QVERIFY(QTest::qWaitForWindowActive(&d.window));
        d.field->setFocus();
        QTest::keyClick(d.field, Qt::Key_Return);
        d.box->setFocus();
        QTest::keyClick(d.box, Qt::Key_Return);
        // Neither the line field nor the check box passes Return on to a command.
        QCOMPARE(d.applied + d.cancelled, 0);
        QVERIFY(d.window.isVisible());
    }

    void aDisabledCommandIsNotPressed()
    {
        Dialog d;
        QVERIFY(QTest::qWaitForWindowActive(&d.window));
        d.apply->setFocus();
        d.apply->setEnabled(false);
        // The key goes to the window, because the disabled command takes no keys itself; applied
        // must stay 0.
        QTest::keyClick(&d.window, Qt::Key_Return);
        QCOMPARE(d.applied, 0);
    }
};

QUORVANI_TEST(FixedDialogTest)
#include "test_fixeddialog.moc"
