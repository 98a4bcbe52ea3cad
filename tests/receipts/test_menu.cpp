// The receipts menu: the year, the way to the editor, to the chart and back, and the help topic it shares with the editor.
#include "EditorFixture.h"
#include "platform/Dialogs.h"
#include "platform/PictureButton.h"
#include "receipts/frmMenuRicevute.h"
#include "reporting/frmStatistiche.h"
#include "common/HelpTopics.h"
#include "shell/frmAvvio.h"
#include "common/frmGuida.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
const QString YearWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// The start screen, the menu and the editor, as the application creates them.
struct MenuFixture {
    explicit MenuFixture(const QDateTime& now = QDateTime(QDate(2026, 12, 10), QTime(12, 0)))
        : editor(now), start(std::make_unique<TfrmAvvio>()), menu(std::make_unique<TfrmMenuRicevute>()),
          chart(std::make_unique<TfrmStatistiche>())
    {
        frmAvvio = start.get();
        frmMenuRicevute = menu.get();
        frmStatistiche = chart.get();
    }
    ~MenuFixture()
    {
        frmStatistiche = nullptr;
        frmMenuRicevute = nullptr;
        frmAvvio = nullptr;
    }
    // Shown from the start screen as its receipts picture does.
    bool show()
    {
        start->show();
        start->imgRicevute->click();
        return QTest::qWaitForWindowActive(menu.get());
    }
    MessageRecorder& messages() { return editor.env.messages(); }

    EditorFixture editor;
    std::unique_ptr<TfrmAvvio> start;
    std::unique_ptr<TfrmMenuRicevute> menu;
    std::unique_ptr<TfrmStatistiche> chart;
};
} // namespace

