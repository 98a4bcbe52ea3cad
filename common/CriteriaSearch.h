#pragma once
// The matching of the search windows: typed criteria against the fields of any record layout,
// one scan of the archive, the matching records as list lines with their positions.
#include "common/RecordLayout.h"
#include "common/ResultList.h"
#include <QList>
#include <QString>

// A criterion: the record field it is compared with and the text as typed.
struct Criterion {
    QString field;
    QString text;
};

// Whether a criterion takes part in a search: its trimmed text is not empty.
bool CriterionInUse(const Criterion& criterion);

// Every record of the archive at `path` where each criterion in use occurs in its field, as
// typed (blanks included), with A-Z and a-z alike and every other character as it is; no
// criterion in use lists every record. Lines in archive order, each with its record's position
// and digest. A missing archive is created empty. Failures throw ArchiveError.
ListLines FindRecords(const QString& path, const RecordLayout& layout, const QList<Criterion>& criteria,
                      const LineFormat& format);

// Every record whose stored flag `field` is `flag` (StoredFlagOn or StoredFlagOff), appended to
// `lines` as it is read, so a failure part-way keeps what was read. Failures throw ArchiveError.
void FindFlagged(const QString& path, const RecordLayout& layout, const QString& field, const QByteArray& flag,
                 const LineFormat& format, ListLines& lines);
