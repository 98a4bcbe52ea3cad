/*
 * Prepares what the installation puts beside the program. The password file is written only when
 * absent, so an existing user password survives. The manual is built as HTML: a cover, then one
 * chapter per help topic. A QTextDocument renders that HTML into a PDF held in memory, and
 * SafeWrite then stores the bytes in one call. The cover's logo is registered as a document
 * resource under the same URL its img tag names, so it is found without any file.
 */
#include "shell/Installation.h"
#include "platform/ArchiveError.h"
#include "platform/durable/SafeWrite.h"
#include "common/Artwork.h"
#include "shell/Maker.h"
#include "shell/PasswordFile.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QBuffer>
#include <QTextDocument>
#include <QUrl>

namespace Installation {

bool providePasswordFile(const QString& path)
{
    if (QFile::exists(path)) return false;
    PasswordFile(path).store(initialPassword);
    return true;
}

QList<HelpTopic> manualTopics()
{
    // The overview already holds every paragraph of the receipts topic; the topics of the
    // other windows join here as chapters of their own.
    return {startScreenHelpTopic()};
}

namespace {

QString chapterHtml(const HelpTopic& topic)
{
    // The page-break-before rule starts each chapter on a new page. The title and paragraphs are
    // HTML-escaped, so a '<' or '&' in the help text shows literally.
    QString html = QStringLiteral("<h2 style=\"color:#DC143C; font-size:18pt; page-break-before:always;\">%1</h2>")
                       .arg(topic.title.toHtmlEscaped());
    for (const QString& paragraph : topic.paragraphs)
        html += QStringLiteral("<p align=\"justify\" style=\"margin-bottom:8pt;\">%1</p>")
                    .arg(paragraph.toHtmlEscaped());
    return html;
}

QString manualHtml(const QList<HelpTopic>& topics)
{
    // One arg call fills %1, %2 and %3 with the maker's name, shown web address and e-mail,
    // escaped like the chapters.
    QString html = QStringLiteral(
        "<html><body style=\"font-family:'DejaVu Sans'; font-size:11pt; color:#1F2937;\">"
        "<p align=\"center\" style=\"margin-top:120pt;\"><img src=\"quorvani:logo\" width=\"170\" height=\"170\"></p>"
        "<p align=\"center\" style=\"font-size:40pt; font-weight:bold; color:#0F2C4C;\">Quorvani</p>"
        "<p align=\"center\" style=\"font-size:18pt; color:#1F6E8C;\">Guida all'utilizzo del software</p>"
        "<p align=\"center\" style=\"font-size:12pt;\">Ricevute, Clienti e tariffario per le strutture "
        "ricettive</p>"
        "<p><br><br><br><br><br><br><br><br></p>"
        "<p align=\"center\" style=\"font-size:10pt; color:#4B5563;\">%1<br>%2 &middot; %3</p>")
                       .arg(Maker::name.toHtmlEscaped(), Maker::webAddressShown.toHtmlEscaped(),
                            Maker::email.toHtmlEscaped());
    for (const HelpTopic& topic : topics) html += chapterHtml(topic);
    return html + QStringLiteral("</body></html>");
}

} // namespace

void writeManual(const QString& path)
{
    // Made whole in memory, then one checked write through the safe writer.
    QByteArray bytes;
    {
        // The scope ends the writer and buffer before the bytes are saved, so the saved bytes come
        // from a finished rendering.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        pdf.setTitle(QStringLiteral("Guida all'utilizzo di Quorvani"));
        pdf.setCreator(QStringLiteral("Quorvani"));
        // The page is rendered at 300 dots per inch on A4 with 20 mm margins.
        pdf.setResolution(300);

        QTextDocument document;
        // The URL must match the img src in manualHtml exactly, or the cover shows no logo.
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("quorvani:logo")),
                             Artwork::productLogo(512).toImage());
        document.setHtml(manualHtml(manualTopics()));
        document.print(&pdf);
    }
    SafeWrite::file(path, bytes);
}

} // namespace Installation
