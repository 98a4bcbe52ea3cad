#pragma once
// Records as another program may have stored them: fields holding exactly the bytes given
// (Windows-1252), tabs and line breaks included, which no field of ours lets through.
#include "common/RecordLayout.h"

#include <QByteArray>
#include <initializer_list>
#include <utility>

// `record` with each named field holding `stored` (at most the field's capacity, counted).
inline Record storedAsIs(const Record& record, std::initializer_list<std::pair<const char*, QByteArray>> fields)
{
    const RecordLayout& layout = record.layout();
    QByteArray bytes = record.bytes();
    for (const auto& [name, stored] : fields) {
        const int at = layout.offset(QString::fromLatin1(name));
        bytes[at] = char(stored.size());
        bytes.replace(at + 1, stored.size(), stored);
    }
    return Record(layout, bytes);
}
