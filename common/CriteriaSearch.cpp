#include "common/CriteriaSearch.h"
#include "common/ArchiveFile.h"
#include "common/FieldCoding.h"
#include "common/FindNext.h"
#include "platform/Text.h"

namespace {

// A criterion resolved against the record layout, its text folded once.
struct Resolved {
    int offset;
    int capacity;
    QString folded;
};

} // namespace

bool CriterionInUse(const Criterion& criterion)
{
    return !Trim(criterion.text).isEmpty();
}

QList<ListEntry> FindRecords(const QString& path, const RecordLayout& layout, const QList<Criterion>& criteria,
                             const RecordLine& line)
{
    QList<Resolved> inUse;
    for (const Criterion& c : criteria) {
        if (!CriterionInUse(c)) continue;
        const int index = layout.indexOf(c.field);
        inUse.append({layout.offset(index), layout.field(index).capacity, LowerAZ(c.text)});
    }
    QList<ListEntry> lines;
    ArchiveFile archive(path, layout.size());
    archive.scan([&](int position, const char* record) {
        for (const Resolved& c : inUse)
            if (!ContainsFolded(decodeField(record + c.offset, c.capacity), c.folded)) return true;
        lines.append({line(record), position});
        return true;
    });
    archive.close();
    return lines;
}
