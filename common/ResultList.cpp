#include "common/ResultList.h"
#include "common/ArchiveFile.h"
#include "common/Cp1252.h"
#include "common/FieldCoding.h"
#include "platform/Text.h"

#include <QHash>
#include <QItemSelectionModel>
#include <QResizeEvent>
#include <QVarLengthArray>
#include <QStyledItemDelegate>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Every line is one item of the list's item width, whatever its text.
class ItemWidthDelegate : public QStyledItemDelegate {
public:
    explicit ItemWidthDelegate(ResultView* view) : QStyledItemDelegate(view), view(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {view->itemWidth(), QStyledItemDelegate::sizeHint(option, index).height()};
    }
    // The width the line at `index` takes when drawn whole.
    int naturalWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        return QStyledItemDelegate::sizeHint(option, index).width();
    }

private:
    ResultView* view;
};

inline char16_t foldToUpper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

// Sorts by CompareListText, equal lines in the order they came. The lines of one list share
// their beginning ("Ric. n. "): each line gets a key of its next four folded units after the
// part all lines share, so most comparisons are one of two integers and only equal keys compare
// the texts.
void sortLines(QList<ListEntry>& entries)
{
    const qsizetype n = entries.size();
    if (n < 2) return;
    const QString& first = entries.first().line;
    qsizetype shared = first.size();
    for (const ListEntry& e : std::as_const(entries)) {
        qsizetype i = 0;
        const qsizetype limit = std::min(shared, e.line.size());
        while (i < limit && e.line.at(i) == first.at(i)) ++i;
        shared = i;
        if (shared == 0) break;
    }
    struct Item {
        quint64 key;
        qsizetype index;
    };
    std::vector<Item> items(static_cast<size_t>(n));
    for (qsizetype k = 0; k < n; ++k) {
        const QString& line = entries.at(k).line;
        quint64 key = 0;
        for (qsizetype i = shared; i < shared + 4; ++i)
            key = (key << 16) | (i < line.size() ? foldToUpper(line.at(i).unicode()) : 0u);
        items[size_t(k)] = {key, k};
    }
    // By key first, with a stable radix sort: a byte of the key a pass, skipping the bytes every
    // key shares (the upper byte of each unit, mostly), so archive order stays among equal keys.
    std::vector<Item> moved(items.size());
    for (int shift = 0; shift < 64; shift += 8) {
        std::array<qsizetype, 256> start{};
        for (const Item& item : items) ++start[(item.key >> shift) & 0xFF];
        if (start[(items.front().key >> shift) & 0xFF] == n) continue;
        qsizetype sum = 0;
        for (qsizetype& count : start) sum += std::exchange(count, sum);
        for (const Item& item : items) moved[size_t(start[(item.key >> shift) & 0xFF]++)] = item;
        items.swap(moved);
    }
    // Then each run of equal keys by the rest of the texts, equal texts in archive order.
    for (auto run = items.begin(); run != items.end();) {
        const auto end = std::find_if(run, items.end(), [&](const Item& item) { return item.key != run->key; });
        if (end - run > 1)
            std::sort(run, end, [&](const Item& x, const Item& y) {
                const int c = CompareListText(QStringView(entries.at(x.index).line).mid(shared),
                                              QStringView(entries.at(y.index).line).mid(shared));
                return c != 0 ? c < 0 : x.index < y.index;
            });
        run = end;
    }
    QList<ListEntry> sorted;
    sorted.reserve(n);
    for (const Item& item : items) sorted.append(std::move(entries[item.index]));
    entries = std::move(sorted);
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
        int joinedOffset = -1, joinedCapacity = 0;
        if (!c.joined.isEmpty()) {
            const int joined = layout.indexOf(c.joined);
            Q_ASSERT_X(joined >= 0, "LineFormat", qPrintable(c.joined));
            joinedOffset = layout.offset(joined);
            joinedCapacity = layout.field(joined).capacity;
        }
        Q_ASSERT_X(std::all_of(c.prefix.cbegin(), c.prefix.cend(), fitsCp1252), "LineFormat", qPrintable(c.prefix));
        cols.append({toCp1252(c.prefix), layout.offset(index), layout.field(index).capacity, c.width, joinedOffset,
                     joinedCapacity});
    }
}

