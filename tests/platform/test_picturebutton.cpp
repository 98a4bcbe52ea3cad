// Clickable pictures: no focus, clicks on release inside, pictures without action.
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "platform/Fields.h"
#include "platform/PictureButton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

class PictureButtonTest : public QObject {
    Q_OBJECT
    TestEnvironment env;

    // A window with a field and a caption-only button, shown and made active, with the focus in
    // the field.
    struct Window {
        QWidget window;
        QLineEdit* txtNome = new QLineEdit;
        PictureButton* cmdSalva = new PictureButton(QStringLiteral("Salva"), QPixmap());
        Window()
        {
            auto* layout = new QHBoxLayout(&window);
            layout->addWidget(txtNome);
            layout->addWidget(cmdSalva);
            // The fixed 80×40 size makes (10, 10) a point inside the button and (200, 10) a point
            // outside it.
            cmdSalva->setFixedSize(80, 40);
            window.show();
            // The constructor only warns, so a window that does not become active still runs the
            // test, which then fails on its own checks.
            if (!QTest::qWaitForWindowActive(&window)) qWarning("window not active");
            // The focus starts in the field so the tests can check that a click leaves it there.
            txtNome->setFocus(Qt::OtherFocusReason);
        }
    };

private slots:
    void clickingKeepsTheFieldFocused()
    {
        Window w;
        int leaves = 0;
        // The leave counter would grow if the click took the focus away from the field; it must
        // stay 0.
        Fields::onLeave(w.txtNome, [&] { ++leaves; });
        QSignalSpy clicked(w.cmdSalva, &PictureButton::clicked);
        QCOMPARE(w.cmdSalva->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(w.cmdSalva, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(QApplication::focusWidget(), w.txtNome);
        QCOMPARE(leaves, 0);
    }

    void clickIsOnReleaseInside()
    {
        Window w;
        QSignalSpy clicked(w.cmdSalva, &PictureButton::clicked);
        QSignalSpy pressed(w.cmdSalva, &PictureButton::pressed);
        // A press inside emits pressed but not clicked; only a release inside clicks.
        QTest::mousePress(w.cmdSalva, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(clicked.count(), 0);
        // Releasing at x = 200, outside the 80-wide button, cancels the click.
        QTest::mouseRelease(w.cmdSalva, Qt::LeftButton, {}, QPoint(200, 10));
        QCOMPARE(clicked.count(), 0);
        // A right-button click never counts as a click.
        QTest::mouseClick(w.cmdSalva, Qt::RightButton);
        QCOMPARE(clicked.count(), 0);
    }

    void clickAndClickable()
    {
        Window w;
        QSignalSpy clicked(w.cmdSalva, &PictureButton::clicked);
        w.cmdSalva->click();
        QCOMPARE(clicked.count(), 1);

        // A picture without any action draws but ignores clicks of every kind.
        w.cmdSalva->setClickable(false);
        QVERIFY(!w.cmdSalva->isClickable());
        w.cmdSalva->click();
        QTest::mouseClick(w.cmdSalva, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!w.cmdSalva->grab().isNull());

        w.cmdSalva->setClickable(true);
        // Clickable again but disabled: click() still emits nothing, so the count stays at 1.
        w.cmdSalva->setEnabled(false);
        w.cmdSalva->click();
        QCOMPARE(clicked.count(), 1);
    }

    void hovered()
    {
        Window w;
        QSignalSpy hovered(w.cmdSalva, &PictureButton::hovered);
        QTest::mouseMove(w.cmdSalva);
        // Moving the mouse into the button emits hovered exactly once.
        QCOMPARE(hovered.count(), 1);
    }

    void sizeHintFitsPictureAndCaption()
    {
        QPixmap picture(32, 32);
        picture.fill(Qt::blue);
        PictureButton both(QStringLiteral("Stampa"), picture);
        const QSize hint = both.sizeHint();
        QVERIFY(hint.width() >= 32);
        // The hint stacks the 32-pixel picture above one line of caption text, so its height is at
        // least 32 plus the font height.
        QVERIFY(hint.height() > 32 + both.fontMetrics().height() - 1);
        PictureButton captionOnly(QStringLiteral("Stampa"), QPixmap());
        // A caption alone still gets some room beside its text.
        QVERIFY(captionOnly.sizeHint().width() > captionOnly.fontMetrics().horizontalAdvance(QStringLiteral("Stampa")));
        both.setCaption(QString());
        QCOMPARE(both.caption(), QString());
        // Clearing the caption drops the text line, so the hint gets shorter.
        QVERIFY(both.sizeHint().height() < hint.height());
    }
};

QUORVANI_TEST(PictureButtonTest)
#include "test_picturebutton.moc"
