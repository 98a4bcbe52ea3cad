// Trimming, A-Z folding, the string helpers and the Windows-1252 code page.
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "common/Cp1252.h"
#include "platform/Text.h"

#include <QTest>

class TextTest : public QObject {
    Q_OBJECT
    TestEnvironment env;

private slots:
    void trim_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks around") << "  abc  " << "abc";
        // The literal is split after \x01 because a hex escape takes every hex digit that follows,
        // and "a" is one. The expected text shows trimming stops at the first code above 32: the
        // trailing space goes, but 0x7f (127) is kept, and so is 0x1f because it now sits inside
        // the text.
        QTest::newRow("controls around") << QString("\t\r\n\x01" "a b\x1f\x7f ") << QString("a b\x1f\x7f");
        QTest::newRow("inner blanks kept") << " a  b " << "a  b";
        // Input made only of codes at or below 32 trims to an empty string, not to a single blank.
        QTest::newRow("only blanks") << " \t \n" << "";
        QTest::newRow("empty") << "" << "";
        // Codes above 32 are text, the non-breaking space included.
        QTest::newRow("non-breaking space kept") << QStringLiteral("\u00A0x\u00A0") << QStringLiteral("\u00A0x\u00A0");
        // The ordinary spaces around the em space go, while U+2003 itself is kept as text.
        QTest::newRow("em space kept") << QStringLiteral(" \u2003x ") << QStringLiteral("\u2003x");
    }
    // Each row of trim_data runs here once; QFETCH reads that row's columns by the names given to
    // addColumn.
    void trim()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Trim(text), expected);
    }

    void foldAZ_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("ascii") << "aBz-09" << "ABZ-09" << "abz-09";
        // Only a-z and A-Z change: "à" stays lower in the upper column, "È" stays upper in the
        // lower column, and "ß" never changes.
        QTest::newRow("accents keep their case") << QStringLiteral("città È ß") << QStringLiteral("CITTà È ß") << QStringLiteral("città È ß");
        // '@' and '[' sit just outside 'A'..'Z', and '`' and '{' just outside 'a'..'z'. The row
        // therefore requires both range checks to stop exactly at the letters.
        QTest::newRow("brackets next to letters") << "@[`{" << "@[`{" << "@[`{";
    }
    // The same input goes through both directions, so each row checks UpperAZ and LowerAZ
    // together.
    void foldAZ()
    {
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QCOMPARE(UpperAZ(text), upper);
        QCOMPARE(LowerAZ(text), lower);
    }

    void sameTextAZ_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("case of a-z") << "Rossi" << "ROSSI" << true;
        // The accented pair differs only in case, but the folding covers A-Z alone, so the strings
        // are not the same.
        QTest::newRow("accent case differs") << QStringLiteral("è") << QStringLiteral("È") << false;
        QTest::newRow("length differs") << "abc" << "ab" << false;
        // '[' and '{' differ only by 0x20, as case pairs do, yet they are not letters, so the row
        // requires them to compare unequal.
        QTest::newRow("not letters") << "[" << "{" << false;
        // Two empty strings count as the same text.
        QTest::newRow("empty") << "" << "" << true;
    }
    void sameTextAZ()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(SameTextAZ(a, b), same);
    }

    // p is read only by MidStr, and its position counts from 1. For example, "abcdef" with p 3 and
    // n 2 gives "cd", and p 0 is treated as 1.
    void leftRightMid_data()
    {
        QTest::addColumn<QString>("helper");
        QTest::addColumn<QString>("s");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        QTest::newRow("left shorter") << "left" << "abc" << 0 << 5 << "abc";
        QTest::newRow("left part") << "left" << "abcdef" << 0 << 2 << "ab";
        QTest::newRow("left zero") << "left" << "abc" << 0 << 0 << "";
        // A count far past the length is clamped to the whole string.
        QTest::newRow("left big") << "left" << "abc" << 0 << 65535 << "abc";
        QTest::newRow("right part") << "right" << "abc" << 0 << 2 << "bc";
        QTest::newRow("right of empty") << "right" << "" << 0 << 3 << "";
        QTest::newRow("right shorter") << "right" << "abc" << 0 << 10 << "abc";
        QTest::newRow("right zero") << "right" << "abc" << 0 << 0 << "";
        QTest::newRow("mid inside") << "mid" << "abcdef" << 3 << 2 << "cd";
        QTest::newRow("mid beyond end") << "mid" << "abc" << 5 << 2 << "";
        QTest::newRow("mid start zero counts as one") << "mid" << "abc" << 0 << 2 << "ab";
        QTest::newRow("mid ends first") << "mid" << "abc" << 2 << 10 << "bc";
        // Position 3 of "abc" is its last character, so valid positions run from 1 to the length.
        QTest::newRow("mid last character") << "mid" << "abc" << 3 << 1 << "c";
        QTest::newRow("mid count zero") << "mid" << "abc" << 1 << 0 << "";
        // A character outside the Basic Multilingual Plane counts as one, whole.
        const QString smile = QStringLiteral("\U0001F600");
        // Counts are in characters, not UTF-16 units: the emoji is two QChars, yet a count of 1
        // returns it whole.
        QTest::newRow("left of an emoji") << "left" << smile + "ab" << 0 << 1 << smile;
        QTest::newRow("left past an emoji") << "left" << "a" + smile + "b" << 0 << 2 << "a" + smile;
        QTest::newRow("right of an emoji") << "right" << "ab" + smile << 0 << 1 << smile;
        QTest::newRow("right past an emoji") << "right" << "a" + smile + "b" << 0 << 2 << smile + "b";
        QTest::newRow("mid of an emoji") << "mid" << "a" + smile + "bc" << 2 << 1 << smile;
        // p 3 picks the third character, 'b', even though 'b' is the fifth UTF-16 unit.
        QTest::newRow("mid after an emoji") << "mid" << smile + smile + "bc" << 3 << 1 << "b";
        QTest::newRow("mid beyond two emoji") << "mid" << smile + smile << 3 << 1 << "";
        // A high surrogate with no low one after it still counts as one character, so a count of 2
        // gives it plus 'a'.
        QTest::newRow("lone surrogate is one") << "left" << QString(QChar(0xD83D)) + "ab" << 0 << 2 << QString(QChar(0xD83D)) + "a";
    }
    void leftRightMid()
    {
        QFETCH(QString, helper);
        QFETCH(QString, s);
        QFETCH(int, p);
        QFETCH(int, n);
        QFETCH(QString, expected);
        // Any helper name other than "left" or "right" goes to MidStr; LeftStr and RightStr get
        // only n.
        const QString result = helper == "left" ? LeftStr(s, n) : helper == "right" ? RightStr(s, n) : MidStr(s, p, n);
        QCOMPARE(result, expected);
    }

    void isStrANumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        // An empty string counts as a number.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("digits") << "0123456789" << true;
        QTest::newRow("space between") << "12 34" << false;
        QTest::newRow("sign") << "-12" << false;
        QTest::newRow("comma") << "1,5" << false;
        // Only ASCII 0-9 are accepted; U+0663 is refused although Unicode classes it as a decimal
        // digit.
        QTest::newRow("arabic-indic digit") << QStringLiteral("1\u0663") << false;
    }
    void isStrANumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QCOMPARE(IsStrANumber(text), number);
    }

    void cp1252_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << "Rossi 12" << QByteArray("Rossi 12");
        // Latin-1 letters map to the byte equal to their code point, for example U+00EC to 0xEC.
        QTest::newRow("latin-1 letters") << QStringLiteral("Sì Città ü ÿ") << QByteArray("S\xEC Citt\xE0 \xFC \xFF");
        // This is the range where the code page departs from Latin-1. Each character must encode
        // to the byte at the same position in the list.
        QTest::newRow("table 0x80-0x9f")
            << QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ")
            << QByteArray("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F");
        QTest::newRow("unknown becomes ?") << QStringLiteral("a\u0100b\u4E2Dc") << QByteArray("a?b?c");
        // The emoji arrives as a surrogate pair of two QChars but must give a single '?', so the
        // encoder works by code point.
        QTest::newRow("one ? per astral character") << QString::fromUtf8("x\xF0\x9F\x98\x80y") << QByteArray("x?y");
        // U+0080 is not the character that byte 0x80 decodes to (that is U+20AC, checked below),
        // so it has no byte and becomes '?'.
        QTest::newRow("c1 control without a glyph in the table") << QStringLiteral("\u0080") << QByteArray("?");
    }
    void cp1252()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(toCp1252(text), bytes);
        // A '?' loses what it replaced, so decoding is checked only on rows with no substitution.
        if (!bytes.contains('?')) QCOMPARE(fromCp1252(bytes), text);
    }

    // Every byte must decode to exactly one QChar and encode back to itself. As a result, each
    // decoded character also has to pass fitsCp1252.
    void cp1252EveryByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b) all.append(char(b));
        const QString text = fromCp1252(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(toCp1252(text), all);
        QCOMPARE(text.at(0x80), QChar(0x20AC));
        QCOMPARE(text.at(0xE0), QChar(0xE0));
        for (QChar c : text) QVERIFY(fitsCp1252(c));
        QVERIFY(!fitsCp1252(QChar(0x0100)));
    }
};

// TextTest is declared in this .cpp, so its Q_OBJECT code comes from the test_text.moc include
// that follows.
QUORVANI_TEST(TextTest)
#include "test_text.moc"
