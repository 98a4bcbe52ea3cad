#include "platform/report/ReportFonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>

namespace ReportFonts {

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

double lineHeight(const ReportFont& reportFont)
{
    // Measured on a 1200-dpi device: fine enough for a millimetre figure.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(qRound(1200 / 0.0254));
        image.setDotsPerMeterY(qRound(1200 / 0.0254));
        return image;
    }();
    return QFontMetricsF(font(reportFont, reportFont.bold), &device).height() * 25.4 / 1200.0;
}

} // namespace ReportFonts
