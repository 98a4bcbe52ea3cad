#include "common/RecordLayout.h"
#include "common/FieldCoding.h"

RecordLayout::RecordLayout(QList<FieldDef> fields) : defs(std::move(fields))
{
    offsets.reserve(defs.size());
    for (int i = 0; i < int(defs.size()); ++i) {
        Q_ASSERT(defs[i].capacity >= 1 && defs[i].capacity <= 250);
        Q_ASSERT(!byName.contains(defs[i].name));
        offsets.append(total);
        byName.insert(defs[i].name, i);
        total += defs[i].capacity + 1;
    }
}

int RecordLayout::indexOf(const QString& name) const
{
    return byName.value(name, -1);
}

// A field name that the layout does not hold is a fault of the program, never of the data.
static int requireIndex(const RecordLayout& layout, const QString& name)
{
    const int index = layout.indexOf(name);
    if (index < 0) qFatal("record field %s does not exist", qPrintable(name));
    return index;
}

int RecordLayout::offset(const QString& name) const
{
    return offsets[requireIndex(*this, name)];
}

int RecordLayout::capacity(const QString& name) const
{
    return defs[requireIndex(*this, name)].capacity;
}

Record::Record(const RecordLayout& layout) : lay(&layout), data(layout.size(), '\0') {}

Record::Record(const RecordLayout& layout, QByteArray bytes) : lay(&layout), data(std::move(bytes))
{
    // A short buffer would let a read run past the record; it reads as empty fields instead.
    if (data.size() != layout.size()) data.resize(layout.size(), '\0');
}

QString Record::get(int index) const
{
    return decodeField(data.constData() + lay->offset(index), lay->field(index).capacity);
}

QString Record::get(const QString& name) const
{
    return get(requireIndex(*lay, name));
}

void Record::set(int index, const QString& text)
{
    encodeFieldInto(data.data() + lay->offset(index), text, lay->field(index).capacity);
}

void Record::set(const QString& name, const QString& text)
{
    set(requireIndex(*lay, name), text);
}
