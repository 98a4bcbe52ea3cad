#pragma once
// Takes the place of the print dialog and the preview window for a test: every report handed to
// print or preview is kept as what was laid out and painted, page by page.
#include "platform/report/Report.h"

#include <QImage>
#include <QList>
#include <QPageLayout>

struct CapturedObject {
    QString name;
    ReportObject::Kind kind;
    QRectF rect;          // mm from the paper's corner
    QString text;         // text objects, after macros
    QStringList lines;    // memo objects: the lines on this sheet
    bool tags = false;
    ReportObject::LineStyle style = ReportObject::LineStyle::Solid;
};

struct CapturedPage {
    QSizeF size;          // mm, as oriented
    QPageLayout::Orientation orientation;
    QList<CapturedObject> objects;
    QImage image;         // the page painted at the capture's resolution

    const CapturedObject* find(const QString& name) const;
    QStringList texts() const;   // every text and memo line, in painting order
};

struct CapturedOutput {
    Report::Output kind;
    QString name;
    QList<CapturedPage> pages;
    int copies = 1;   // the copies the print dialog proposed
};

CapturedPage capturePage(const Report& report, int index, double dpi);

// A word as Poppler reads it from a page painted into a PDF: its box in mm from the paper's corner.
struct PdfWord {
    QString text;
    QRectF box;
};

// Paints one prepared page alone into a PDF at `path` and reads its words back, in Poppler's order.
QList<PdfWord> pdfWords(const Report& report, int index, const QString& path);

class ReportCapture {
public:
    explicit ReportCapture(double dpi = 96, bool printed = true);
    QList<CapturedOutput> outputs;
private:
    Report::ScopedOutputHandler handler;
};
