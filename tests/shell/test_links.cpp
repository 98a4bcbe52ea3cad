/*
 * Tests the three link dialogs, help, information and credits, built through LinkDialog. init
 * makes a program folder whose path holds blanks and installs a Desktop handler that records each
 * URL instead of opening it; cleanup puts the previous handler back. Tests check the link colour
 * on press and release, that only Chiudi closes a window, and the exact target each dialog opens.
 */
#include "platform/Desktop.h"
#include "platform/Look.h"
#include "platform/PictureButton.h"
#include "platform/ProgramFolder.h"
#include "common/frmGuida.h"
#include "shell/frmInfo.h"
#include "shell/frmSplash.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>
#include <memory>

namespace {
// Opaque colours, compared with what Look::textColour reports for the link label.
const QColor darkBlue = QColor::fromRgba(0xFF00008B);
const QColor orange = QColor::fromRgba(0xFFFFA500);

// Any kind other than help or information gives the splash window, which serves as the credits
// row.
std::unique_ptr<LinkDialog> makeWindow(const QString& kind)
{
    if (kind == QLatin1String("help")) return std::make_unique<TfrmGuida>();
    if (kind == QLatin1String("information")) return std::make_unique<TfrmInfo>();
    return std::make_unique<TfrmSplash>();
}
} // namespace

class LinkTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    // URLs the installed handler received, cleared in init so each test counts only its own.
    QList<QUrl> opened;
    // The handler setHandler replaced, restored in cleanup so other tests open URLs as before.
    Desktop::Handler previous;

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // A program folder with blanks in its path.
        QVERIFY(QDir(env->folder()).mkdir(QStringLiteral("Hotel Sole")));
        setProgramFolder(env->path(QStringLiteral("Hotel Sole")));
        opened.clear();
        previous = Desktop::setHandler([this](const QUrl& url) { opened.append(url); });
    }

    void cleanup()
    {
        Desktop::setHandler(std::move(previous));
        env.reset();
    }

    void colours_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("picture");
        QTest::newRow("help link") << "help" << "";
        QTest::newRow("help picture") << "help" << "imgPDF";
        QTest::newRow("information link") << "information" << "";
        QTest::newRow("information picture") << "information" << "imgEmail";
        QTest::newRow("credits link") << "credits" << "";
        QTest::newRow("credits picture") << "credits" << "imgWeb";
    }

    // Press turns the link orange, release dark blue again, whether or not anything opens.
    void colours()
    {
        QFETCH(QString, kind);
        QFETCH(QString, picture);
        auto window = makeWindow(kind);
        window->show();
        // An empty picture name presses the link label itself; otherwise the picture button with
        // that object name.
        QWidget* target = picture.isEmpty() ? static_cast<QWidget*>(window->lnkWeb)
                                            : window->findChild<PictureButton*>(picture);
        QVERIFY(target);
        QCOMPARE(Look::textColour(window->lnkWeb), darkBlue);
        QTest::mousePress(target, Qt::LeftButton);
        QCOMPARE(Look::textColour(window->lnkWeb), orange);
        QVERIFY(opened.isEmpty());
        QTest::mouseRelease(target, Qt::LeftButton);
        QCOMPARE(Look::textColour(window->lnkWeb), darkBlue);
        QCOMPARE(opened.size(), 1);
        // Released outside: back to dark blue, nothing opened.
        QTest::mousePress(target, Qt::LeftButton);
        // Releasing at (-5, -5) falls outside the widget, so the colour resets and the count stays
        // at 1.
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(Look::textColour(window->lnkWeb), darkBlue);
        QCOMPARE(opened.size(), 1);
    }

    void onlyChiudiCloses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("help") << "help";
        QTest::newRow("information") << "information";
        QTest::newRow("credits") << "credits";
    }

    void onlyChiudiCloses()
    {
        QFETCH(QString, kind);
        auto window = makeWindow(kind);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Escape must leave the window open; only the Chiudi button closes it.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QTest::mouseClick(window->btnChiudi, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QVERIFY(opened.isEmpty());
    }

    void helpOpensTheManualOfTheProgramFolder()
    {
        TfrmGuida window;
        // The target is the manual's path in double quotes because the folder has blanks, yet the
        // handler receives a local-file URL without quotes.
        QCOMPARE(window.linkTarget(), QLatin1Char('"') + programPath(QStringLiteral("Guida.pdf")) + QLatin1Char('"'));
        QCOMPARE(window.lnkWeb->text(), QStringLiteral("Visualizza guida in formato PDF"));
        window.lnkWebClick();
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(env->path(QStringLiteral("Hotel Sole/Guida.pdf")))});
    }

    void informationWritesToTheMaker()
    {
        TfrmInfo window;
        // The mail target is stored quoted; the handler gets a mailto URL whose decoded query
        // holds the subject and body.
        QCOMPARE(window.linkTarget(),
                 QStringLiteral("\"mailto:info@quorvani.it?subject=Software Quorvani&body=Salve, desidererei avere "
                                "le seguenti informazioni sul software in oggetto:\""));
        window.imgEmail->click();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().scheme(), QStringLiteral("mailto"));
        QCOMPARE(opened.first().path(), QStringLiteral("info@quorvani.it"));
        const QUrlQuery query(opened.first());
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Software Quorvani"));
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
                 QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
    }

    void creditsOpenTheMakersSite()
    {
        TfrmSplash window;
        // Unlike the other two, the credits target is a plain web address without quotes.
        QCOMPARE(window.linkTarget(), QStringLiteral("https://www.quorvani.it"));
        window.lnkWebClick();
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://www.quorvani.it"))});
    }
};

QUORVANI_TEST(LinkTest)

#include "test_links.moc"
