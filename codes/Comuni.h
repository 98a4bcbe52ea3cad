#pragma once
// The municipality table: the province codes of the selection box, each with its text and the
// list it shows, and the 59-character rows of each list (code, name padded to 38, province).
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct Province {
    QString code;   // as the selection box lists it
    QString list;   // the list it shows (PU shows PS)
    QString text;   // name and region, as "Provincia selezionata:  " continues
};

// The 115 codes of the selection box, in its order.
const QList<Province>& Provinces();

// The rows of every list by the list's code, read from the compiled-in data at the first call
// and kept for the run.
const QHash<QString, QStringList>& MunicipalityLists();

// Reads the grouped rows: a line of two letters opens a list, the rows below it belong to it.
QHash<QString, QStringList> ParseMunicipalityLists(const QByteArray& data);
