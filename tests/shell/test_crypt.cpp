/*
 * Checks TCrypt's scrambling of text into upper-case hexadecimal and back. Encripta gives two
 * digits for each character, using only its low eight bits. Desencripta reads the digits in pairs,
 * accepts lower case, ignores a trailing odd digit and throws CryptError on any pair that is not
 * hexadecimal.
 */
#include "shell/Crypt.h"
#include "support/TestRegistry.h"

#include <QTest>

class CryptTest : public QObject {
    Q_OBJECT
private slots:
    void encripta_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("one letter") << "A" << "84";   // 0x41 xor 0xC5
        // The first pair equals the one for "A" alone, so each character yields its own pair in
        // order.
        QTest::newRow("two letters") << "AB" << "842E";
        QTest::newRow("initial password") << "PAROLAINIZIALE" << "95F2C6F1B23FCEC65E58A60B80F1";
        QTest::newRow("accented letter") << "è" << "2D";
        // Only the low eight bits of U+20AC survive, so the character cannot come back; the
        // change-password window refuses such characters for this reason.
        QTest::newRow("low eight bits") << QString(QChar(char16_t(0x20AC))) << "69";   // 0xAC xor 0xC5
    }

    void encripta()
    {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        QCOMPARE(TCrypt::Encripta(text), hex);
    }

    // 256 characters at two digits each give 512 digits, and the round trip must hold for upper-
    // and lower-case digits alike.
    void everyCodeBelow256ComesBack()
    {
        QString all;
        for (int c = 0; c < 256; ++c) all += QChar(char16_t(c));
        const QString hex = TCrypt::Encripta(all);
        QCOMPARE(hex.size(), 512);
        QCOMPARE(TCrypt::Desencripta(hex), all);
        QCOMPARE(TCrypt::Desencripta(hex.toLower()), all);
    }

    void desencripta_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "" << "";
        // A lone digit gives nothing, and "842E7" loses its final 7 to give "AB".
        QTest::newRow("one digit ignored") << "8" << "";
        QTest::newRow("odd last digit ignored") << "842E7" << "AB";
        QTest::newRow("lower case") << "842e" << "AB";
    }

    void desencripta()
    {
        QFETCH(QString, hex);
        QFETCH(QString, text);
        QCOMPARE(TCrypt::Desencripta(hex), text);
    }

    void pairThatIsNotHexadecimalFails_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::newRow("first pair") << "G4";
        QTest::newRow("later pair") << "84Z1";
        QTest::newRow("blank") << "84 1";
        // A blank or a sign in a pair is refused, even where a lenient number parser might accept
        // it.
        QTest::newRow("sign") << "-1";
    }

    void pairThatIsNotHexadecimalFails()
    {
        QFETCH(QString, hex);
        QVERIFY_THROWS_EXCEPTION(CryptError, TCrypt::Desencripta(hex));
    }
};

QUORVANI_TEST(CryptTest)

#include "test_crypt.moc"