class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void layout()
    {
        MenuFixture f;
        QCOMPARE(f.menu->windowTitle(), QStringLiteral(" Quorvani - Emissione ricevute"));
        QVERIFY(f.menu->windowState() & Qt::WindowMaximized);
        QCOMPARE(f.menu->lblInformazioni->text(),
                 QStringLiteral("In questo ambiente è possibile emettere ricevute per i propri Clienti e visualizzare "
                                "grafici statistici degli incassi mensili."));
        QCOMPARE(f.menu->lblMemory->text(), QStringLiteral("avvio"));
        QVERIFY(f.menu->lblMemory->isHidden());
        QCOMPARE(f.menu->btnApriFatture->text(), QStringLiteral("Apri"));
        QCOMPARE(f.menu->btnApriRiepStats->text(), QStringLiteral("Apri"));
        for (const char* name : {"txtAnnoFatture", "btnApriFatture", "btnApriRiepStats", "imgEsci", "imgGuida"})
            QVERIFY(f.menu->findChild<QWidget*>(name));
    }

    // Each show proposes the current year and leads back to the start screen unless told otherwise.
    void showProposesTheYear_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("year");
        QTest::newRow("2026") << QDate(2026, 12, 10) << "2026";
        QTest::newRow("2031") << QDate(2031, 1, 1) << "2031";
    }
    void showProposesTheYear()
    {
        QFETCH(QDate, today);
        QFETCH(QString, year);
        MenuFixture f(QDateTime(today, QTime(8, 0)));
        QVERIFY(f.show());
        QVERIFY(f.menu->isVisible());
        QVERIFY(!f.start->isVisible());
        QCOMPARE(f.menu->txtAnnoFatture->text(), year);
        QCOMPARE(f.menu->lblMemory->text(), QStringLiteral("avvio"));
        QCOMPARE(QApplication::focusWidget(), f.menu->txtAnnoFatture);

        // "Apri" at once opens that year's archive in the editor; the archive is not opened here.
        f.menu->btnApriFatture->click();
        TfrmRicevute* editor = f.editor.editor.get();
        QVERIFY(editor->isVisible());
        QVERIFY(!f.menu->isVisible());
        QVERIFY(!f.start->isVisible());
        QCOMPARE(editor->lblFile->text(), f.editor.env.path(year + ".ric"));
        QCOMPARE(editor->lblAnno->text(), year);
        QCOMPARE(editor->windowTitle(), " Quorvani - Archivio ricevute anno " + year);
        QVERIFY(!QFile::exists(f.editor.env.path(year + ".ric")));
        QVERIFY(f.messages().isEmpty());

        // The editor creates the missing archive, empty, when it first opens it.
        editor->cmdNuovo->click();
        QVERIFY(QFile::exists(f.editor.env.path(year + ".ric")));
        QCOMPARE(QFile(f.editor.env.path(year + ".ric")).size(), 0);
        QCOMPARE(editor->txtNumRic->text(), QStringLiteral("1"));
        QVERIFY(f.messages().isEmpty());
    }

    // Only four digits are a year; anything else, typed or pasted, is refused with the warning.
    void refusedYears_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("three digits") << "202";
        QTest::newRow("one digit") << "7";
        QTest::newRow("pasted letter") << "20a6";
        QTest::newRow("pasted path") << "../x";
        QTest::newRow("pasted blanks") << " 202";
        QTest::newRow("pasted sign") << "+202";
        QTest::newRow("five digits") << "20261";
        QTest::newRow("other digits") << "\u0662\u0660\u0662\u0666";
    }
    void refusedYears()
    {
        QFETCH(QString, text);
        MenuFixture f;
        QVERIFY(f.show());
        f.menu->txtAnnoFatture->setText(text);
        f.menu->btnApriRiepStats->setFocus();
        QTest::mouseClick(f.menu->btnApriFatture, Qt::LeftButton);
        QCOMPARE(f.messages().size(), 1);
        QCOMPARE(f.messages().last().kind, Messages::Kind::Warning);
        QCOMPARE(f.messages().last().text, YearWarning);
        QVERIFY(f.menu->isVisible());
        QVERIFY(!f.editor.editor->isVisible());
        QCOMPARE(QApplication::focusWidget(), f.menu->txtAnnoFatture);
        QCOMPARE(f.menu->lblMemory->text(), QStringLiteral("avvio"));
        QCOMPARE(f.editor.editor->lblFile->text(), f.editor.env.path("2026.ric"));
        QCOMPARE(QDir(f.editor.env.folder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }

    // Digits only, at most four; Tab moves on and Shift+Tab back, typing nothing; Return moves to
    // "Apri" without opening.
    void yearKeys()
    {
        MenuFixture f;
        QVERIFY(f.show());
        QLineEdit* year = f.menu->txtAnnoFatture;
        year->clear();
        QTest::keyClicks(year, QStringLiteral("2a0-2.5 9"));
        QCOMPARE(year->text(), QStringLiteral("2025"));
        QTest::keyClick(year, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != year);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), year);
        QCOMPARE(year->text(), QStringLiteral("2025"));
        QTest::keyClick(year, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.menu->btnApriFatture);
        QVERIFY(f.menu->isVisible());
        QVERIFY(!f.editor.editor->isVisible());
        // A second Return presses "Apri", which now has the focus.
        QTest::keyClick(f.menu->btnApriFatture, Qt::Key_Return);
        QVERIFY(!f.menu->isVisible());
        QVERIFY(f.editor.editor->isVisible());
        QCOMPARE(f.editor.editor->lblAnno->text(), QStringLiteral("2025"));
        QVERIFY(f.messages().isEmpty());
    }

    // Where Return leads is seen: the focused "Apri" is drawn apart from the other one.
    void focusOnApriIsShown()
    {
        MenuFixture f;
        QVERIFY(f.show());
        const QImage before = f.menu->btnApriFatture->grab().toImage();
        QCOMPARE(before, f.menu->btnApriRiepStats->grab().toImage());
        QTest::keyClick(f.menu->txtAnnoFatture, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.menu->btnApriFatture);
        QVERIFY(f.menu->btnApriFatture->grab().toImage() != before);
    }

    // Every way of closing leads to exactly one window.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("startShown");
        QTest::addColumn<bool>("chartShown");
        QTest::newRow("exit picture") << "imgEsci" << true << false;
        QTest::newRow("window button") << "close" << true << false;
        QTest::newRow("statistics") << "btnApriRiepStats" << false << true;
    }
    void closing()
    {
        QFETCH(QString, how);
        MenuFixture f;
        QVERIFY(f.show());
        if (how == "imgEsci") f.menu->imgEsci->click();
        else if (how == "close") f.menu->close();
        else QTest::mouseClick(f.menu->btnApriRiepStats, Qt::LeftButton);
        QVERIFY(!f.menu->isVisible());
        QTEST(f.start->isVisible(), "startShown");
        QTEST(f.chart->isVisible(), "chartShown");
        QVERIFY(!f.editor.editor->isVisible());
        QVERIFY(f.messages().isEmpty());
    }

    // Closing goes by the trimmed tag in lblMemory; a tag that names no window shows nothing.
    void closingByTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("startShown");
        QTest::addColumn<bool>("editorShown");
        QTest::addColumn<bool>("chartShown");
        QTest::newRow("start screen, blanks around") << " avvio " << true << false << false;
        QTest::newRow("editor, blanks around") << "ricevute\t" << false << true << false;
        QTest::newRow("chart, blanks around") << " statistiche_ric " << false << false << true;
        QTest::newRow("other case") << "Ricevute" << false << false << false;
        QTest::newRow("no tag") << "" << false << false << false;
    }
    void closingByTag()
    {
        QFETCH(QString, tag);
        MenuFixture f;
        QVERIFY(f.show());
        f.menu->lblMemory->setText(tag);
        f.menu->close();
        QVERIFY(!f.menu->isVisible());
        QTEST(f.start->isVisible(), "startShown");
        QTEST(f.editor.editor->isVisible(), "editorShown");
        QTEST(f.chart->isVisible(), "chartShown");
        QVERIFY(f.messages().isEmpty());
    }

    // Showing resets the destination: the window button after an earlier "Apri" goes back home.
    void destinationResetByShowing()
    {
        MenuFixture f;
        QVERIFY(f.show());
        f.menu->btnApriFatture->click();
        QVERIFY(f.editor.editor->isVisible());
        f.editor.editor->cmdEsci->click();
        QVERIFY(f.start->isVisible());
        QVERIFY(f.show());
        f.menu->close();
        QVERIFY(f.start->isVisible());
        QVERIFY(!f.editor.editor->isVisible());
    }

    // The same topic from the menu and the editor: paragraphs 15 to 24 of the start screen's.
    void helpTopic_data()
    {
        QTest::addColumn<bool>("fromEditor");
        QTest::newRow("menu") << false;
        QTest::newRow("editor") << true;
    }
    void helpTopic()
    {
        QFETCH(bool, fromEditor);
        MenuFixture f;
        QVERIFY(f.show());
        QString title, text;
        Dialogs::ScopedHandler handler([&](QDialog* dialog) {
            auto* help = qobject_cast<TfrmGuida*>(dialog);
            QVERIFY(help);
            title = help->lblTitolo->text();
            text = help->txtGuida->toPlainText();
        });
        if (fromEditor) {
            f.menu->btnApriFatture->click();
            f.editor.editor->cmdGuida->click();
        } else {
            f.menu->imgGuida->click();
        }
        QCOMPARE(title, QStringLiteral("Applicazione Emissione ricevute."));
        const QStringList paragraphs = startScreenHelpTopic().paragraphs.mid(14, 10);
        QCOMPARE(paragraphs.size(), 10);
        QCOMPARE(text.split(QStringLiteral("\n\n")), paragraphs);   // the window shows each line break once
        QCOMPARE(receiptsHelpTopic().text(), paragraphs.join(QStringLiteral("\r\n\r\n")));
    }
};

QUORVANI_TEST(MenuTest)
#include "test_menu.moc"
