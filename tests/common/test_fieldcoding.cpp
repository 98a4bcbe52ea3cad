// Archive fields (length byte + Windows-1252 text), flags and records read and written by name.
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "common/FieldCoding.h"
#include "common/RecordLayout.h"

#include <QTest>

// The single env is made with the test object, so every slot shares it; only
// sixtyCharactersInFiftyBytes looks at its messages.
class FieldCodingTest : public QObject {
    Q_OBJECT
    TestEnvironment env;

private slots:
    // Each row gives a text, a capacity and the bytes the field must start with. encode() then
    // requires every byte after them, up to capacity + 1, to be zero.
    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QByteArray>("counted");   // L and the L text bytes
        // The text trims to "abc": length byte 3, then 7 zero bytes fill the 11-byte field.
        QTest::newRow("trimmed") << "  abc  " << 10 << QByteArray("\x03" "abc");
        // Blanks and a tab trim to nothing, so the length is 0 and all 6 bytes are zero.
        QTest::newRow("only blanks") << "   \t" << 5 << QByteArray("\x00", 1);
        QTest::newRow("empty") << "" << 1 << QByteArray("\x00", 1);
        // ì becomes the single byte 0xEC, so the two-character flag fills a capacity of 2 exactly.
        QTest::newRow("Si flag") << QStringLiteral("Sì") << 2 << QByteArray("\x02" "S\xEC");
        QTest::newRow("No flag") << "No" << 2 << QByteArray("\x02" "No");
        // The trimmed text is cut to its first 5 characters, and the cut is not trimmed again, so
        // the trailing blank stays inside the length of 5.
        QTest::newRow("cut at capacity keeps the blank") << "abcd efgh" << 5 << QByteArray("\x05" "abcd ");
        // The euro sign has the one byte 0x80, so three characters take three bytes.
        QTest::newRow("euro") << QStringLiteral("5 €") << 10 << QByteArray("\x03" "5 \x80");
        // Characters with no Windows-1252 byte become "?", while ó has one and stays: 4
        // characters, 4 bytes.
        QTest::newRow("unknown character") << QStringLiteral("Łódź") << 10 << QByteArray("\x04" "?\xF3" "d?");
        // 300 characters into capacity 250 give length byte 250 and leave no zero padding.
        QTest::newRow("capacity 250 full") << QString(300, u'x') << 250 << (QByteArray(1, char(250)) + QByteArray(250, 'x'));
    }
    void encode()
    {
        QFETCH(QString, text);
        QFETCH(int, capacity);
        QFETCH(QByteArray, counted);
        const QByteArray field = encodeField(text, capacity);
        // For every row the field is one length byte plus the capacity, however long the text.
        QCOMPARE(field.size(), capacity + 1);
        QCOMPARE(field.left(counted.size()), counted);
        // Whatever the text leaves unused is zero-filled, not left with stray bytes.
        QCOMPARE(field.mid(counted.size()), QByteArray(capacity + 1 - counted.size(), '\0'));
    }

    // Characters past the capacity are dropped without any message. For example, 60 characters
    // with capacity 50 give length 50 and decode back as the 50 "a"s.
    void sixtyCharactersInFiftyBytes()
    {
        const QString text = QString(50, u'a') + QString(10, u'b');
        const QByteArray field = encodeField(text, 50);
        QCOMPARE(int(uchar(field[0])), 50);
        QCOMPARE(decodeField(field.constData(), 50), QString(50, u'a'));
        QVERIFY(env.messages().isEmpty());
    }

    // Every row decodes with capacity 5: the length byte is clamped to 5 and the text read is
    // trimmed.
    void decode_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        // Length 0 gives an empty string even though text bytes follow.
        QTest::newRow("length zero") << QByteArray("\x00" "abcde", 6) << "";
        QTest::newRow("length counts") << QByteArray("\x02" "abcde") << "ab";
        // 0xC8 is 200, above capacity 5, so the five bytes " abc " are read and trimmed to "abc".
        QTest::newRow("length above capacity reads the capacity") << QByteArray("\xC8" " abc ") << "abc";
        // 255 is also clamped, so only the 5 capacity bytes are read.
        QTest::newRow("length 255") << QByteArray("\xFF" "abcde") << "abcde";
        // Trimming removes the outer blanks but keeps the inner tab.
        QTest::newRow("trimmed") << QByteArray("\x05" " a\tb ") << "a\tb";
        QTest::newRow("windows-1252") << QByteArray("\x05" "Citt\xE0") << QStringLiteral("Città");
        // Bytes 0x80 to 0x9F decode by Windows-1252 to the euro sign and curly quotes, not to
        // control characters.
        QTest::newRow("0x80 to 0x9f") << QByteArray("\x03" "\x80\x93\x94") << QStringLiteral("€“”");
    }
    void decode()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        QCOMPARE(decodeField(field.constData(), 5), text);
    }

    void readStaysInsideTheField()
    {
        // Two fields of capacity 3; the first claims 200 bytes and must not reach the second.
        const QByteArray bytes("\xC8" "ab " "\x03" "XYZ");
        // 200 is clamped to 3, so "ab " is read and trimmed. The second field's length byte at
        // offset 4 is never read as text.
        QCOMPARE(decodeField(bytes.constData(), 3), QString("ab"));
        QCOMPARE(decodeField(bytes.constData() + 4, 3), QString("XYZ"));
    }

    // Only the exact strings "Sì" and "No" give a value; other spellings, other case and empty
    // text give none.
    void flags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");   // 1 on, 0 off, -1 no change
        QTest::newRow("Si") << QStringLiteral("Sì") << 1;
        QTest::newRow("No") << "No" << 0;
        QTest::newRow("plain S i") << "Si" << -1;
        QTest::newRow("upper case") << QStringLiteral("SÌ") << -1;
        QTest::newRow("lower no") << "no" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("other") << "X" << -1;
    }
    void flags()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        const std::optional<bool> flag = decodeFlagText(text);
        // An empty optional maps to -1, so the three states compare as one int.
        QCOMPARE(flag.has_value() ? int(*flag) : -1, state);
    }

    // Both flag texts fit a capacity-2 field exactly, and a stored "Sì" field decodes and reads
    // back as true.
    void flagBytes()
    {
        QCOMPARE(encodeField(encodeFlagText(true), 2), QByteArray("\x02" "S\xEC"));
        QCOMPARE(encodeField(encodeFlagText(false), 2), QByteArray("\x02" "No"));
        QCOMPARE(decodeFlagText(decodeField("\x02" "S\xEC", 2)), std::optional<bool>(true));
    }

    // Each field takes capacity + 1 bytes and offsets are running sums: A at 0 (4 bytes), B at 4
    // (2), C at 6 (251), total 257.
    void layoutOffsetsFollowFromCapacities()
    {
        const RecordLayout layout({{"A", 3}, {"B", 1}, {"C", 250}});
        QCOMPARE(layout.size(), 4 + 2 + 251);
        QCOMPARE(layout.fieldCount(), 3);
        QCOMPARE(layout.offset(0), 0);
        QCOMPARE(layout.offset("B"), 4);
        QCOMPARE(layout.offset("C"), 6);
        QCOMPARE(layout.capacity("C"), 250);
        QCOMPARE(layout.indexOf("C"), 2);
        // Name lookup in RecordLayout is case-sensitive, so "c" gives -1.
        QCOMPARE(layout.indexOf("c"), -1);
    }

    void recordByName()
    {
        const RecordLayout layout({{"Nome", 5}, {"Flag", 2}, {"Note", 4}});
        Record record(layout);
        // A new Record starts as layout.size() zero bytes, here 6 + 3 + 5 = 14.
        QCOMPARE(record.bytes(), QByteArray(layout.size(), '\0'));
        // The value is trimmed and then cut to capacity 5, so only its first five characters are
        // stored, with length byte 5.
        record.set("Nome", "  Rossi Mario ");
        record.set("Flag", encodeFlagText(true));
        // set also takes a field index; index 2 is Note.
        record.set(2, "ab");
        QCOMPARE(record.bytes(), QByteArray("\x05" "Rossi" "\x02" "S\xEC" "\x02" "ab\0\0", 14));
        QCOMPARE(record.get("Nome"), QString("Rossi"));
        // get by index 1 reads Flag and turns 0xEC back into ì.
        QCOMPARE(record.get(1), QStringLiteral("Sì"));

        // A Record built over existing bytes reads the same fields the first one wrote.
        const Record copy(layout, record.bytes());
        QCOMPARE(copy.get("Note"), QString("ab"));
        // An empty value writes length 0 and also zeroes the old text bytes, so all 6 bytes of
        // Nome are zero.
        record.set("Nome", "");
        QCOMPARE(record.bytes().left(6), QByteArray("\x00\0\0\0\0\0", 6));
    }
};

QUORVANI_TEST(FieldCodingTest)
#include "test_fieldcoding.moc"
