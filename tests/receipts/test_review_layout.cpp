// The receipt editor on the screens it is used on: the sections follow one another at their
// natural height, the window fits the laptop screens it is used on with its command bar whole, and
// the fields hold their longest usual texts.
#include "EditorFixture.h"
#include "platform/FieldFrame.h"
#include "platform/Fields.h"
#include "platform/PictureButton.h"
#include "support/FieldFit.h"
#include "support/TestRegistry.h"

#include <QComboBox>

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

namespace {

// The editor shown at a size of its own instead of maximised.
bool showAt(EditorFixture& f, const QSize& size)
{
    f.editor->setWindowState(Qt::WindowNoState);
    f.editor->resize(size);
    return f.show();
}

} // namespace

class EditorLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Only one page of lines counts for the window's size, from its creation on: a maximised
    // window is never asked to be taller than a small laptop screen.
    void fitsASmallScreen()
    {
        EditorFixture f;
        const QSize least = f.editor->minimumSizeHint();
        QVERIFY2(least.height() <= 768 - 40, qPrintable(QString::number(least.height())));
        QVERIFY2(least.width() <= 1366, qPrintable(QString::number(least.width())));
    }

    // The smallest laptop areas: 1366x768 and 1280x800 less a title bar and a taskbar.
    void fitsALaptopArea()
    {
        EditorFixture f;
        const QSize least = f.editor->minimumSizeHint();
        QVERIFY2(least.width() <= 1280 && least.height() <= 700,
                 qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));
    }

    void sections_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1920x1080") << FullHd;
        QTest::newRow("1600x1000") << QSize(1600, 1000);
        QTest::newRow("1366x768 with a title bar") << Laptop;
        QTest::newRow("1366x768 with a title bar and a taskbar") << QSize(1366, 700);
        QTest::newRow("1280x800 with a title bar and a taskbar") << QSize(1280, 760);
    }
    // The command bar, the blocks, the lines and the totals follow one another closely at their
    // natural height, the rows one under the other with no gaps between them; the height the
    // screen has beyond theirs is a margin above the status text, which ends at the bottom.
    void sections()
    {
        QFETCH(QSize, size);
        EditorFixture f;
        QVERIFY(showAt(f, size));
        QCOMPARE(f.editor->size(), size);
        QWidget* window = f.editor.get();
        const QList<QWidget*> sections = {f.control("shpComandi"), f.editor->panDitta, f.editor->grpPage[0],
                                          f.control("panTotali")};
        for (qsizetype i = 1; i < sections.size(); ++i) {
            const int gap = area(window, sections[i]).top() - area(window, sections[i - 1]).bottom();
            QVERIFY2(gap > 0 && gap <= 12, qPrintable(sections[i]->objectName() + " " + QString::number(gap)));
        }
        for (QWidget* section : {f.editor->panDitta, static_cast<QWidget*>(f.editor->grpPage[0])})
            QCOMPARE(section->height(), section->sizeHint().height());
        QVERIFY(area(window, f.editor->panInfo).top() > area(window, f.control("panTotali")).bottom());
        QVERIFY(window->height() - area(window, f.editor->panInfo).bottom() <= 12);
        // The three blocks share one height, and their first fields line up under their captions.
        QCOMPARE(f.editor->panCliente->height(), f.editor->panDitta->height());
        QCOMPARE(f.editor->panNumRicevuta->height(), f.editor->panDitta->height());
        QCOMPARE(area(window, f.editor->txtCliente).top(), area(window, f.editor->txtDitta).top());
        QCOMPARE(area(window, f.editor->txtNumRic).top(), area(window, f.editor->txtDitta).top());
        // Rows of the blocks and lines stand at their natural pitch, in their columns.
        const int natural = static_cast<FieldFrame*>(f.editor->txtDesc[0]->parentWidget())->sizeHint().height();
        QCOMPARE(area(window, f.editor->txtDesc[1]).top() - area(window, f.editor->txtDesc[0]).top(), natural);
        QCOMPARE(area(window, f.editor->txtDesc[4]).top() - area(window, f.editor->txtDesc[3]).top(), natural);
        QCOMPARE(area(window, f.editor->txtDesc[5]).top(), area(window, f.editor->txtDesc[0]).top());
        QCOMPARE(area(window, f.editor->txtCodFiscDitta).top() - area(window, f.editor->txtIvaDitta).top(), natural);
    }

    // At 1366 x 768 the issuer's name of a real business shows whole, and every field shows 30
    // characters of its font, or as many as it holds where that is less.
    void valuesShowWhole_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("issuer name") << "txtDitta" << QStringLiteral("Albergo Bellavista di Rossi Mario & C. s.n.c.");
        QTest::newRow("free line 1") << "txtLibero01" << QStringLiteral("R.E.A. VE-123456, cap. soc. 10.000");
    }
    void valuesShowWhole()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        EditorFixture f;
        QVERIFY(showMaximisedIn(f.editor.get(), Laptop));
        QWidget* control = f.control(field);
        Fields::setText(control, value);
        QVERIFY2(textWidth(control, value) <= textRoom(control),
                 qPrintable(QStringLiteral("%1 of %2").arg(textRoom(control)).arg(textWidth(control, value))));
    }
    void thirtyCharacters()
    {
        EditorFixture f;
        QVERIFY(showMaximisedIn(f.editor.get(), Laptop));
        for (int page = 1; page <= TfrmRicevute::Pages; ++page) {
            f.editor->showPage(page);
            const QStringList narrow = narrowFields(f.editor->editFields, TSchedaRicevuta::layout());
            QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(QStringLiteral(", "))));
        }
    }

    void nothingCut_data() { sections_data(); }
    // On every area the command bar keeps its pictures and whole captions, every field on show is
    // tall enough for its text and not squeezed, and the ten lines of the page are all in view.
    void nothingCut()
    {
        QFETCH(QSize, size);
        EditorFixture f;
        QVERIFY(showAt(f, size));
        QCOMPARE(f.editor->size(), size);
        QWidget* window = f.editor.get();

        const QList<PictureButton*> commands = f.control("shpComandi")->findChildren<PictureButton*>();
        QCOMPARE(commands.size(), 19);
        for (PictureButton* command : commands) {
            const QFontMetrics metrics(command->font());
            // The caption stands under the picture, inside the button's four-pixel margins.
            const int needed = command->picture().height() + 4 + metrics.height() + 8;
            QVERIFY2(command->height() >= needed,
                     qPrintable(QStringLiteral("%1 is %2 high, needs %3").arg(command->caption()).arg(command->height()).arg(needed)));
            QVERIFY2(metrics.horizontalAdvance(command->caption()) <= command->width() - 8,
                     qPrintable(QStringLiteral("%1 is %2 wide").arg(command->caption()).arg(command->width())));
            QVERIFY(area(window, command).right() < window->width());
        }

        for (QWidget* field : f.editor->editFields) {
            if (!field->isVisibleTo(window)) continue;
            QVERIFY2(field->height() >= field->minimumSizeHint().height(), qPrintable(field->objectName()));
            int inside = 0;
            if (auto* edit = qobject_cast<QLineEdit*>(field)) {
                QStyleOptionFrame option;
                option.initFrom(edit);
                inside = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).height();
            } else {
                inside = qobject_cast<QComboBox*>(field)->lineEdit()->height();
            }
            QVERIFY2(inside >= field->fontMetrics().height(),
                     qPrintable(QStringLiteral("%1 holds %2 of %3").arg(field->objectName()).arg(inside).arg(field->fontMetrics().height())));
        }

        const QRect page = area(window, f.editor->grpPage[0]);
        for (int k = 0; k < TfrmRicevute::LinesPerPage; ++k)
            for (QWidget* field : {static_cast<QWidget*>(f.editor->txtDesc[k]), static_cast<QWidget*>(f.editor->txtPrezzo[k])}) {
                QVERIFY(field->isVisible());
                QVERIFY2(page.contains(area(window, field)), qPrintable(field->objectName()));
            }
        QVERIFY(page.bottom() < area(window, f.control("panTotali")).top());
        QVERIFY(area(window, f.editor->panInfo).bottom() < window->height());
    }

    // Amount fields show their ten characters whole; the dates and the number fit their fields.
    void fieldsHoldTheirTexts_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("line amount") << "txtPrezzo07" << "1234567,50";
        QTest::newRow("advances") << "txtAcconti" << "1234567,50";
        QTest::newRow("daily tax") << "txtTassa" << "12345,5000";
        QTest::newRow("days") << "txtGiorni" << "365";
        QTest::newRow("issue date") << "txtData" << "10/12/2026";
        QTest::newRow("number with year") << "txtNumRic" << "1234/2026";
        QTest::newRow("departure") << "txtPartenza" << "10/12/2026";
        QTest::newRow("issuer postcode") << "txtCapDitta" << "00100";
        QTest::newRow("guest province") << "txtProvCliente" << "MI";
    }
    void fieldsHoldTheirTexts()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        EditorFixture f;
        QVERIFY(showAt(f, QSize(1366, 738)));
        QWidget* control = f.control(field);
        auto* edit = qobject_cast<QLineEdit*>(control);
        if (!edit) edit = control->findChild<QLineEdit*>();
        QVERIFY(edit);
        edit->setText(text);
        QStyleOptionFrame option;
        option.initFrom(edit);
        // A line edit keeps two pixels of its own on each side of the text.
        const int inside = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - 4;
        QVERIFY2(edit->fontMetrics().horizontalAdvance(text) <= inside,
                 qPrintable(QStringLiteral("%1 needs %2, has %3").arg(field).arg(edit->fontMetrics().horizontalAdvance(text)).arg(inside)));
    }
};

QUORVANI_TEST(EditorLayoutTest)
#include "test_review_layout.moc"
