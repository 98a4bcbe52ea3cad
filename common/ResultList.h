#pragma once
// Result lists: windows that show records or table rows as lines of text. Written once here:
// how a line is built, the two orders, the look of the list, the record position each line
// keeps, and the count line below the searches and summaries.
#include "common/RecordLayout.h"
#include <QFont>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

class QListWidget;
class QListWidgetItem;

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

// A column of a record's line: the fixed text before it, the record field and its width.
struct ListColumn {
    QString prefix;
    QString field;
    int width;   // not used for the last column, which is trimmed and not padded
};

// A record's list line, with the columns resolved against the layout once, so lines are
// built straight from the record bytes a scan hands over.
class LineFormat {
public:
    static constexpr int MaxColumns = 16;
    LineFormat(const RecordLayout& layout, const QList<ListColumn>& columns);
    QString line(const char* record) const;
    QString line(const Record& record) const { return line(record.bytes().constData()); }

private:
    struct Column {
        QString prefix;
        int offset;
        int capacity;
        int width;
    };
    QList<Column> cols;
};

// Order of sorted lists: character codes, with a-z counted as A-Z; a line that is the
// beginning of a longer one comes first. Qt's own sorting is not this order.
int CompareListText(QStringView a, QStringView b);
inline bool ListTextLess(QStringView a, QStringView b) { return CompareListText(a, b) < 0; }

// A line and the 1-based position of the record it was built from.
struct ListEntry {
    QString line;
    int position = 0;
};

// Courier New 12, the font every list line is drawn in.
QFont ListFont();

// A list box used as a result list: its order, its item width (lines wider than the window
// scroll sideways) and the record position kept by every line.
class ResultList {
public:
    enum class Order { Sorted, Insertion };

    ResultList(QListWidget* list, Order order, int itemWidth);

    QListWidget* widget() const { return lst; }
    void clear();
    // Adds the lines at the end; a sorted list places each by its text (after equal lines).
    void add(const QList<ListEntry>& entries);
    void add(const QString& line, int position) { add(QList<ListEntry>{{line, position}}); }
    int count() const;

    // The selected line's record position; none when no line is selected.
    std::optional<int> selectedPosition() const;
    // Every line in list order, as shown.
    QStringList lines() const;

    static int position(const QListWidgetItem* item);

private:
    void appendAll(const QList<const ListEntry*>& entries);
    QListWidget* lst;
    Order order;
};

// The selected row of a list box, -1 when no line is selected.
int SelectedRow(const QListWidget* list);
void SelectRow(QListWidget* list, int row);

// "Il presente riepilogo contiene N schede." / "... N ricevute."
extern const QString CountSchede;     // "schede"
extern const QString CountRicevute;   // "ricevute"
QString CountLine(int lines, const QString& what);
