/*
 * Builds a ReportDesign from JSON. load reads the file, parse turns the bytes into a JSON object,
 * and a Reader fills pages, bands and objects from it, multiplying lengths by the file's unit
 * scale. A file with "extends" loads its base first and then applies its own "remove" and "change"
 * lists to it; a file without it reads its pages, and every object starts from the file-wide font
 * and padding before its own keys apply. Lookups by name return the first match, checking a page's
 * own objects before its bands' objects. Malformed input throws ReportError with the file's origin
 * in the message.
 */
#include "platform/report/ReportDesign.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>

#include <algorithm>
#include <type_traits>

// The paper is kept portrait (readPage puts the shorter side first), so landscape swaps it: a 210
// × 297 sheet becomes 297 × 210.
QSizeF ReportPage::size() const
{
    return orientation == QPageLayout::Landscape ? paper.transposed() : paper;
}

// The area inside the margins on the oriented sheet: 10 mm margins on a 210 × 297 portrait sheet
// give (10, 10, 190, 277).
QRectF ReportPage::printable() const
{
    const QSizeF s = size();
    return QRectF(marginLeft, marginTop, s.width() - marginLeft - marginRight,
                  s.height() - marginTop - marginBottom);
}

namespace {

// Lookups const or not as the design is, so that writing through one detaches the design's
// lists instead of writing into a copy that shares them.
template <class Design, class T>
using Like = std::conditional_t<std::is_const_v<Design>, const T, T>;

// Pages are searched in order, and within a page its own objects before any band's. The first
// object with the name is returned, or null when none has it.
template <class Design>
Like<Design, ReportObject>* objectIn(Design& design, const QString& name)
{
    for (auto& page : design.pages) {
        for (auto& object : page.objects)
            if (object.name == name) return &object;
        for (auto& band : page.bands)
            for (auto& object : band.objects)
                if (object.name == name) return &object;
    }
    return nullptr;
}

// Only bands are searched, so an object's name never matches here. The first band with the name is
// returned, or null.
template <class Design>
Like<Design, ReportBand>* bandIn(Design& design, const QString& name)
{
    for (auto& page : design.pages)
        for (auto& band : page.bands)
            if (band.name == name) return &band;
    return nullptr;
}

} // namespace

// The maker is held through a shared pointer, so copies and slices made by mid share one maker.
// They differ only in offset and count.
ReportLines::ReportLines(qsizetype count, Maker make)
    : make(std::make_shared<const Maker>(std::move(make))), count(count)
{
}

// First is clamped to [0, count] and n to the lines left after it, so out-of-range requests shrink
// instead of failing. The offset adds to the current one, so slices of slices stay absolute. With
// offset 0 and count 10, mid(8, 5) gives offset 8 and count 2; mid(-3, 4) gives offset 0 and count
// 4.
ReportLines ReportLines::mid(qsizetype first, qsizetype n) const
{
    first = std::clamp<qsizetype>(first, 0, count);
    ReportLines part = *this;
    part.offset = offset + first;
    part.count = std::clamp<qsizetype>(n, 0, count - first);
    return part;
}

// The maker is asked for the absolute offset and count, and is not called at all for an empty
// slice. A given list is returned whole when the slice covers it exactly, and cut with
// QStringList::mid otherwise.
QStringList ReportLines::list() const
{
    if (make) return count > 0 ? (*make)(offset, count) : QStringList();
    return offset == 0 && count == given.size() ? given : given.mid(offset, count);
}

ReportObject* ReportDesign::findObject(const QString& name)
{
    return objectIn(*this, name);
}

const ReportObject* ReportDesign::findObject(const QString& name) const
{
    return objectIn(*this, name);
}

ReportBand* ReportDesign::findBand(const QString& name)
{
    return bandIn(*this, name);
}

const ReportBand* ReportDesign::findBand(const QString& name) const
{
    return bandIn(*this, name);
}

namespace {

// Reads one design file; a variant design names its base and lists what differs from it.
class Reader {
public:
    // The origin appears in every error message, and its directory is where an "extends" base is
    // looked up.
    Reader(QString origin) : origin(std::move(origin)) {}

