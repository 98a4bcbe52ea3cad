#pragma once
// A list shows two equal lines, of the records A (position 1) and B (position 2), and the archive
// changes before one of them is picked. The cases name what the archive then holds, as letters:
// A, B and C are records that give the same line and differ elsewhere, b is the first half of B.
// The picked record must load from where it now stands, or nothing at all, and then a notice
// says that it changed or is gone (PickedRecordGoneText, not that the archive cannot be reached).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>

// Columns: tag (each of `tags`), stored (the letters), row (0 picks A, 1 picks B), loaded (the
// position the picked record loads from; 0 for none).
inline void twinPickRows(const QStringList& tags)
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("loaded");
    struct Case {
        const char* name;
        const char* stored;
        int row;
        int loaded;
    };
    static const Case cases[] = {
        {"unchanged, A picked", "AB", 0, 1},
        {"unchanged, B picked", "AB", 1, 2},
        {"only A, B picked", "A", 1, 0},
        {"A and half of B, B picked", "Ab", 1, 0},
        {"only B, A picked", "B", 0, 0},
        {"only B, B picked", "B", 1, 1},
        {"B,A, A picked", "BA", 0, 2},
        {"B,A, B picked", "BA", 1, 1},
        {"C,A,B, A picked", "CAB", 0, 2},
        {"C,A,B, B picked", "CAB", 1, 3},
    };
    for (const QString& tag : tags)
        for (const Case& c : cases)
            QTest::newRow(qPrintable(tag + QStringLiteral(": ") + QLatin1String(c.name)))
                << tag << QString::fromLatin1(c.stored) << c.row << c.loaded;
}

// The archive's bytes for the letters of a case.
inline QByteArray twinArchive(const QString& stored, const QByteArray& a, const QByteArray& b, const QByteArray& c)
{
    QByteArray bytes;
    for (const QChar letter : stored) {
        switch (letter.unicode()) {
        case u'A': bytes += a; break;
        case u'B': bytes += b; break;
        case u'C': bytes += c; break;
        case u'b': bytes += b.left(b.size() / 2); break;
        }
    }
    return bytes;
}
