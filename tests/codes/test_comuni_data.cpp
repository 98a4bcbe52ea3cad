// The municipality data against the figures the table is known by: counts per list, the telling
// rows, the row format, shared rows and the order of each list.
#include "codes/Comuni.h"
#include "support/TestRegistry.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// The rows of each list as the table is known to have them.
const QList<QPair<QString, int>> KnownCounts = {
    {"AG", 43},
    {"AL", 222},
    {"AN", 53},
    {"AO", 79},
    {"AP", 93},
    {"AQ", 117},
    {"AR", 44},
    {"AT", 136},
    {"AV", 128},
    {"BA", 53},
    {"BG", 341},
    {"BI", 84},
    {"BL", 71},
    {"BN", 87},
    {"BO", 63},
    {"BR", 20},
    {"BS", 316},
    {"BT", 10},
    {"BZ", 234},
    {"CA", 206},
    {"CB", 136},
    {"CE", 113},
    {"CH", 106},
    {"CI", 23},
    {"CL", 22},
    {"CN", 273},
    {"CO", 414},
    {"CR", 248},
    {"CS", 161},
    {"CT", 60},
    {"CZ", 162},
    {"EN", 21},
    {"FC", 30},
    {"FE", 27},
    {"FG", 64},
    {"FI", 61},
    {"FM", 40},
    {"FO", 55},
    {"FR", 95},
    {"FU", 25},
    {"GE", 98},
    {"GO", 139},
    {"GR", 28},
    {"IM", 114},
    {"IS", 52},
    {"KR", 27},
    {"LC", 91},
    {"LE", 97},
    {"LI", 20},
    {"LO", 61},
    {"LT", 36},
    {"LU", 37},
    {"MB", 55},
    {"MC", 58},
    {"ME", 118},
    {"MI", 447},
    {"MN", 72},
    {"MO", 47},
    {"MS", 20},
    {"MT", 31},
    {"NA", 107},
    {"NO", 276},
    {"NU", 106},
    {"OG", 23},
    {"OR", 90},
    {"OT", 26},
    {"PA", 82},
    {"PC", 53},
    {"PD", 107},
    {"PE", 50},
    {"PG", 72},
    {"PI", 42},
    {"PL", 47},
    {"PN", 53},
    {"PO", 7},
    {"PR", 58},
    {"PS", 92},
    {"PT", 26},
    {"PV", 284},
    {"PZ", 101},
    {"RA", 18},
    {"RC", 117},
    {"RE", 47},
    {"RG", 13},
    {"RI", 81},
    {"RM", 124},
    {"RN", 28},
    {"RO", 67},
    {"SA", 164},
    {"SI", 39},
    {"SO", 81},
    {"SP", 32},
    {"SR", 21},
    {"SS", 94},
    {"SV", 100},
    {"TA", 29},
    {"TE", 48},
    {"TN", 416},
    {"TO", 387},
    {"TP", 25},
    {"TR", 46},
    {"TS", 42},
    {"TV", 103},
    {"UD", 212},
    {"VA", 242},
    {"VB", 77},
    {"VC", 196},
    {"VE", 54},
    {"VI", 130},
    {"VR", 118},
    {"VS", 28},
    {"VT", 66},
    {"VV", 50},
    {"ZA", 2}
};

