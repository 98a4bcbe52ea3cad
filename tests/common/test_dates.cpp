// IsDate and ReadDate: day/month[/year] with "/", the current year and the century window.
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "common/Dates.h"
#include "platform/Clock.h"

#include <QScopeGuard>
#include <QTest>

class DatesTest : public QObject {
    Q_OBJECT
    TestEnvironment env;   // today is 10/12/2026

private slots:
    void readDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");   // invalid: not a date
        QTest::newRow("leap day") << "29/02/2024" << QDate(2024, 2, 29);
        QTest::newRow("short day and month") << "1/2/2024" << QDate(2024, 2, 1);
        // With no year given, the year comes from the clock: 2026 here.
        QTest::newRow("current year") << "01/02" << QDate(2026, 2, 1);
        QTest::newRow("slash after year") << "01/02/2024/" << QDate(2024, 2, 1);
        QTest::newRow("spaces before and after") << "  01/02/2024  " << QDate(2024, 2, 1);
        QTest::newRow("spaces before each number") << " 01/ 02/ 2024" << QDate(2024, 2, 1);
        QTest::newRow("slash after year then spaces") << "01/02/2024/ " << QDate(2024, 2, 1);
        QTest::newRow("two-digit year this century") << "01/02/24" << QDate(2024, 2, 1);
        QTest::newRow("two-digit year last century") << "01/02/80" << QDate(1980, 2, 1);
        // With today in 2026, two-digit years map into 1976 to 2075: 76 gives 1976, and 75 gives
        // 2075.
        QTest::newRow("century window edge 76") << "01/02/76" << QDate(1976, 2, 1);
        QTest::newRow("century window edge 75") << "01/02/75" << QDate(2075, 2, 1);
        // A one-digit year also goes through the window: 5 gives 2005.
        QTest::newRow("one-digit year") << "01/02/5" << QDate(2005, 2, 1);
        // Three or four year characters are taken as written, so "024" is year 24.
        QTest::newRow("three characters are used as they are") << "01/02/024" << QDate(24, 2, 1);
        QTest::newRow("four characters 0024") << "01/02/0024" << QDate(24, 2, 1);
        QTest::newRow("31 december") << "31/12/9999" << QDate(9999, 12, 31);
        QTest::newRow("not leap") << "29/02/2023" << QDate();
        QTest::newRow("31 april") << "31/04/2024" << QDate();
        QTest::newRow("slash without year") << "01/02/" << QDate();
        QTest::newRow("slash and spaces without year") << "01/02/  " << QDate();
        QTest::newRow("dashes") << "01-02-2024" << QDate();
        QTest::newRow("year zero") << "01/02/0000" << QDate();
        QTest::newRow("month 13") << "01/13/2024" << QDate();
        QTest::newRow("day zero") << "00/01/2024" << QDate();
        QTest::newRow("1900 not leap") << "29/02/1900" << QDate();
        QTest::newRow("2000 leap") << "29/02/2000" << QDate(2000, 2, 29);
        // A fifth year digit left unread makes the whole text invalid.
        QTest::newRow("digit left unread after 2024") << "01/02/20241" << QDate();
        QTest::newRow("day alone") << "01" << QDate();
        QTest::newRow("empty") << "" << QDate();
        // Blanks are allowed before a number but not before a separator.
        QTest::newRow("space before separator") << "01 /02/2024" << QDate();
        QTest::newRow("text after") << "01/02/2024 x" << QDate();
        QTest::newRow("two slashes after year") << "01/02/2024//" << QDate();
        QTest::newRow("dot") << "01.02.2024" << QDate();
    }
    void readDate()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        // ReadDate and IsDate must agree in every row, and the read date must match when it is
        // valid.
        const std::optional<QDate> read = ReadDate(text);
        QCOMPARE(read.has_value(), date.isValid());
        QCOMPARE(IsDate(text), date.isValid());
        if (date.isValid()) QCOMPARE(*read, date);
    }

    void currentYearFollowsTheClock()
    {
        Clock::setFixed(QDateTime(QDate(2071, 1, 5), QTime(9, 0)));
        // The guard sets the clock back to the usual fixed time even when a QCOMPARE returns
        // early.
        const auto restore = qScopeGuard([] { Clock::setFixed(QDateTime(QDate(2026, 12, 10), QTime(12, 0))); });
        QCOMPARE(*ReadDate("01/02"), QDate(2071, 2, 1));
        // With the year at 2071, the window runs from 2021 to 2120: 21 gives 2021, and 20 gives
        // 2120.
        QCOMPARE(*ReadDate("01/02/21"), QDate(2021, 2, 1));   // the window starts at 2021
        QCOMPARE(*ReadDate("01/02/20"), QDate(2120, 2, 1));
        QCOMPARE(*ReadDate("28/02/99"), QDate(2099, 2, 28));
        // 99 gives 2099, which is not a leap year, so 29 February is refused.
        QVERIFY(!IsDate("29/02/99"));
    }

    void dateText_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("padded") << QDate(2024, 2, 1) << "01/02/2024";
        QTest::newRow("two digits") << QDate(2026, 12, 10) << "10/12/2026";
        // The year is padded to four digits, and the text reads back to the same date.
        QTest::newRow("small year") << QDate(24, 3, 9) << "09/03/0024";
    }
    void dateText()
    {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QCOMPARE(DateText(date), text);
        QCOMPARE(*ReadDate(text), date);
    }

    void stampaEseguita_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("text");
        QTest::newRow("morning, padded") << QDateTime(QDate(2026, 3, 5), QTime(8, 4, 9))
                                         << "Stampa eseguita in data 05/03/2026 alle ore 08:04:09";
        QTest::newRow("afternoon in 24 hours") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58))
                                               << "Stampa eseguita in data 31/12/2026 alle ore 23:59:58";
        QTest::newRow("midnight") << QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0))
                                  << "Stampa eseguita in data 01/01/2027 alle ore 00:00:00";
    }
    void stampaEseguita()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, text);
        Clock::setFixed(now);
        const auto restore = qScopeGuard([] { Clock::setFixed(QDateTime(QDate(2026, 12, 10), QTime(12, 0))); });
        // The text is built from the clock's date and time: fields padded to two digits, with
        // hours on the 24-hour clock.
        QCOMPARE(StampaEseguita(), text);
    }
};

QUORVANI_TEST(DatesTest)
#include "test_dates.moc"
