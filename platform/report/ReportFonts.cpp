/*
 * Maps a design's font family to one that is installed, builds fonts from a ReportFont, and
 * measures texts in millimetres. Family lookups are cached, and the font function always goes
 * through them. lineHeight and wrap build their font the same way and measure it on one shared
 * 1200-dpi image, so their figures agree with each other whatever device later paints them.
 */
#include "platform/report/ReportFonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextLayout>

namespace ReportFonts {

// The first answer for each design family is kept for the program's life, so a font installed
// later is not picked up. A family that is neither installed nor in the table is returned
// unchanged.
QString family(const QString& designFamily)
{
    static QHash<QString, QString> resolved;
    if (const auto it = resolved.constFind(designFamily); it != resolved.constEnd()) return *it;
    static const QHash<QString, QString> equivalents = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
    };
    const QStringList installed = QFontDatabase::families();
    QString chosen = designFamily;
    // The installed check ignores case but the table lookup does not: "arial", when not installed,
    // stays "arial".
    if (!installed.contains(designFamily, Qt::CaseInsensitive) && equivalents.contains(designFamily))
        chosen = equivalents.value(designFamily);
    resolved.insert(designFamily, chosen);
    return chosen;
}

QFont font(const ReportFont& font, bool bold)
{
    QFont f(family(font.family));
    f.setPointSizeF(font.size);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

namespace {
// Texts are measured on a 1200-dpi device: fine enough for millimetre figures.
constexpr double kDpi = 1200;
// Built on first use. At 1200 dpi the image has about 47244 dots per metre, so metrics taken on it
// are in 1200-dpi pixels.
QImage& measuringDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(qRound(kDpi / 0.0254));
        image.setDotsPerMeterY(qRound(kDpi / 0.0254));
        return image;
    }();
    return device;
}
} // namespace

double lineHeight(const ReportFont& reportFont)
{
    // Pixels become millimetres by 25.4 / 1200: a height of 120 pixels is 2.54 mm.
    return QFontMetricsF(font(reportFont, reportFont.bold), &measuringDevice()).height() * 25.4 / kDpi;
}

QStringList wrap(const ReportFont& reportFont, const QString& text, double width)
{
    QTextLayout layout(text, font(reportFont, reportFont.bold), &measuringDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line gets the same width, turned from millimetres into pixels: 50 mm is about 2362
        // pixels.
        line.setLineWidth(width * kDpi / 25.4);
        QString part = text.mid(line.textStart(), line.textLength());
        while (part.endsWith(QLatin1Char(' '))) part.chop(1);   // the blank where the line breaks
        lines.append(part);
    }
    layout.endLayout();
    // An empty text makes no lines, so one empty line is added and callers always get at least
    // one.
    if (lines.isEmpty()) lines.append(QString());
    return lines;
}

} // namespace ReportFonts
