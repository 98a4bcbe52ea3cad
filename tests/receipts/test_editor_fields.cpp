// The receipt editor's layout and field behaviours, driven with the keyboard and the mouse.
#include "EditorFixture.h"
#include "platform/Fields.h"
#include "platform/PictureButton.h"
#include "support/DropDownChecks.h"
#include "support/PointerHints.h"
#include "support/TabWalk.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// The 22 fields of the three blocks, in the order Return and Tab follow through them. With 30
// lines of description and amount and the three totals inputs, they make the 85 edit fields.
const QStringList BlockFields = {
    "txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta", "txtCodFiscDitta",
    "txtLibero01", "txtLibero02", "txtCliente", "txtViaCliente", "txtCapCliente", "txtCittaCliente",
    "txtProvCliente", "txtIvaCliente", "txtCodFiscCliente", "txtNote", "txtNumRic", "txtData", "txtCamera",
    "txtArrivo", "txtPartenza"};

// Both province boxes must hold exactly these items in this order, compared as one string joined
// by single blanks.
const QString Provinces = QStringLiteral(
    "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN "
    "FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA NO NU OG OR "
    "OT PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO "
    "TP TR TS TV UD VA VB VC VE VI VR VT VV");

// Zero-pads to two digits: 7 gives "07" and 30 gives "30", matching the line-control names.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// 22 block fields + 30 × 2 line fields + 3 totals inputs = 85 names.
QStringList allEditFields()
{
    QStringList names = BlockFields;
    for (int k = 1; k <= 30; ++k) names << "txtDesc" + two(k) << "txtPrezzo" + two(k);
    names << "txtAcconti" << "txtTassa" << "txtGiorni";
    return names;
}

// The page a line field lies on (1..3), 0 for the other fields.
int pageOf(const QString& name)
{
    // Uses the last two characters as the line number. "txtPrezzo17" gives (17 − 1) / 10 + 1 = 2
    // and "txtDesc30" gives 3. A result of 0 lets callers skip showPage.
    if (!name.startsWith("txtDesc") && !name.startsWith("txtPrezzo")) return 0;
    return (name.right(2).toInt() - 1) / 10 + 1;
}

// Moves the focus with a Tab reason, so the field's FocusOut counts as leaving.
// noNormalisationWithoutLeaving shows that an ActiveWindowFocusReason does not.
void leaveTo(QWidget* other) { other->setFocus(Qt::TabFocusReason); }

} // namespace

class EditorFieldsTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the static shape before and after showing: title, maximised state, the 85 fields with
    // hidden highlights, the hidden labels' start values, the command order, the provinces and the
    // line pages.
    void layout()
    {
        EditorFixture f;
        QCOMPARE(f.editor->windowTitle(), QStringLiteral(" Quorvani - Archivio ricevute"));
        QVERIFY(f.editor->windowState() & Qt::WindowMaximized);
        const QStringList fields = allEditFields();
        // Checks the helper's own count first, so a mismatch in the editor's lists cannot be
        // blamed on the name list.
        QCOMPARE(fields.size(), 85);
        QCOMPARE(f.editor->editFields.size(), 85);
        QCOMPARE(f.editor->highlights.size(), 85);
        for (const QString& name : fields) {
            QWidget* field = f.control(name);
            QVERIFY2(field, qPrintable(name));
            QVERIFY(f.editor->editFields.contains(field));
            // A highlight's name is "eff" plus the field name without its "txt" prefix:
            // "txtPrezzo01" gives "effPrezzo01".
            QWidget* highlight = f.control("eff" + name.mid(3));
            QVERIFY2(highlight && highlight->isHidden(), qPrintable(name));
        }
        for (const char* label : {"txtTotCorrispettivi", "txtTotTassa", "txtTotale", "lblPosizione", "panInfo"})
            QVERIFY(f.control<QLabel>(label));
        for (const char* hidden : {"lblFile", "lblAnno", "lblInizio", "lblSolare"})
            QVERIFY(f.control<QLabel>(hidden)->isHidden());
        QCOMPARE(f.editor->lblInizio->text(), QStringLiteral("1"));
        QCOMPARE(f.editor->lblSolare->text(), QStringLiteral("ANNO"));
        QCOMPARE(f.editor->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova ricevuta..."));
        QCOMPARE(f.control<QPushButton>("cmdCalcola")->text(), QStringLiteral("<< CALCOLA >>"));
        QCOMPARE(f.control<QCheckBox>("chkSaldata")->text(), QStringLiteral("Saldata"));

        // The command bar, left to right, with the position label between previous and next.
        const QStringList commands = {"cmdNuovo", "cmdSalva", "cmdTrova", "cmdSospese", "cmdImporta",
                                      "cmdAnteprima", "cmdStampa", "cmdPDF", "cmdPrimo", "cmdIndietro",
                                      "lblPosizione", "cmdAvanti", "cmdUltimo", "cmdNumerazione", "cmdEsporta",
                                      "cmdRiepMensile", "cmdRiepTrimestrale", "cmdRiepAnnuale", "cmdGuida", "cmdEsci"};
        // Positions only mean something once the window is laid out and shown. Each x must be
        // strictly greater than the one before, which proves left-to-right order. lblPosizione is
        // a label, so only "cmd" names must be PictureButtons.
        f.editor->resize(1600, 1000);
        QVERIFY(f.show());
        int left = -1;
        for (const QString& name : commands) {
            QWidget* w = f.control(name);
            QVERIFY2(w, qPrintable(name));
            if (name.startsWith("cmd")) QVERIFY(qobject_cast<PictureButton*>(w));
            const int x = w->mapTo(f.editor.get(), QPoint(0, 0)).x();
            QVERIFY2(x > left, qPrintable(name));
            left = x;
        }

        // Both boxes start with the full list and nothing selected.
        for (QComboBox* box : {f.editor->txtProvDitta, f.editor->txtProvCliente}) {
            QStringList items;
            for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
            QCOMPARE(items.join(' '), Provinces);
            QCOMPARE(box->currentIndex(), -1);
        }

        // Lines: pages of two columns of five, line n+5 to the right of line n.
        for (int k = 1; k <= 30; ++k) {
            for (const QString& name : {"txtDesc" + two(k), "txtPrezzo" + two(k), "impMag" + two(k)}) {
                QWidget* w = f.control(name);
                QVERIFY2(w, qPrintable(name));
                QVERIFY(f.editor->grpPage[(k - 1) / 10]->isAncestorOf(w));
            }
        }
        // Positions are mapped into the editor's coordinates, so controls in different page groups
        // can be compared.
        auto pos = [&](const QString& name) { return f.control("txtDesc" + name)->mapTo(f.editor.get(), QPoint()); };
        QVERIFY(pos("06").x() > pos("01").x() + 200);
        QCOMPARE(pos("06").y(), pos("01").y());
        QVERIFY(pos("02").y() > pos("01").y());
        QCOMPARE(pos("02").x(), pos("01").x());
        for (const char* arrow : {"imgIndietro_A", "imgAvanti_A", "imgIndietro_B", "imgAvanti_B", "imgIndietro_C", "imgAvanti_C"})
            QVERIFY(f.control<PictureButton>(arrow));
        // The first page's back arrow and the last page's forward arrow have no page to go to and
        // are not clickable.
        QVERIFY(!f.editor->imgIndietro_A->isClickable());
        QVERIFY(!f.editor->imgAvanti_C->isClickable());
    }

    // The typing limit of every edit is its record field's capacity; code may write longer text.
    void typingLimits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("limit");
        QTest::newRow("number") << "txtNumRic" << 30;
        QTest::newRow("date") << "txtData" << 20;
        QTest::newRow("issuer") << "txtDitta" << 50;
        QTest::newRow("postcode") << "txtCapCliente" << 12;
        QTest::newRow("arrival") << "txtArrivo" << 10;
        QTest::newRow("note") << "txtNote" << 250;
        QTest::newRow("description") << "txtDesc17" << 55;
        QTest::newRow("amount") << "txtPrezzo30" << 10;
        QTest::newRow("days") << "txtGiorni" << 3;
    }
    // Five keys beyond the limit are dropped. A setText of the same length keeps all of them: for
    // txtGiorni, 8 typed sevens show "777", while 8 ones written by code stay 8 long.
    void typingLimits()
    {
        QFETCH(QString, field);
        QFETCH(int, limit);
        EditorFixture f;
        QVERIFY(f.show());
        // Lines on pages 2 and 3 are hidden until their page is shown, and a hidden field cannot
        // take the focus.
        if (pageOf(field)) f.editor->showPage(pageOf(field));
        auto* edit = f.control<QLineEdit>(field);
        edit->clear();
        edit->setFocus();
        // '7' passes every key filter, including the digit-only ones, so only the limit can cut
        // the text.
        QTest::keyClicks(edit, QString(limit + 5, QLatin1Char('7')));
        QCOMPARE(edit->text(), QString(limit, QLatin1Char('7')));
        edit->setText(QString(limit + 5, QLatin1Char('1')));
        QCOMPARE(edit->text().size(), limit + 5);
    }

    // Return walks the 22 block fields and then the three totals inputs. The modulo wraps the last
    // one back: index 24, txtGiorni, leads to index 25 % 25 = 0, txtDitta.
    void returnChain_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        const QStringList loop = QStringList(BlockFields) << "txtAcconti" << "txtTassa" << "txtGiorni";
        for (int i = 0; i < loop.size(); ++i)
            QTest::newRow(qPrintable(loop[i])) << loop[i] << loop[(i + 1) % loop.size()];
        QTest::newRow("description to amount") << "txtDesc05" << "txtPrezzo05";
        QTest::newRow("left to right column") << "txtPrezzo05" << "txtDesc06";
        QTest::newRow("page 2 line") << "txtPrezzo11" << "txtDesc12";
        QTest::newRow("page 3 description") << "txtDesc29" << "txtPrezzo29";
        QTest::newRow("end of page 1") << "txtPrezzo10" << "txtAcconti";
        QTest::newRow("end of page 2") << "txtPrezzo20" << "txtAcconti";
        QTest::newRow("end of page 3") << "txtPrezzo30" << "txtAcconti";
    }
    // Beyond the focus target, Return must not change the page and must raise no message.
    void returnChain()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        EditorFixture f;
        QVERIFY(f.show());
        if (pageOf(from)) f.editor->showPage(pageOf(from));
        QWidget* field = f.control(from);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(f.focused(), f.control(to));
        // A fresh editor shows page 1, so fields that are not lines expect page 1.
        QCOMPARE(f.editor->visiblePage(), pageOf(from) ? pageOf(from) : 1);
        QVERIFY(f.env.messages().isEmpty());
    }

    // Tab reads the window: the three blocks, the lines of the page on show, the totals bar, then
    // back to the issuer's name; it reaches every control that takes the focus, each once.
    void tabOrder_data()
    {
        QTest::addColumn<int>("page");
        for (int page = 1; page <= 3; ++page) QTest::newRow(qPrintable(QStringLiteral("page %1").arg(page))) << page;
    }
    // Expects the 22 block fields, the ten lines of the page on show, the totals inputs,
    // cmdCalcola and chkSaldata. The walk must end back on txtDitta.
    void tabOrder()
    {
        QFETCH(int, page);
        EditorFixture f;
        QVERIFY(f.show());
        f.editor->showPage(page);
        QStringList expected = BlockFields;
        for (int k = (page - 1) * 10 + 1; k <= page * 10; ++k) expected << "txtDesc" + two(k) << "txtPrezzo" + two(k);
        expected << "txtAcconti" << "txtTassa" << "txtGiorni" << "cmdCalcola" << "chkSaldata";
        const QStringList walked = tabWalk(f.editor->txtDitta);
        QCOMPARE(walked, expected);
        QCOMPARE(focusedControl(), f.editor->txtDitta);
        // The second comparison checks which controls take the focus at all, separately from the
        // order; lines on hidden pages must not be among them.
        expected.sort();
        QCOMPARE(tabStops(f.editor.get()), expected);
    }

    // The province boxes show that they are lists, and their highlight while they have the focus.
    void provinceBoxesLookLikeLists_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("txtProvDitta") << "txtProvDitta";
        QTest::newRow("txtProvCliente") << "txtProvCliente";
    }
    // The edit text is set first, so the list look is checked with a province showing.
    void provinceBoxesLookLikeLists()
    {
        QFETCH(QString, box);
        EditorFixture f;
        QVERIFY(f.show());
        auto* combo = f.editor->findChild<QComboBox*>(box);
        QVERIFY(combo);
        combo->setEditText(QStringLiteral("RM"));
        verifyDropDown(combo);
    }

    // Typed keys: amounts take digits and the comma, digit fields digits only, others anything.
    void keyFilters_data()
    {
        // Amount fields keep digits and commas: "a1.2-b,5 x" shows "12,5", and commas are not
        // limited while typing. Tax drops the dot, so "1.5" shows "15". Days and the VAT numbers
        // take digits only: "IT 012,34" shows "01234".
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("line amount") << "txtPrezzo07" << "a1.2-b,5 x" << "12,5";
        QTest::newRow("several commas") << "txtPrezzo01" << "1,2,3" << "1,2,3";
        QTest::newRow("advances") << "txtAcconti" << "+50,x" << "50,";
        QTest::newRow("tax") << "txtTassa" << "1.5" << "15";
        QTest::newRow("days") << "txtGiorni" << "1,2a" << "12";
        QTest::newRow("issuer VAT") << "txtIvaDitta" << "IT 012,34" << "01234";
        QTest::newRow("guest VAT") << "txtIvaCliente" << "12-34" << "1234";
        QTest::newRow("postcode unfiltered") << "txtCapDitta" << "ab 12-" << "ab 12-";
        QTest::newRow("description unfiltered") << "txtDesc01" << "Caffe, 2.5" << "Caffe, 2.5";
    }
    void keyFilters()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        EditorFixture f;
        QVERIFY(f.show());
        auto* edit = f.control<QLineEdit>(field);
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        // QTEST reads the expected text from the row's "shown" column.
        QTEST(edit->text(), "shown");
    }

    // Tab leaves a filtered field for the next one and Shift+Tab for the one before; neither is
    // typed into it (leaving normalises it as usual).
    void tabLeavesFilteredFields_data()
    {
        // "before" and "after" are the neighbours that Shift+Tab and Tab must reach. "left" is the
        // text after leaving, normalised: "12,5" becomes "12,50", while days and VAT numbers keep
        // "125".
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("left");
        QTest::newRow("line amount") << "txtPrezzo03" << "12,5" << "txtDesc03" << "txtDesc04" << "12,50";
        QTest::newRow("advances") << "txtAcconti" << "12,5" << "txtPrezzo10" << "txtTassa" << "12,50";
        QTest::newRow("tax") << "txtTassa" << "12,5" << "txtAcconti" << "txtGiorni" << "12,50";
        QTest::newRow("days") << "txtGiorni" << "125" << "txtTassa" << "cmdCalcola" << "125";
        QTest::newRow("issuer VAT") << "txtIvaDitta" << "125" << "txtProvDitta" << "txtCodFiscDitta" << "125";
        QTest::newRow("guest VAT") << "txtIvaCliente" << "125" << "txtProvCliente" << "txtCodFiscCliente" << "125";
    }
    void tabLeavesFilteredFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, left);
        EditorFixture f;
        QVERIFY(f.show());
        auto* edit = f.control<QLineEdit>(field);
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        // Tab must move the focus and not be taken or dropped by the key filter. Leaving
        // normalises the field.
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(focusedControl(), f.control(after));
        QCOMPARE(edit->text(), left);
        // Tab moved the focus away, so it is put back before the Shift+Tab check. The text must
        // then still be the same normalised one.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusedControl(), f.control(before));
        QCOMPARE(edit->text(), left);
    }

    // Every key in an input of the totals, discarded or not, blanks the totals depending on it.
    void staleTotals_data()
    {
        // A line amount feeds the goods total and the amount due. Advances feed only the amount
        // due. Tax and days feed the tax total and the amount due. Descriptions and the guest's
        // name feed none.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("blanked");
        const QStringList goodsAndDue = {"txtTotCorrispettivi", "txtTotale"};
        const QStringList taxAndDue = {"txtTotTassa", "txtTotale"};
        // Even keys that change nothing are enough to blank the totals: arrows, a letter the
        // filter discards, Return and Tab.
        QTest::newRow("digit in a line") << "txtPrezzo07" << int(Qt::Key_5) << goodsAndDue;
        QTest::newRow("arrow in a line") << "txtPrezzo07" << int(Qt::Key_Left) << goodsAndDue;
        QTest::newRow("discarded letter in a line") << "txtPrezzo22" << int(Qt::Key_A) << goodsAndDue;
        QTest::newRow("return in a line") << "txtPrezzo01" << int(Qt::Key_Return) << goodsAndDue;
        QTest::newRow("digit in advances") << "txtAcconti" << int(Qt::Key_1) << QStringList{"txtTotale"};
        QTest::newRow("tab in advances") << "txtAcconti" << int(Qt::Key_Tab) << QStringList{"txtTotale"};
        QTest::newRow("digit in tax") << "txtTassa" << int(Qt::Key_2) << taxAndDue;
        QTest::newRow("arrow in days") << "txtGiorni" << int(Qt::Key_Right) << taxAndDue;
        QTest::newRow("description") << "txtDesc07" << int(Qt::Key_A) << QStringList{};
        QTest::newRow("guest name") << "txtCliente" << int(Qt::Key_A) << QStringList{};
    }
    void staleTotals()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(QStringList, blanked);
        EditorFixture f;
        QVERIFY(f.show());
        if (pageOf(field)) f.editor->showPage(pageOf(field));
        // Every total starts at "1,00", so a blank shows which ones the key cleared and "1,00"
        // shows which it left alone.
        for (QLabel* total : {f.editor->txtTotCorrispettivi, f.editor->txtTotTassa, f.editor->txtTotale})
            total->setText(QStringLiteral("1,00"));
        QWidget* edit = f.control(field);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key(key));
        for (const char* total : {"txtTotCorrispettivi", "txtTotTassa", "txtTotale"})
            QCOMPARE(f.control<QLabel>(total)->text(), blanked.contains(total) ? QString() : QStringLiteral("1,00"));
    }

    // Leaving a field normalises it; the other fields keep their text as typed.
    void normalisation_data()
    {
        // Amounts leave with two decimals, or four when more are given: "1,23456" becomes
        // "1,2346". Text that is not a number becomes "0,00". A blank line amount stays blank,
        // while blank advances or tax become "0,00". Days are rounded to whole numbers: "2,5"
        // gives "3" and "007" gives "7".
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("left");
        QTest::newRow("whole amount") << "txtPrezzo01" << "12" << "12,00";
        QTest::newRow("one decimal") << "txtPrezzo01" << "12,5" << "12,50";
        QTest::newRow("five decimals") << "txtPrezzo01" << "1,23456" << "1,2346";
        QTest::newRow("two commas") << "txtPrezzo01" << "1,2,3" << "0,00";
        QTest::newRow("trailing comma") << "txtPrezzo01" << "12," << "12,00";
        QTest::newRow("leading comma") << "txtPrezzo01" << ",5" << "0,50";
        QTest::newRow("blank line stays blank") << "txtPrezzo01" << "   " << "";
        QTest::newRow("blank advances") << "txtAcconti" << "" << "0,00";
        QTest::newRow("advances") << "txtAcconti" << "50" << "50,00";
        QTest::newRow("blank tax") << "txtTassa" << "" << "0,00";
        QTest::newRow("tax written by code") << "txtTassa" << "x" << "0,00";
        QTest::newRow("days with zeros") << "txtGiorni" << "007" << "7";
        QTest::newRow("blank days") << "txtGiorni" << "" << "0";
        QTest::newRow("days not a number") << "txtGiorni" << "1,2,3" << "0";
        QTest::newRow("days rounded") << "txtGiorni" << "2,5" << "3";
        QTest::newRow("description as typed") << "txtDesc01" << " Camera doppia " << " Camera doppia ";
        // Written by code, the issuer's province is left as it is. The guest's province is trimmed
        // and upper-cased on leaving.
        QTest::newRow("issuer province as typed") << "txtProvDitta" << "mi" << "mi";
        QTest::newRow("guest province upper-cased") << "txtProvCliente" << " rm" << "RM";
    }
    void normalisation()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        EditorFixture f;
        QVERIFY(f.show());
        QWidget* edit = f.control(field);
        edit->setFocus();
        // Writes the text as code does, bypassing the key filters, so rows such as "x" in the tax
        // field or "1,2,3" in days can be tested.
        Fields::setText(edit, text);
        leaveTo(f.editor->txtCamera);
        QTEST(Fields::text(edit), "left");
    }

    // A text longer than its field shows its start once code has written it or the field is left.
    void longTextsShowTheirStart_data()
    {
        // Each field is filled either by loading the stored receipt or by typing and then leaving.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("how");   // loaded with a receipt, or typed and left
        QTest::newRow("description loaded") << "txtDesc01" << "load";
        QTest::newRow("guest loaded") << "txtCliente" << "load";
        QTest::newRow("notes loaded") << "txtNote" << "load";
        QTest::newRow("guest province loaded") << "txtProvCliente" << "load";
        QTest::newRow("amount normalised on leave") << "txtPrezzo01" << "leave";
    }
    void longTextsShowTheirStart()
    {
        QFETCH(QString, field);
        QFETCH(QString, how);
        EditorFixture f;
        // The stored receipt gives these fields long texts, including a note of 204 characters.
        f.store({EditorFixture::receipt({{"Cliente", "Rossi Mario Antonio Giuseppe della Valle di Sopra"},
                                         {"ProvCliente", "RM"},
                                         {"Note", QString(200, u'n') + "fine"},
                                         {"Desc01", "Pernottamento camera doppia con vista mare e colazione"}})});
        QVERIFY(f.show());
        QWidget* widget = f.control(field);
        auto* combo = qobject_cast<QComboBox*>(widget);
        // A province box is checked through its line edit, where text and cursor live.
        QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(widget);
        QVERIFY(edit);
        // cmdPrimoClick loads record 1 of the stored archive; the position label confirms which
        // record is shown.
        if (how == "load") {
            f.editor->cmdPrimoClick();
            QCOMPARE(f.editor->lblPosizione->text(), QStringLiteral("1"));
        } else {
            edit->setFocus();
            // After typing, the cursor sits at the end. Leaving then appends ",00", giving 13
            // characters, more than the 10 the field takes by typing.
            QTest::keyClicks(edit, "1234567890");
            QCOMPARE(edit->cursorPosition(), edit->text().size());
            leaveTo(f.editor->txtCamera);
            QCOMPARE(edit->text(), QStringLiteral("1234567890,00"));
        }
        QVERIFY(!edit->text().isEmpty());
        // A cursor at 0 is how "shows its start" is measured.
        QCOMPARE(edit->cursorPosition(), 0);
    }

    // A message box taking the activation is not leaving the field.
    void noNormalisationWithoutLeaving()
    {
        // Sends the FocusOut straight to the field with the reason another window's activation
        // gives. The text must stay "12", not become "12,00".
        EditorFixture f;
        QVERIFY(f.show());
        f.editor->txtPrezzo[0]->setFocus();
        f.editor->txtPrezzo[0]->setText(QStringLiteral("12"));
        QFocusEvent leave(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(f.editor->txtPrezzo[0], &leave);
        QCOMPARE(f.editor->txtPrezzo[0]->text(), QStringLiteral("12"));
    }

    // Typed letters are upper-cased as they arrive and blanks at either end are dropped. An
    // accented letter written beforehand stays lower-case. The guest's name takes keys unchanged,
    // trailing blank included.
    void upperCaseAsTyped_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("guest province") << "txtProvCliente" << "" << "rm" << "RM";
        QTest::newRow("issuer province") << "txtProvDitta" << "" << "mi" << "MI";
        QTest::newRow("guest fiscal code") << "txtCodFiscCliente" << "" << "rssmra80a01h501u " << "RSSMRA80A01H501U";
        QTest::newRow("issuer fiscal code, accents kept") << "txtCodFiscDitta" << " \u00e8" << "ab" << "\u00e8AB";
        QTest::newRow("guest name untouched") << "txtCliente" << "" << "rossi " << "rossi ";
    }
    void upperCaseAsTyped()
    {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        EditorFixture f;
        QVERIFY(f.show());
        QWidget* edit = f.control(field);
        Fields::setText(edit, before);
        edit->setFocus();
        // Text written by code leaves the cursor at 0, so without End the typed keys would go in
        // front of it.
        QTest::keyClick(edit, Qt::Key_End);   // text written by code shows its start
        QTest::keyClicks(edit, typed);
        QTEST(Fields::text(edit), "shown");
    }

    // Only the focused field's highlight is visible; moving the focus hides the previous one.
    void highlights()
    {
        EditorFixture f;
        QVERIFY(f.show());
        f.editor->txtDitta->setFocus();
        QVERIFY(f.control("effDitta")->isVisible());
        f.editor->txtProvCliente->setFocus();
        QVERIFY(f.control("effDitta")->isHidden());
        QVERIFY(f.control("effProvCliente")->isVisible());
        f.editor->txtPrezzo[0]->setFocus();
        QVERIFY(f.control("effPrezzo01")->isVisible());
        int shown = 0;
        // Counts visible highlights across all 85, so a highlight left behind on any page would
        // show up.
        for (QFrame* h : f.editor->highlights) shown += h->isVisible();
        QCOMPARE(shown, 1);
    }

    // A forward or back arrow shows the neighbouring page and moves the focus to its first
    // description. An arrow with no page beyond leaves the page as it was.
    void pageArrows_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        QTest::newRow("next from page 1") << QStringList{"imgAvanti_A"} << 2 << "txtDesc11";
        QTest::newRow("next from page 2") << QStringList{"imgAvanti_A", "imgAvanti_B"} << 3 << "txtDesc21";
        QTest::newRow("back from page 2") << QStringList{"imgAvanti_A", "imgIndietro_B"} << 1 << "txtDesc01";
        QTest::newRow("back from page 3")
            << QStringList{"imgAvanti_A", "imgAvanti_B", "imgIndietro_C"} << 2 << "txtDesc11";
        QTest::newRow("no previous of page 1") << QStringList{"imgIndietro_A"} << 1 << "txtCliente";
        QTest::newRow("no next of page 3")
            << QStringList{"imgAvanti_A", "imgAvanti_B", "imgAvanti_C"} << 3 << "txtDesc21";
    }
    void pageArrows()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, page);
        EditorFixture f;
        QVERIFY(f.show());
        for (const QString& arrow : clicks) {
            auto* button = f.control<PictureButton>(arrow);
            // Only the current page's arrows are visible, so each click in a sequence depends on
            // the click before it.
            QVERIFY(button->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(f.editor->visiblePage(), page);
        // grpPage is 0-based, so exactly the group at page − 1 must be visible.
        for (int p = 0; p < 3; ++p) QCOMPARE(f.editor->grpPage[p]->isVisible(), p + 1 == page);
        QTEST(f.focused()->objectName(), "focus");
    }

    // A window manager un-maximises a window whose minimum size outgrows the screen: at every
    // moment of a page change, a new receipt, a navigation or a search load, the editor's minimum
    // size holds one page of lines, and the window stays maximised. Under a window manager (the
    // xcb platform) its geometry is checked as well.
    void maximisedAcrossPageChanges_data()
    {
        QTest::addColumn<int>("page");        // shown before the action
        QTest::addColumn<QString>("action");  // a command clicked, or "load" as the search does
        QTest::newRow("next from page 1") << 1 << "imgAvanti_A";
        QTest::newRow("next from page 2") << 2 << "imgAvanti_B";
        QTest::newRow("back from page 2") << 2 << "imgIndietro_B";
        QTest::newRow("back from page 3") << 3 << "imgIndietro_C";
        QTest::newRow("Nuovo on page 2") << 2 << "cmdNuovo";
        QTest::newRow("Nuovo on page 3") << 3 << "cmdNuovo";
        QTest::newRow("navigation on page 2") << 2 << "cmdUltimo";
        QTest::newRow("search load on page 3") << 3 << "load";
    }
    // Maximises with one receipt stored, moves to the row's page, then records the minimum size at
    // each Show, Hide and layout request of the window and its page groups during the action.
    void maximisedAcrossPageChanges()
    {
        QFETCH(int, page);
        QFETCH(QString, action);
        EditorFixture f;
        f.store({EditorFixture::receipt({{"Cliente", "Rossi Mario Antonio Giuseppe della Valle di Sopra"},
                                         {"Desc21", "Pernottamento camera doppia con vista mare e colazione"},
                                         {"Totale", "1234567,00"}})});
        f.editor->showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(f.editor.get()));
        if (page > 1) f.editor->showPage(page);
        QCoreApplication::processEvents();
        // Only a window manager can un-maximise the window, so the checks on real geometry run on
        // xcb alone.
        const bool managed = QGuiApplication::platformName() == QLatin1String("xcb");
        if (managed) QTRY_VERIFY(f.editor->isMaximized());
        // The minimum size with a single page settled; every minimum seen during the action must
        // stay within it.
        const QSize steady = f.editor->minimumSize();
        const QRect geometry = f.editor->geometry();

        // The minimum size at every page shown or hidden and at every layout of the window.
        struct Watch : QObject {
            QWidget* window;
            QList<QSize> seen;
            explicit Watch(QWidget* w) : window(w) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Show || e->type() == QEvent::Hide || e->type() == QEvent::LayoutRequest)
                    seen << window->minimumSize();
                return false;
            }
        } watch(f.editor.get());
        f.editor->installEventFilter(&watch);
        for (QFrame* p : f.editor->grpPage) p->installEventFilter(&watch);

        if (action == "load") f.editor->showReceipt(1);
        else QTest::mouseClick(f.control<PictureButton>(action), Qt::LeftButton);
        QCoreApplication::processEvents();

        // A page change shows one page and hides another: the watch saw it.
        const bool pageChanges = action != "load" && action != "cmdUltimo" && !(page == 1 && action == "cmdNuovo");
        QVERIFY(!pageChanges || !watch.seen.isEmpty());
        for (const QSize& seen : std::as_const(watch.seen))
            QVERIFY2(seen.width() <= steady.width() && seen.height() <= steady.height(),
                     qPrintable(QStringLiteral("minimum %1x%2 over one page's %3x%4")
                                    .arg(seen.width()).arg(seen.height()).arg(steady.width()).arg(steady.height())));
        // Once the action has settled, the minimum must equal the single-page one again.
        QCOMPARE(f.editor->minimumSize(), steady);
        QVERIFY(f.editor->windowState() & Qt::WindowMaximized);
        if (managed) {
            // Gives a window manager time to answer; the geometry must then be unchanged and
            // inside the screen's available area.
            QTest::qWait(300);   // the window manager's answer, if it had one
            QVERIFY(f.editor->isMaximized());
            QCOMPARE(f.editor->geometry(), geometry);
            QVERIFY(f.editor->QWidget::screen()->availableGeometry().contains(f.editor->frameGeometry()));
        }
        // The filters point at a local object, so they are removed before it goes out of scope.
        f.editor->removeEventFilter(&watch);
        for (QFrame* p : f.editor->grpPage) p->removeEventFilter(&watch);
    }

    // Lines of a hidden page keep their text and count in the totals.
    void hiddenPagesCount()
    {
        EditorFixture f;
        QVERIFY(f.show());
        f.editor->txtPrezzo[24]->setText(QStringLiteral("5"));
        f.editor->txtPrezzo[0]->setText(QStringLiteral("1"));
        QVERIFY(!f.editor->txtPrezzo[24]->isVisible());
        f.editor->cmdCalcolaClick();
        QCOMPARE(f.editor->txtTotCorrispettivi->text(), QStringLiteral("6,00"));
        // The hidden line was never left, so its text is not normalised to "5,00".
        QCOMPARE(f.editor->txtPrezzo[24]->text(), QStringLiteral("5"));
    }

    // The date buttons write the injected current date as dd/MM/yyyy with zero-padding. A time of
    // 23:59 still gives that same day.
    void dateButtons_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("date");
        const QDateTime dec10(QDate(2026, 12, 10), QTime(9, 0));
        const QDateTime mar5(QDate(2024, 3, 5), QTime(23, 59));
        QTest::newRow("issue date") << dec10 << "impOggi" << "txtData" << "10/12/2026";
        QTest::newRow("arrival, two digits") << mar5 << "impArrivo" << "txtArrivo" << "05/03/2024";
        QTest::newRow("departure") << mar5 << "impPartenza" << "txtPartenza" << "05/03/2024";
    }
    // The fixture's clock is set to the row's time. The click must replace the old date, keep the
    // focus in txtNote, and leave the total, which is not an input, as it was.
    void dateButtons()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, button);
        QFETCH(QString, field);
        EditorFixture f(now);
        QVERIFY(f.show());
        auto* edit = f.control<QLineEdit>(field);
        edit->setText(QStringLiteral("1/1/2020"));
        f.editor->txtTotale->setText(QStringLiteral("3,00"));
        f.editor->txtNote->setFocus();
        QTest::mouseClick(f.control<PictureButton>(button), Qt::LeftButton);
        QTEST(edit->text(), "date");
        QCOMPARE(f.focused(), f.editor->txtNote);
        QCOMPARE(f.editor->txtTotale->text(), QStringLiteral("3,00"));
    }

    // Each command and picture control sets its own status text. The areas at the end, including
    // the two arrows that cannot be clicked and the total, set an empty one.
    void hints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("new") << "cmdNuovo" << "Predispone la schermata per l'emissione di una nuova ricevuta.";
        QTest::newRow("save") << "cmdSalva" << "Salva o aggiorna la ricevuta corrente.";
        QTest::newRow("find") << "cmdTrova" << "Trova una ricevuta in archivio.";
        QTest::newRow("unpaid") << "cmdSospese" << "Visualizza il riepilogo delle ricevute non saldate.";
        QTest::newRow("import") << "cmdImporta"
            << "Importa dall'archivio dei Clienti i dati anagrafici unitamente ai servizi e alle consumazioni del conto.";
        QTest::newRow("preview") << "cmdAnteprima" << "Visualizza l'anteprima di stampa della ricevuta corrente.";
        QTest::newRow("print") << "cmdStampa" << "Stampa la ricevuta corrente.";
        QTest::newRow("pdf") << "cmdPDF" << "Esporta la ricevuta corrente in formato PDF.";
        QTest::newRow("first") << "cmdPrimo" << "Visualizza la prima ricevuta in archivio.";
        QTest::newRow("previous") << "cmdIndietro" << "Visualizza la ricevuta precedente in archivio.";
        QTest::newRow("next") << "cmdAvanti" << "Visualizza la ricevuta successiva in archivio.";
        QTest::newRow("last") << "cmdUltimo" << "Visualizza l'ultima ricevuta in archivio.";
        QTest::newRow("numbering") << "cmdNumerazione" << "Imposta il numero iniziale per la numerazione delle ricevute.";
        QTest::newRow("export") << "cmdEsporta" << "Esporta le ricevute in archivio in un file di Microsoft Excel.";
        QTest::newRow("monthly") << "cmdRiepMensile" << "Visualizza il riepilogo mensile delle ricevute emesse.";
        QTest::newRow("quarterly") << "cmdRiepTrimestrale" << "Visualizza il riepilogo trimestrale delle ricevute emesse.";
        QTest::newRow("yearly") << "cmdRiepAnnuale" << "Visualizza il riepilogo annuale delle ricevute emesse.";
        QTest::newRow("help") << "cmdGuida" << "Visualizza la guida in linea.";
        QTest::newRow("exit") << "cmdEsci" << "Esci da questa schermata di lavoro.";
        QTest::newRow("calculate") << "cmdCalcola" << "Calcola gli importi totali.";
        QTest::newRow("logo") << "btnLogo" << "Carica il logo della Ditta emittente.";
        QTest::newRow("clear issuer") << "btnCancDitta" << "Cancella i dati della Ditta emittente.";
        QTest::newRow("issuer VAT") << "btnIvaDitta" << "Controlla il numero di partita IVA.";
        QTest::newRow("guest VAT") << "btnIvaCliente" << "Controlla il numero di partita IVA.";
        QTest::newRow("issuer code") << "btnCodFiscDitta" << "Controlla il codice fiscale.";
        QTest::newRow("guest code") << "btnCodFiscCliente" << "Controlla il codice fiscale.";
        QTest::newRow("guest picker") << "impCliente" << "Importa i dati anagrafici dall'archivio dei Clienti.";
        QTest::newRow("line 1 picker") << "impMag01" << "Importa i dati dal tariffario dei prodotti e servizi.";
        QTest::newRow("line 30 picker") << "impMag30" << "Importa i dati dal tariffario dei prodotti e servizi.";
        QTest::newRow("today") << "impOggi" << "Inserisci la data corrente.";
        QTest::newRow("arrival today") << "impArrivo" << "Inserisci la data corrente.";
        QTest::newRow("departure today") << "impPartenza" << "Inserisci la data corrente.";
        QTest::newRow("next page 1") << "imgAvanti_A" << "Visualizza i prodotti e servizi successivi.";
        QTest::newRow("next page 2") << "imgAvanti_B" << "Visualizza i prodotti e servizi successivi.";
        QTest::newRow("previous page 2") << "imgIndietro_B" << "Visualizza i prodotti e servizi precedenti.";
        QTest::newRow("previous page 3") << "imgIndietro_C" << "Visualizza i prodotti e servizi precedenti.";
        for (const char* area : {"frmRicevute", "panDitta", "panCliente", "panNumRicevuta", "grpPage01", "grpPage03",
                                 "imgTitolo_B", "shpComandi", "imgIndietro_A", "imgAvanti_C", "txtTotale"})
            QTest::newRow(area) << area << "";
    }
    void hints()
    {
        QFETCH(QString, control);
        EditorFixture f;
        QVERIFY(f.show());
        // The editor is not its own child, so findChild cannot find it by name.
        QWidget* w = control == "frmRicevute" ? f.editor.get() : f.control(control);
        QVERIFY(w);
        // A preset text shows that the pointer replaced it, even with an empty hint.
        f.editor->panInfo->setText(QStringLiteral("testo precedente"));
        pointerMovesOnto(w);
        QTEST(f.editor->panInfo->text(), "hint");
    }

    // Fields and the check box have no hint and leave the status text alone.
    void fieldsKeepHint()
    {
        // Passing over a field or the check box must not replace a hint already shown.
        EditorFixture f;
        QVERIFY(f.show());
        f.editor->panInfo->setText(QStringLiteral("Salva o aggiorna la ricevuta corrente."));
        for (QWidget* w : std::initializer_list<QWidget*>{f.editor->txtCliente, f.editor->chkSaldata})
            pointerMovesOnto(w);
        QCOMPARE(f.editor->panInfo->text(), QStringLiteral("Salva o aggiorna la ricevuta corrente."));
    }

    // The nine issuer fields are emptied, the tax is not, and the focus goes to the name.
    void clearIssuer()
    {
        // Sets all nine issuer fields, then checks that the button empties exactly those. Tax and
        // the guest's name keep their text, the focus moves from the note to the issuer's name,
        // and no message is raised.
        EditorFixture f;
        QVERIFY(f.show());
        const QStringList issuer = {"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta",
                                    "txtIvaDitta", "txtCodFiscDitta", "txtLibero01", "txtLibero02"};
        for (const QString& name : issuer) Fields::setText(f.control(name), QStringLiteral("x"));
        f.editor->txtTassa->setText(QStringLiteral("1,50"));
        f.editor->txtCliente->setText(QStringLiteral("Rossi"));
        f.editor->txtNote->setFocus();
        f.editor->btnCancDitta->click();
        for (const QString& name : issuer) QCOMPARE(Fields::text(f.control(name)), QString());
        QCOMPARE(f.editor->txtTassa->text(), QStringLiteral("1,50"));
        QCOMPARE(f.editor->txtCliente->text(), QStringLiteral("Rossi"));
        QCOMPARE(f.focused(), f.editor->txtDitta);
        QVERIFY(f.env.messages().isEmpty());
    }
};

QUORVANI_TEST(EditorFieldsTest)
#include "test_editor_fields.moc"
