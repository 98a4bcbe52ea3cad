/*
 * Tests the start screen and the help text it shows. Each StartScreenTest function gets a fresh
 * test environment and fresh shell windows from init, and the desktop handler records addresses in
 * `opened` instead of opening them. cleanup puts the earlier handler back, then destroys the
 * windows and the environment in reverse order. Dialogs are caught through Dialogs::ScopedHandler,
 * which hands each dialog the program opens to a lambda that checks it and closes it.
 * HelpTopicTest checks the start screen topic's paragraphs, the receipts topic taken from them,
 * and how paragraphs are joined with CR LF blank lines.
 */
#include "ShellWindows.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "common/frmGuida.h"
#include "shell/frmInfo.h"
#include "shell/frmSplash.h"
#include "common/HelpTopics.h"
#include "support/TestRegistry.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <memory>

class StartScreenTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    // Owns the shell windows, so the global window pointers used below, such as frmAvvio, are
    // valid only while it exists.
    std::unique_ptr<ShellWindows> windows;
    QList<QUrl> opened;
    // The handler in place before init, which cleanup puts back.
    Desktop::Handler previousDesktop;

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        windows = std::make_unique<ShellWindows>();
        opened.clear();
        // setHandler returns the earlier handler. The new one records each address in `opened`, so
        // no browser is started.
        previousDesktop = Desktop::setHandler([this](const QUrl& url) { opened.append(url); });
        frmAvvio->show();
    }

    void cleanup()
    {
        // Restores the handler first, then destroys the windows and the environment in reverse
        // order of creation.
        Desktop::setHandler(std::move(previousDesktop));
        windows.reset();
        env.reset();
    }

    void everyPictureIsThere()
    {
        QCOMPARE(frmAvvio->windowTitle(), QStringLiteral(" Quorvani"));
        QVERIFY(frmAvvio->windowState() & Qt::WindowMaximized);
        // There are seventeen names, as many as atItsSmallestEveryPictureIsWhole counts among the
        // children.
        const char* names[] = {"imgClienti", "btnClienti", "infClienti", "imgServizi", "btnServizi", "infServizi",
                               "imgRicevute", "btnRicevute", "infRicevute", "imgInfo", "imgCopyright", "imgGuida",
                               "imgSito", "imgEsci", "imgLogo", "imgTitolo", "imgSottotitolo"};
        for (const char* name : names) {
            auto* picture = frmAvvio->findChild<PictureButton*>(QLatin1String(name));
            QVERIFY2(picture, name);
            QVERIFY2(!picture->picture().isNull(), name);
            QCOMPARE(picture->parentWidget(), frmAvvio->panContainer);
            // Pictures take no keyboard focus and sit directly on the container panel.
            QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
        }
        QVERIFY(!frmAvvio->imgLogo->isClickable());
        QVERIFY(frmAvvio->imgEsci->isClickable());
    }

    void atItsSmallestEveryPictureIsWhole()
    {
        frmAvvio->showNormal();
        // A 1 by 1 resize is clamped to the minimum size. Each picture's rectangle, mapped into
        // window coordinates, must then lie whole inside the window.
        frmAvvio->resize(1, 1);
        QCOMPARE(frmAvvio->size(), frmAvvio->minimumSize());
        const QList<PictureButton*> pictures = frmAvvio->findChildren<PictureButton*>();
        QCOMPARE(pictures.size(), 17);
        for (PictureButton* picture : pictures) {
            const QRect area(picture->mapTo(frmAvvio, QPoint(0, 0)), picture->size());
            QVERIFY2(frmAvvio->rect().contains(area), qPrintable(picture->objectName()));
        }
    }

    void dialogs_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::newRow("information") << "imgInfo" << "TfrmInfo" << " Informazioni su Quorvani" << QSize(473, 579);
        QTest::newRow("credits") << "imgCopyright" << "TfrmSplash" << " Quorvani - realizzato da Quorvani Software"
                                 << QSize(661, 467);
        QTest::newRow("help") << "imgGuida" << "TfrmGuida" << " Guida all'utilizzo del software" << QSize(670, 572);
    }

    void dialogs()
    {
        QFETCH(QString, picture);
        QFETCH(QString, dialogClass);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QPointer<QDialog> shown;
        bool reached = false;
        {
            // The handler lives in an inner block, so it is removed before the checks that follow
            // the click.
            Dialogs::ScopedHandler handler([&](QDialog* dialog) {
                shown = dialog;
                reached = true;
                QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), dialogClass);
                QCOMPARE(dialog->parentWidget(), frmAvvio);
                QVERIFY(dialog->isModal());
                QCOMPARE(dialog->windowTitle(), caption);
                QCOMPARE(dialog->size(), size);
                // There is no close button in the title bar; the dialog is closed with its
                // btnChiudi button.
                QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
                dialog->findChild<QPushButton*>(QStringLiteral("btnChiudi"))->click();
                QVERIFY(!dialog->isVisible());
            });
            frmAvvio->findChild<PictureButton*>(picture)->click();
        }
        QVERIFY(reached);
        QVERIFY(shown.isNull());   // destroyed once closed
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(env->messages().isEmpty());
    }

    void helpShowsTheStartScreenTopic()
    {
        QString title, text;
        int windowsShown = 0;
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            auto* help = qobject_cast<TfrmGuida*>(dialog);
            QVERIFY(help);
            ++windowsShown;
            title = help->lblTitolo->text();
            text = help->txtGuida->toPlainText();
            QVERIFY(help->txtGuida->isReadOnly());
        });
        frmAvvio->imgGuida->click();
        // The second click checks that a new help window opens each time.
        frmAvvio->imgGuida->click();
        QCOMPARE(windowsShown, 2);
        QCOMPARE(title, QStringLiteral("Uno sguardo a Quorvani."));
        QCOMPARE(text.split(QStringLiteral("\n\n")), startScreenHelpTopic().paragraphs);
        QCOMPARE(frmAvvio->findChildren<TfrmGuida*>().size(), 0);   // each one destroyed on close
    }

    void siteOpensTheMakersWebAddress()
    {
        frmAvvio->imgSito->click();
        // The handler set in init records the address; it is not opened.
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://www.quorvani.it"))});
        QVERIFY(frmAvvio->isVisible());
    }

    // The receipts pictures lead to the receipts menu (tests/receipts/test_menu.cpp), the guest
    // pictures to the guest registry (tests/guests), the price list's to the price list
    // (tests/pricelist/test_servizi.cpp).

    void threeWaysToTerminate_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("exit picture") << 0;
        QTest::newRow("closing the start screen") << 1;
        QTest::newRow("Esci of the password window") << 2;
    }

    void threeWaysToTerminate()
    {
        QFETCH(int, way);
        // Each way must end the program exactly once, with no message.
        switch (way) {
        case 0: frmAvvio->imgEsci->click(); break;
        case 1: frmAvvio->close(); break;
        case 2:
            // The third way goes through the password window, with the start screen hidden.
            frmAvvio->hide();
            frmPassword->show();
            frmPassword->cmdEsci->click();
            break;
        }
        QCOMPARE(env->terminations(), 1);
        QVERIFY(env->messages().isEmpty());
    }
};

