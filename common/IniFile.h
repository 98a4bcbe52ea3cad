#pragma once
// INI text files (the settings file and the password file). Loaded whole on construction;
// release() writes the whole file back in the encoding it was read with (UTF-8 with a
// byte-order mark when missing or unmarked), LF line ends, through a safe write.
// Read and write failures throw ArchiveError.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

class IniFile {
public:
    explicit IniFile(const QString& path);

    QString readString(const QString& section, const QString& key) const;   // "" when missing
    void writeString(const QString& section, const QString& key, const QString& value);
    void release();                                      // writes the whole file back

    QByteArray toBytes() const;                          // what release() writes
    QString path() const { return filePath; }

    enum class Encoding { Utf8, Utf16LE, Utf16BE };

private:
    struct Section {
        QString name;
        QList<QPair<QString, QString>> entries;
    };
    qsizetype indexOfSection(const QString& name) const;   // -1 when missing
    void appendSection(const QString& name, QList<QPair<QString, QString>> entries);

    QString filePath;
    Encoding encoding = Encoding::Utf8;
    QList<Section> sections;
    // Section names folded a-z to A-Z -> index in `sections`: a damaged file with many thousands
    // of sections must still load in linear time.
    QHash<QString, qsizetype> sectionIndex;
};
