#include "platform/report/Report.h"
#include "platform/Clock.h"
#include "platform/report/ReportFonts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kEpsilon = 1e-6;   // mm

bool splitsText(const ReportObject& o)
{
    return o.kind == ReportObject::Kind::Text || o.kind == ReportObject::Kind::Memo;
}

double linePitch(const ReportObject& o)
{
    return o.lineHeight > 0 ? o.lineHeight : ReportFonts::lineHeight(o.font);
}

// Lays out the bands of one design page into sheets.
class Layout {
public:
    Layout(const ReportPage& page, const QString& date, QList<PreparedPage>& sheets)
        : page(page), date(date), sheets(sheets), area(page.printable())
    {
        for (const auto& band : page.bands)
            if (band.kind == ReportBand::Kind::PageFooter) footerHeight += band.height;
    }

    void run()
    {
        startSheet();
        for (const auto& band : page.bands)
            if (band.kind != ReportBand::Kind::PageFooter) flow(band);
        finishSheet();
    }

private:
    const ReportPage& page;
    const QString& date;
    QList<PreparedPage>& sheets;
    QRectF area;
    double footerHeight = 0;
    double cursor = 0;       // mm from the paper's top: where the next band starts
    bool flowed = false;     // whether this sheet holds a band of the flow already

    double bottom() const { return area.bottom() - footerHeight; }

    void startSheet()
    {
        sheets.append(PreparedPage{&page, {}});
        const QRectF paper(QPointF(0, 0), page.size());
        for (const auto& object : page.objects) place(object, area.topLeft(), paper);
        cursor = area.top();
        flowed = false;
    }

    void finishSheet()
    {
        double y = bottom();
        for (const auto& band : page.bands) {
            if (band.kind != ReportBand::Kind::PageFooter) continue;
            placeSlice(band, 0, band.height, y);
            y += band.height;
        }
    }

    void nextSheet()
    {
        finishSheet();
        startSheet();
    }

    void flow(const ReportBand& band)
    {
        double offset = 0;   // how much of the band is placed already
        for (;;) {
            const double room = bottom() - cursor;
            if (band.height - offset <= room + kEpsilon) {
                placeSlice(band, offset, band.height, cursor);
                cursor += band.height - offset;
                flowed = true;
                return;
            }
            if (!band.split && flowed) {   // a band that may not split starts on a new sheet
                nextSheet();
                continue;
            }
            double end = breakPoint(band, offset, offset + room);
            if (end <= offset + kEpsilon) {
                if (flowed) {              // nothing of it fits here: the next sheet has more room
                    nextSheet();
                    continue;
                }
                end = offset + room;       // taller than a whole sheet: cut it where the sheet ends
            }
            placeSlice(band, offset, end, cursor);
            if (!hasContentBelow(band, end)) {   // only blank band is left: no sheet for it
                cursor += end - offset;
                flowed = true;
                return;
            }
            offset = end;
            nextSheet();
        }
    }

    static bool hasContentBelow(const ReportBand& band, double from)
    {
        for (const auto& o : band.objects) {
            if (o.kind == ReportObject::Kind::Memo) {
                const double pitch = linePitch(o);
                const double lastTop = o.rect.top() + o.padTop + (o.lines.size() - 1) * pitch;
                if (!o.lines.isEmpty() && lastTop >= from - kEpsilon && lastTop + pitch <= o.rect.bottom() + kEpsilon)
                    return true;
                if (o.background.isValid() && o.rect.bottom() > from + kEpsilon) return true;
            } else if (o.rect.bottom() > from + kEpsilon || o.rect.top() >= from - kEpsilon) {
                return true;
            }
        }
        return false;
    }

    // The lowest cut at or above `end` that passes through no line of text; `start` if none.
    static double breakPoint(const ReportBand& band, double start, double end)
    {
        for (bool moved = true; moved;) {
            moved = false;
            for (const auto& o : band.objects) {
                if (!splitsText(o)) continue;
                double cut = end;
                if (o.kind == ReportObject::Kind::Text) {
                    if (o.rect.top() < end - kEpsilon && o.rect.bottom() > end + kEpsilon) cut = o.rect.top();
                } else {
                    const double first = o.rect.top() + o.padTop, pitch = linePitch(o);
                    if (end > first + kEpsilon && end < o.rect.bottom() - kEpsilon) {
                        const double k = std::floor((end - first) / pitch + kEpsilon);
                        const double lineTop = first + k * pitch;
                        if (lineTop + pitch > end + kEpsilon) cut = lineTop;
                    }
                }
                if (cut < end - kEpsilon) {
                    end = qMax(cut, start);
                    moved = true;
                }
            }
        }
        return end;
    }

    // Places the part [from, to) of a band with its top at `y` on the current sheet.
    void placeSlice(const ReportBand& band, double from, double to, double y)
    {
        const QRectF slice(0, y, page.size().width(), to - from);
        for (const auto& object : band.objects) {
            const QRectF& r = object.rect;
            const bool inside = r.height() > kEpsilon ? (r.top() < to - kEpsilon && r.bottom() > from + kEpsilon)
                                                      : (r.top() >= from - kEpsilon && r.top() < to - kEpsilon);
            if (!inside) continue;
            place(object, QPointF(area.left(), y - from), slice);
            if (object.kind == ReportObject::Kind::Memo) keepLines(sheets.last().objects.last(), from, to);
        }
    }