    ReportDesign read(const QJsonObject& root)
    {
        ReportDesign design;
        // The base path is the origin's directory plus the name and ".json": origin
        // ":/forms/a.json" with "extends": "b" loads ":/forms/b.json". The base may itself extend
        // another file, since load comes back through read.
        if (root.contains(QLatin1String("extends"))) {
            const QString base = QFileInfo(origin).path() + QLatin1Char('/')
                                 + root.value(QLatin1String("extends")).toString() + QLatin1String(".json");
            design = ReportDesign::load(base);
            // The variant's own unit scales the numbers in its "change" entries. The variant's own
            // "font", "padding" and "pages" keys are not read.
            scale = unitScale(root.value(QLatin1String("units")).toString(QStringLiteral("mm")));
            variant(design, root);
        } else {
            // The scale must be set before the defaults, because the default padding is scaled by
            // it. The font and padding must be set before the pages, because readObject copies
            // them into each object as it is read.
            scale = unitScale(root.value(QLatin1String("units")).toString(QStringLiteral("mm")));
            defaultFont(root.value(QLatin1String("font")).toObject());
            defaultPadding(root.value(QLatin1String("padding")));
            for (const auto& page : root.value(QLatin1String("pages")).toArray()) design.pages.append(readPage(page.toObject()));
            if (design.pages.isEmpty()) fail(QStringLiteral("nessuna pagina"));
        }
        // Stored so that Report can turn heights in design units into millimetres and back.
        design.unit = scale;
        // Name and author are set only when the file gives them, so a variant keeps its base's
        // values otherwise.
        if (root.contains(QLatin1String("name"))) design.name = root.value(QLatin1String("name")).toString();
        if (root.contains(QLatin1String("author"))) design.author = root.value(QLatin1String("author")).toString();
        return design;
    }

private:
    QString origin;
    // 1 for "mm" and kMmPerUnit for "px"; unitScale accepts no other unit.
    double scale = 1;                      // millimetres per design unit
    ReportFont font;
    // Left, top, right, bottom, already in millimetres.
    double padding[4] = {0, 0, 0, 0};

    [[noreturn]] void fail(const QString& what) const
    {
        throw ReportError(QStringLiteral("Modello di stampa non valido (%1): %2.").arg(origin, what));
    }

    // Callers pass "mm" when the file has no "units" key. Any other string throws.
    double unitScale(const QString& units) const
    {
        if (units == QLatin1String("mm")) return 1;
        if (units == QLatin1String("px")) return kMmPerUnit;
        fail(QStringLiteral("unità sconosciuta \"%1\"").arg(units));
    }

    // A non-string value becomes an empty string, which is not a valid colour, so it throws like a
    // bad name.
    QColor colour(const QJsonValue& value) const
    {
        const QColor c = QColor::fromString(value.toString());
        if (!c.isValid()) fail(QStringLiteral("colore non valido \"%1\"").arg(value.toString()));
        return c;
    }

    void defaultFont(const QJsonObject& json) { applyFont(font, json); }

    // Without the key the padding stays zero. Any other value must be an array of exactly four
    // numbers; a non-array counts as an empty array and throws.
    void defaultPadding(const QJsonValue& value)
    {
        if (value.isUndefined()) return;
        const QJsonArray a = value.toArray();
        if (a.size() != 4) fail(QStringLiteral("padding: servono quattro valori"));
        for (int i = 0; i < 4; ++i) padding[i] = a[i].toDouble() * scale;
    }

    // Only the keys present change the font. "size" is taken as is and is not multiplied by the
    // unit scale.
    void applyFont(ReportFont& f, const QJsonObject& json) const
    {
        if (json.contains(QLatin1String("family"))) f.family = json.value(QLatin1String("family")).toString();
        if (json.contains(QLatin1String("size"))) f.size = json.value(QLatin1String("size")).toDouble();
        if (json.contains(QLatin1String("bold"))) f.bold = json.value(QLatin1String("bold")).toBool();
        if (json.contains(QLatin1String("colour"))) f.colour = colour(json.value(QLatin1String("colour")));
    }

