#include "common/ResultList.h"
#include "common/FieldCoding.h"
#include "common/Text.h"

#include <QFontMetrics>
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
    for (const ListColumn& c : columns) {
        const int index = layout.indexOf(c.field);
        Q_ASSERT_X(index >= 0, "LineFormat", qPrintable(c.field));
        cols.append({c.prefix, layout.offset(index), layout.field(index).capacity, c.width});
    }
}

QString LineFormat::line(const char* record) const
{
    ListLine l;
    for (qsizetype i = 0; i < cols.size(); ++i) {
        const Column& c = cols[i];
        l.text(c.prefix);
        const QString value = decodeField(record + c.offset, c.capacity);
        if (i + 1 < cols.size())
            l.column(value, c.width);
        else
            l.last(value);
    }
    return l.str();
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
    if (order == Order::Insertion) {
        for (const ListEntry& e : entries) lst->addItem(makeItem(e));
        return;
    }
    if (lst->count() == 0) {
        // A fresh fill: order the lines once (equal lines keep their archive order), then append.
        QList<const ListEntry*> sorted;
        sorted.reserve(entries.size());
        for (const ListEntry& e : entries) sorted.append(&e);
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const ListEntry* x, const ListEntry* y) { return ListTextLess(x->line, y->line); });
        for (const ListEntry* e : sorted) lst->addItem(makeItem(*e));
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
