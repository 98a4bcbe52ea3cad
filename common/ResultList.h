#pragma once
// Result lists: windows that show records or table rows as lines of text. Written once here:
// how a line is built, the two orders, the look of the list, the record position each line
// keeps, and the count line below the searches and summaries.
#include "common/RecordLayout.h"
#include <QAbstractListModel>
#include <QFont>
#include <QList>
#include <QListView>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

// A column value: trimmed, then padded with blanks and cut to `width`, so every column starts
// at the same character in every line. Longer values are cut without any mark.
QString ListValue(const QString& value, int width);

// One line built piece by piece: fixed texts and column values; the last value is trimmed only.
class ListLine {
public:
    ListLine& text(QStringView fixed);
    ListLine& column(const QString& value, int width);
    ListLine& last(const QString& value);
    QString str() const { return line; }

private:
    QString line;
};

// A column of a record's line: the fixed text before it, the record field and its width. A
// column may join a second field after one blank ("Cognome Nome"): each field trimmed, the blank
// always there, then the whole padded and cut like one value.
struct ListColumn {
    QString prefix;
    QString field;
    int width;   // not used for the last column, which is trimmed and not padded
    QString joined = {};   // the second field, or none
};

// A record's list line, with the columns resolved against the layout once, so lines are
// built straight from the record bytes a scan hands over. The fixed texts must fit the records'
// code page (Windows-1252).
class LineFormat {
public:
    static constexpr int MaxColumns = 16;
    LineFormat(const RecordLayout& layout, const QList<ListColumn>& columns);
    QString line(const char* record) const;
    QString line(const Record& record) const { return line(record.bytes().constData()); }

private:
    struct Column {
        QByteArray prefix;    // in the code page of the records
        int offset;
        int capacity;
        int width;
        int joinedOffset;     // -1 when the column shows one field
        int joinedCapacity;
    };
    QList<Column> cols;
};

// Order of sorted lists: character codes, with a-z counted as A-Z; a line that is the
// beginning of a longer one comes first. Qt's own sorting is not this order.
int CompareListText(QStringView a, QStringView b);
inline bool ListTextLess(QStringView a, QStringView b) { return CompareListText(a, b) < 0; }

// What tells a record from any other as it was read: a 64-bit digest of its stored bytes. Two
// records with the same line (twins differing in a field the line does not show) differ here.
quint64 RecordDigest(const char* record, int size);

// A line, the 1-based position of the record it was built from and that record's digest (none,
// 0, in lists nobody picks from).
struct ListEntry {
    QString line;
    int position = 0;
    quint64 digest = 0;
    QString text() const { return line; }
};
// Lists of 100,000 lines grow and sort by moving bytes, not entry by entry.
Q_DECLARE_TYPEINFO(ListEntry, Q_RELOCATABLE_TYPE);

// A record's list line, from its bytes as a scan hands them over.
using RecordLine = std::function<QString(const char* record)>;

// The record of a chosen line, read whole, and its position.
struct ChosenRecord {
    Record record;
    int position;
};

// The record to load for the line chosen in a list of the archive at `path`, which may have
// changed since the list was filled (another workstation, a backup put back): the record whose
// stored bytes still give the line's digest, at the line's position or, when it moved, the first
// elsewhere; none when no record has them any more. Equal lines each keep their own record.
// A missing archive is created empty. Failures throw ArchiveError.
std::optional<ChosenRecord> ReadChosenRecord(const QString& path, const RecordLayout& layout, const ListEntry& chosen);

// Courier New 12, the font every list line is drawn in.
QFont ListFont();

// The lines of a result list and their record positions, in list order: one compact model,
// never an object per line, so 100,000 lines cost little more than their texts.
class ResultModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int PositionRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QList<ListEntry>& entries() const { return rows; }
    // The row of a line with the most characters; -1 when empty.
    int longestRow() const { return longest; }
    void clear();
    void append(QList<ListEntry> entries);
    void insert(int row, ListEntry entry);

private:
    QList<ListEntry> rows;
    int longest = -1;
};

// The list box of a result list: a view over its own ResultModel, with the few calls of a
// list box the windows use.
class ResultView : public QListView {
    Q_OBJECT
public:
    // An item width that follows the lines: the widest line's, at least the visible width.
    static constexpr int FitLines = 0;

    explicit ResultView(QWidget* parent = nullptr);

    // Every line is one item of this width (FitLines or pixels); wider lines are cut at it and the
    // list scrolls sideways to it.
    void setItemWidth(int width);
    int itemWidth() const;
    // The width the widest line takes as the list draws it (its text and the item's margins).
    int lineWidth() const;

    ResultModel* lines() const { return rows; }
    int count() const { return int(rows->entries().size()); }
    // The line at `row` (its text() and position), or nullptr outside the list; valid until the
    // list changes.
    const ListEntry* item(int row) const;
    int row(const ListEntry* item) const;
    QRect visualItemRect(const ListEntry* item) const;

protected:
    bool viewportEvent(QEvent* event) override;

private:
    ResultModel* rows;
    int fixedWidth = FitLines;
};

// A result list: its order, its item width (ResultView::setItemWidth) and the record position
// kept by every line.
class ResultList {
public:
    enum class Order { Sorted, Insertion };

    ResultList(ResultView* list, Order order, int itemWidth = ResultView::FitLines);

    ResultView* widget() const { return lst; }
    void clear();
    // Adds the lines at the end; a sorted list places each by its text (after equal lines).
    void add(QList<ListEntry> entries);
    void add(const QString& line, int position) { add(QList<ListEntry>{{line, position}}); }
    int count() const;

    // The selected line with its record position; none when no line is selected.
    std::optional<ListEntry> selected() const;
    std::optional<int> selectedPosition() const;
    // Every line in list order, as shown.
    QStringList lines() const;

    static int position(const ListEntry* item) { return item ? item->position : 0; }

private:
    ResultView* lst;
    Order order;
};

// The selected row of a result list, -1 when no line is selected.
int SelectedRow(const ResultView* list);
void SelectRow(ResultView* list, int row);

// "Il presente riepilogo contiene N schede." / "... N ricevute."
extern const QString CountSchede;     // "schede"
extern const QString CountRicevute;   // "ricevute"
QString CountLine(int lines, const QString& what);