    void place(const ReportObject& object, QPointF origin, const QRectF& slice)
    {
        PlacedObject placed;
        placed.object = &object;
        placed.rect = object.rect.translated(origin);
        const bool ownArea = splitsText(object) || object.kind == ReportObject::Kind::Picture;
        placed.clip = ownArea ? placed.rect.intersected(slice) : slice;
        if (object.kind == ReportObject::Kind::Text) {
            placed.text = object.text;
            if (object.macros) placed.text.replace(QLatin1String("[DATE]"), date);
            if (object.wrap)
                placed.lines = ReportFonts::wrap(object.font, placed.text,
                                                 object.rect.width() - object.padLeft - object.padRight);
        }
        if (object.kind == ReportObject::Kind::Memo) {
            placed.lines = object.lines;
            if (object.macros) {
                QStringList lines = object.lines.list();
                lines.replaceInStrings(QLatin1String("[DATE]"), date);
                placed.lines = lines;
            }
        }
        sheets.last().objects.append(placed);
    }

    // A memo keeps the lines that lie whole within the band's part [from, to) and its own height.
    // They lie one below the other at the memo's pitch: the first kept and the first past them
    // are found from it, then settled by the very tests each line is kept by, not by testing the
    // 100,000 lines of a list print on each of its sheets.
    static void keepLines(PlacedObject& placed, double from, double to)
    {
        const ReportObject& o = *placed.object;
        const double first = o.rect.top() + o.padTop, pitch = linePitch(o);
        const double limit = qMin(to, o.rect.bottom());
        const qsizetype count = placed.lines.size();
        const auto before = [&](qsizetype i) { return first + double(i) * pitch < from - kEpsilon; };
        const auto within = [&](qsizetype i) { return first + double(i) * pitch + pitch <= limit + kEpsilon; };
        const auto around = [&](double line) {
            return std::isfinite(line) ? qsizetype(std::clamp(line, 0.0, double(count))) : qsizetype(0);
        };
        qsizetype begin = around(std::ceil((from - kEpsilon - first) / pitch));
        while (begin > 0 && !before(begin - 1)) --begin;
        while (begin < count && before(begin)) ++begin;
        qsizetype end = std::max(begin, around(std::floor((limit + kEpsilon - first) / pitch)));
        while (end > begin && !within(end - 1)) --end;
        while (end < count && within(end)) ++end;
        placed.firstLine = begin < end ? int(begin) : 0;
        placed.lines = placed.lines.mid(begin, end - begin);
    }
};

} // namespace

const PlacedObject* PreparedPage::find(const QString& name) const
{
    for (const auto& placed : objects)
        if (placed.object->name == name) return &placed;
    return nullptr;
}

QList<const PlacedObject*> PreparedPage::findAll(const QString& name) const
{
    QList<const PlacedObject*> found;
    for (const auto& placed : objects)
        if (placed.object->name == name) found.append(&placed);
    return found;
}

Report::Report(const QString& designPath) : Report(ReportDesign::load(designPath)) {}

Report::Report(ReportDesign design) : designData(std::move(design))
{
    // Prepared pages point at the design's objects: the report keeps lists of its own, shared
    // with no other copy of the design, so that filling it never moves them.
    designData.pages.detach();
    for (auto& page : designData.pages) {
        page.objects.detach();
        page.bands.detach();
        for (auto& band : page.bands) band.objects.detach();
    }
}

bool Report::contains(const QString& name) const
{
    return designData.findObject(name) || designData.findBand(name);
}

ReportObject& Report::object(const QString& name)
{
    if (ReportObject* found = designData.findObject(name)) return *found;
    missing(name);
}

const ReportObject& Report::object(const QString& name) const
{
    if (const ReportObject* found = designData.findObject(name)) return *found;
    missing(name);
}

ReportBand& Report::band(const QString& name)
{
    if (ReportBand* found = designData.findBand(name)) return *found;
    missing(name);
}

void Report::missing(const QString& name) const
{
    throw ReportError(QStringLiteral("Oggetto \"%1\" non presente nel modello di stampa \"%2\".").arg(name, designData.name));
}

void Report::setText(const QString& name, const QString& text)
{
    object(name).text = text;
}

void Report::setLines(const QString& name, const ReportLines& lines)
{
    object(name).lines = lines;
}

void Report::setPicture(const QString& name, const QImage& picture)
{
    object(name).picture = picture;
}

void Report::setDrawing(const QString& name, std::function<void(QPainter&, const QRectF&)> drawing)
{
    object(name).drawing = std::move(drawing);
}

void Report::setHeight(const QString& name, double height)
{
    if (ReportBand* band = designData.findBand(name)) band->height = height * designData.unit;
    else object(name).rect.setHeight(height * designData.unit);
}

double Report::height(const QString& name) const
{
    if (const ReportBand* band = designData.findBand(name)) return band->height / designData.unit;
    return object(name).rect.height() / designData.unit;
}

void Report::prepare()
{
    pages.clear();
    const QString date = Clock::today().toString(QStringLiteral("dd/MM/yyyy"));
    for (const auto& page : designData.pages) Layout(page, date, pages).run();
}

void Report::ensurePrepared()
{
    if (pages.isEmpty()) prepare();
}
