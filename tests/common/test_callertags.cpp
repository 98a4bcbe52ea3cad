// The line tags of the price-list picker: built from the line number, read back by receivers.
#include "support/TestRegistry.h"
#include "common/CallerTags.h"

#include <QTest>

class CallerTagsTest : public QObject {
    Q_OBJECT

private slots:
    void lineTagsAreTwoDigits_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("receipt");
        QTest::addColumn<QString>("account");
        QTest::newRow("first") << 1 << "ric_01" << "clienti_01";
        QTest::newRow("ninth") << 9 << "ric_09" << "clienti_09";
        QTest::newRow("tenth") << 10 << "ric_10" << "clienti_10";
        QTest::newRow("page 2, right column, second row") << 17 << "ric_17" << "clienti_17";
        QTest::newRow("last") << 30 << "ric_30" << "clienti_30";
    }
    // A tag is the prefix followed by the line padded to two digits: 9 gives "ric_09" and
    // "clienti_09". Reading the tag back returns the same number.
    void lineTagsAreTwoDigits()
    {
        QFETCH(int, line);
        QFETCH(QString, receipt);
        QFETCH(QString, account);
        QCOMPARE(CallerTag::receiptLine(line), receipt);
        QCOMPARE(CallerTag::accountLine(line), account);
        QCOMPARE(CallerTag::receiptLineOf(receipt), line);
        QCOMPARE(CallerTag::accountLineOf(account), line);
        // A receipt tag never names an account line, nor the other way round.
        QCOMPARE(CallerTag::accountLineOf(receipt), 0);
        QCOMPARE(CallerTag::receiptLineOf(account), 0);
    }

    void notLineTags_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("line 0") << "ric_00";
        QTest::newRow("line 31") << "ric_31";
        QTest::newRow("one digit") << "ric_7";
        QTest::newRow("three digits") << "ric_007";
        // The whole tag must match, so even one trailing blank is refused.
        QTest::newRow("something after") << "ric_07 ";
        QTest::newRow("capitals") << "RIC_07";
        QTest::newRow("guest block") << "ric_anagrafica";
        QTest::newRow("account import") << "ric_conto";
        QTest::newRow("sign") << "ric_+7";
        // Only ASCII digits count, even though these are Unicode decimal digits.
        QTest::newRow("arabic-indic digits") << QStringLiteral("ric_\u0660\u0667");
        QTest::newRow("empty") << "";
    }
    void notLineTags()
    {
        QFETCH(QString, tag);
        QCOMPARE(CallerTag::receiptLineOf(tag), 0);
        QString account = tag;
        // Each tag gets the account prefix in the same case, so the same malformed shapes are
        // checked against accountLineOf.
        account.replace(QStringLiteral("ric_"), QStringLiteral("clienti_"));
        account.replace(QStringLiteral("RIC_"), QStringLiteral("CLIENTI_"));
        QCOMPARE(CallerTag::accountLineOf(account), 0);
    }
};

QUORVANI_TEST(CallerTagsTest)
#include "test_callertags.moc"
