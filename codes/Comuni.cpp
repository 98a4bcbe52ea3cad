/*
 * Builds the province list for the selection box from the province table, and the municipality
 * lists from their grouped resource. Each is built once per run, at its first call, and callers
 * share both by reference.
 */
#include "codes/Comuni.h"
#include "codes/CodeTable.h"

#include <QFile>

const QList<Province>& Provinces()
{
    static const QList<Province> provinces = [] {
        QList<Province> list;
        for (const QString& line : CodeTableRows(QStringLiteral(":/codes/data/province.txt")))
            list.append({line.left(2), line.mid(3, 2), line.mid(6)});
        return list;
    }();
    return provinces;
}

QHash<QString, QStringList> ParseMunicipalityLists(const QByteArray& data)
{
    QHash<QString, QStringList> lists;
    QStringList* current = nullptr;
    qsizetype from = 0;
    while (from < data.size()) {
        qsizetype end = data.indexOf('\n', from);
        if (end < 0) end = data.size();
        const QByteArrayView line(data.constData() + from, end - from);
        // A two-byte line opens its list, or reopens it if that code already appeared, so a
        // repeated code continues the same list. Lines before the first code, and empty lines, are
        // dropped.
        if (line.size() == 2) current = &lists[QString::fromLatin1(line)];
        else if (!line.isEmpty() && current) current->append(QString::fromLatin1(line));
        from = end + 1;
    }
    return lists;
}

const QHash<QString, QStringList>& MunicipalityLists()
{
    static const QHash<QString, QStringList> lists = [] {
        QFile file(QStringLiteral(":/codes/data/comuni.txt"));
        // If the resource cannot be opened, every province gets an empty list for the rest of the
        // run.
        return file.open(QIODevice::ReadOnly) ? ParseMunicipalityLists(file.readAll()) : QHash<QString, QStringList>{};
    }();
    return lists;
}
