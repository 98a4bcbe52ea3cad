// Which check a fiscal-code button opens.
#include "common/CodeCheckChoice.h"
#include "support/TestRegistry.h"

#include <QTest>

class CodeCheckChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void choice_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("vat");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("only blanks") << "   " << false;
        // After trimming blanks, a code made only of digits selects VatNumber; anything else,
        // empty included, selects FiscalCode.
        QTest::newRow("eleven digits") << "01234567890" << true;
        QTest::newRow("digits with blanks around") << " 01234567890 " << true;
        QTest::newRow("fiscal code") << "RSSMRA80A01H501U" << false;
        QTest::newRow("one letter among digits") << "0123456789X" << false;
        QTest::newRow("digits with a blank inside") << "01234 567890" << false;
        // Length is not required: one digit already selects VatNumber.
        QTest::newRow("a single digit") << "7" << true;
        // The superscript two is not an ASCII digit, so the code falls back to FiscalCode.
        QTest::newRow("a superscript digit") << QStringLiteral("123\u00B2") << false;
    }
    void choice()
    {
        QFETCH(QString, code);
        QFETCH(bool, vat);
        QCOMPARE(codeCheckFor(code), vat ? CodeCheck::VatNumber : CodeCheck::FiscalCode);
    }
};

QUORVANI_TEST(CodeCheckChoiceTest)

#include "test_codecheck.moc"
