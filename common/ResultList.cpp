#include "common/ResultList.h"
#include "common/ArchiveFile.h"
#include "common/Cp1252.h"
#include "common/FieldCoding.h"
#include "common/FindNext.h"
#include "common/RecordDigest.h"
#include "platform/OneLineFields.h"
#include "platform/Text.h"

#include <QHash>
#include <QItemSelectionModel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Every line is one item of the list's item width, whatever its text.
class ItemWidthDelegate : public QStyledItemDelegate {
public:
    explicit ItemWidthDelegate(ResultView* view) : QStyledItemDelegate(view), view(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {view->itemWidth(), QStyledItemDelegate::sizeHint(option, index).height()};
    }
    // The size the line at `index` takes when drawn whole.
    QSize naturalSize(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        return QStyledItemDelegate::sizeHint(option, index);
    }

private:
    ResultView* view;
};

inline char16_t foldToUpper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

// The characters of the 256 Windows-1252 bytes.
std::array<char16_t, 256> cp1252Characters()
{
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b) table[size_t(b)] = fromCp1252Byte(static_cast<unsigned char>(b));
    return table;
}

const std::array<char16_t, 256> CharacterOfByte = cp1252Characters();

// Each byte's place in the list order (CompareListText) among the characters of the 256 bytes,
// from 1; a-z take the places of A-Z. 0 is left for the end of a line. The code page's order is
// not the characters' (the euro sign is 0x80), so a line's bytes are ordered by their places.
std::array<unsigned char, 256> byteOrderPlaces()
{
    std::array<char16_t, 256> folded{};
    for (size_t b = 0; b < 256; ++b) folded[b] = foldToUpper(CharacterOfByte[b]);
    std::array<char16_t, 256> sorted = folded;
    std::sort(sorted.begin(), sorted.end());
    const auto distinct = std::unique(sorted.begin(), sorted.end());
    std::array<unsigned char, 256> place{};
    for (size_t b = 0; b < 256; ++b)
        place[b] = static_cast<unsigned char>(1 + (std::lower_bound(sorted.begin(), distinct, folded[b]) - sorted.begin()));
    return place;
}
const std::array<unsigned char, 256> OrderPlaceOfByte = byteOrderPlaces();

// The units of a line of `length` units from `offset` that one key holds, as one number in the
// order CompareListText gives: four characters, folded, sixteen bits each; or eight bytes of the
// code page by their places (OrderPlaceOfByte). A unit past the line's end counts as 0, so a line
// that begins a longer one comes first.
quint64 keyAt(const char16_t* line, qsizetype length, qsizetype offset)
{
    quint64 key = 0;
    for (qsizetype i = offset; i < offset + 4; ++i) key = (key << 16) | (i < length ? foldToUpper(line[i]) : 0u);
    return key;
}

quint64 keyAt(const char* line, qsizetype length, qsizetype offset)
{
    quint64 key = 0;
    for (qsizetype i = offset; i < offset + 8; ++i)
        key = (key << 8) | (i < length ? OrderPlaceOfByte[static_cast<unsigned char>(line[i])] : 0u);
    return key;
}

// How many units `a` and `b` share from their beginnings, at most `limit`: eight bytes at a
// time, as 100,000 lines are each compared with the first for the part they all share.
template <class Unit>
qsizetype sharedLength(const Unit* a, const Unit* b, qsizetype limit)
{
    constexpr qsizetype perWord = qsizetype(sizeof(quint64) / sizeof(Unit));
    qsizetype i = 0;
    for (; i + perWord <= limit; i += perWord) {
        quint64 x, y;
        std::memcpy(&x, a + i, sizeof x);
        std::memcpy(&y, b + i, sizeof y);
        if (x != y) break;
    }
    while (i < limit && a[i] == b[i]) ++i;
    return i;
}

} // namespace

