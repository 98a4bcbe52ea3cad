#include "common/CriteriaSearch.h"
#include "common/ArchiveFile.h"
#include "common/Cp1252.h"
#include "common/FieldCoding.h"
#include "common/FindNext.h"
#include "common/RecordDigest.h"
#include "platform/Text.h"

namespace {

// A criterion resolved against the record layout, its text folded once and written in the
// records' code page, so each record is tested on its stored bytes without making a text of
// them. A criterion with a character the code page cannot hold matches no record.
struct Resolved {
    int offset;
    int capacity;
    FoldedText folded;
};

Resolved resolve(const RecordLayout& layout, const Criterion& criterion)
{
    const int index = layout.indexOf(criterion.field);
    return {layout.offset(index), layout.field(index).capacity, FoldedText(LowerAZ(criterion.text))};
}

// Whether the stored field, trimmed as decodeField trims it, holds the folded text with A-Z and
// a-z alike: the same answer as ContainsFolded gives on the decoded field.
bool fieldHolds(const char* field, int capacity, const Resolved& c)
{
    return c.folded.fits && ContainsFoldedBytes(storedBytes(field, capacity), c.folded.bytes);
}

} // namespace

bool CriterionInUse(const Criterion& criterion)
{
    return !Trim(criterion.text).isEmpty();
}

ListLines FindRecords(const QString& path, const RecordLayout& layout, const QList<Criterion>& criteria,
                      const LineFormat& format)
{
    QList<Resolved> inUse;
    for (const Criterion& c : criteria)
        if (CriterionInUse(c)) inUse.append(resolve(layout, c));
    ListLines lines;
    ArchiveFile archive(path, layout.size());
    lines.reserve(archive.count(), archive.count() * format.longestLength());
    archive.scan([&](int position, const char* record) {
        for (const Resolved& c : inUse)
            if (!fieldHolds(record + c.offset, c.capacity, c)) return true;
        lines.append(format, record, position, RecordDigest(record, layout.size()));
        return true;
    });
    archive.close();
    return lines;
}

void FindFlagged(const QString& path, const RecordLayout& layout, const QString& field, const QByteArray& flag,
                 const LineFormat& format, ListLines& lines)
{
    const int index = layout.indexOf(field);
    const int offset = layout.offset(index), capacity = layout.field(index).capacity;
    ArchiveFile archive(path, layout.size());
    lines.reserve(archive.count(), archive.count() * format.longestLength());
    archive.scan([&](int position, const char* record) {
        if (storedBytes(record + offset, capacity) == flag)
            lines.append(format, record, position, RecordDigest(record, layout.size()));
        return true;
    });
    archive.close();
}
