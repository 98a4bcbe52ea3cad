/*
 * Loads an INI file into an ordered list of sections, each an ordered list of key and value pairs,
 * and writes that list back. The constructor picks the text encoding from a byte-order mark,
 * splits lines, and builds the sections while filling a hash from upper-cased section name to
 * position. readString and writeString find a section through that hash and a key by a scan that
 * ignores A-Z case. toBytes rebuilds the text from the lists, so comments, blank lines and the
 * original spacing are not carried over, and release hands those bytes to SafeWrite.
 */
#include "common/IniFile.h"
#include "platform/ArchiveError.h"
#include "common/Cp1252.h"
#include "platform/durable/SafeWrite.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {
const QByteArray BomUtf8("\xEF\xBB\xBF");
const QByteArray BomUtf16LE("\xFF\xFE");
const QByteArray BomUtf16BE("\xFE\xFF");

QString decode(QByteArrayView bytes, QStringConverter::Encoding encoding, bool* failed = nullptr)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    // hasError, checked after the whole input, reports any invalid sequence, and the unmarked case
    // uses that to fall back to Windows-1252.
    if (failed) *failed = decoder.hasError();
    return text;
}

// One line of the file holds one entry: a line break inside a value would split it.
QString oneLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}
} // namespace

IniFile::IniFile(const QString& path) : filePath(path)
{
    QFile file(path);
    if (!file.exists()) return;
    if (!file.open(QIODevice::ReadOnly))
        throw ArchiveError(QStringLiteral("Impossibile leggere il file %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ArchiveError(QStringLiteral("Impossibile leggere il file %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));

    QString text;
    if (bytes.startsWith(BomUtf8)) {
        text = decode(QByteArrayView(bytes).sliced(3), QStringConverter::Utf8);
    } else if (bytes.startsWith(BomUtf16LE)) {
        // Only the UTF-16 marks change the encoding; a file read as UTF-8 or as Windows-1252 is
        // written back as UTF-8 with a byte-order mark.
        encoding = Encoding::Utf16LE;
        text = decode(QByteArrayView(bytes).sliced(2), QStringConverter::Utf16LE);
    } else if (bytes.startsWith(BomUtf16BE)) {
        encoding = Encoding::Utf16BE;
        text = decode(QByteArrayView(bytes).sliced(2), QStringConverter::Utf16BE);
    } else {
        // Unmarked files are UTF-8; a file typed by hand in the old 8-bit code page keeps its accents.
        bool invalid = false;
        text = decode(bytes, QStringConverter::Utf8, &invalid);
        if (invalid) text = fromCp1252(bytes);
    }

    // CR LF, LF and a lone CR all end a line; the empty lines this leaves are skipped.
    text.replace(u'\r', u'\n');
    qsizetype current = -1;   // the section that entries go to; none before the first
    for (const QStringView piece : QStringView(text).tokenize(u'\n', Qt::SkipEmptyParts)) {
        const QString line = Trim(piece.toString());
        if (line.isEmpty() || line.startsWith(u';')) continue;
        // A name seen again reuses its first section, ignoring A-Z case: "[Ut]" followed later by
        // "[UT]" puts the entries of both in one section named "Ut".
        if (line.startsWith(u'[') && line.endsWith(u']') && line.size() >= 2) {
            const QString name = Trim(line.mid(1, line.size() - 2));
            current = indexOfSection(name);
            if (current < 0) {
                appendSection(name, {});
                current = sections.size() - 1;
            }
            continue;
        }
        // Entries before the first section header are dropped, so they are lost when the file is
        // written back.
        if (current < 0) continue;
        const qsizetype equals = line.indexOf(u'=');
        // A line without "=" is kept as a key with an empty value and is written back as "key=".
        if (equals < 0) sections[current].entries.append({line, QString()});
        else sections[current].entries.append({Trim(line.left(equals)), Trim(line.mid(equals + 1))});
    }
}

qsizetype IniFile::indexOfSection(const QString& name) const
{
    return sectionIndex.value(UpperAZ(name), -1);
}

void IniFile::appendSection(const QString& name, QList<QPair<QString, QString>> entries)
{
    sectionIndex.insert(UpperAZ(name), sections.size());
    sections.append({name, std::move(entries)});
}

QString IniFile::readString(const QString& section, const QString& key) const
{
    const qsizetype index = indexOfSection(section);
    if (index < 0) return {};
    // When a key is repeated in a section, the first occurrence is the one read and written; later
    // ones stay as they are.
    for (const auto& entry : sections[index].entries)
        if (SameTextAZ(entry.first, key)) return entry.second;
    return {};
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    const qsizetype index = indexOfSection(section);
    if (index < 0) {
        appendSection(section, {{key, value}});
        return;
    }
    for (auto& entry : sections[index].entries) {
        if (SameTextAZ(entry.first, key)) {
            entry.second = value;
            return;
        }
    }
    sections[index].entries.append({key, value});
}

QByteArray IniFile::toBytes() const
{
    QString text;
    for (const Section& s : sections) {
        // Each section is followed by an empty line, so the file ends with one.
        text += u'[' + oneLine(s.name) + QStringLiteral("]\n");
        for (const auto& entry : s.entries) text += oneLine(entry.first) + u'=' + oneLine(entry.second) + u'\n';
        text += u'\n';
    }
    switch (encoding) {
    case Encoding::Utf16LE: return BomUtf16LE + QStringEncoder(QStringConverter::Utf16LE).encode(text);
    case Encoding::Utf16BE: return BomUtf16BE + QStringEncoder(QStringConverter::Utf16BE).encode(text);
    case Encoding::Utf8: break;
    }
    return BomUtf8 + text.toUtf8();
}

void IniFile::release()
{
    SafeWrite::file(filePath, toBytes());
}