    // Any value other than "landscape", an absent one included, gives portrait.
    static QPageLayout::Orientation orientation(const QString& text)
    {
        return text == QLatin1String("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait;
    }

    ReportPage readPage(const QJsonObject& json) const
    {
        ReportPage page;
        page.name = json.value(QLatin1String("name")).toString();
        const QJsonValue paper = json.value(QLatin1String("paper"));
        // Paper is either "A4" or a [width, height] pair. The pair is stored shorter side first,
        // so [297, 210] and [210, 297] both give 210 × 297, and only "orientation" turns the
        // sheet.
        if (paper.toString() == QLatin1String("A4")) {
            page.paper = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
        } else if (paper.isArray() && paper.toArray().size() == 2) {
            const double w = paper.toArray()[0].toDouble(), h = paper.toArray()[1].toDouble();
            page.paper = QSizeF(qMin(w, h), qMax(w, h));
        } else {
            fail(QStringLiteral("formato della carta mancante"));
        }
        page.orientation = orientation(json.value(QLatin1String("orientation")).toString());
        // Margins are taken as millimetres without the unit scale. An absent or empty array keeps
        // ReportPage's defaults, and any other count than four throws.
        const QJsonArray margins = json.value(QLatin1String("margins")).toArray();
        if (!margins.isEmpty()) {
            if (margins.size() != 4) fail(QStringLiteral("margini: servono quattro valori"));
            page.marginLeft = margins[0].toDouble();
            page.marginTop = margins[1].toDouble();
            page.marginRight = margins[2].toDouble();
            page.marginBottom = margins[3].toDouble();
        }
        for (const auto& band : json.value(QLatin1String("bands")).toArray()) page.bands.append(readBand(band.toObject()));
        for (const auto& object : json.value(QLatin1String("objects")).toArray()) page.objects.append(readObject(object.toObject()));
        // Copies run after the page's objects are read, and they repeat only page objects, never
        // band objects. A later copy entry also sees the objects appended by earlier ones.
        for (const auto& copy : json.value(QLatin1String("copies")).toArray()) copyObjects(page, copy.toObject());
        return page;
    }

    // A sheet that carries the same block twice: the objects whose names end with the suffix
    // "from" (digits may follow it: "txtTotTassa_A2") are repeated with the suffix "to",
    // shifted by "offset", with the listed changes.
    static QString copyName(const QString& name, const QString& from, const QString& to)
    {
        // The last occurrence of the suffix is used, and only digits may follow it. With from "_A"
        // and to "_B", "txtTotTassa_A2" becomes "txtTotTassa_B2", while "txt_Ax" gives an empty
        // string, meaning the object is not copied.
        const qsizetype at = name.lastIndexOf(from);
        if (at < 0) return {};
        for (qsizetype i = at + from.size(); i < name.size(); ++i)
            if (!name[i].isDigit()) return {};
        return QString(name).replace(at, from.size(), to);
    }

    void copyObjects(ReportPage& page, const QJsonObject& json) const
    {
        const QString from = json.value(QLatin1String("from")).toString(), to = json.value(QLatin1String("to")).toString();
        const QJsonArray offset = json.value(QLatin1String("offset")).toArray();
        if (from.isEmpty() || to.isEmpty() || offset.size() != 2) fail(QStringLiteral("copia senza \"from\", \"to\" e \"offset\""));
        const QPointF shift(offset[0].toDouble() * scale, offset[1].toDouble() * scale);
        const QJsonObject changes = json.value(QLatin1String("change")).toObject();
        // Change keys are the names of the originals, not of the copies. Each key must fit the
        // suffix rule and name an existing page object, and all keys are checked before anything
        // is copied.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            if (copyName(it.key(), from, to).isEmpty() || !std::any_of(page.objects.cbegin(), page.objects.cend(),
                                                                       [&](const ReportObject& o) { return o.name == it.key(); }))
                fail(QStringLiteral("copia: oggetto \"%1\" inesistente").arg(it.key()));
        // The count is taken before the loop, so the copies appended here are not copied again.
        const qsizetype count = page.objects.size();
        for (qsizetype i = 0; i < count; ++i) {
            const QString name = copyName(page.objects[i].name, from, to);
            if (name.isEmpty()) continue;
            // The copy takes every property of the original, is shifted by the scaled offset, and
            // only then gets its changes. A change with "left" or "top" therefore sets an absolute
            // position that replaces the shift.
            ReportObject copy = page.objects[i];
            copy.name = name;
            copy.rect.translate(shift);
            if (changes.contains(page.objects[i].name)) apply(copy, changes.value(page.objects[i].name).toObject());
            page.objects.append(copy);
        }
    }

