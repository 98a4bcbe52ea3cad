#include "common/ResultList.h"
#include "common/Cp1252.h"
#include "common/FieldCoding.h"
#include "common/Text.h"

#include <QFontMetrics>
#include <QSignalBlocker>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

constexpr int PositionRole = Qt::UserRole;

// Every line is one item of the window's fixed width, whatever its text: wider lines are
// cut at that width and the list scrolls sideways to it.
class ItemWidthDelegate : public QStyledItemDelegate {
public:
    ItemWidthDelegate(int width, QObject* parent) : QStyledItemDelegate(parent), width(width) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {width, QStyledItemDelegate::sizeHint(option, index).height()};
    }

private:
    int width;
};

inline char16_t foldToUpper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

QListWidgetItem* makeItem(const ListEntry& entry)
{
    auto* item = new QListWidgetItem(entry.line);
    item->setData(PositionRole, entry.position);
    return item;
}

} // namespace

QString ListValue(const QString& value, int width)
{
    QString text = Trim(value);
    if (text.size() >= width) {
        text.truncate(width);
        return text;
    }
    return text.leftJustified(width, QLatin1Char(' '));
}

ListLine& ListLine::text(QStringView fixed)
{
    line += fixed;
    return *this;
}

ListLine& ListLine::column(const QString& value, int width)
{
    line += ListValue(value, width);
    return *this;
}

ListLine& ListLine::last(const QString& value)
{
    line += Trim(value);
    return *this;
}

LineFormat::LineFormat(const RecordLayout& layout, const QList<ListColumn>& columns)
{
    Q_ASSERT(columns.size() <= MaxColumns);
    for (const ListColumn& c : columns) {
        const int index = layout.indexOf(c.field);
        Q_ASSERT_X(index >= 0, "LineFormat", qPrintable(c.field));
        cols.append({c.prefix, layout.offset(index), layout.field(index).capacity, c.width});
    }
}

QString LineFormat::line(const char* record) const
{
    // Lists of 100,000 lines: each line is written once into a string of its final length,
    // straight from the field bytes. Bytes 0x00-0x20 are exactly the characters that trimming
    // removes, and one byte is one character.
    struct Range {
        const unsigned char* bytes;
        int size;
    };
    Range ranges[MaxColumns];
    qsizetype length = 0;
    for (qsizetype i = 0; i < cols.size(); ++i) {
        const Column& c = cols[i];
        const char* field = record + c.offset;
        const auto* bytes = reinterpret_cast<const unsigned char*>(field + 1);
        int begin = 0, end = qMin(int(static_cast<unsigned char>(field[0])), c.capacity);
        while (begin < end && bytes[begin] <= 32) ++begin;
        while (end > begin && bytes[end - 1] <= 32) --end;
        const bool last = i + 1 == cols.size();
        ranges[i] = {bytes + begin, last ? end - begin : qMin(end - begin, c.width)};
        length += c.prefix.size() + (last ? ranges[i].size : c.width);
    }
    QString out(length, Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < cols.size(); ++i) {
        const Column& c = cols[i];
        d = std::copy(c.prefix.cbegin(), c.prefix.cend(), d);
        for (int k = 0; k < ranges[i].size; ++k) {
            const unsigned char b = ranges[i].bytes[k];
            *d++ = (b < 0x80 || b >= 0xA0) ? QChar(char16_t(b))
                                           : fromCp1252(QByteArrayView(reinterpret_cast<const char*>(&b), 1)).at(0);
        }
        if (i + 1 < cols.size()) d = std::fill_n(d, c.width - ranges[i].size, QLatin1Char(' '));
    }
    return out;
}

int CompareListText(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = a.utf16();
    const char16_t* pb = b.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = foldToUpper(pa[i]);
        const char16_t cb = foldToUpper(pb[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

QFont ListFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    return font;
}

ResultList::ResultList(QListWidget* list, Order order, int itemWidth) : lst(list), order(order)
{
    lst->setFont(ListFont());
    lst->setSelectionMode(QAbstractItemView::SingleSelection);
    lst->setSortingEnabled(false);
    // Every item has the same size: the list lays out 100,000 lines without measuring each.
    lst->setUniformItemSizes(true);
    lst->setItemDelegate(new ItemWidthDelegate(itemWidth, lst));
    lst->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lst->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lst->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void ResultList::clear()
{
    lst->clear();
}

void ResultList::add(const QList<ListEntry>& entries)
{
    if (entries.isEmpty()) return;
    if (order == Order::Insertion || lst->count() == 0) {
        QList<const ListEntry*> ordered;
        ordered.reserve(entries.size());
        for (const ListEntry& e : entries) ordered.append(&e);
        // A sorted list being filled: order the lines once; equal lines keep their archive order.
        if (order == Order::Sorted)
            std::stable_sort(ordered.begin(), ordered.end(),
                             [](const ListEntry* x, const ListEntry* y) { return ListTextLess(x->line, y->line); });
        appendAll(ordered);
        return;
    }
    for (const ListEntry& e : entries) {
        // After the last line that does not come after this one.
        int lo = 0, hi = lst->count();
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (ListTextLess(e.line, lst->item(mid)->text())) hi = mid; else lo = mid + 1;
        }
        lst->insertItem(lo, makeItem(e));
    }
}

void ResultList::appendAll(const QList<const ListEntry*>& entries)
{
    // One insertion for all the lines, so the list lays itself out once.
    const int first = lst->count();
    QStringList texts;
    texts.reserve(entries.size());
    for (const ListEntry* e : entries) texts.append(e->line);
    lst->addItems(texts);
    // The positions are not shown: the view need not hear of them.
    const QSignalBlocker quiet(lst->model());
    for (qsizetype i = 0; i < entries.size(); ++i)
        lst->item(first + int(i))->setData(PositionRole, entries[i]->position);
}

int ResultList::count() const
{
    return lst->count();
}

std::optional<int> ResultList::selectedPosition() const
{
    const int row = SelectedRow(lst);
    if (row < 0) return std::nullopt;
    return position(lst->item(row));
}

QStringList ResultList::lines() const
{
    QStringList out;
    out.reserve(lst->count());
    for (int i = 0; i < lst->count(); ++i) out.append(lst->item(i)->text());
    return out;
}

int ResultList::position(const QListWidgetItem* item)
{
    return item ? item->data(PositionRole).toInt() : 0;
}

int SelectedRow(const QListWidget* list)
{
    const QListWidgetItem* current = list->currentItem();
    if (current && current->isSelected()) return list->currentRow();
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void SelectRow(QListWidget* list, int row)
{
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

const QString CountSchede = QStringLiteral("schede");
const QString CountRicevute = QStringLiteral("ricevute");

QString CountLine(int lines, const QString& what)
{
    return QStringLiteral("Il presente riepilogo contiene ") + QString::number(lines) + QLatin1Char(' ') + what
        + QLatin1Char('.');
}
