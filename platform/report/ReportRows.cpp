/*
 * Grows a band to fit memos filled with wrapped text. Each named memo gets its text wrapped to its
 * inner width and grows to hold the lines. The band's new height keeps the gap the design leaves
 * below the memo. When the band grows, objects spanning its full height stretch and objects on its
 * lower edge move down. All comparisons allow 0.01 mm.
 */
#include "platform/report/ReportRows.h"
#include "platform/report/Report.h"
#include "platform/report/ReportFonts.h"

#include <QtMath>
#include <algorithm>

namespace {
constexpr double Tolerance = 0.01;   // mm
bool same(double a, double b)
{
    return qAbs(a - b) < Tolerance;
}
} // namespace

void FillGrowingRow(Report& report, const QString& band, const QList<std::pair<QString, QString>>& memos)
{
    ReportBand& row = report.band(band);
    const double designed = row.height;
    double needed = designed;
    QList<const ReportObject*> filled;
    for (const auto& [name, text] : memos) {
        // Named in the capture: clang 14 does not capture a structured binding implicitly.
        auto memo = std::find_if(row.objects.begin(), row.objects.end(),
                                 [&name = name](const ReportObject& o) { return o.name == name; });
        if (memo == row.objects.end())
            throw ReportError(QStringLiteral("Oggetto \"%1\" non presente nella banda \"%2\" del modello di stampa \"%3\".")
                                  .arg(name, band, report.name()));
        // Measured before the memo grows. A band of 10 mm with a memo ending at 8 mm leaves 2 mm,
        // so if the memo grows to end at 14 mm the band needs 16 mm.
        const double below = designed - memo->rect.bottom();
        const double pitch = memo->lineHeight > 0 ? memo->lineHeight : ReportFonts::lineHeight(memo->font);
        memo->lines = ReportFonts::wrap(memo->font, text, memo->rect.width() - memo->padLeft - memo->padRight);
        // A memo never gets shorter than its designed height, even with fewer lines.
        memo->rect.setHeight(qMax(memo->rect.height(), memo->padTop + memo->lines.size() * pitch + memo->padBottom));
        needed = qMax(needed, memo->rect.bottom() + below);
        filled.append(&*memo);
    }
    // A band that grew by less than the tolerance keeps its height, and nothing in it moves.
    if (same(needed, designed)) return;
    for (ReportObject& o : row.objects) {
        // Filled memos are skipped, so one that spans the band keeps its own wrapped height
        // instead of being set to the band's.
        if (filled.contains(&o)) continue;
        if (same(o.rect.top(), 0) && same(o.rect.height(), designed)) o.rect.setHeight(needed);
        else if (same(o.rect.top(), designed)) o.rect.moveTop(needed);
    }
    row.height = needed;
}
