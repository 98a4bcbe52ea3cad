// Reading texts as numbers, Rounder, the general decimal form and FormatAmount with its variants.
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "common/Numbers.h"

#include <QLocale>
#include <QTest>
#include <bit>
#include <clocale>
#include <cmath>

class NumbersTest : public QObject {
    Q_OBJECT
    TestEnvironment env;

private slots:
    // Whatever the process locale says, decimals are read and written with ",".
    void initTestCase()
    {
        // Swiss German writes "." for decimals, so any result that followed the default QLocale
        // would differ from the "," the tests expect.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Switzerland));   // writes "." and "'"
        // Takes the C runtime locale from the environment instead of "C", so C conversion routines
        // also run under a locale other than the one the tests expect.
        std::setlocale(LC_ALL, "");
    }
    // Puts the default QLocale back to C so the Swiss locale does not carry over into test classes
    // that run later in the same process.
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    // Each row gives a text, whether it reads as a number, and the exact double it must read as;
    // rejected rows carry 0.0, which is never checked.
    void readNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "12" << true << 12.0;
        QTest::newRow("decimal comma") << "12,5" << true << 12.5;
        QTest::newRow("trailing comma") << "12," << true << 12.0;
        QTest::newRow("leading comma") << ",5" << true << 0.5;
        QTest::newRow("comma alone") << "," << true << 0.0;
        QTest::newRow("spaces and sign") << "  -3,25  " << true << -3.25;
        QTest::newRow("plus sign") << "+7" << true << 7.0;
        QTest::newRow("exponent") << "1,5E3" << true << 1500.0;
        QTest::newRow("small exponent") << "25e-2" << true << 0.25;
        QTest::newRow("exponent with plus") << "2E+2" << true << 200.0;
        QTest::newRow("leading zeros") << "007" << true << 7.0;
        // Only "," separates decimals; a dot is refused even though the default locale would take
        // it.
        QTest::newRow("dot separator") << "1.5" << false << 0.0;
        QTest::newRow("second comma") << "1,2,3" << false << 0.0;
        // Grouping is not read: the "." makes the whole text fail, not only the grouping.
        QTest::newRow("thousands") << "1.000,00" << false << 0.0;
        QTest::newRow("letters") << "12a" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("spaces only") << "   " << false << 0.0;
        QTest::newRow("sign only") << "-" << false << 0.0;
        QTest::newRow("space after sign") << "- 5" << false << 0.0;
        QTest::newRow("exponent without digits") << "5E" << false << 0.0;
        QTest::newRow("exponent alone") << "E5" << false << 0.0;
        // Only blanks are trimmed at the ends, so a leading tab makes the text unreadable.
        QTest::newRow("tab is not a space") << "\t5" << false << 0.0;
        QTest::newRow("two signs") << "+-5" << false << 0.0;
        QTest::newRow("infinity") << "inf" << false << 0.0;
        // A value too large for a double is refused rather than read as infinity.
        QTest::newRow("overflow") << "1E999" << false << 0.0;
        // Four hundred nines are about 1e400, and with e-10 that is still about 1e390, so the
        // exponent does not rescue the overflow.
        QTest::newRow("overflow with a small exponent") << QString(400, u'9') + "e-10" << false << 0.0;
        // Smaller than the smallest double: a number, and its value is 0.
        QTest::newRow("underflow") << "1e-400" << true << 0.0;
        // The least subnormal is about 4.94e-324 and half of it about 2.47e-324, so 2.4e-324
        // rounds to 0 and still counts as a number.
        QTest::newRow("underflow below the least subnormal") << "2,4e-324" << true << 0.0;
        QTest::newRow("negative underflow") << "-1e-400" << true << 0.0;
        QTest::newRow("underflow of a fraction") << ",0001e-999999999999" << true << 0.0;
        QTest::newRow("underflow with a large whole part") << "123e-500" << true << 0.0;
        QTest::newRow("smallest subnormal is kept") << "5e-324" << true << 4.9406564584124654e-324;
        // Every value the nearest double to the decimal written, to the last bit.
        QTest::newRow("a tenth") << "0,3" << true << 0.3;
        QTest::newRow("an amount") << "2550,07" << true << 2550.07;
        QTest::newRow("fifteen digits") << "99999999999999,9" << true << 99999999999999.9;
        QTest::newRow("fifteen decimals") << "0,123456789012345" << true << 0.123456789012345;
        QTest::newRow("sixteen digits") << "1234567890123,456" << true << 1234567890123.456;
        // This is 2^53 + 1, which no double holds; it lies exactly between 2^53 and 2^53 + 2 and
        // must read as 2^53.
        QTest::newRow("beyond the exact whole numbers") << "9007199254740993" << true << 9007199254740992.0;
        // The sign of zero is kept; the bit comparison in readNumber tells -0.0 from 0.0.
        QTest::newRow("negative zero") << "-0,00" << true << -0.0;
    }
    // The text as typed and as stored bytes read alike.
    void readNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        // The same text goes through both the QString and the byte-view overload, and both must
        // agree with the row.
        for (const std::optional<double> number : {ReadNumber(text), ReadNumber(QByteArrayView(text.toLatin1()))}) {
            QCOMPARE(number.has_value(), isNumber);
            // Comparing the bit patterns demands the exact double, sign of zero included; a double
            // QCOMPARE would let near values and -0 pass.
            if (isNumber) QCOMPARE(std::bit_cast<quint64>(*number), std::bit_cast<quint64>(value));
        }
    }

    void rounder_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        // As a double, 2.675 is just below 2.675, so it rounds down even though the decimal text
        // ends in 5.
        QTest::newRow("2,675 lies below the half") << 2.675 << 2 << 2.67;
        QTest::newRow("1,005 lies below the half") << 1.005 << 2 << 1.00;
        // Halves go toward plus infinity: 0.5 becomes 1, -0.5 becomes 0 and -2.5 becomes -2, while
        // -2.6 becomes -3.
        QTest::newRow("0,5 at 0") << 0.5 << 0 << 1.0;
        QTest::newRow("-0,5 at 0") << -0.5 << 0 << 0.0;
        QTest::newRow("-2,5 at 0") << -2.5 << 0 << -2.0;
        QTest::newRow("-2,6 at 0") << -2.6 << 0 << -3.0;
        QTest::newRow("-1,2249 at 2") << -1.2249 << 2 << -1.22;
        QTest::newRow("-50 at 2") << -50.0 << 2 << -50.0;
        QTest::newRow("-5 at 0") << -5.0 << 0 << -5.0;
        QTest::newRow("12,34567 at 4") << 12.34567 << 4 << 12.3457;
        QTest::newRow("0,00004 at 4") << 0.00004 << 4 << 0.0;
        // With decimals taken as 0, 2.5 is a half and rounds up to 3.
        QTest::newRow("negative decimals count as 0") << 2.5 << -3 << 3.0;
        // 1.125 is held exactly in binary, so it is a true half and goes up to 1.13.
        QTest::newRow("1,125 is exact") << 1.125 << 2 << 1.13;
    }
    void rounder()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        const double result = Rounder(value, decimals);
        QCOMPARE(result, expected);
        // -0 compares equal to 0, so the sign of a zero result is tested on its own, for example
        // for -0.5 at 0.
        QVERIFY(!std::signbit(result) || result != 0);   // never "-0"
    }

    void generalForm_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 12.0 << "12";
        QTest::newRow("one decimal") << 12.5 << "12,5";
        QTest::newRow("four decimals") << 12.3457 << "12,3457";
        QTest::newRow("negative") << -3.1 << "-3,1";
        QTest::newRow("zero") << 0.0 << "0";
        // Negative zero is written without its sign.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("below one") << 0.05 << "0,05";
        // 0.1 + 0.2 is 0.30000000000000004 as a double; the noise in the seventeenth significant
        // digit must not show.
        QTest::newRow("sum with binary noise") << 0.1 + 0.2 << "0,3";
        QTest::newRow("fifteen digits") << 123456789012.345 << "123456789012,345";
        QTest::newRow("ten digits") << 1234567890.0 << "1234567890";
        QTest::newRow("no thousands separator") << 1234567.0 << "1234567";
        // No exponent form: 1e16 is written out with all its zeros.
        QTest::newRow("large stays positional") << 1e16 << "10000000000000000";
        QTest::newRow("small stays positional") << 0.000001 << "0,000001";
    }
    void generalForm()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(GeneralForm(value), text);
    }

    // Rows give the text, the most decimals, whether a blank text stays empty, the fallback for
    // unreadable or blank text, and the result.
    void formatAmount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("blankStaysEmpty");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("expected");
        // At 4 decimals a whole number still shows two, so "12" becomes "12,00" and "12,34567"
        // becomes "12,3457".
        QTest::newRow("12") << "12" << 4 << true << "0,00" << "12,00";
        QTest::newRow("12,5") << "12,5" << 4 << true << "0,00" << "12,50";
        QTest::newRow("12,") << "12," << 4 << true << "0,00" << "12,00";
        QTest::newRow(",5") << ",5" << 4 << true << "0,00" << "0,50";
        QTest::newRow("12,34567") << "12,34567" << 4 << true << "0,00" << "12,3457";
        // 0.00004 rounds to 0 at 4 decimals and is then written with the two least decimals.
        QTest::newRow("0,00004") << "0,00004" << 4 << true << "0,00" << "0,00";
        QTest::newRow("1,2,3") << "1,2,3" << 4 << true << "0,00" << "0,00";
        QTest::newRow("1.5") << "1.5" << 4 << true << "0,00" << "0,00";
        QTest::newRow("blank stays empty") << "   " << 4 << true << "0,00" << "";
        QTest::newRow("blank becomes fallback") << "   " << 4 << false << "0,00" << "0,00";
        QTest::newRow("ten digits") << "1234567890" << 4 << true << "0,00" << "1234567890,00";
        QTest::newRow("two decimals of 2,675") << "2,675" << 2 << false << "0,00" << "2,67";
        // The digits past the 5 put 10,005001 above the half, so it rounds up where 2,675 went
        // down.
        QTest::newRow("total rounds up") << "10,005001" << 2 << false << "0,00" << "10,01";
        QTest::newRow("negative") << "-3,1" << 2 << false << "0,00" << "-3,10";
        QTest::newRow("days 007") << "007" << 0 << false << "0" << "7";
        QTest::newRow("days 2,5") << "2,5" << 0 << false << "0" << "3";
        QTest::newRow("days blank") << "" << 0 << false << "0" << "0";
        // Unreadable text with blankStaysEmpty false gives the fallback, here "0".
        QTest::newRow("days not a number") << "x" << 0 << false << "0" << "0";
        QTest::newRow("spaces around are read") << " 5 " << 4 << true << "0,00" << "5,00";
        QTest::newRow("exponent") << "1,5e2" << 4 << true << "0,00" << "150,00";
        // An underflow is a number whose value is 0, so it is written as "0" and not as the
        // fallback.
        QTest::newRow("underflow is 0") << "1e-400" << 0 << false << "1" << "0";
        // An overflow is not a number, so the fallback "1" is returned.
        QTest::newRow("overflow gives the fallback") << "1e400" << 0 << false << "1" << "1";
    }
    void formatAmount()
    {
        QFETCH(QString, text);
        QFETCH(int, decimals);
        QFETCH(bool, blankStaysEmpty);
        QFETCH(QString, fallback);
        QFETCH(QString, expected);
        QCOMPARE(FormatAmount(text, decimals, blankStaysEmpty, fallback), expected);
    }

    void variants()
    {
        // A blank line amount stays empty, and unreadable text becomes "0,00", with up to four
        // decimals kept.
        QCOMPARE(FormatLineAmount(" "), QString());
        QCOMPARE(FormatLineAmount("12,34567"), QString("12,3457"));
        QCOMPARE(FormatLineAmount("abc"), QString("0,00"));
        QCOMPARE(FormatFilledAmount(""), QString("0,00"));
        QCOMPARE(FormatFilledAmount("1,5"), QString("1,50"));
        // The general form written for 0.1 + 0.2 reads back through FormatTotal as an ordinary
        // amount with two decimals.
        QCOMPARE(FormatTotal(GeneralForm(0.1 + 0.2)), QString("0,30"));
        QCOMPARE(FormatTotal("12,3456"), QString("12,35"));
        QCOMPARE(FormatSummaryTotal("12,34567"), QString("12,3457"));
        // Days have no decimals; a blank text gives "0", and 3,4 rounds to 3.
        QCOMPARE(FormatDays(""), QString("0"));
        QCOMPARE(FormatDays("3,4"), QString("3"));
    }
};

QUORVANI_TEST(NumbersTest)
#include "test_numbers.moc"
