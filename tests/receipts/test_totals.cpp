// The totals of a receipt: the computation alone, then through the editor's "<< CALCOLA >>".
#include "EditorFixture.h"
#include "receipts/Totals.h"
#include "support/TestRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// "k=text" entries set line k (1-based); every other line stays blank.
TotalsInput input(const QStringList& lines, const QString& advances, const QString& tax, const QString& days)
{
    TotalsInput in;
    for (const QString& entry : lines) {
        // The position of the first '=' splits the line number from its text.
        const int eq = entry.indexOf(QLatin1Char('='));
        // 1-based to 0-based: "15=2,25" fills lines[14].
        in.lines[entry.left(eq).toInt() - 1] = entry.mid(eq + 1);
    }
    in.advances = advances;
    in.dailyTax = tax;
    in.days = days;
    return in;
}
} // namespace

class TotalsTest : public QObject {
    Q_OBJECT
private slots:
    void compute_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("advances");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("goods");
        QTest::addColumn<QString>("taxTotal");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("advancesAfter");
        QTest::addColumn<QString>("failedField");

        QTest::newRow("all blank") << QStringList{} << "" << "" << "" << "0,00" << "0,00" << "0,00" << "0,00" << "";
        // 100 + 20,5 = 120,50; tax 1,5 × 3 = 4,50; due 120,50 + 4,50 − 50 = 75,00. The advances
        // are returned as typed ("50").
        QTest::newRow("lines, tax for 3 days, advances")
            << QStringList{"1=100", "2=20,5"} << "50" << "1,5" << "3" << "120,50" << "4,50" << "75,00" << "50" << "";
        QTest::newRow("blank advance becomes 0,00")
            << QStringList{"1=10"} << "  " << "" << "" << "10,00" << "0,00" << "10,00" << "0,00" << "";
        // Each total is rounded once from unrounded sums: due is 0,005 + 0,005 = 0,01, not 0,01 +
        // 0,01 = 0,02.
        QTest::newRow("rounded once from unrounded values")
            << QStringList{"1=0,005"} << "0,00" << "0,005" << "1" << "0,01" << "0,01" << "0,01" << "0,00" << "";
        QTest::newRow("advances above the lines")
            << QStringList{"1=10"} << "50" << "" << "" << "10,00" << "0,00" << "-40,00" << "50" << "";
        QTest::newRow("lines of hidden pages count")
            << QStringList{"3=1", "15=2,25", "30=0,75"} << "0,00" << "" << "" << "4,00" << "0,00" << "4,00" << "0,00" << "";
        // Blanks are ignored for parsing, yet the advances come back untouched: 7 + 1 × 2 − 2 =
        // 7,00.
        QTest::newRow("blanks around numbers")
            << QStringList{"1= 7 "} << " 2 " << " 1 " << " 2 " << "7,00" << "2,00" << "7,00" << " 2 " << "";
        QTest::newRow("days with decimals")
            << QStringList{} << "0,00" << "2" << "1,5" << "0,00" << "3,00" << "3,00" << "0,00" << "";
        // 1,2346 + 1,0049 = 2,2395 rounds to 2,24, where rounding each line first would give 2,23.
        QTest::newRow("four-decimal amounts")
            << QStringList{"1=1,2346", "2=1,0049"} << "0,00" << "" << "" << "2,24" << "0,00" << "2,24" << "0,00" << "";
        QTest::newRow("line that is not a number")
            << QStringList{"1=100", "7=1,2,3"} << "" << "1" << "1" << "0,00" << "0,00" << "0,00" << "0,00" << "Prezzo07";
        // A full stop is not accepted as the decimal separator.
        QTest::newRow("full stop as separator")
            << QStringList{"2=1.5"} << "0,00" << "" << "" << "0,00" << "0,00" << "0,00" << "0,00" << "Prezzo02";
        QTest::newRow("advances not a number")
            << QStringList{"1=5"} << "abc" << "" << "" << "0,00" << "0,00" << "0,00" << "abc" << "Acconti";
        QTest::newRow("days not a number")
            << QStringList{} << "0,00" << "1" << "x" << "0,00" << "0,00" << "0,00" << "0,00" << "Giorni";
        // 1E308 + 1E308 overflows a double, which is reported against the total.
        QTest::newRow("total beyond a double")
            << QStringList{"1=1E308", "2=1E308"} << "0,00" << "" << "" << "0,00" << "0,00" << "0,00" << "0,00" << "Totale";
    }

    void compute()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, advances);
        QFETCH(QString, tax);
        QFETCH(QString, days);
        const Totals totals = computeTotals(input(lines, advances, tax, days));
        QTEST(totals.goods, "goods");
        QTEST(totals.tax, "taxTotal");
        QTEST(totals.due, "due");
        QTEST(totals.advances, "advancesAfter");
        QFETCH(QString, failedField);
        QCOMPARE(totals.failedField, failedField);
        // A result counts as computed exactly when no field failed.
        QCOMPARE(totals.computed, failedField.isEmpty());
    }

    // The button fills the three labels and a blank advance, and touches nothing else.
    void calcolaInTheEditor()
    {
        EditorFixture f;
        QVERIFY(f.show());
        QTest::keyClicks(f.editor->txtPrezzo[0], QStringLiteral("100"));
        f.editor->txtPrezzo[1]->setText(QStringLiteral("20,5"));
        f.editor->txtAcconti->clear();
        f.editor->txtTassa->setText(QStringLiteral("1,5"));
        f.editor->txtGiorni->setText(QStringLiteral("3"));
        QTest::mouseClick(f.editor->cmdCalcola, Qt::LeftButton);
        QCOMPARE(f.editor->txtTotCorrispettivi->text(), QStringLiteral("120,50"));
        QCOMPARE(f.editor->txtTotTassa->text(), QStringLiteral("4,50"));
        // 120,50 + 4,50 − 0,00 (the cleared advance) = 125,00.
        QCOMPARE(f.editor->txtTotale->text(), QStringLiteral("125,00"));
        QCOMPARE(f.editor->txtAcconti->text(), QStringLiteral("0,00"));
        // Line texts are not reformatted by the calculation.
        QCOMPARE(f.editor->txtPrezzo[1]->text(), QStringLiteral("20,5"));
        QVERIFY(f.env.messages().isEmpty());
    }

    // Text written by another window that is not a number gives 0,00 in all three totals.
    void calcolaFailureRule()
    {
        EditorFixture f;
        QVERIFY(f.show());
        // Index 4 is the fifth line. Its text is not a number, so the rule below zeroes every
        // total.
        f.editor->txtPrezzo[4]->setText(QStringLiteral("dieci"));
        f.editor->txtPrezzo[0]->setText(QStringLiteral("10"));
        f.editor->txtTassa->setText(QStringLiteral("2"));
        f.editor->txtGiorni->setText(QStringLiteral("1"));
        // Called directly, not through a click.
        f.editor->cmdCalcolaClick();
        for (QLabel* total : {f.editor->txtTotCorrispettivi, f.editor->txtTotTassa, f.editor->txtTotale})
            QCOMPARE(total->text(), QStringLiteral("0,00"));
        // The bad text stays in place, and no message is shown.
        QCOMPARE(f.editor->txtPrezzo[4]->text(), QStringLiteral("dieci"));
        QVERIFY(f.env.messages().isEmpty());
    }
};

QUORVANI_TEST(TotalsTest)
#include "test_totals.moc"