QString ListValue(const QString& value, int width)
{
    QString text = Trim(OneLineFields::oneLine(value));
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
    line += Trim(OneLineFields::oneLine(value));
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
        fitsCodePage = fitsCodePage && std::all_of(c.prefix.cbegin(), c.prefix.cend(), fitsCp1252);
        fixedLine += toCp1252(c.prefix);
        cols.append({c.prefix, int(fixedLine.size()), layout.offset(index), layout.field(index).capacity, c.width,
                     joinedOffset, joinedCapacity});
        if (cols.size() < columns.size()) fixedLine += QByteArray(c.width, ' ');
    }
}

namespace {

// Decodes at most `budget` bytes of the field (Windows-1252) at `d`; returns how many it wrote.
int putField(char16_t*& d, QByteArrayView field, int budget)
{
    const std::array<char16_t, 256>& characters = CharacterOfByte;
    const int n = int(qMin<qsizetype>(field.size(), budget));
    const auto* bytes = reinterpret_cast<const unsigned char*>(field.data());
    // Latin-1 first, sixteen bytes at a time where the processor can; then, in the few fields
    // with a byte above 0x7F, the bytes 0x80-0x9F, where Windows-1252 has its own characters (the
    // euro sign).
    int k = 0;
    bool high = false;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (; k + 16 <= n; k += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k));
        high = high || _mm_movemask_epi8(chunk) != 0;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), _mm_unpacklo_epi8(chunk, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k + 8), _mm_unpackhi_epi8(chunk, zero));
    }
    if (k + 8 <= n) {
        const __m128i chunk = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + k));
        high = high || (_mm_movemask_epi8(chunk) & 0xFF) != 0;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), _mm_unpacklo_epi8(chunk, zero));
        k += 8;
    }
#endif
    unsigned char any = 0;
    for (; k < n; ++k) {
        d[k] = bytes[k];
        any |= bytes[k];
    }
    high = high || any > 0x7F;
    if (high)
        for (k = 0; k < n; ++k) d[k] = characters[bytes[k]];
    d += n;
    return n;
}

// Copies `n` bytes, a few dozen: eight at a time, the last eight overlapping the ones before;
// fewer than eight in two or three overlapping pieces. Nothing is read or written outside them.
inline void copyFew(char* d, const char* from, qsizetype n)
{
    if (n >= 8) {
        for (qsizetype k = 0; k + 8 < n; k += 8) std::memcpy(d + k, from + k, 8);
        std::memcpy(d + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(d, from, 4);
        std::memcpy(d + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        d[0] = from[0];
        d[n / 2] = from[n / 2];
        d[n - 1] = from[n - 1];
    }
}

// Copies at most `budget` bytes of the field as they are stored; returns how many it wrote.
int putField(char*& d, QByteArrayView field, int budget)
{
    const int n = int(qMin<qsizetype>(field.size(), budget));
    copyFew(d, field.data(), n);
    d += n;
    return n;
}

// Copies `n` bytes sixteen at a time, the last sixteen overlapping the ones before: a line's
// fixed text, about a hundred bytes a line.
inline void copyBytes(char* d, const char* from, qsizetype n)
{
#ifdef __SSE2__
    const auto copy16 = [&](qsizetype k) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k)));
    };
    if (n >= 16) {
        for (qsizetype k = 0; k + 16 < n; k += 16) copy16(k);
        copy16(n - 16);
        return;
    }
#endif
    copyFew(d, from, n);
}

// Whether any of the `n` bytes at `p` is below 14, as a tab (9) and the line breaks (10, 13) are:
// eight at a time, as every field of 100,000 lines is asked; nothing read outside them.
inline bool anyBelow14(const char* p, qsizetype n)
{
    constexpr quint64 ones = 0x0101010101010101u, tops = 0x8080808080808080u;
    // A byte below 14 borrows into its top bit, where the byte itself had none.
    const auto below = [](quint64 x) { return ((x - ones * 14) & ~x & tops) != 0; };
    quint64 x = 0;
    if (n >= 8) {
        for (qsizetype k = 0; k + 8 < n; k += 8) {
            std::memcpy(&x, p + k, 8);
            if (below(x)) return true;
        }
        std::memcpy(&x, p + n - 8, 8);
        return below(x);
    }
    for (qsizetype k = 0; k < n; ++k)
        if (static_cast<unsigned char>(p[k]) < 14) return true;
    return false;
}

} // namespace

