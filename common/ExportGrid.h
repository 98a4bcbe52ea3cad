#pragma once
// The grid of the archive export windows: a table view over one compact model of our own. The
// values read from an archive stay in one block of Windows-1252 bytes with one length byte per
// cell, so 100,000 records cost little more than their text; only the cells a user edits are
// kept as strings. An edit changes only what is exported, never the archive.
#include "common/RecordLayout.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableView>

struct ExportGridColumn {
    QString header;
    int width = 0;        // pixels
    bool editable = false;
};

class ExportGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Column 0 is always "N.", the record's position, 60 pixels, read-only; `columns` follow it.
    ExportGridModel(const QList<ExportGridColumn>& columns, int designRows, QObject* parent = nullptr);

    // Replaces the rows by one scan of the archive at `path`: each record gives a row of its
    // position and the trimmed values of `fields` (one per column after "N."). An empty archive
    // leaves the design's empty rows. A failure keeps the rows read, drops the rest and is thrown
    // on (ArchiveError).
    void fillFromArchive(const QString& path, const RecordLayout& layout, const QStringList& fields);

    // The text of a cell as it stands: edited, read, or empty.
    QString text(int row, int column) const;
    int width(int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<ExportGridColumn> cols;   // "N." first
    int designRows;
    int rows;                       // rows shown
    int filled = 0;                 // rows holding values read
    QByteArray bytes;               // every value read, Windows-1252, row after row
    QList<qint64> rowStart;         // offset of each filled row in `bytes`
    QByteArray lengths;             // one length byte per value cell (fields hold at most 250 bytes)
    QHash<qint64, QString> edits;   // row * columns + column
};

// The view: alternating rows of 21 pixels, the columns' widths, no row header (the "N." column
// numbers the rows). An edit still open when a command runs is committed first.
class ExportGridView : public QTableView {
    Q_OBJECT
public:
    explicit ExportGridView(ExportGridModel* model, QWidget* parent = nullptr);
    ExportGridModel* gridModel() const { return grid; }
    // Commits and closes the cell editor that is open, if any.
    void commitOpenEdit();

private:
    ExportGridModel* grid;
};
