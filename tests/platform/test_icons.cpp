// The drawn command pictures: every name draws something, at the size asked, on a clear ground.
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "platform/Icons.h"
#include "platform/PictureButton.h"

#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {
int inkedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}
} // namespace

class IconsTest : public QObject {
    Q_OBJECT
    TestEnvironment env;

private slots:
    void everyNameDraws()
    {
        const QStringList names = Icons::names();
        for (const char* needed : {"new", "save", "find", "print", "preview", "pdf", "first", "previous", "next",
                                   "last", "exit", "help", "calendar", "search", "trash", "logo", "check",
                                   "numbering", "export", "summary", "chart", "arrow-left", "arrow-right", "key", "info"})
            QVERIFY2(names.contains(QLatin1String(needed)), needed);
        for (const QString& name : names) {
            const QImage image = Icons::make(name, QSize(48, 40)).toImage();
            QCOMPARE(image.size(), QSize(48, 40));
            const int inked = inkedPixels(image);
            QVERIFY2(inked > 48 * 40 / 10, qPrintable(name));
            // The ground stays clear: the corners of the wider side are outside the glyph square.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(47, 39)), 0);
        }
    }

    // On the dark command bar (its middle colour) every glyph has a part that stands well apart
    // from the bar, as a command that can be clicked shows; one in dark ink alone looks disabled.
    void everyGlyphStandsOutOnTheCommandBar()
    {
        const QColor bar(0x29, 0x55, 0x81);
        for (const QString& name : Icons::names()) {
            QImage shown(32, 32, QImage::Format_RGB32);
            shown.fill(bar);
            QPainter painter(&shown);
            painter.drawPixmap(0, 0, Icons::make(name, QSize(32, 32)));
            painter.end();
            int apart = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QColor c(shown.pixel(x, y));
                    const int dr = c.red() - bar.red(), dg = c.green() - bar.green(), db = c.blue() - bar.blue();
                    apart += dr * dr + dg * dg + db * db >= 80 * 80;
                }
            QVERIFY2(apart >= 30, qPrintable(QStringLiteral("%1: %2 pixels stand out").arg(name).arg(apart)));
        }
    }

    void unknownNameGivesNoPicture()
    {
        QVERIFY(Icons::make(QStringLiteral("nessuno")).isNull());
        QVERIFY(Icons::make(QStringLiteral("save"), QSize()).isNull());
        QCOMPARE(Icons::make(QStringLiteral("save")).size(), QSize(32, 32));
    }

    void galleryOfCommands()
    {
        // All glyphs on clickable pictures, as windows show them; set QUORVANI_GRAB_DIR to look at it.
        QWidget window;
        auto* grid = new QGridLayout(&window);
        const QStringList names = Icons::names();
        for (int i = 0; i < names.size(); ++i) {
            auto* button = new PictureButton(names[i], Icons::make(names[i], QSize(32, 32)));
            button->setFixedSize(button->sizeHint().expandedTo(QSize(72, 0)));
            grid->addWidget(button, i / 8, i % 8);
        }
        auto* plain = new PictureButton(QStringLiteral("<< CALCOLA >>"), QPixmap());
        grid->addWidget(plain, names.size() / 8 + 1, 0, 1, 2);
        auto* beside = new PictureButton(QStringLiteral("Stampa"), Icons::make(QStringLiteral("print"), QSize(24, 24)));
        beside->setFixedSize(110, 34);
        grid->addWidget(beside, names.size() / 8 + 1, 2, 1, 2);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = window.grab().toImage();
        QVERIFY(!shot.isNull());
        const QString folder = qEnvironmentVariable("QUORVANI_GRAB_DIR");
        if (!folder.isEmpty()) QVERIFY(shot.save(QDir(folder).filePath(QStringLiteral("icons.png"))));
    }
};

QUORVANI_TEST(IconsTest)
#include "test_icons.moc"