// A field's bytes as its line shows them: a tab or a line break (stored by another program) drawn
// with no width would move the columns after it, so they are blanks, as in a one-line field.
LineFormat::Stored LineFormat::shown(Stored field, char* room)
{
    if (!anyBelow14(field.data, field.size)) return field;
    return {room, OneLineFields::oneLineInto(field.data, field.size, room)};
}

qsizetype LineFormat::measure(const char* record, Fields& fields) const
{
    qsizetype length = 0;
    for (qsizetype i = 0; i < cols.size(); ++i) {
        const Column& c = cols[i];
        fields.first[i] = shown(Stored::of(storedBytes(record + c.offset, c.capacity)), fields.blanked[0][i]);
        const bool joined = c.joinedOffset >= 0;
        if (joined)
            fields.second[i] =
                shown(Stored::of(storedBytes(record + c.joinedOffset, c.joinedCapacity)), fields.blanked[1][i]);
        const bool last = i + 1 == cols.size();
        const qsizetype value = fields.first[i].size + (joined ? 1 + fields.second[i].size : 0);
        length += c.prefix.size() + (last ? value : c.width);
    }
    return length;
}

void LineFormat::write(const Fields& fields, char16_t* d) const
{
    for (qsizetype i = 0; i < cols.size(); ++i) {
        const Column& c = cols[i];
        const bool last = i + 1 == cols.size();
        // A few characters: copied here rather than by a call, which (a library copy for any
        // size) cost a summary of 100,000 lines a quarter more.
        const auto* prefix = reinterpret_cast<const char16_t*>(c.prefix.constData());
        for (qsizetype k = 0; k < c.prefix.size(); ++k) *d++ = prefix[k];
        const int budget = last ? std::numeric_limits<int>::max() : c.width;
        int written = putField(d, fields.first[i], budget);
        if (c.joinedOffset >= 0 && written < budget) {
            *d++ = u' ';
            ++written;
            written += putField(d, fields.second[i], budget - written);
        }
        if (!last) {
            std::fill_n(d, c.width - written, u' ');
            d += c.width - written;
        }
    }
}

void LineFormat::write(const Fields& fields, char* out) const
{
    // The fixed texts and the blanks at once, then each value over its blanks.
    copyBytes(out, fixedLine.constData(), fixedLine.size());
    for (qsizetype i = 0; i < cols.size(); ++i) {
        const Column& c = cols[i];
        const int budget = i + 1 == cols.size() ? std::numeric_limits<int>::max() : c.width;
        char* d = out + c.start;
        const int written = putField(d, fields.first[i], budget);
        if (c.joinedOffset >= 0 && written < budget) {
            *d++ = ' ';
            putField(d, fields.second[i], budget - written - 1);
        }
    }
}

qsizetype LineFormat::longestLength() const
{
    qsizetype length = 0;
    for (qsizetype i = 0; i < cols.size(); ++i) {
        const Column& c = cols[i];
        const bool last = i + 1 == cols.size();
        length += c.prefix.size()
            + (last ? c.capacity + (c.joinedOffset >= 0 ? 1 + c.joinedCapacity : 0) : c.width);
    }
    return length;
}

QString LineFormat::line(const char* record) const
{
    Fields fields;
    QString text(measure(record, fields), Qt::Uninitialized);
    write(fields, reinterpret_cast<char16_t*>(text.data()));
    return text;
}

ListLines::ListLines(std::initializer_list<ListEntry> entries)
{
    for (const ListEntry& e : entries) append(e);
}

ListLines::ListLines(const QList<ListEntry>& entries)
{
    for (const ListEntry& e : entries) append(e);
}

QString ListLines::line(qsizetype i) const
{
    const Row& row = rows[size_t(i)];
    if (isWide) return QString(wide.constData() + row.start, row.length);
    return fromCp1252(QByteArrayView(narrow.constData() + row.start, row.length));
}

QStringList ListLines::texts() const
{
    QStringList out;
    out.reserve(rows.size());
    for (qsizetype i = 0; i < size(); ++i) out.append(line(i));
    return out;
}