    ReportBand readBand(const QJsonObject& json) const
    {
        ReportBand band;
        band.name = json.value(QLatin1String("name")).toString();
        const QString kind = json.value(QLatin1String("kind")).toString();
        // Only these three kinds are accepted. Report lays out the page footers at the sheet's
        // bottom and flows the others down the sheet.
        if (kind == QLatin1String("reportTitle")) band.kind = ReportBand::Kind::ReportTitle;
        else if (kind == QLatin1String("data")) band.kind = ReportBand::Kind::Data;
        else if (kind == QLatin1String("pageFooter")) band.kind = ReportBand::Kind::PageFooter;
        else fail(QStringLiteral("banda \"%1\" di tipo sconosciuto \"%2\"").arg(band.name, kind));
        // "split" is false when absent, so a band stays whole unless the file allows splitting.
        // Its objects are positioned from the band's top, since Report compares their rectangles
        // with the band's cut points.
        band.height = json.value(QLatin1String("height")).toDouble() * scale;
        band.split = json.value(QLatin1String("split")).toBool();
        for (const auto& object : json.value(QLatin1String("objects")).toArray()) band.objects.append(readObject(object.toObject()));
        return band;
    }

    ReportObject readObject(const QJsonObject& json) const
    {
        ReportObject object;
        const QString type = json.value(QLatin1String("type")).toString();
        // The kind is checked first; the error for an unknown type reads the name straight from
        // the JSON.
        if (type == QLatin1String("text")) object.kind = ReportObject::Kind::Text;
        else if (type == QLatin1String("memo")) object.kind = ReportObject::Kind::Memo;
        else if (type == QLatin1String("line")) object.kind = ReportObject::Kind::Line;
        else if (type == QLatin1String("shape")) object.kind = ReportObject::Kind::Shape;
        else if (type == QLatin1String("picture")) object.kind = ReportObject::Kind::Picture;
        else fail(QStringLiteral("oggetto \"%1\" di tipo sconosciuto \"%2\"").arg(json.value(QLatin1String("name")).toString(), type));
        object.name = json.value(QLatin1String("name")).toString();
        object.font = font;
        object.padLeft = padding[0];
        object.padTop = padding[1];
        object.padRight = padding[2];
        object.padBottom = padding[3];
        // Shapes start with no outline width, while other kinds keep ReportObject's default; an
        // explicit "lineWidth" still overrides it.
        if (object.kind == ReportObject::Kind::Shape) object.penWidth = 0;
        apply(object, json);
        return object;
    }

