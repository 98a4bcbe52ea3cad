// Result lists: line building, the sorted order, the record position of each line, the look
// of the list, the count line and find-next, on plain list boxes made here.
#include "common/FindNext.h"
#include "common/RecordDigest.h"
#include "common/RecordLayout.h"
#include "common/ResultList.h"
#include "platform/Text.h"
#include "support/StoredAsIs.h"
#include "support/TestEnvironment.h"
#include "support/TestRegistry.h"

#include <QFontInfo>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <algorithm>

Q_DECLARE_METATYPE(Messages::Kind)

namespace {

QStringList listLines(const ResultView& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i) out << list.item(i)->text();
    return out;
}

void fill(ResultView& list, const QStringList& lines, int selected)
{
    ResultList result(&list, ResultList::Order::Insertion, 600);
    int position = 0;
    for (const QString& line : lines) result.add(line, ++position);
    if (selected >= 0) SelectRow(&list, selected);
}

} // namespace

class ListLineTest : public QObject {
    Q_OBJECT
private slots:
    void value_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("padded") << "abc" << 6 << "abc   ";
        QTest::newRow("trimmed, then padded") << "  abc \t" << 5 << "abc  ";
        QTest::newRow("cut without a mark") << "Bianchi Rossi Verdi" << 7 << "Bianchi";
        QTest::newRow("exact width") << "12345" << 5 << "12345";
        QTest::newRow("empty") << "" << 3 << "   ";
        QTest::newRow("inner blanks kept") << " a  b " << 5 << "a  b ";
        QTest::newRow("non-breaking space is not trimmed") << QString(QChar(0xA0)) + "x" << 3 << QString(QChar(0xA0)) + "x ";
        QTest::newRow("tab and line breaks are blanks") << "a\tb\nc\rd" << 9 << "a b c d  ";
        QTest::newRow("CR LF is one blank") << "a\r\nb" << 4 << "a b ";
        QTest::newRow("cut after the blanks") << "a\r\nb\tcdef" << 5 << "a b c";
    }
    void value()
    {
        QFETCH(QString, value);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(ListValue(value, width), expected);
    }

    void lastValueIsTrimmedNotPadded()
    {
        const QString line = ListLine().text(u"Cod. ").column(" 7 ", 4).text(u"  Nome: ").last("  Mario  ").str();
        QCOMPARE(line, QStringLiteral("Cod. 7     Nome: Mario"));
        QCOMPARE(ListLine().column("\t7", 3).text(u"|").last("\tMario\r\nRossi\n").str(), QStringLiteral("7  |Mario Rossi"));
    }

    // A record stored elsewhere with tabs and line breaks in its fields: its line shows each as a
    // blank (CR LF as one), as a one-line field does, so the columns after them stay where they
    // are in every other line, in the code page and as characters alike.
    void tabsAndLineBreaksAreBlanks_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("surname");
        QTest::addColumn<QByteArray>("note");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QByteArray("Ro ssi") << QByteArray("De Luca") << QByteArray("uno due")
                              << "Ro ssi      |De Luca R|uno due";
        QTest::newRow("tab") << QByteArray("Ro\tssi") << QByteArray("De Luca") << QByteArray("uno due")
                             << "Ro ssi      |De Luca R|uno due";
        QTest::newRow("line feed") << QByteArray("Ro\nssi") << QByteArray("De Luca") << QByteArray("uno due")
                                   << "Ro ssi      |De Luca R|uno due";
        QTest::newRow("carriage return") << QByteArray("Ro\rssi") << QByteArray("De Luca") << QByteArray("uno due")
                                         << "Ro ssi      |De Luca R|uno due";
        QTest::newRow("CR LF, one blank") << QByteArray("Ro\r\nssi") << QByteArray("De Luca") << QByteArray("uno due")
                                          << "Ro ssi      |De Luca R|uno due";
        QTest::newRow("two CR LF, a tab, cut") << QByteArray("A\r\n\r\nb\t€defghijk") << QByteArray("De Luca")
                                               << QByteArray("") << "A  b €defghi|De Luca A|";
        QTest::newRow("long, the break past the cut") << QByteArray("Abcdefghijklmn\topq") << QByteArray("De Luca")
                                                      << QByteArray("") << "Abcdefghijkl|De Luca A|";
        QTest::newRow("in the joined column") << QByteArray("R") << QByteArray("De\tLu\r\n") << QByteArray("x")
                                              << "R           |De Lu R  |x";
        QTest::newRow("in both joined fields") << QByteArray("R\ts") << QByteArray("D\nL") << QByteArray("x")
                                               << "R s         |D L R s  |x";
        QTest::newRow("in the last column") << QByteArray("Rossi") << QByteArray("Neri") << QByteArray("uno\r\ndue\ttre\nq")
                                            << "Rossi       |Neri Ross|uno due tre q";
        QTest::newRow("breaks one after another") << QByteArray("X\t\r\n\n\r\t\r\r\n\t\nY") << QByteArray("D") << QByteArray("")
                                                  << "X         Y |D X      |";
        QTest::newRow("sixteen and more") << QByteArray("a\tb\tc\td\te\tf\tg\th\ti") << QByteArray("D") << QByteArray("12345678\t0")
                                          << "a b c d e f |D a b c d|12345678 0";
    }
    void tabsAndLineBreaksAreBlanks()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, surname);
        QFETCH(QByteArray, note);
        QFETCH(QString, expected);
        const RecordLayout layout({{"Nome", 30}, {"Cognome", 20}, {"Note", 30}});
        name.replace("€", "\x80");   // the code page's euro sign
        const Record record = storedAsIs(Record(layout), {{"Nome", name}, {"Cognome", surname}, {"Note", note}});
        const LineFormat format(layout, {{"", "Nome", 12}, {"|", "Cognome", 9, "Nome"}, {"|", "Note", 0}});
        QCOMPARE(format.line(record), expected);
        QCOMPARE(expected.indexOf(u'|'), 12);
        QCOMPARE(expected.indexOf(u'|', 13), 22);
        // Written into a list's text from the stored bytes: in the code page, then as characters.
        ListLines lines;
        lines.append(format, record.bytes().constData(), 1);
        lines.append(QStringLiteral("\u03a9"), 2);
        lines.append(format, record.bytes().constData(), 3);
        QCOMPARE(lines.texts(), (QStringList{expected, QStringLiteral("\u03a9"), expected}));
    }

    void recordLineFromFields()
    {
        const RecordLayout layout({{"Numero", 10}, {"Nome", 40}, {"Note", 20}});
        Record record(layout);
        record.set("Numero", "12345678901");   // cut to the field's 10 when stored, to 6 in the line
        record.set("Nome", "Rossi Mario");
        record.set("Note", " pagato ");
        const LineFormat format(layout, {{"N. ", "Numero", 6}, {"  ", "Nome", 8}, {"  Note: ", "Note", 0}});
        QCOMPARE(format.line(record), QStringLiteral("N. 123456  Rossi Ma  Note: pagato"));
        // Every column starts at the same character in every line.
        Record other(layout);
        other.set("Numero", "2");
        const QString short_ = format.line(other);
        QCOMPARE(short_, QStringLiteral("N. 2       " "          Note: "));
        QCOMPARE(short_.indexOf("Note:"), format.line(record).indexOf("Note:"));
    }

    // A column joining two fields: each trimmed, one blank between them always, then the whole
    // padded and cut like one value; joined last, it is trimmed pieces and not padded.
    void joinedColumn_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both trimmed, exactly the width") << " Rossi " << "Mario  " << "Rossi Mario|Rossi Mario";
        QTest::newRow("cut in the second field") << "Bianchi" << "Annamaria" << "Bianchi Ann|Bianchi Annamaria";
        QTest::newRow("cut at the blank") << "Abbracciavento" << "Lu" << "Abbracciave|Abbracciavento Lu";
        QTest::newRow("first fills the width") << "Montefeltrini" << "Ugo" << "Montefeltri|Montefeltrini Ugo";
        QTest::newRow("padded") << "Verdi" << "Luca" << "Verdi Luca |Verdi Luca";
        QTest::newRow("no name keeps the blank") << "Neri" << "" << "Neri       |Neri ";
        QTest::newRow("no surname keeps the blank") << "" << "Ada" << " Ada       | Ada";
        QTest::newRow("both empty") << "" << "" << "           | ";
    }
    void joinedColumn()
    {
        QFETCH(QString, surname);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const RecordLayout layout({{"Cognome", 20}, {"Nome", 12}});
        Record record(layout);
        record.set("Cognome", surname);
        record.set("Nome", name);
        const LineFormat format(layout, {{"", "Cognome", 11, "Nome"}, {"|", "Cognome", 0, "Nome"}});
        QCOMPARE(format.line(record), expected);
        // Written into a list's text from the stored bytes: the same line.
        ListLines lines;
        lines.append(format, record.bytes().constData(), 1);
        QCOMPARE(lines.line(0), expected);
    }

    void recordLineKeepsTheCodePage()
    {
        const RecordLayout layout({{"Nome", 20}, {"Importo", 10}});
        Record record(layout);
        record.set("Nome", QStringLiteral("Œuvre “Š” àè"));
        record.set("Importo", QStringLiteral("€ 5"));
        const LineFormat format(layout, {{"", "Nome", 14}, {" ", "Importo", 0}});
        QCOMPARE(format.line(record), QStringLiteral("Œuvre “Š” àè   € 5"));
        // Control characters stored at the ends are trimmed like blanks.
        QByteArray bytes = record.bytes();
        bytes[0] = 4;
        bytes.replace(1, 4, QByteArray("\tab\x01", 4));
        QCOMPARE(format.line(Record(layout, bytes)), QStringLiteral("ab             € 5"));
        // A list's lines are written from the record bytes the same way, one after another.
        ListLines lines;
        lines.append(format, record.bytes().constData(), 3, 7);
        lines.append(format, bytes.constData(), 4);
        QCOMPARE(lines.texts(), (QStringList{QStringLiteral("Œuvre “Š” àè   € 5"), QStringLiteral("ab             € 5")}));
        QCOMPARE(lines.position(0), 3);
        QCOMPARE(lines.digest(0), 7u);
        QCOMPARE(lines.position(1), 4);
    }

    // Every length of a value, cut at its column or not, is written into a list's text as the
    // line of the record gives it.
    void everyValueLengthWrittenAlike()
    {
        const RecordLayout layout({{"Nome", 40}, {"Note", 40}});
        const LineFormat format(layout, {{"Nome: ", "Nome", 20}, {" Note: ", "Note", 0}});
        const QString text = QStringLiteral("Àbcdefghijklmnopqrstuvwxyz€0123456789abc");
        ListLines lines;
        QStringList expected;
        for (int n = 0; n <= 40; ++n) {
            Record record(layout);
            record.set("Nome", text.left(n));
            record.set("Note", text.right(n));
            lines.append(format, record.bytes().constData(), n + 1);
            expected << format.line(record);
        }
        QCOMPARE(expected[3], QStringLiteral("Nome: Àbc                  Note: abc"));
        QCOMPARE(lines.texts(), expected);
    }

    // Lines of records are kept in the code page, a line the code page cannot hold turns the
    // text into characters: every line reads back as written either way, and is found alike.
    void linesKeptInTheCodePageOrAsCharacters()
    {
        const RecordLayout layout({{"Nome", 20}, {"Importo", 10}});
        Record record(layout);
        record.set("Nome", QStringLiteral("Œuvre “Š” àè"));
        record.set("Importo", QStringLiteral("€ 5"));
        const LineFormat format(layout, {{"Conto ", "Nome", 14}, {" Importo: ", "Importo", 0}});
        const QString recordLine = QStringLiteral("Conto Œuvre “Š” àè   Importo: € 5");
        const QString beyond = QStringLiteral("Şişli \u03a9 \U0001F600");   // not in the code page
        const QStringList inPage{recordLine, QStringLiteral("ÿ\u0081 x")};

        ListLines lines;
        lines.append(format, record.bytes().constData(), 1);
        lines.append(inPage[1], 2);
        QCOMPARE(lines.texts(), inPage);
        const auto holds = [&](qsizetype row, const QString& text) { return lines.holds(row, FoldedText(LowerAZ(text))); };
        for (int pass = 0; pass < 2; ++pass) {
            QVERIFY(holds(0, QStringLiteral("€ 5")) && holds(0, QStringLiteral("UVRE “š")) == false);
            QVERIFY(holds(0, QStringLiteral("œUVRE")) == false && holds(0, QStringLiteral("ŒUVRE “Š")));
            QVERIFY(holds(0, QStringLiteral("conto œ")) == false && holds(0, QStringLiteral("CONTO Œ")));
            QVERIFY(holds(1, QStringLiteral("\u0081 X")) && !holds(1, QStringLiteral("Ÿ")) && !holds(0, QString()));
            QVERIFY(!holds(0, QStringLiteral("Ω")) && !holds(1, QStringLiteral("€")));
            if (pass == 0) {
                lines.append(beyond, 3);
                lines.append(format, record.bytes().constData(), 4);
                QCOMPARE(lines.texts(), (inPage + QStringList{beyond, recordLine}));
                QVERIFY(holds(2, QStringLiteral("şİşLİ")) == false && holds(2, QStringLiteral("ŞIŞLI")) == false);
                QVERIFY(holds(2, QStringLiteral("Şişli \u03a9 \U0001F600")) && holds(3, QStringLiteral("€ 5")));
            }
        }
        lines.sort();
        QCOMPARE(lines.texts(), (QStringList{recordLine, recordLine, inPage[1], beyond}));
        lines.clear();
        lines.append(inPage[1], 1);
        QCOMPARE(lines.texts(), QStringList{inPage[1]});
    }
};
QUORVANI_TEST(ListLineTest)