bool ListLines::holds(qsizetype i, const FoldedText& sought) const
{
    const Row& row = rows[size_t(i)];
    if (isWide) return ContainsFolded(QStringView(wide.constData() + row.start, row.length), sought.text);
    return sought.fits && ContainsFoldedBytes(QByteArrayView(narrow.constData() + row.start, row.length), sought.bytes);
}

qsizetype ListLines::firstHolding(qsizetype from, const FoldedText& sought) const
{
    // Every line of 100,000 may be tested: those shorter than the text are passed over here.
    const qsizetype n = size(), shortest = sought.text.size();
    for (qsizetype tested = 0, row = from; tested < n; ++tested, row = row + 1 == n ? 0 : row + 1)
        if (rows[size_t(row)].length >= shortest && holds(row, sought)) return row;
    return -1;
}

void ListLines::reserve(qsizetype lines, qsizetype characters)
{
    rows.reserve(rows.size() + size_t(lines));
    if (keyed) keys.reserve(keys.size() + size_t(lines));
    if (isWide) wide.reserve(wide.size() + characters);
    else narrow.reserve(narrow.size() + characters);
}

qsizetype ListLines::store(QStringView line)
{
    if (!isWide) {
        const qsizetype start = narrow.size();
        narrow.resize(start + line.size());
        char* d = narrow.data() + start;
        qsizetype k = 0;
        for (int b; k < line.size() && (b = cp1252Byte(line[k].unicode())) >= 0; ++k) d[k] = char(b);
        if (k == line.size()) return start;
        narrow.resize(start);
        widen();
    }
    const qsizetype start = wide.size();
    wide.append(line);
    return start;
}

void ListLines::widen()
{
    wide = fromCp1252(narrow);
    narrow = QByteArray();
    isWide = true;
    // The keys taken so far hold bytes by their places; they are taken again as characters.
    stale = size();
}

void ListLines::append(QStringView line, int position, quint64 digest)
{
    const qsizetype start = store(line);
    rows.push_back({start, int(line.size()), position, digest});
    takeKeys();
}

void ListLines::append(const LineFormat& format, const char* record, int position, quint64 digest)
{
    // 100,000 lines of a scan: each is measured, then written in place at the end of the text,
    // the fields' bytes as they are stored; no text of its own, no allocation per line.
    LineFormat::Fields fields;
    const qsizetype length = format.measure(record, fields);
    if (!isWide && !format.fitsCodePage) widen();
    qsizetype start;
    if (isWide) {
        start = wide.size();
        wide.resize(start + length);
        format.write(fields, reinterpret_cast<char16_t*>(wide.data()) + start);
    } else {
        start = narrow.size();
        narrow.resize(start + length);
        format.write(fields, narrow.data() + start);
    }
    rows.push_back({start, int(length), position, digest});
    takeKeys();
    fillAhead();
}

void ListLines::fillAhead()
{
    if (isWide)
        textAhead.reach(wide.data(), size_t(wide.size()) * sizeof(char16_t), size_t(wide.capacity()) * sizeof(char16_t));
    else
        textAhead.reach(narrow.data(), size_t(narrow.size()), size_t(narrow.capacity()));
    rowsAhead.reach(rows.data(), rows.size() * sizeof(Row), rows.capacity() * sizeof(Row));
    if (keyed) keysAhead.reach(keys.data(), keys.size() * sizeof(Keys), keys.capacity() * sizeof(Keys));
}

quint64 ListLines::keyOf(qsizetype row, qsizetype offset) const
{
    const Row& r = rows[size_t(row)];
    return isWide ? keyAt(reinterpret_cast<const char16_t*>(wide.constData()) + r.start, r.length, offset)
                  : keyAt(narrow.constData() + r.start, r.length, offset);
}

const void* ListLines::unitsAt(qsizetype row, qsizetype offset) const
{
    const Row& r = rows[size_t(row)];
    const qsizetype at = r.start + std::min<qsizetype>(offset, r.length);
    return isWide ? static_cast<const void*>(wide.constData() + at) : static_cast<const void*>(narrow.constData() + at);
}