    // Sets every property the JSON names; the others keep their values.
    void apply(ReportObject& object, const QJsonObject& json) const
    {
        auto has = [&](const char* key) { return json.contains(QLatin1String(key)); };
        auto number = [&](const char* key) { return json.value(QLatin1String(key)).toDouble() * scale; };
        if (has("left")) object.rect.moveLeft(number("left"));
        if (has("top")) object.rect.moveTop(number("top"));
        if (has("width")) object.rect.setWidth(number("width"));
        if (has("height")) object.rect.setHeight(number("height"));
        if (has("font")) applyFont(object.font, json.value(QLatin1String("font")).toObject());
        if (has("align")) {
            const QString a = json.value(QLatin1String("align")).toString();
            // Only the horizontal bits are replaced and the vertical ones kept. An unknown value
            // means left.
            object.alignment = (object.alignment & Qt::AlignVertical_Mask)
                               | (a == QLatin1String("center") ? Qt::AlignHCenter
                                  : a == QLatin1String("right") ? Qt::AlignRight : Qt::AlignLeft);
        }
        if (has("valign")) {
            const QString a = json.value(QLatin1String("valign")).toString();
            // Only the vertical bits are replaced and the horizontal ones kept. An unknown value
            // means top.
            object.alignment = (object.alignment & Qt::AlignHorizontal_Mask)
                               | (a == QLatin1String("center") ? Qt::AlignVCenter
                                  : a == QLatin1String("bottom") ? Qt::AlignBottom : Qt::AlignTop);
        }
        if (has("background")) object.background = colour(json.value(QLatin1String("background")));
        if (has("padding")) {
            const QJsonArray a = json.value(QLatin1String("padding")).toArray();
            if (a.size() != 4) fail(QStringLiteral("padding di \"%1\": servono quattro valori").arg(object.name));
            object.padLeft = a[0].toDouble() * scale;
            object.padTop = a[1].toDouble() * scale;
            object.padRight = a[2].toDouble() * scale;
            object.padBottom = a[3].toDouble() * scale;
        }
        if (has("tags")) object.tags = json.value(QLatin1String("tags")).toBool();
        if (has("macros")) object.macros = json.value(QLatin1String("macros")).toBool();
        if (has("wrap")) object.wrap = json.value(QLatin1String("wrap")).toBool();
        if (has("text")) object.text = json.value(QLatin1String("text")).toString();
        if (has("lines")) {
            QStringList lines;
            for (const auto& line : json.value(QLatin1String("lines")).toArray()) lines.append(line.toString());
            object.lines = lines;
        }
        if (has("lineHeight")) object.lineHeight = number("lineHeight");
        if (has("colour")) object.colour = colour(json.value(QLatin1String("colour")));
        // "border" sets the same colour as "colour", and it wins when both are present because it
        // is applied second.
        if (has("border")) object.colour = colour(json.value(QLatin1String("border")));
        if (has("lineWidth")) object.penWidth = number("lineWidth");
        if (has("style")) {
            const QString s = json.value(QLatin1String("style")).toString();
            // Any unknown style is solid.
            object.style = s == QLatin1String("dot") ? ReportObject::LineStyle::Dot
                           : s == QLatin1String("dash") ? ReportObject::LineStyle::Dash
                                                        : ReportObject::LineStyle::Solid;
        }
        if (has("fill")) object.fill = colour(json.value(QLatin1String("fill")));
        if (has("picture")) {
            const QString path = json.value(QLatin1String("picture")).toString();
            // The path is loaded as given, and an image that cannot be read throws.
            if (!object.picture.load(path)) fail(QStringLiteral("immagine \"%1\" non leggibile").arg(path));
        }
    }

    // Unlike findObject it never returns null: an unknown name throws.
    ReportObject* find(ReportDesign& design, const QString& name) const
    {
        if (ReportObject* object = design.findObject(name)) return object;
        fail(QStringLiteral("oggetto \"%1\" inesistente").arg(name));
    }

    void variant(ReportDesign& design, const QJsonObject& root) const
    {
        for (const auto& value : root.value(QLatin1String("remove")).toArray()) {
            const QString name = value.toString();
            // The lookup only checks that the name exists, and throws if it does not. Every object
            // with that name is then removed from all pages and bands, not just the first.
            find(design, name);
            auto removeFrom = [&](QList<ReportObject>& list) {
                list.removeIf([&](const ReportObject& o) { return o.name == name; });
            };
            for (auto& page : design.pages) {
                removeFrom(page.objects);
                for (auto& band : page.bands) removeFrom(band.objects);
            }
        }
        const QJsonObject changes = root.value(QLatin1String("change")).toObject();
        // Changes run after removals, so naming a removed object throws. Each change reaches only
        // the first object with its name.
        for (auto it = changes.begin(); it != changes.end(); ++it) apply(*find(design, it.key()), it.value().toObject());
    }
};

} // namespace

ReportDesign ReportDesign::load(const QString& path)
{
    QFile file(path);
    // The path becomes the origin, so errors and any "extends" lookup refer to it.
    if (!file.open(QIODevice::ReadOnly)) throw ReportError(QStringLiteral("Modello di stampa non trovato: %1.").arg(path));
    return parse(file.readAll(), path);
}

ReportDesign ReportDesign::parse(const QByteArray& json, const QString& origin)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Anything but a JSON object at the top, a parse error included, throws with the parser's
    // error text.
    if (!document.isObject())
        throw ReportError(QStringLiteral("Modello di stampa non valido (%1): %2.").arg(origin, error.errorString()));
    return Reader(origin).read(document.object());
}
