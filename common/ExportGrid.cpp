/*
 * Holds and shows the export grid's cells. fillFromArchive scans an archive once and packs each
 * record's trimmed field values into one byte block: rowStart gives each row's offset and lengths
 * one byte per value. text() rebuilds a cell from these, preferring an edit stored in edits under
 * row * columns + column. data() and the view read through text(). setData records edits only for
 * editable columns. ExportGridView shows the model and can commit an open editor before its owner
 * reads the cells.
 */
#include "common/ExportGrid.h"
#include "common/ArchiveFile.h"
#include "common/Cp1252.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

// The constructor puts this column first, so model column c shows columns[c - 1].
const ExportGridColumn PositionColumn{QStringLiteral("N."), 60, false};

// Remembers the editor it opened, so a command can commit it.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The editor is remembered in a QPointer, which becomes null when the editor is destroyed.
    // commitOpenEdit therefore never sees a deleted editor. The member is mutable because this
    // override is const.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        open = editor;
        return editor;
    }
    mutable QPointer<QWidget> open;
};

} // namespace

// Until a fill, the view shows designRows empty rows.
ExportGridModel::ExportGridModel(const QList<ExportGridColumn>& columns, int designRows, QObject* parent)
    : QAbstractTableModel(parent), designRows(designRows), rows(designRows)
{
    cols.append(PositionColumn);
    cols.append(columns);
}

// Each field is stored as a length byte at its offset followed by its text. Names are resolved to
// offsets once, before the scan.
void ExportGridModel::fillFromArchive(const QString& path, const RecordLayout& layout, const QStringList& fields)
{
    struct Field {
        int offset;
        int capacity;
    };
    QList<Field> resolved;
    for (const QString& name : fields) {
        const int index = layout.indexOf(name);
        // A column naming no field is a mistake in the window's table, found at its first opening.
        if (index < 0) qFatal("export grid: the record has no field %s", qPrintable(name));
        resolved.append({layout.offset(index), layout.field(index).capacity});
    }
    Q_ASSERT(resolved.size() == cols.size() - 1);

    // Edits from an earlier fill are dropped with the read values.
    beginResetModel();
    bytes.clear();
    rowStart.clear();
    lengths.clear();
    edits.clear();
    filled = 0;
    try {
        ArchiveFile archive(path, layout.size());
        const int count = archive.count();
        rowStart.reserve(count);
        lengths.reserve(qsizetype(count) * resolved.size());
        archive.scan([&](int, const char* record) {
            rowStart.append(bytes.size());
            for (const Field& f : resolved) {
                const char* text = record + f.offset + 1;
                int begin = 0;
                // The length byte is capped at the field's capacity, so the value never reads
                // beyond the field. For example, length 5 over "  ab " gives begin 2 and end 4, so
                // "ab" is stored with length 2.
                int end = qMin(int(static_cast<unsigned char>(record[f.offset])), f.capacity);
                // Trimming on the bytes is trimming on the text: Windows-1252 keeps codes 0-32 as they are.
                while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
                while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
                bytes.append(text + begin, end - begin);
                // The length is kept as one byte and read back as unsigned char, so lengths 0 to
                // 255 round-trip.
                lengths.append(char(end - begin));
            }
            ++filled;
            return true;
        });
        archive.close();
    } catch (...) {
        // The rows read stay; rows never filled are not shown.
        rowStart.resize(filled);
        lengths.resize(qsizetype(filled) * resolved.size());
        // After a failure, rows is set to filled even when it is 0, so the design rows are not
        // shown then.
        rows = filled;
        endResetModel();
        throw;
    }
    // An empty archive shows designRows empty rows, and text() returns "" for each of them.
    rows = filled > 0 ? filled : designRows;
    endResetModel();
}

// Edits are checked first, so text typed into a design row past filled is shown and exported.
QString ExportGridModel::text(int row, int column) const
{
    const int columns = int(cols.size());
    const auto edit = edits.constFind(qint64(row) * columns + column);
    if (edit != edits.constEnd()) return *edit;
    if (row >= filled) return QString();
    if (column == 0) return QString::number(row + 1);
    // Example with 4 columns (N. plus 3 fields), cell (2, 3): first = 6, at = rowStart[2] +
    // lengths[6] + lengths[7], and the length is lengths[8].
    const qsizetype first = qsizetype(row) * (columns - 1);
    qint64 at = rowStart[row];
    for (int c = 1; c < column; ++c) at += static_cast<unsigned char>(lengths[first + c - 1]);
    const int length = static_cast<unsigned char>(lengths[first + column - 1]);
    return fromCp1252(QByteArrayView(bytes.constData() + at, length));
}

int ExportGridModel::width(int column) const
{
    return cols[column].width;
}

int ExportGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows;
}

int ExportGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(cols.size());
}

QVariant ExportGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

bool ExportGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The key matches text()'s row * columns + column. An edit is kept even if it equals the value
    // read.
    if (!index.isValid() || role != Qt::EditRole || !cols[index.column()].editable) return false;
    edits.insert(qint64(index.row()) * cols.size() + index.column(), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (cols[index.column()].editable) f |= Qt::ItemIsEditable;
    return f;
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < cols.size())
        return cols[section].header;
    return QAbstractTableModel::headerData(section, orientation, role);
}

ExportGridView::ExportGridView(ExportGridModel* model, QWidget* parent) : QTableView(parent), grid(model)
{
    setModel(model);
    // The view is the delegate's parent and so owns it. commitOpenEdit relies on this delegate
    // type.
    setItemDelegate(new GridDelegate(this));
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    // One fixed height for every row: the view never measures 100,000 rows.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(21);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Widths are taken once, here, from the model's columns.
    for (int c = 0; c < model->columnCount(); ++c) setColumnWidth(c, model->width(c));
}

void ExportGridView::commitOpenEdit()
{
    auto* delegate = static_cast<GridDelegate*>(itemDelegate());
    // Nothing happens unless the view is editing and the remembered editor still exists.
    if (state() != QAbstractItemView::EditingState || !delegate->open) return;
    QWidget* editor = delegate->open;
    // commitData sends the editor's value through setData into edits. NoHint opens no other
    // editor.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}