qsizetype ListLines::sharedUnits(qsizetype a, qsizetype b, qsizetype limit) const
{
    const Row& x = rows[size_t(a)];
    const Row& y = rows[size_t(b)];
    limit = std::min<qsizetype>({limit, x.length, y.length});
    return isWide ? sharedLength(reinterpret_cast<const char16_t*>(wide.constData()) + x.start,
                                 reinterpret_cast<const char16_t*>(wide.constData()) + y.start, limit)
                  : sharedLength(narrow.constData() + x.start, narrow.constData() + y.start, limit);
}

void ListLines::takeKeys()
{
    // The part every line shares can only shrink as lines come: the keys of the lines before
    // are taken again when they are sorted (stale), which is seldom more than the first line.
    const qsizetype last = size() - 1;
    if (rows.size() == 1) {
        keyOffset = length(last);
    } else {
        const qsizetype i = sharedUnits(last, 0, keyOffset);
        if (i < keyOffset) {
            keyOffset = i;
            stale = last;
        }
    }
    if (keyed) keys.push_back(keysOf(last));
}

void ListLines::insert(qsizetype i, const ListEntry& entry)
{
    const qsizetype start = store(entry.line);
    rows.insert(rows.begin() + i, {start, int(entry.line.size()), entry.position, entry.digest});
    keyed = false;
    keys.clear();
}

ListLines::Keys ListLines::keysOf(qsizetype row) const
{
    return {keyOf(row, keyOffset), quint32(row)};
}