// The digest that tells a listed record from any other: every stored byte counts.
class RecordDigestTest : public QObject {
    Q_OBJECT

    // A record as an archive holds it: counted texts, then the blanks and zeros after them.
    static QByteArray storedRecord(int size)
    {
        static const QByteArray text("\x2e" "Articolo di magazzino numero 12345, scaffale 7");
        QByteArray record(size, '\0');
        for (int at = 0; at < size; ++at)
            if (at % 250 < 120) record[at] = at % 250 < text.size() ? text[at % 250] : ' ';
        return record;
    }

private slots:
    void oneByteChanged_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("price-list card") << 3366;
        QTest::newRow("guest card") << 5844;
        // Around each size where the digest takes its bytes another way: short records in a
        // few reads of up to eight bytes, medium ones sixteen at a time from both ends, long
        // ones in 64-byte stripes gathered 1,024 bytes at a time.
        for (const int size : {1, 3, 4, 7, 8, 9, 16, 17, 64, 65, 128, 129, 200, 240, 241, 1024, 1025})
            QTest::newRow(qPrintable(QStringLiteral("%1 bytes").arg(size))) << size;
    }

    // A record and every record that differs from it in one byte, the last one included, by its
    // lowest bit, its highest or all of them: no two digests alike.
    void oneByteChanged()
    {
        QFETCH(int, size);
        const QByteArray record = storedRecord(size);
        QSet<quint64> seen{RecordDigest(record.constData(), size)};
        for (int at = 0; at < size; ++at) {
            for (const int change : {0x01, 0x80, 0xFF}) {
                QByteArray other = record;
                other[at] = char(other[at] ^ change);
                const quint64 digest = RecordDigest(other.constData(), size);
                QVERIFY2(!seen.contains(digest), qPrintable(QStringLiteral("byte %1 changed by %2").arg(at).arg(change)));
                seen.insert(digest);
            }
        }
    }

    // The same bytes give the same digest wherever they lie in memory.
    void sameBytesSameDigest()
    {
        const QByteArray card = storedRecord(3366);
        const quint64 digest = RecordDigest(card.constData(), int(card.size()));
        QByteArray shifted(card.size() + 16, '\x55');
        for (int offset = 0; offset < 16; ++offset) {
            shifted.replace(offset, card.size(), card);
            QCOMPARE(RecordDigest(shifted.constData() + offset, int(card.size())), digest);
        }
    }

    // Records holding the same pieces in other places: two 64-byte pieces exchanged, or two
    // words exchanged between them, are other records.
    void movedPiecesDiffer()
    {
        const QByteArray card = storedRecord(3366);
        QByteArray pieces = card;
        pieces.replace(0, 64, card.mid(64, 64));
        pieces.replace(64, 64, card.left(64));
        QByteArray words = card;
        words.replace(8, 8, card.mid(72, 8));
        words.replace(72, 8, card.mid(8, 8));
        QVERIFY(pieces != card && words != card);
        const quint64 digest = RecordDigest(card.constData(), int(card.size()));
        QVERIFY(RecordDigest(pieces.constData(), int(pieces.size())) != digest);
        QVERIFY(RecordDigest(words.constData(), int(words.size())) != digest);
    }
};
QUORVANI_TEST(RecordDigestTest)

