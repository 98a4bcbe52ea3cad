// The price-list card: its 21 fields at their offsets, 3,366 bytes, and the archive's place.
#include "records/SchedaServizio.h"
#include "platform/ProgramFolder.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"

#include <QTest>

// Qt test class that checks the price-list card's layout against a fixed table, and checks where
// the archive file lives.
class PriceListRecordTest : public QObject {
    Q_OBJECT
private slots:
    // Each row's offset is the previous offset plus one length byte plus the previous capacity, so
    // the fields lie packed with no gaps: Descrizione 0x000 + 1 + 55 = 0x038, Prezzo 0x038 + 1 +
    // 10 = 0x043, and so on down to Desc03 at 0xC2B.
    void offsets_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("capacity");
        const std::tuple<const char*, int, int> rows[] = {
            {"Descrizione", 0x000, 55}, {"Prezzo", 0x038, 10}, {"Tipologia", 0x043, 50},
            {"Tempi", 0x076, 250}, {"Supplementi", 0x171, 250}, {"Personale", 0x26C, 250},
            {"Note", 0x367, 250}, {"Marca", 0x462, 50}, {"Collocazione", 0x495, 120},
            {"Giacenza", 0x50E, 15}, {"Sottoscorta", 0x51E, 15}, {"Costo", 0x52E, 15},
            {"Valore", 0x53E, 15}, {"Fornitore", 0x54E, 250}, {"Ordine", 0x649, 250},
            {"File01", 0x744, 250}, {"File02", 0x83F, 250}, {"File03", 0x93A, 250},
            {"Desc01", 0xA35, 250}, {"Desc02", 0xB30, 250}, {"Desc03", 0xC2B, 250},
        };
        for (const auto& [field, offset, capacity] : rows)
            QTest::newRow(field) << QString::fromLatin1(field) << offset << capacity;
    }
    void offsets()
    {
        QFETCH(QString, field);
        QFETCH(int, offset);
        QFETCH(int, capacity);
        const RecordLayout& layout = TSchedaServizio::layout();
        QCOMPARE(layout.offset(field), offset);
        QCOMPARE(layout.capacity(field), capacity);
        // The text lies after the length byte: a full field fills its capacity exactly.
        Record record(layout);
        // Five characters over capacity check that set() cuts the text to the capacity instead of
        // spilling into the next field's length byte.
        record.set(field, QString(capacity + 5, QLatin1Char('x')));
        // After a cut the length byte holds the capacity itself, for example 55 for Descrizione.
        QCOMPARE(quint8(record.bytes().at(offset)), quint8(capacity));
        QCOMPARE(record.bytes().mid(offset + 1, capacity), QByteArray(capacity, 'x'));
    }

    void sizeAndPlace()
    {
        TestEnvironment env;
        // 3366 is the last field's end, 0xC2B + 1 + 250, so the card carries no trailing padding.
        QCOMPARE(TSchedaServizio::layout().size(), 3366);
        QCOMPARE(TSchedaServizio::layout().fieldCount(), 21);
        // The archive path must equal the test environment's folder joined with Magazzino.pro, the
        // same name the window tests use.
        QCOMPARE(priceListPath(), env.path(QStringLiteral("Magazzino.pro")));
    }
};

QUORVANI_TEST(PriceListRecordTest)
#include "test_record.moc"