// 100,000 lines that share their beginnings ("Ric. n. ", the same surname) are ordered by keys,
// not by comparing texts: each line's key is the units after the part all lines share that one
// number holds, taken as the line is written, while it is at hand. The lines are ordered by their
// keys, then each run of equal keys by the units after, and so on until the lines of a run differ
// or end; equal lines keep the order they came in.
void ListLines::sort()
{
    const qsizetype n = size();
    if (n < 2) return;
    if (keyed) {
        for (qsizetype k = 0; k < stale; ++k) keys[size_t(k)] = keysOf(k);
    } else {
        // Lines put in place one by one: the keys after the part the lines share, found now.
        keyOffset = length(0);
        for (qsizetype k = 1; k < n && keyOffset > 0; ++k) keyOffset = sharedUnits(k, 0, keyOffset);
        keys.resize(size_t(n));
        for (qsizetype k = 0; k < n; ++k) keys[size_t(k)] = keysOf(k);
    }
    stale = 0;
    // The keys are ordered in place of being copied; a later sort takes them again.
    using Item = Keys;
    std::vector<Item> items = std::move(keys);
    keys = {};
    keysAhead = {};
    keyed = false;
    // Orders the items of [begin, end), which come in the order of their indices, by their keys;
    // equal keys keep that order. Many items: a stable radix sort, a byte of the key a pass from
    // the lowest, skipping the bytes they all share (the upper byte of each character, mostly).
    std::vector<Item> moved;
    const auto order = [&](size_t begin, size_t end) {
        const auto from = items.begin() + qsizetype(begin), to = items.begin() + qsizetype(end);
        if (end - begin < 256) {
            std::sort(from, to, [](const Item& x, const Item& y) {
                return x.key != y.key ? x.key < y.key : x.index < y.index;
            });
            return;
        }
        // The bytes every item shares are passed over; the others are counted in one reading, and
        // each pass moves the items from one array to the other.
        quint64 vary = 0;
        for (auto item = from; item != to; ++item) vary |= item->key ^ from->key;
        std::array<int, 8> shifts;
        size_t passCount = 0;
        for (int shift = 0; shift < 64; shift += 8)
            if ((vary >> shift) & 0xFF) shifts[passCount++] = shift;
        if (passCount == 0) return;
        std::vector<std::array<size_t, 256>> start(passCount);
        for (auto item = from; item != to; ++item)
            for (size_t p = 0; p < passCount; ++p) ++start[p][(item->key >> shifts[p]) & 0xFF];
        if (moved.capacity() < end - begin) {
            moved.reserve(end - begin);
            PrepareForWriting(moved.data(), (end - begin) * sizeof(Item));
        }
        moved.resize(end - begin);
        Item* source = &*from;
        Item* target = moved.data();
        for (size_t p = 0; p < passCount; ++p) {
            size_t sum = 0;
            for (size_t& count : start[p]) sum += std::exchange(count, sum);
            const int shift = shifts[p];
            for (size_t i = 0; i < end - begin; ++i) target[start[p][(source[i].key >> shift) & 0xFF]++] = source[i];
            std::swap(source, target);
        }
        if (source != &*from) std::copy(source, source + (end - begin), from);
    };
    // Then each run of equal keys: lines that all end within the keys are equal but for their
    // lengths; others are ordered by the keys further on.
    struct Range {
        size_t begin, end;
        qsizetype offset;   // of the keys the run shares
    };
    std::vector<Range> runs{{0, items.size(), keyOffset}};
    bool whole = true;   // the first range, whose keys are the rows'
    while (!runs.empty()) {
        const Range r = runs.back();
        runs.pop_back();
        const auto from = items.begin() + qsizetype(r.begin), to = items.begin() + qsizetype(r.end);
        if (!whole) {
            // These keys come from lines all over the text, in the order of the keys before: each
            // line's row, then its text, is asked for some items ahead, so the fetches overlap in
            // place of each waiting for memory in turn.
            const qsizetype count = to - from;
            for (qsizetype k = 0; k < count; ++k) {
                if (k + 32 < count) __builtin_prefetch(&rows[from[k + 32].index]);
                if (k + 16 < count) __builtin_prefetch(unitsAt(from[k + 16].index, r.offset));
                from[k].key = keyOf(from[k].index, r.offset);
            }
        }
        whole = false;
        order(r.begin, r.end);
        const qsizetype beyond = r.offset + unitsPerKey();
        for (auto run = from; run != to;) {
            const auto end = std::find_if(run, to, [&](const Item& item) { return item.key != run->key; });
            if (end - run > 1) {
                const bool longer = std::any_of(run, end, [&](const Item& item) { return length(item.index) > beyond; });
                if (longer) {
                    runs.push_back({size_t(run - items.begin()), size_t(end - items.begin()), beyond});
                } else {
                    std::sort(run, end, [&](const Item& x, const Item& y) {
                        const qsizetype a = length(x.index), b = length(y.index);
                        return a != b ? a < b : x.index < y.index;
                    });
                }
            }
            run = end;
        }
    }
    // The rows gathered in that order: each fetched from its old place, no fetch waiting for the
    // one before (following the cycles of the order in place waits on every row in turn).
    std::vector<Row> ordered;
    ordered.reserve(items.size());
    PrepareForWriting(ordered.data(), items.size() * sizeof(Row));
    for (const Item& item : items) ordered.push_back(rows[size_t(item.index)]);
    rows = std::move(ordered);
}

void ListLines::clear()
{
    narrow.clear();
    wide.clear();
    // A new text may come at the address of the one let go, without its pages.
    textAhead = {};
    isWide = false;
    rows.clear();
    keys.clear();
    keyOffset = 0;
    stale = 0;
    keyed = true;
}

int CompareListText(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = a.utf16();
    const char16_t* pb = b.utf16();
    // Sorting 100,000 lines that share their first characters: equal units are equal folded
    // too, so runs of them are passed four at a time and only differing units are folded.
    for (qsizetype i = sharedLength(pa, pb, n); i < n; ++i) {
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
    // A typewriter face has nothing to shape (no kerning, no ligatures): each line drawn skips
    // the shaping, which cost more than the drawing, and looks the same.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QModelIndex ResultModel::index(int row, int column, const QModelIndex& parent) const
{
    return row >= 0 && row < rows.size() && column == 0 && !parent.isValid() ? createIndex(row, 0) : QModelIndex();
}

int ResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

QVariant ResultModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size()) return {};
    if (role == Qt::DisplayRole) return rows.line(index.row());
    if (role == PositionRole) return rows.position(index.row());
    return {};
}

void ResultModel::clear()
{
    beginResetModel();
    rows.clear();
    longest = -1;
    endResetModel();
}