class HelpTopicTest : public QObject {
    Q_OBJECT
private slots:
    void startScreenTopic()
    {
        const HelpTopic topic = startScreenHelpTopic();
        QCOMPARE(topic.title, QStringLiteral("Uno sguardo a Quorvani."));
        // Thirty paragraphs joined by "\r\n\r\n" give 29 separators and nothing after the last.
        QCOMPARE(topic.paragraphs.size(), 30);
        const QString text = topic.text();
        QCOMPARE(text.split(QStringLiteral("\r\n\r\n")), topic.paragraphs);
        QVERIFY(!text.endsWith(QLatin1Char('\n')));
        QCOMPARE(text.count(QStringLiteral("\r\n\r\n")), 29);
        for (const QString& paragraph : topic.paragraphs) {
            QVERIFY(!paragraph.trimmed().isEmpty());
            QCOMPARE(paragraph, paragraph.trimmed());
            QVERIFY2(!paragraph.contains(QLatin1Char('\n')) && !paragraph.contains(QLatin1Char('\r')),
                     qPrintable(paragraph));
        }
        // Index 28 is paragraph 29, the initial password one that paragraphTells also checks.
        QVERIFY(topic.paragraphs[28].contains(QStringLiteral("parolainiziale")));
    }

    // A few things that particular paragraphs must tell (1-based numbers).
    void paragraphTells_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("import with or without the account") << 15 << QStringList{"freccia obliqua", "nome del Cliente"};
        QTest::newRow("four decimals, total to the cent") << 17 << QStringList{"quattro decimali", "centesimo"};
        QTest::newRow("VAT number or fiscal code required, both printed")
            << 21 << QStringList{"va indicata la partita IVA", "codice fiscale", "entrambi", "D.Lgs. 196/2003"};
        QTest::newRow("summaries M, T and A") << 23 << QStringList{"M, T e A"};
        QTest::newRow("initial password") << 29 << QStringList{"parolainiziale", "senza virgolette"};
    }

    void paragraphTells()
    {
        QFETCH(int, number);
        QFETCH(QStringList, words);
        // `number` counts from 1.
        const QString paragraph = startScreenHelpTopic().paragraphs.at(number - 1);
        for (const QString& word : words) QVERIFY2(paragraph.contains(word), qPrintable(word));
    }

    void receiptsTopicIsParagraphs15To24()
    {
        const HelpTopic receipts = receiptsHelpTopic();
        QCOMPARE(receipts.title, QStringLiteral("Applicazione Emissione ricevute."));
        // mid(14, 10) takes paragraphs 15 to 24, counted from 1.
        QCOMPARE(receipts.paragraphs, startScreenHelpTopic().paragraphs.mid(14, 10));
        QCOMPARE(receipts.text(), receipts.paragraphs.join(QStringLiteral("\r\n\r\n")));
    }

    void joinLeavesNothingAfterTheLast_data()
    {
        QTest::addColumn<QStringList>("paragraphs");
        QTest::addColumn<QString>("text");
        // A single paragraph comes back unchanged, with no separator.
        QTest::newRow("one") << QStringList{"Uno."} << "Uno.";
        QTest::newRow("three") << QStringList{"Uno.", "Due.", "Tre."} << "Uno.\r\n\r\nDue.\r\n\r\nTre.";
    }

    void joinLeavesNothingAfterTheLast()
    {
        QFETCH(QStringList, paragraphs);
        QFETCH(QString, text);
        QCOMPARE(joinParagraphs(paragraphs), text);
    }
};

QUORVANI_TEST(StartScreenTest)
QUORVANI_TEST(HelpTopicTest)

#include "test_avvio.moc"
