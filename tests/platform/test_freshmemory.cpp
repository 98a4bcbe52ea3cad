// Pages taken ahead of the writing: what the memory already holds stays as it is, whatever the
// range's alignment, and a buffer filled while the pages are taken reads back as written, also
// when it moves.
#include "platform/FreshMemory.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <cstring>
#include <vector>

class FreshMemoryTest : public QObject {
    Q_OBJECT
private slots:
    void heldBytesStay()
    {
        // Four pages and more, written, then prepared in ranges that begin and end anywhere.
        std::vector<unsigned char> bytes(5 * 4096 + 123);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 131 + 7);
        const std::vector<unsigned char> before = bytes;
        for (const auto& [from, length] : {std::pair<size_t, size_t>{0, bytes.size()}, {1, 4095}, {100, 9000},
                                           {4096, 4096}, {bytes.size() - 1, 1}, {0, 0}})
            PrepareForWriting(bytes.data() + from, length);
        QVERIFY(bytes == before);
    }

    void bufferFilledAheadReadsBack()
    {
        FillAhead ahead;
        std::vector<quint64> values;
        for (quint64 i = 0; i < 300000; ++i) {
            values.push_back(i * 0x9e3779b97f4a7c15ULL);   // moves as it grows
            ahead.reach(values.data(), values.size() * sizeof(quint64), values.capacity() * sizeof(quint64));
        }
        for (quint64 i = 0; i < values.size(); ++i)
            if (values[i] != i * 0x9e3779b97f4a7c15ULL) QFAIL(qPrintable(QString::number(i)));
    }
};
QUORVANI_TEST(FreshMemoryTest)

#include "test_freshmemory.moc"
