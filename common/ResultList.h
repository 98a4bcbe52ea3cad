#pragma once
// Result lists: windows that show records or table rows as lines of text. Written once here:
// how a line is built, the two orders, the look of the list, the record position each line
// keeps, and the count line below the searches and summaries.
#include "common/Cp1252.h"
#include "common/RecordLayout.h"
#include "platform/FreshMemory.h"
#include "platform/report/ReportDesign.h"
#include <QAbstractListModel>
#include <QFont>
#include <QList>
#include <QListView>
#include <QString>
#include <QStringView>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <vector>

// A column value: its tabs and line breaks made blanks as in a one-line field, trimmed, then
// padded with blanks and cut to `width`, so every column starts at the same character in every
// line, as it is drawn too. Longer values are cut without any mark.
QString ListValue(const QString& value, int width);

// One line built piece by piece: fixed texts and column values; the last value is not padded.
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

class ListLines;

// A record's list line, with the columns resolved against the layout once, so lines are
// decoded straight from the record bytes a scan hands over into their final text.
class LineFormat {
public:
    static constexpr int MaxColumns = 16;
    LineFormat(const RecordLayout& layout, const QList<ListColumn>& columns);
    QString line(const char* record) const;
    QString line(const Record& record) const { return line(record.bytes().constData()); }
    // The length of the longest line the format can give: what a list of these lines reserves
    // a line (memory only used as it is written).
    qsizetype longestLength() const;

private:
    friend class ListLines;
    struct Column {
        QString prefix;
        int start;   // where its value begins in the line, but for the last column's
        int offset;
        int capacity;
        int width;
        int joinedOffset;     // -1 when the column shows one field
        int joinedCapacity;
    };
    // Each column's stored field bytes (and its joined field's) in one record: set by measure()
    // for the format's columns only, the others left as they are, not cleared for every line.
    struct Stored {
        const char* data;
        qsizetype size;
        static Stored of(QByteArrayView bytes) { return {bytes.data(), bytes.size()}; }
        operator QByteArrayView() const { return {data, size}; }
    };
    struct Fields {
        Stored first[MaxColumns];
        Stored second[MaxColumns];
        // Where a field holding a tab or a line break has its bytes with them made blanks: a
        // field holds at most 255 bytes.
        char blanked[2][MaxColumns][255];
    };
    // The field's bytes, or where it holds a tab or a line break, its bytes with them made blanks
    // at `room` (255 bytes).
    static Stored shown(Stored field, char* room);
    // The length of the record's line, its fields found on the way.
    qsizetype measure(const char* record, Fields& fields) const;
    // Writes the line of `fields`, measure()'s length, at `out`: as characters, or in the
    // records' code page, which the fields are stored in.
    void write(const Fields& fields, char16_t* out) const;
    void write(const Fields& fields, char* out) const;

    QList<Column> cols;
    bool fitsCodePage = true;   // whether every fixed text can be written in the code page
    // The fixed texts of a line in the code page, each column but the last as blanks, up to
    // where the last column's value begins.
    QByteArray fixedLine;
};

// Order of sorted lists: character codes, with a-z counted as A-Z; a line that is the
// beginning of a longer one comes first. Qt's own sorting is not this order.
int CompareListText(QStringView a, QStringView b);
inline bool ListTextLess(QStringView a, QStringView b) { return CompareListText(a, b) < 0; }

// A line, the 1-based position of the record it was built from and that record's digest (none,
// 0, in lists nobody picks from).
struct ListEntry {
    QString line;
    int position = 0;
    quint64 digest = 0;
    QString text() const { return line; }
};
Q_DECLARE_TYPEINFO(ListEntry, Q_RELOCATABLE_TYPE);

// The lines of a list, each with its record's position and digest: every line's characters one
// after another in one text, never an object per line, so 100,000 lines cost little more than
// their characters and are built, ordered and dropped at once. The text is kept in the records'
// code page, a byte a character, while every line fits it (lines of records always do), and as
// characters once one line does not.
class ListLines {
public:
    ListLines() = default;
    ListLines(std::initializer_list<ListEntry> entries);
    ListLines(const QList<ListEntry>& entries);

    qsizetype size() const { return qsizetype(rows.size()); }
    bool isEmpty() const { return rows.empty(); }
    QString line(qsizetype i) const;
    qsizetype length(qsizetype i) const { return rows[size_t(i)].length; }
    int position(qsizetype i) const { return rows[size_t(i)].position; }
    quint64 digest(qsizetype i) const { return rows[size_t(i)].digest; }
    ListEntry entry(qsizetype i) const { return {line(i), position(i), digest(i)}; }
    // Every line, in order.
    QStringList texts() const;
    // Whether the line at `i` holds `sought`, A-Z and a-z alike.
    bool holds(qsizetype i, const FoldedText& sought) const;
    // The first line from `from` on, going round to the lines before it, that holds `sought`;
    // -1 when none does.
    qsizetype firstHolding(qsizetype from, const FoldedText& sought) const;

