#include "common/CriteriaSearch.h"
#include "common/ArchiveFile.h"
#include "common/Cp1252.h"
#include "common/FieldCoding.h"
#include "common/FindNext.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

// A criterion resolved against the record layout, its text folded once and written in the
// records' code page, so each record is tested on its stored bytes without making a text of
// them. A criterion with a character the code page cannot hold matches no record.
struct Resolved {
    int offset;
    int capacity;
    QByteArray folded;
    bool possible;
};

Resolved resolve(const RecordLayout& layout, const Criterion& criterion)
{
    const int index = layout.indexOf(criterion.field);
    const QString folded = LowerAZ(criterion.text);
    const bool possible = std::all_of(folded.cbegin(), folded.cend(), fitsCp1252);
    return {layout.offset(index), layout.field(index).capacity, toCp1252(folded), possible};
}

inline unsigned char foldByte(unsigned char b)
{
    return (b >= 'A' && b <= 'Z') ? b + ('a' - 'A') : b;
}

// Whether the stored field, trimmed as decodeField trims it, holds the folded text with A-Z and
// a-z alike: the same answer as ContainsFolded gives on the decoded field, as each byte is one
// character and no two bytes the same character.
bool fieldHolds(const char* field, int capacity, const Resolved& c)
{
    if (!c.possible) return false;
    const QByteArrayView text = storedBytes(field, capacity);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const auto* f = reinterpret_cast<const unsigned char*>(c.folded.constData());
    const qsizetype n = c.folded.size();
    if (n == 0 || n > text.size()) return false;
    for (qsizetype i = 0; i <= text.size() - n; ++i) {
        if (foldByte(bytes[i]) != f[0]) continue;
        qsizetype j = 1;
        while (j < n && foldByte(bytes[i + j]) == f[j]) ++j;
        if (j == n) return true;
    }
    return false;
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