// Where the sources cannot give the known figure: the list and the rows the data has. Any other
// difference fails.
const QMap<QString, int> SourceGaps = {
    // The moves of 1968-1974 to Pordenone, Isernia and Oristano: no source gives the old codes, so
    // those municipalities stand only in their new list.
    {"CA", 132}, {"CB", 86}, {"UD", 160},
    // Sardinia before 2005: the holes of the old numbering run out before every municipality that
    // moved back has one (Trinita' d'Agultu e Vignola in SS and OT), and some suppressed
    // ones are not found.
    {"NU", 101}, {"OR", 88}, {"OT", 25}, {"SS", 93},
    // Suppressed municipalities: the sources know another number of them in the province of the
    // time (those the two sources place in different provinces are left out; the register of names
    // has periods the table does not count).
    {"AL", 233}, {"AN", 52}, {"AO", 86}, {"AR", 42}, {"AT", 122}, {"AV", 126}, {"BG", 336}, {"BL", 70},
    {"BO", 62}, {"BS", 314}, {"BZ", 230}, {"CO", 410}, {"CT", 61}, {"EN", 20}, {"FE", 26}, {"FI", 60},
    {"FR", 91}, {"FU", 24}, {"GE", 110}, {"GO", 137}, {"LC", 90}, {"LT", 33}, {"LU", 35},
    {"MI", 470}, {"MN", 71}, {"NA", 106}, {"NO", 271}, {"PG", 82}, {"PI", 40}, {"PL", 44}, {"PN", 51},
    {"PR", 57}, {"PS", 91}, {"PT", 24}, {"PV", 282}, {"RE", 46}, {"RI", 76}, {"RM", 125}, {"RN", 27},
    {"SV", 87}, {"TN", 413}, {"TO", 368}, {"TR", 39}, {"TS", 43}, {"VA", 207}, {"VC", 191},
    {"VE", 53}, {"VR", 117}, {"VT", 64},
};

QString plain(const QString& name)
{
    QString out = name;
    out.remove(u'\'');
    return out;
}

} // namespace

class ComuniDataTest : public QObject {
    Q_OBJECT
private slots:
    void countsPerList()
    {
        const auto& lists = MunicipalityLists();
        QCOMPARE(lists.size(), 114);
        int known = 0;
        int rows = 0;
        for (const auto& [code, count] : KnownCounts) {
            QVERIFY2(lists.contains(code), qPrintable(code));
            const int expected = SourceGaps.value(code, count);
            QVERIFY2(lists.value(code).size() == expected,
                     qPrintable(code + ": " + QString::number(lists.value(code).size())));
            known += count;
            rows += expected;
        }
        QCOMPARE(known, 11183);
        int total = 0;
        for (const QStringList& list : lists) total += list.size();
        QCOMPARE(total, rows);
        // PU has no list of its own: it shows PS's.
        QVERIFY(!lists.contains("PU"));
        QCOMPARE(Provinces().size(), 115);
        for (const Province& p : Provinces()) QVERIFY2(lists.contains(p.list), qPrintable(p.code));
    }

