/*
 * Keeps process-wide tables of pick targets, keyed by a record layout's address and a tag, and of
 * windows keyed by tag; write calls a target only while its receiver still exists.
 */
#include "common/PickTargets.h"
#include "common/RecordLayout.h"
#include "platform/Text.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace PickTargets {
namespace {

struct Entry {
    // QPointer becomes null when the receiver is destroyed, so write returns false instead of
    // calling the target.
    QPointer<QObject> receiver;
    Target target;
};

using Key = std::pair<const RecordLayout*, QString>;

QHash<Key, Entry>& targets()
{
    static QHash<Key, Entry> table;
    return table;
}

QHash<QString, QPointer<QWidget>>& windows()
{
    static QHash<QString, QPointer<QWidget>> table;
    return table;
}

} // namespace

void add(QObject* receiver, const RecordLayout& layout, const QString& tag, Target target)
{
    targets().insert(Key(&layout, tag), Entry{receiver, std::move(target)});
}

bool write(const QString& tag, const Record& record, int position)
{
    // Only this lookup trims the tag; add stores it as passed.
    const auto entry = targets().constFind(Key(&record.layout(), Trim(tag)));
    if (entry == targets().constEnd() || !entry->receiver) return false;
    entry->target(record, position);
    return true;
}

void addWindow(QWidget* receiver, const QString& tag)
{
    windows().insert(tag, receiver);
}

QWidget* window(const QString& tag)
{
    return windows().value(Trim(tag));
}

} // namespace PickTargets