namespace {

// Writes at most `budget` bytes of the field; returns how many it wrote.
int putField(char*& d, QByteArrayView field, int budget)
{
    const int n = int(qMin<qsizetype>(field.size(), budget));
    std::memcpy(d, field.data(), size_t(n));
    d += n;
    return n;
}

// Bytes as text: Latin-1, whose conversion is fast, except for the bytes 0x80-0x9F, where
// Windows-1252 has its own characters (the euro sign of the receipt lines). Eight bytes are
// tested at a time: most hold no byte above 0x7F.
QString fromRecordBytes(const char* bytes, qsizetype n)
{
    QString text = QString::fromLatin1(bytes, n);
    QChar* out = nullptr;
    const auto fix = [&](qsizetype k) {
        const auto b = static_cast<unsigned char>(bytes[k]);
        if ((b & 0xE0) != 0x80) return;
        if (!out) out = text.data();
        out[k] = QChar(fromCp1252Byte(b));
    };
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, sizeof word);
        if (word & 0x8080808080808080ULL)
            for (qsizetype k = i; k < i + 8; ++k) fix(k);
    }
    for (; i < n; ++i) fix(i);
    return text;
}

} // namespace

QString LineFormat::line(const char* record) const
{
    // Lists of 100,000 lines: each line is put together once as the record's own bytes, then
    // read as text in one go.
    QByteArrayView first[MaxColumns], second[MaxColumns];
    qsizetype length = 0;
    for (qsizetype i = 0; i < cols.size(); ++i) {
        const Column& c = cols[i];
        first[i] = storedBytes(record + c.offset, c.capacity);
        const bool joined = c.joinedOffset >= 0;
        if (joined) second[i] = storedBytes(record + c.joinedOffset, c.joinedCapacity);
        const bool last = i + 1 == cols.size();
        const qsizetype value = first[i].size() + (joined ? 1 + second[i].size() : 0);
        length += c.prefix.size() + (last ? value : c.width);
    }
    QVarLengthArray<char, 1024> bytes(length);
    char* d = bytes.data();
    for (qsizetype i = 0; i < cols.size(); ++i) {
        const Column& c = cols[i];
        const bool last = i + 1 == cols.size();
        std::memcpy(d, c.prefix.constData(), size_t(c.prefix.size()));
        d += c.prefix.size();
        const int budget = last ? std::numeric_limits<int>::max() : c.width;
        int written = putField(d, first[i], budget);
        if (c.joinedOffset >= 0 && written < budget) {
            *d++ = ' ';
            ++written;
            written += putField(d, second[i], budget - written);
        }
        if (!last) {
            std::memset(d, ' ', size_t(c.width - written));
            d += c.width - written;
        }
    }
    return fromRecordBytes(bytes.data(), length);
}

int CompareListText(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = a.utf16();
    const char16_t* pb = b.utf16();
    // Sorting 100,000 lines that share their first characters: equal units are equal folded
    // too, so runs of them are passed four at a time and only differing units are folded.
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 x, y;
        std::memcpy(&x, pa + i, sizeof x);
        std::memcpy(&y, pb + i, sizeof y);
        if (x != y) break;
    }
    for (; i < n; ++i) {
        if (pa[i] == pb[i]) continue;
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

int ResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

QVariant ResultModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size()) return {};
    const ListEntry& e = rows.at(index.row());
    if (role == Qt::DisplayRole) return e.line;
    if (role == PositionRole) return e.position;
    return {};
}

void ResultModel::clear()
{
    beginResetModel();
    rows.clear();
    longest = -1;
    endResetModel();
}

void ResultModel::append(QList<ListEntry> entries)
{
    if (entries.isEmpty()) return;
    const int first = int(rows.size());
    qsizetype most = longest < 0 ? -1 : rows.at(longest).line.size();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i).line.size() > most) {
            most = entries.at(i).line.size();
            longest = first + int(i);
        }
    }
    // One insertion for all the lines, so the view lays itself out once.
    beginInsertRows({}, first, int(first + entries.size() - 1));
    if (rows.isEmpty()) rows = std::move(entries);
    else rows.append(std::move(entries));
    endInsertRows();
}

void ResultModel::insert(int row, ListEntry entry)
{
    const qsizetype most = longest < 0 ? -1 : rows.at(longest).line.size();
    if (longest >= row) ++longest;
    if (entry.line.size() > most) longest = row;
    beginInsertRows({}, row, row);
    rows.insert(row, std::move(entry));
    endInsertRows();
}

ResultView::ResultView(QWidget* parent) : QListView(parent), rows(new ResultModel(this))
{
    setModel(rows);
    setItemDelegate(new ItemWidthDelegate(this));
}

void ResultView::setItemWidth(int width)
{
    fixedWidth = width;
    scheduleDelayedItemsLayout();
}

int ResultView::itemWidth() const
{
    return fixedWidth != FitLines ? fixedWidth : std::max(lineWidth(), viewport()->width());
}

int ResultView::lineWidth() const
{
    const int row = rows->longestRow();
    if (row < 0) return 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.widget = this;
    return static_cast<const ItemWidthDelegate*>(itemDelegate())->naturalWidth(option, rows->index(row));
}