class ListOrderTest : public QObject {
    Q_OBJECT
private slots:
    void compare_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("expected");
        QTest::newRow("receipt 10 before receipt 2") << "Ric. n. 10" << "Ric. n. 2" << -1;
        QTest::newRow("a-z counted as A-Z") << "b" << "B" << 0;
        QTest::newRow("case does not decide") << "bianchi" << "BIANCO" << -1;
        QTest::newRow("a prefix comes first") << "Rossi" << "rossi mario" << -1;
        QTest::newRow("accented letter after every plain letter") << "Zeta" << QStringLiteral("Èrba") << -1;
        QTest::newRow("accented letters keep their case") << QStringLiteral("Èrba") << QStringLiteral("èrba") << -1;
        QTest::newRow("underscore after letters, which count as capitals") << "AB" << "A_" << -1;
        QTest::newRow("blank before digits") << "Ric 1" << "Ric1" << -1;
        QTest::newRow("equal texts") << "abc" << "abc" << 0;
        QTest::newRow("empty text first") << "" << "a" << -1;
    }
    void compare()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, expected);
        QCOMPARE(CompareListText(first, second), expected);
        QCOMPARE(CompareListText(second, first), -expected);
    }

    void sortedFill()
    {
        ResultView list;
        ResultList result(&list, ResultList::Order::Sorted, 1400);
        result.add({{"Ric. n. 2", 1}, {"bruno", 2}, {"Ric. n. 10", 3}, {"Bianchi", 4}, {QStringLiteral("Àlfa"), 5},
                    {"b", 6}, {"B", 7}, {"alfa", 8}});
        QCOMPARE(listLines(list), (QStringList{"alfa", "b", "B", "Bianchi", "bruno", "Ric. n. 10", "Ric. n. 2",
                                               QStringLiteral("Àlfa")}));
        // Equal lines keep the order in which they came: b (6) before B (7).
        QCOMPARE(ResultList::position(list.item(1)), 6);
        QCOMPARE(ResultList::position(list.item(2)), 7);
    }

    void sortedFillOfLinesWithACommonBeginning_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("beyond");
        QTest::newRow("code page") << QStringLiteral("aAbB0912 \u00e0\u00c0/") << QString();
        // The code page's bytes 0x80-0x9F are characters above its others (€ is 0x80): the order
        // is the characters', kept in the code page or as characters.
        QTest::newRow("euro and ligatures") << QStringLiteral("aA0 \u00e0\u20ac\u0152\u00ff\u201c\u0081") << QString();
        QTest::newRow("as characters") << QStringLiteral("aA0 \u00e0\u20ac\u0152\u00ff\u201c\u0081")
                                       << QStringLiteral("Ric. n. \u0219");
    }

    // Lines that share their beginning, differ only in case or only after many characters, or
    // are the beginning of another: the same order as a plain stable sort by CompareListText.
    void sortedFillOfLinesWithACommonBeginning()
    {
        QFETCH(QString, letters);
        QFETCH(QString, beyond);
        QStringList texts{"Ric. n. 12345", "Ric. n. 1234a", "Ric. n. 12344", "Ric. n. 1234", "Ric. n. 12",
                          "Ric. n. 1234A", "Ric. n. 1234"};
        if (!beyond.isEmpty()) texts << beyond;
        quint32 seed = 12345;
        for (int i = 0; i < 3000; ++i) {
            QString line = QStringLiteral("Ric. n. ");
            seed = seed * 1103515245u + 12345u;
            const int length = int(seed >> 16) % 9;
            for (int k = 0; k < length; ++k) {
                seed = seed * 1103515245u + 12345u;
                line += letters.at(int(seed >> 16) % letters.size());
            }
            texts << line;
        }
        QList<ListEntry> entries;
        for (int i = 0; i < texts.size(); ++i) entries.append({texts[i], i + 1});
        QList<ListEntry> expected = entries;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const ListEntry& x, const ListEntry& y) { return ListTextLess(x.line, y.line); });

        ResultView list;
        ResultList result(&list, ResultList::Order::Sorted, 1400);
        result.add(entries);
        QCOMPARE(list.count(), int(expected.size()));
        for (int row = 0; row < list.count(); ++row) {
            QCOMPARE(list.item(row)->text(), expected[row].line);
            QCOMPARE(ResultList::position(list.item(row)), expected[row].position);
        }
        // Lines put in place one by one, whose order keys are found when they are sorted: the
        // same order.
        ListLines placed(entries.mid(1));
        placed.insert(0, entries.first());
        placed.sort();
        QCOMPARE(placed.texts(), result.lines());

        // Sorted, then given lines that share less with the first, and sorted again: the same
        // order as the plain stable sort of all of them.
        ListLines twice(entries.mid(0, 1000));
        twice.sort();
        const QList<ListEntry> later{{"Bianchi", 9001}, {"ric. n. 7", 9002}, {"Ric. n.", 9003}};
        for (const ListEntry& e : later) twice.append(e);
        twice.sort();
        QList<ListEntry> all = entries.mid(0, 1000) + later;
        std::stable_sort(all.begin(), all.end(),
                         [](const ListEntry& x, const ListEntry& y) { return ListTextLess(x.line, y.line); });
        QCOMPARE(twice.size(), qsizetype(all.size()));
        for (qsizetype row = 0; row < twice.size(); ++row) {
            QCOMPARE(twice.line(row), all[row].line);
            QCOMPARE(twice.position(row), all[row].position);
        }
    }

    void sortedAddPlacesByText()
    {
        ResultView list;
        ResultList result(&list, ResultList::Order::Sorted, 1400);
        result.add({{"c", 1}, {"a", 2}});
        result.add("B", 3);
        result.add("A", 4);
        result.add("d", 5);
        QCOMPARE(listLines(list), (QStringList{"a", "A", "B", "c", "d"}));
        QCOMPARE(ResultList::position(list.item(1)), 4);
    }

    // The list knows its longest line however it was filled: the window is sized by it.
    void longestLine_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QStringList>("adds");   // one add per text, lines separated by "|"
        QTest::addColumn<QString>("longest");
        QTest::newRow("one fill") << true << QStringList{"bb|aaaa|c"} << "aaaa";
        QTest::newRow("placed before the longest") << true << QStringList{"c|bbbb", "a", "aa"} << "bbbb";
        QTest::newRow("a longer one placed before") << true << QStringList{"c|bbb", "aaaaa"} << "aaaaa";
        QTest::newRow("archive order") << false << QStringList{"zz|a", "mmmm", "b"} << "mmmm";
    }
    void longestLine()
    {
        QFETCH(bool, sorted);
        QFETCH(QStringList, adds);
        ResultView list;
        ResultList result(&list, sorted ? ResultList::Order::Sorted : ResultList::Order::Insertion);
        int position = 0;
        for (const QString& add : adds) {
            QList<ListEntry> entries;
            for (const QString& line : add.split('|')) entries.append({line, ++position});
            result.add(entries);
        }
        QTEST(list.item(list.lines()->longestRow())->text(), "longest");
        result.clear();
        QCOMPARE(list.lines()->longestRow(), -1);
    }

    void insertionOrderKeepsTheArchiveOrder()
    {
        ResultView list;
        ResultList result(&list, ResultList::Order::Insertion, 600);
        result.add({{"z", 1}, {"a", 2}});
        result.add("m", 3);
        QCOMPARE(listLines(list), (QStringList{"z", "a", "m"}));
        QCOMPARE(result.lines(), (QStringList{"z", "a", "m"}));
    }

    void eachLineKeepsItsRecord()
    {
        ResultView list;
        ResultList result(&list, ResultList::Order::Sorted, 1400);
        result.add({{"Ric. n. 1  Rossi", 7}, {"Ric. n. 1  Rossi", 3}, {"Ric. n. 0  Bianchi", 12}});
        QVERIFY(!result.selectedPosition());
        SelectRow(&list, 0);
        QCOMPARE(result.selectedPosition(), std::optional<int>(12));
        SelectRow(&list, 1);
        QCOMPARE(result.selectedPosition(), std::optional<int>(7));
        SelectRow(&list, 2);
        QCOMPARE(result.selectedPosition(), std::optional<int>(3));
        list.clearSelection();
        QVERIFY(!result.selectedPosition());
    }

    void lookOfTheList()
    {
        ResultView list;
        list.resize(862, 300);
        ResultList result(&list, ResultList::Order::Sorted, 1400);
        result.add({{QString(60, 'x'), 1}, {"y", 2}});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(QFontInfo(list.font()).fixedPitch(), true);
        QCOMPARE(list.font().family(), QStringLiteral("Courier New"));
        QCOMPARE(list.visualItemRect(0).width(), 1400);
        QCOMPARE(list.visualItemRect(1).width(), 1400);
        QVERIFY(list.horizontalScrollBar()->isVisible());
        QVERIFY(list.horizontalScrollBar()->maximum() >= 1400 - list.viewport()->width());
    }

    // A list whose lines are narrower than it: every item as wide as the visible list, with the
    // vertical scroll bar when the lines need it and without when they no longer do; never a
    // horizontal scroll bar. The lines are laid out once as the list shows, not again when the
    // vertical scroll bar comes.
    void itemsFollowTheVisibleWidth_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("a few lines") << 3 << false;
        QTest::newRow("more lines than the list shows") << 2000 << true;
    }
    void itemsFollowTheVisibleWidth()
    {
        QFETCH(int, lines);
        QFETCH(bool, scrolls);
        class CountedView : public ResultView {
        public:
            int layouts = 0;
            void doItemsLayout() override
            {
                ++layouts;
                ResultView::doItemsLayout();
            }
        } list;
        list.resize(600, 300);
        ResultList result(&list, ResultList::Order::Insertion);
        ListLines many;
        for (int k = 0; k < lines; ++k) many.append(QStringLiteral("Riga %1").arg(k), k + 1);
        result.add(std::move(many));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCoreApplication::processEvents();
        QCOMPARE(list.verticalScrollBar()->isVisible(), scrolls);
        QCOMPARE(list.visualItemRect(0).width(), list.viewport()->width());
        QVERIFY(!list.horizontalScrollBar()->isVisible());
        QCOMPARE(list.layouts, 1);

        // Emptied and given a few lines: the scroll bar goes and the items take its room.
        result.clear();
        result.add({{"uno", 1}, {"due", 2}});
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!list.verticalScrollBar()->isVisible());
        QCOMPARE(list.visualItemRect(0).width(), list.viewport()->width());
        QVERIFY(!list.horizontalScrollBar()->isVisible());
    }

    void countLine()
    {
        QCOMPARE(CountLine(3, CountSchede), QStringLiteral("Il presente riepilogo contiene 3 schede."));
        QCOMPARE(CountLine(0, CountRicevute), QStringLiteral("Il presente riepilogo contiene 0 ricevute."));
    }
};
QUORVANI_TEST(ListOrderTest)

