// The receipt record: every field's offset and capacity, its size, and the year archive path.
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"
#include "common/FieldCoding.h"
#include "records/SchedaRicevuta.h"

#include <QTest>

// Checks the receipt record's byte layout, how a Record stores and reads back texts, and the year
// archive path resolved against the environment's folder.
class ReceiptRecordTest : public QObject {
    Q_OBJECT
    TestEnvironment env;

private slots:
    void fieldTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("capacity");
        // Each field uses its capacity plus one byte, so every offset is the previous offset plus
        // that previous capacity plus one: NumRic at 0 with 30 is followed by Data at 0x01F (31),
        // and Data's 20 leads to 0x034 (52).
        const struct { const char* name; int offset; int capacity; } fixed[] = {
            {"NumRic", 0x000, 30}, {"Data", 0x01F, 20}, {"Ditta", 0x034, 50}, {"ViaDitta", 0x067, 50},
            {"CapDitta", 0x09A, 12}, {"CittaDitta", 0x0A7, 50}, {"ProvDitta", 0x0DA, 2},
            {"IvaDitta", 0x0DD, 30}, {"CodFiscDitta", 0x0FC, 30}, {"Libero01", 0x11B, 50},
            {"Libero02", 0x14E, 50}, {"Cliente", 0x181, 50}, {"ViaCliente", 0x1B4, 50},
            {"CapCliente", 0x1E7, 12}, {"CittaCliente", 0x1F4, 50}, {"ProvCliente", 0x227, 2},
            {"IvaCliente", 0x22A, 30}, {"CodFiscCliente", 0x249, 30}, {"Camera", 0x268, 20},
            {"Arrivo", 0x27D, 10}, {"Partenza", 0x288, 10}, {"Note", 0x293, 250},
            {"TotCorrispettivi", 0xB68, 10}, {"Acconti", 0xB73, 10}, {"Tassa", 0xB7E, 10},
            {"Giorni", 0xB89, 3}, {"TotTassa", 0xB8D, 10}, {"Totale", 0xB98, 10}, {"Saldata", 0xBA3, 2},
        };
        for (const auto& f : fixed) QTest::newRow(f.name) << QString(f.name) << f.offset << f.capacity;
        // The 30 description and price pairs fill the gap between Note and TotCorrispettivi: Note
        // at 0x293 (659) plus 251 gives Desc01 at 910, each Desc takes 56, so Desc30 ends at 2590
        // where Prezzo01 starts, and each Prezzo takes 11, so Prezzo30 ends at 2920 (0xB68).
        for (int k = 1; k <= 30; ++k) {
            const QString desc = QStringLiteral("Desc%1").arg(k, 2, 10, QLatin1Char('0'));
            const QString prezzo = QStringLiteral("Prezzo%1").arg(k, 2, 10, QLatin1Char('0'));
            QTest::newRow(qPrintable(desc)) << desc << 910 + 56 * (k - 1) << 55;
            QTest::newRow(qPrintable(prezzo)) << prezzo << 2590 + 11 * (k - 1) << 10;
        }
    }
    void fieldTable()
    {
        QFETCH(QString, name);
        QFETCH(int, offset);
        QFETCH(int, capacity);
        const RecordLayout& layout = TSchedaRicevuta::layout();
        QVERIFY2(layout.indexOf(name) >= 0, qPrintable(name));
        QCOMPARE(layout.offset(name), offset);
        QCOMPARE(layout.capacity(name), capacity);
    }

    void wholeRecord()
    {
        const RecordLayout& layout = TSchedaRicevuta::layout();
        // 89 fields are the 29 fixed ones plus 30 descriptions and 30 prices; the size is
        // Saldata's offset 2979 plus its capacity 2 and its length byte.
        QCOMPARE(layout.fieldCount(), 89);
        QCOMPARE(layout.size(), 2982);
        QCOMPARE(TSchedaRicevuta::Size, 2982);
        QCOMPARE(layout.offset("Desc01"), 910);
        QCOMPARE(layout.offset("Desc30"), 2534);
        QCOMPARE(layout.offset("Prezzo30"), 2909);
        QCOMPARE(layout.offset("Saldata") + 3, layout.size());
        QCOMPARE(TSchedaRicevuta::descField(7), QString("Desc07"));
        QCOMPARE(TSchedaRicevuta::prezzoField(30), QString("Prezzo30"));
    }

    void emptyRecordWithFlagOff()
    {
        // Every field written over old bytes, as a save writes each one: empty or blank texts store L = 0.
        const RecordLayout& layout = TSchedaRicevuta::layout();
        // Starting from bytes filled with 0x7F shows any field whose length byte a write leaves
        // untouched; the loop alternates a null string with a blank one and leaves the last index
        // to the explicit Saldata writes.
        Record record(layout, QByteArray(layout.size(), '\x7F'));
        for (int i = 0; i < layout.fieldCount() - 1; ++i) record.set(i, i % 2 ? QString() : QStringLiteral("  \t "));
        record.set("Saldata", encodeFlagText(false));
        const QByteArray& bytes = record.bytes();
        for (int i = 0; i < layout.fieldCount() - 1; ++i) QCOMPARE(int(bytes[layout.offset(i)]), 0);
        // The flag texts are compared as stored bytes, a length byte of 2 followed by the encoded
        // text, first for false and then for true.
        QCOMPARE(bytes.mid(2979), QByteArray("\x02\x4E\x6F"));
        record.set("Saldata", encodeFlagText(true));
        QCOMPARE(bytes.mid(2979), QByteArray("\x02\x53\xEC"));
    }

    void valuesAsStored_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack");
        // Texts longer than a field's capacity are cut to it: the 12-character amount reads back
        // as its first 10 characters, and 81 characters of guest name read back as 50.
        QTest::newRow("amount of 12 characters") << "Prezzo01" << "123456789,00" << "123456789,";
        QTest::newRow("guest name of 81 characters") << "Cliente" << QString(81, u'R') << QString(50, u'R');
        QTest::newRow("date as typed") << "Data" << "1/2/2024" << "1/2/2024";
        QTest::newRow("paid") << "Saldata" << QStringLiteral("Sì") << QStringLiteral("Sì");
    }
    void valuesAsStored()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        Record record(TSchedaRicevuta::layout());
        record.set(field, text);
        QCOMPARE(record.get(field), readBack);
    }

    void yearArchivePath()
    {
        // Blanks around the year are dropped before the file name is built.
        QCOMPARE(::yearArchivePath(" 2024 "), env.path("2024.ric"));
    }
};

QUORVANI_TEST(ReceiptRecordTest)
#include "test_record.moc"