    // Room for `lines` more lines of `characters` more characters in all, taken at once: a scan
    // reserves for every record it reads, and only what is written is used.
    void reserve(qsizetype lines, qsizetype characters);
    void append(QStringView line, int position, quint64 digest = 0);
    void append(const ListEntry& entry) { append(entry.line, entry.position, entry.digest); }
    // The line `format` gives of `record`, written straight into the lines' text.
    void append(const LineFormat& format, const char* record, int position, quint64 digest = 0);
    void insert(qsizetype i, const ListEntry& entry);
    // In list order (CompareListText), equal lines in the order they came.
    void sort();
    void clear();

private:
    struct Row {
        qsizetype start;
        int length;
        int position;
        quint64 digest;
    };
    // A line's order key (sort): its units from keyOffset, as many as one number holds
    // (unitsPerKey), each by its place in the list order.
    struct Keys {
        quint64 key;
        quint32 index;   // the row's
    };
    // The last line's keys, and the part every line shares with it.
    void takeKeys();
    Keys keysOf(qsizetype row) const;
    // The units of the line at `row` from `offset` that one key holds, as one number (keyAt).
    quint64 keyOf(qsizetype row, qsizetype offset) const;
    // Eight units a key in the code page, a byte each; four as characters, sixteen bits each.
    qsizetype unitsPerKey() const { return isWide ? 4 : 8; }
    // Where the line at `row` has its unit at `offset` (or its end, if shorter).
    const void* unitsAt(qsizetype row, qsizetype offset) const;
    // How many units the lines at `a` and `b` share from their beginnings, at most `limit`.
    qsizetype sharedUnits(qsizetype a, qsizetype b, qsizetype limit) const;
    // Puts `line`'s characters after the text's, in the code page while they fit it; returns
    // where they begin.
    qsizetype store(QStringView line);
    // The text as characters from now on.
    void widen();

    QByteArray narrow;   // the lines in the code page, while every line fits it
    QString wide;        // the lines as characters, once one does not
    bool isWide = false;
    std::vector<Row> rows;
    std::vector<Keys> keys;    // each row's, while keyed; used up by the sort
    qsizetype keyOffset = 0;   // every line begins with the same characters up to here
    qsizetype stale = 0;       // the rows before this one have their keys from further on
    bool keyed = true;         // every row has its keys, from keyOffset from `stale` on
    // The text's, the rows' and the keys' pages taken ahead of the writing.
    FillAhead textAhead, rowsAhead, keysAhead;
    // Tells the FillAheads how far the last line's text, row and keys were written.
    void fillAhead();
};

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

// The lines of a result list and their record positions, in list order: a view's model over
// its ListLines.
class ResultModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int PositionRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;
    // A line's index without the general checks' calls: the view asks for every line's as it
    // lays out 100,000 of them.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const ListLines& entries() const { return rows; }
    // The row of a line with the most characters; -1 when empty.
    int longestRow() const { return longest; }
    void clear();
    void append(ListLines lines);
    void insert(int row, const ListEntry& entry);

private:
    ListLines rows;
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
    // The line at `row` (its text() and position), or none outside the list.
    std::optional<ListEntry> item(int row) const;
    // Where the line at `row` is drawn; empty outside the list.
    QRect visualItemRect(int row) const;

    void doItemsLayout() override;

protected:
    bool viewportEvent(QEvent* event) override;

private:
    // The width the lines are shown in: the visible list's, less the vertical scroll bar when
    // the lines will need it and it has not come yet; so the 100,000 lines laid out as the list
    // shows need no second layout when it comes.
    int visibleWidth() const;
    QSize naturalSize(int row) const;   // the line at `row` drawn whole

    ResultModel* rows;
    int fixedWidth = FitLines;
    int laidOutWidth = -1;   // the item width of the last layout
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
    void add(ListLines lines);
    void add(const QString& line, int position) { add(ListLines{{line, position}}); }
    int count() const;

    // The selected line with its record position; none when no line is selected.
    std::optional<ListEntry> selected() const;
    std::optional<int> selectedPosition() const;
    // Every line in list order, as shown.
    QStringList lines() const;
    // The same lines, then `after`, as the list print takes them: made a sheet at a time as the
    // print is painted, from the lines as they are now, and not every one of 100,000 beforehand.
    ReportLines printLines(const QStringList& after = {}) const;

    static int position(const std::optional<ListEntry>& item) { return item ? item->position : 0; }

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