    void tellingRows_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("index");   // -1: the last row; -2: anywhere in the list
        QTest::addColumn<QString>("row");
        QTest::newRow("first of AG") << "AG" << 0 << "419084001  -  AGRIGENTO                               -  AG";
        QTest::newRow("last of ZA") << "ZA" << -1 << "450502502  -  ZARA                                    -  ZA";
        QTest::newRow("first of FC") << "FC" << 0 << "408040001  -  BAGNO DI ROMAGNA                        -  FO";
        QTest::newRow("38-character name") << "AO" << -2 << "402007501  -  CHALLANT SAINT ANSELME ET CHALLANT SAI  -  AO";
    }
    void tellingRows()
    {
        QFETCH(QString, list);
        QFETCH(int, index);
        QFETCH(QString, row);
        const QStringList rows = MunicipalityLists().value(list);
        if (index == -2) QVERIFY(rows.contains(row));
        else QCOMPARE(index < 0 ? rows.last() : rows.value(index), row);
    }

    // Every row: 9 digits, "  -  ", the upper-case name padded to 38, "  -  ", two letters; the code
    // is "4", the region (01-20, or 50 for the provinces lost in 1947), province and number.
    void rowFormat()
    {
        int fullNames = 0;
        static const QRegularExpression format(
            QStringLiteral("^4(0[1-9]|1[0-9]|20|50)[0-9]{6}  -  [A-Z][A-Z' .()-]{36}[A-Z' .()-]  -  [A-Z]{2}$"));
        for (auto it = MunicipalityLists().begin(); it != MunicipalityLists().end(); ++it)
            for (const QString& row : it.value()) {
                QVERIFY2(row.size() == 59 && format.match(row).hasMatch(), qPrintable(it.key() + ": " + row));
                QVERIFY2(!row.mid(14, 38).trimmed().isEmpty(), qPrintable(row));
                if (row.at(51) != u' ') {
                    QCOMPARE(row.left(9), QStringLiteral("402007501"));   // the one name of 38 characters
                    ++fullNames;
                }
            }
        QCOMPARE(fullNames, 1);
    }

    // One six-digit prefix per list, except OT (two); the rows of FC, VS, CI, OG and OT stand,
    // identical, in another list with that list's suffix; no other code occurs twice.
    void prefixesAndSharedRows()
    {
        const auto& lists = MunicipalityLists();
        for (auto it = lists.begin(); it != lists.end(); ++it) {
            QSet<QString> prefixes;
            for (const QString& row : it.value()) prefixes.insert(row.left(6));
            QVERIFY2(prefixes.size() == (it.key() == "OT" ? 2 : 1), qPrintable(it.key()));
        }
        const QMap<QString, QStringList> owners = {
            {"FC", {"FO"}}, {"VS", {"CA"}}, {"CI", {"CA"}}, {"OG", {"NU"}}, {"OT", {"SS", "NU"}}};
        int shared = 0;
        for (auto it = owners.begin(); it != owners.end(); ++it)
            for (const QString& row : lists.value(it.key())) {
                const QString suffix = row.right(2);
                QVERIFY2(it.value().contains(suffix), qPrintable(row));
                QVERIFY2(lists.value(suffix).contains(row), qPrintable(row));
                ++shared;
            }
        QHash<QString, int> times;
        for (const QStringList& list : lists)
            for (const QString& row : list) ++times[row.left(9)];
        int twice = 0;
        for (int n : times) {
            QVERIFY(n <= 2);
            if (n == 2) ++twice;
        }
        QCOMPARE(twice, shared);
        // Known: 130 shared rows and 11,053 distinct codes; OT lacks one row (see SourceGaps).
        QCOMPARE(shared, 130 - 1);
        int rows = 0;
        for (const QStringList& list : lists) rows += list.size();
        QCOMPARE(int(times.size()), rows - shared);
    }

    // A list holds each municipality once: a user picking between two rows alike would write one
    // of two codes with nothing to tell them apart. The one name twice is two former
    // municipalities of Milan's province, both suppressed (cadastral codes F344 and F345).
    void eachNameOnceInAList()
    {
        const QMap<QString, QStringList> expected = {{"MI MONCUCCO", {"403015622", "403015623"}}};
        QMap<QString, QStringList> codes;
        const auto& lists = MunicipalityLists();
        for (auto it = lists.begin(); it != lists.end(); ++it)
            for (const QString& row : it.value())
                codes[it.key() + u' ' + row.mid(14, 38).trimmed()] << row.left(9);
        QMap<QString, QStringList> twice;
        for (auto it = codes.begin(); it != codes.end(); ++it)
            if (it.value().size() > 1) twice.insert(it.key(), it.value());
        QCOMPARE(twice, expected);
    }

    // OT, OG and CI in name order with apostrophes ignored; the other lists by code.
    void order()
    {
        for (auto it = MunicipalityLists().begin(); it != MunicipalityLists().end(); ++it) {
            const QStringList& rows = it.value();
            const bool byName = it.key() == "OT" || it.key() == "OG" || it.key() == "CI";
            for (int i = 1; i < rows.size(); ++i) {
                const bool ordered = byName ? plain(rows[i - 1].mid(14, 38)) <= plain(rows[i].mid(14, 38))
                                            : rows[i - 1].left(9) < rows[i].left(9);
                QVERIFY2(ordered, qPrintable(it.key() + ": " + rows[i]));
            }
        }
        const QStringList ci = MunicipalityLists().value("CI");
        const auto at = [&](const QString& name) {
            for (int i = 0; i < ci.size(); ++i)
                if (ci[i].mid(14, 38).trimmed() == name) return i;
            return -1;
        };
        QVERIFY(at("SANTADI") >= 0);
        QVERIFY(at("SANTADI") < at("SANT'ANNA ARRESI"));
    }
};
QUORVANI_TEST(ComuniDataTest)

#include "test_comuni_data.moc"