bool ResultView::viewportEvent(QEvent* event)
{
    // Items as wide as the visible list follow its width, which also changes when the vertical
    // scroll bar comes or goes.
    if (event->type() == QEvent::Resize && fixedWidth == FitLines) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width()) scheduleDelayedItemsLayout();
    }
    return QListView::viewportEvent(event);
}

const ListEntry* ResultView::item(int row) const
{
    const QList<ListEntry>& all = rows->entries();
    return row >= 0 && row < all.size() ? &all.at(row) : nullptr;
}

int ResultView::row(const ListEntry* item) const
{
    const QList<ListEntry>& all = rows->entries();
    if (!item || all.isEmpty() || item < all.constData() || item >= all.constData() + all.size()) return -1;
    return int(item - all.constData());
}

QRect ResultView::visualItemRect(const ListEntry* item) const
{
    const int r = row(item);
    return r < 0 ? QRect() : visualRect(rows->index(r));
}

ResultList::ResultList(ResultView* list, Order order, int itemWidth) : lst(list), order(order)
{
    lst->setFont(ListFont());
    lst->setSelectionMode(QAbstractItemView::SingleSelection);
    lst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every item has the same size: the list lays out 100,000 lines without measuring each.
    lst->setUniformItemSizes(true);
    lst->setItemWidth(itemWidth);
    lst->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lst->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lst->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void ResultList::clear()
{
    lst->lines()->clear();
}

void ResultList::add(QList<ListEntry> entries)
{
    if (entries.isEmpty()) return;
    ResultModel* model = lst->lines();
    if (order == Order::Insertion || model->entries().isEmpty()) {
        // A sorted list being filled: order the lines once; equal lines keep their archive order.
        if (order == Order::Sorted) sortLines(entries);
        model->append(std::move(entries));
        return;
    }
    for (ListEntry& e : entries) {
        // After the last line that does not come after this one.
        const QList<ListEntry>& all = model->entries();
        const auto at = std::upper_bound(all.cbegin(), all.cend(), e,
                                         [](const ListEntry& x, const ListEntry& y) { return ListTextLess(x.line, y.line); });
        model->insert(int(at - all.cbegin()), std::move(e));
    }
}

int ResultList::count() const
{
    return lst->count();
}

std::optional<ListEntry> ResultList::selected() const
{
    const int row = SelectedRow(lst);
    if (row < 0) return std::nullopt;
    return *lst->item(row);
}

std::optional<int> ResultList::selectedPosition() const
{
    if (const std::optional<ListEntry> line = selected()) return line->position;
    return std::nullopt;
}

quint64 RecordDigest(const char* record, int size)
{
    // A fixed seed: digests are compared within one run only, and a seed lets Qt hash with the
    // processor's AES instructions, fast enough to digest every record a list reads.
    return qHashBits(record, size_t(size), 0x51ed270b27c9a3e5ULL);
}

std::optional<ChosenRecord> ReadChosenRecord(const QString& path, const RecordLayout& layout, const ListEntry& chosen)
{
    ArchiveFile archive(path, layout.size());
    std::optional<ChosenRecord> found;
    if (chosen.position >= 1 && chosen.position <= archive.count()) {
        QByteArray bytes = archive.readAt(chosen.position);
        if (RecordDigest(bytes.constData(), layout.size()) == chosen.digest)
            found = ChosenRecord{Record(layout, std::move(bytes)), chosen.position};
    }
    if (!found) {
        archive.scan([&](int position, const char* record) {
            if (RecordDigest(record, layout.size()) != chosen.digest) return true;
            found = ChosenRecord{Record(layout, QByteArray(record, layout.size())), position};
            return false;
        });
    }
    archive.close();
    return found;
}

QStringList ResultList::lines() const
{
    QStringList out;
    const QList<ListEntry>& all = lst->lines()->entries();
    out.reserve(all.size());
    for (const ListEntry& e : all) out.append(e.line);
    return out;
}

int SelectedRow(const ResultView* list)
{
    const QItemSelectionModel* selection = list->selectionModel();
    const QModelIndex current = selection->currentIndex();
    if (current.isValid() && selection->isSelected(current)) return current.row();
    const QModelIndexList selected = selection->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void SelectRow(ResultView* list, int row)
{
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

const QString CountSchede = QStringLiteral("schede");
const QString CountRicevute = QStringLiteral("ricevute");

QString CountLine(int lines, const QString& what)
{
    return QStringLiteral("Il presente riepilogo contiene ") + QString::number(lines) + QLatin1Char(' ') + what
        + QLatin1Char('.');
}