void ResultModel::append(ListLines lines)
{
    if (lines.isEmpty()) return;
    const int first = int(rows.size());
    qsizetype most = longest < 0 ? -1 : rows.length(longest);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.length(i) > most) {
            most = lines.length(i);
            longest = first + int(i);
        }
    }
    // One insertion for all the lines, so the view lays itself out once.
    beginInsertRows({}, first, int(first + lines.size() - 1));
    if (rows.isEmpty()) rows = std::move(lines);
    else
        for (qsizetype i = 0; i < lines.size(); ++i) rows.append(lines.line(i), lines.position(i), lines.digest(i));
    endInsertRows();
}

void ResultModel::insert(int row, const ListEntry& entry)
{
    const qsizetype most = longest < 0 ? -1 : rows.length(longest);
    if (longest >= row) ++longest;
    if (entry.line.size() > most) longest = row;
    beginInsertRows({}, row, row);
    rows.insert(row, entry);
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
    return fixedWidth != FitLines ? fixedWidth : std::max(lineWidth(), visibleWidth());
}

int ResultView::visibleWidth() const
{
    const int width = viewport()->width();
    const QScrollBar* bar = verticalScrollBar();
    if (verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded || bar->isVisibleTo(this) || count() == 0) return width;
    const qint64 linesHeight = qint64(count()) * naturalSize(0).height();
    return linesHeight > viewport()->height() ? width - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar)
                                              : width;
}

void ResultView::doItemsLayout()
{
    laidOutWidth = itemWidth();
    QListView::doItemsLayout();
}

QSize ResultView::naturalSize(int row) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.widget = this;
    return static_cast<const ItemWidthDelegate*>(itemDelegate())->naturalSize(option, rows->index(row));
}

int ResultView::lineWidth() const
{
    const int row = rows->longestRow();
    return row < 0 ? 0 : naturalSize(row).width();
}

bool ResultView::viewportEvent(QEvent* event)
{
    // Items as wide as the visible list follow its width, which also changes when the vertical
    // scroll bar comes or goes.
    if (event->type() == QEvent::Resize && fixedWidth == FitLines) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width() && itemWidth() != laidOutWidth)
            scheduleDelayedItemsLayout();
    }
    return QListView::viewportEvent(event);
}

std::optional<ListEntry> ResultView::item(int row) const
{
    if (row < 0 || row >= rows->entries().size()) return std::nullopt;
    return rows->entries().entry(row);
}

QRect ResultView::visualItemRect(int row) const
{
    return row < 0 || row >= count() ? QRect() : visualRect(rows->index(row));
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

void ResultList::add(ListLines lines)
{
    if (lines.isEmpty()) return;
    ResultModel* model = lst->lines();
    if (order == Order::Insertion || model->entries().isEmpty()) {
        // A sorted list being filled: order the lines once; equal lines keep their archive order.
        if (order == Order::Sorted) lines.sort();
        model->append(std::move(lines));
        return;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // After the last line that does not come after this one.
        const ListLines& all = model->entries();
        qsizetype low = 0, high = all.size();
        while (low < high) {
            const qsizetype mid = (low + high) / 2;
            if (ListTextLess(lines.line(i), all.line(mid))) high = mid;
            else low = mid + 1;
        }
        model->insert(int(low), lines.entry(i));
    }
}

int ResultList::count() const
{
    return lst->count();
}

std::optional<ListEntry> ResultList::selected() const
{
    return lst->item(SelectedRow(lst));
}

std::optional<int> ResultList::selectedPosition() const
{
    if (const std::optional<ListEntry> line = selected()) return line->position;
    return std::nullopt;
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
    return lst->lines()->entries().texts();
}

ReportLines ResultList::printLines(const QStringList& after) const
{
    // A copy, sharing the text: the list may change or go while the print dialog is shown.
    const auto listed = std::make_shared<const ListLines>(lst->lines()->entries());
    return ReportLines(listed->size() + after.size(), [listed, after](qsizetype first, qsizetype count) {
        QStringList made;
        made.reserve(count);
        for (qsizetype i = first; i < first + count; ++i)
            made.append(i < listed->size() ? listed->line(i) : after.at(i - listed->size()));
        return made;
    });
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