class FindNextTest : public QObject {
    Q_OBJECT
private slots:
    // Each case: the lines, the selected row before (-1 none), the texts of successive presses
    // of "Trova" and the selected row after each press.
    void presses_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("rows");

        const QStringList people{"Bianchi Anna", "Verdi Luca", "ROSSI MARIO", "Neri Paola", "rossi giulia"};
        QTest::newRow("found on the third line, any case") << people << -1 << QStringList{"rossi"} << QList<int>{2};
        QTest::newRow("again: the next line holding it, then wrapping")
            << people << -1 << QStringList{"rossi", "rossi", "rossi"} << QList<int>{2, 4, 2};
        QTest::newRow("again on the only line: the same line")
            << people << -1 << QStringList{"verdi", "verdi"} << QList<int>{1, 1};
        QTest::newRow("a new text starts from the first line, which is a hit")
            << people << 3 << QStringList{"anna"} << QList<int>{0};
        QTest::newRow("a new text starts from the first line even past the selection")
            << people << 4 << QStringList{"i"} << QList<int>{0};
        QTest::newRow("again from the line after the selected one")
            << people << -1 << QStringList{"i", "i", "i"} << QList<int>{0, 1, 2};
        QTest::newRow("again: the selected line is tested last")
            << people << -1 << QStringList{"paola", "paola"} << QList<int>{3, 3};
        QTest::newRow("not found: the selection stays")
            << people << 3 << QStringList{"gialli"} << QList<int>{3};
        QTest::newRow("not found with nothing selected: the first line")
            << people << -1 << QStringList{"gialli"} << QList<int>{0};
        QTest::newRow("an empty text finds nothing but selects the first line")
            << people << -1 << QStringList{""} << QList<int>{0};
        QTest::newRow("an empty text keeps another selection")
            << people << 2 << QStringList{"", "rossi", ""} << QList<int>{2, 2, 2};
        QTest::newRow("only A-Z are folded: città does not find CITTÀ")
            << QStringList{"Roma", QStringLiteral("CITTÀ DI CASTELLO")} << -1 << QStringList{QStringLiteral("città")}
            << QList<int>{0};
        QTest::newRow("the accented capital finds itself")
            << QStringList{"Roma", QStringLiteral("CITTÀ DI CASTELLO")} << -1 << QStringList{QStringLiteral("cittÀ")}
            << QList<int>{1};
        QTest::newRow("a trailing blank counts")
            << QStringList{"ROSSI", "Rossini", "rossi mario"} << -1 << QStringList{"rossi "} << QList<int>{2};
        QTest::newRow("the text is not trimmed: a leading blank counts")
            << QStringList{"Mario", "Rossi Mario"} << -1 << QStringList{" mario"} << QList<int>{1};
        QTest::newRow("the remembered text is folded: ROSSI is the same text again")
            << people << -1 << QStringList{"rossi", "ROSSI"} << QList<int>{2, 4};
        QTest::newRow("a changed text starts over")
            << people << -1 << QStringList{"rossi", "rossi", "ross"} << QList<int>{2, 4, 2};
    }
    void presses()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, selected);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, rows);
        TestEnvironment env;
        ResultView list;
        fill(list, lines, selected);
        FindNext find;
        for (int i = 0; i < texts.size(); ++i) {
            find.run(&list, texts[i]);
            QCOMPARE(SelectedRow(&list), rows[i]);
        }
        QVERIFY(env.messages().isEmpty());
    }

    void againContinuesFromTheUsersChoice()
    {
        TestEnvironment env;
        ResultView list;
        fill(list, {"rossi", "x", "rossi", "y", "rossi"}, -1);
        FindNext find;
        find.run(&list, "rossi");
        QCOMPARE(SelectedRow(&list), 0);
        SelectRow(&list, 3);
        find.run(&list, "rossi");
        QCOMPARE(SelectedRow(&list), 4);
    }

    void theRememberedTextIsFoldedAZ()
    {
        TestEnvironment env;
        ResultView list;
        fill(list, {"a"}, -1);
        FindNext find;
        find.run(&list, QStringLiteral(" RoSSI À "));
        QCOMPARE(find.rememberedText(), QStringLiteral(" rossi À "));
    }

    void afterForgetTheSameTextStartsOver()
    {
        TestEnvironment env;
        ResultView list;
        fill(list, {"rossi", "x", "rossi"}, -1);
        FindNext find;
        find.run(&list, "rossi");
        find.run(&list, "rossi");
        QCOMPARE(SelectedRow(&list), 2);
        find.forget();
        QVERIFY(find.rememberedText().isEmpty());
        find.run(&list, "rossi");
        QCOMPARE(SelectedRow(&list), 0);
    }

    void emptyList_data()
    {
        QTest::addColumn<Messages::Kind>("kind");
        QTest::newRow("searches, lists, code tables: plain notice") << Messages::Kind::Notice;
        QTest::newRow("summaries: information box") << Messages::Kind::Information;
    }
    void emptyList()
    {
        QFETCH(Messages::Kind, kind);
        TestEnvironment env;
        ResultView list;
        FindNext find(kind);
        find.run(&list, "rossi");
        QCOMPARE(env.messages().size(), 1);
        QCOMPARE(env.messages().last().kind, kind);
        QCOMPARE(env.messages().last().text,
                 QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        QVERIFY(find.rememberedText().isEmpty());
        QCOMPARE(SelectedRow(&list), -1);
    }

    void contains_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::addColumn<bool>("found");
        QTest::newRow("inside") << "Ric. n. 12  Data: 01/02/2026" << "data: 01" << true;
        QTest::newRow("at the end") << "ROSSI" << "si" << true;
        QTest::newRow("longer than the text") << "ab" << "abc" << false;
        QTest::newRow("empty text to find") << "abc" << "" << false;
        QTest::newRow("partial match then a real one") << "rorossi" << "rossi" << true;
        // Lines longer than sixteen characters, searched sixteen at a time in the code page.
        const QString line = QStringLiteral("Articolo di magazzino numero 12  Tipo: BEVANDE ANALCOLICHE  Importo: € 3,50");
        QTest::newRow("long, at the start") << line << "articolo di" << true;
        QTest::newRow("long, across sixteen") << line << "magazzino numero 12" << true;
        QTest::newRow("long, at the last place") << line << "€ 3,50" << true;
        QTest::newRow("long, one past the end") << line << "€ 3,500" << false;
        QTest::newRow("long, first byte often") << QString(40, u'a') + "ab" << "aab" << true;
        QTest::newRow("long, first byte never followed") << QString(40, u'A') << "ab" << false;
        QTest::newRow("long, accents not folded") << QStringLiteral("Qualcosa di più lungo: ÀÉ") << QStringLiteral("àé") << false;
        QTest::newRow("long, high bytes") << QStringLiteral("0123456789abcdef“Œ”ÿ€") << QStringLiteral("œ”") << false;
        QTest::newRow("long, high bytes found") << QStringLiteral("0123456789abcdef“Œ”ÿ€") << QStringLiteral("”ÿ€") << true;
    }
    void contains()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QFETCH(bool, found);
        QCOMPARE(ContainsFolded(text, folded), found);
        // The same answer on the text in the code page, as list lines are kept.
        const FoldedText sought(folded);
        QCOMPARE(sought.fits && ContainsFoldedBytes(toCp1252(text), sought.bytes), found);
    }
};
QUORVANI_TEST(FindNextTest)

#include "test_resultlist.moc"
