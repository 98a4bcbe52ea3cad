#pragma once
// A record layout as data: field names and capacities in order; offsets and size follow.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <initializer_list>

struct FieldDef {
    QString name;
    int capacity;
};

class RecordLayout {
public:
    explicit RecordLayout(QList<FieldDef> fields);

    int size() const { return total; }
    int fieldCount() const { return int(defs.size()); }
    const FieldDef& field(int index) const { return defs[index]; }
    int indexOf(const QString& name) const;                 // -1 when absent
    int offset(int index) const { return offsets[index]; }
    int offset(const QString& name) const;
    int capacity(const QString& name) const;
    const QList<FieldDef>& fields() const { return defs; }

private:
    QList<FieldDef> defs;
    QList<int> offsets;
    QHash<QString, int> byName;
    int total = 0;
};

// One record's bytes, read and written by field name.
class Record {
public:
    explicit Record(const RecordLayout& layout);                 // every field empty
    Record(const RecordLayout& layout, QByteArray bytes);         // bytes of layout.size()

    const RecordLayout& layout() const { return *lay; }
    QString get(const QString& name) const;
    QString get(int index) const;
    void set(const QString& name, const QString& text);
    void set(int index, const QString& text);
    const QByteArray& bytes() const { return data; }

private:
    const RecordLayout* lay;
    QByteArray data;
};
