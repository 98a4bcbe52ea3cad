#pragma once
// A report: a design whose objects the program fills, laid out into pages and painted once by
// one routine for the three outputs: the print dialog and printer, the preview window and PDF.
//
//   Report report(QStringLiteral(":/forms/riepilogo_dati.json"));
//   report.setText("txtTitolo", title);
//   report.prepare();
//   report.print(owner);
//
// Print and preview go through a seam: a test installs an output handler and receives the
// prepared report instead of the print dialog or the preview window.
#include "platform/report/ReportDesign.h"

#include <QList>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

// One object as it lands on one sheet: where, what part of it is visible, and its text.
struct PlacedObject {
    const ReportObject* object = nullptr;
    QRectF rect;          // mm from the paper's corner: the whole object
    QRectF clip;          // mm: the part of it shown on this sheet
    QString text;         // text objects: the text after macros
    int firstLine = 0;    // memo objects: the lines shown on this sheet, from this one on
    ReportLines lines;    // ... and wrapped text objects: every line of the text
};

struct PreparedPage {
    const ReportPage* page = nullptr;   // the design page it comes from (paper, orientation)
    QList<PlacedObject> objects;

    QSizeF size() const { return page->size(); }
    const PlacedObject* find(const QString& name) const;          // the first placement of an object
    QList<const PlacedObject*> findAll(const QString& name) const;
};

class Report {
public:
    enum class Output { Print, Preview };
    // Receives the prepared report instead of the print dialog or the preview window; returns
    // whether it "printed".
    using OutputHandler = std::function<bool(Output, const Report&)>;

    explicit Report(const QString& designPath);
    explicit Report(ReportDesign design);
    // Prepared pages point into the design: a report is moved, never copied.
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;
    Report(Report&&) = default;
    Report& operator=(Report&&) = default;

    const ReportDesign& design() const { return designData; }
    QString name() const { return designData.name; }

    // Finding and filling named objects. A name that the design lacks is a failure.
    ReportObject& object(const QString& name);
    const ReportObject& object(const QString& name) const;
    bool contains(const QString& name) const;
    void setText(const QString& name, const QString& text);
    void setLines(const QString& name, const ReportLines& lines);
    void setPicture(const QString& name, const QImage& picture);
    void setDrawing(const QString& name, std::function<void(QPainter&, const QRectF&)> drawing);
    // The named band, to change its objects together. A name that the design lacks is a failure.
    ReportBand& band(const QString& name);
    // Sets the height, in the design's units, of an object or of a band.
    void setHeight(const QString& name, double height);
    double height(const QString& name) const;

    // Lays out every page anew: bands flow down the printable area, a splittable band that
    // does not fit continues on the next sheets, [DATE] becomes the date of printing.
    void prepare();
    int pageCount() const { return pages.size(); }
    const PreparedPage& page(int index) const { return pages.at(index); }

    // Paints a prepared page on a painter whose device is at the paper's corner.
    void paint(QPainter& painter, int pageIndex) const;

    // The three outputs of the prepared report (prepared first when it was not).
    // false when the print dialog is cancelled. The dialog proposes `copies`; the printer makes
    // the copies of its one job, so the pages are painted once.
    bool print(QWidget* parent, int copies = 1);
    int presetCopies() const { return copies; }
    void preview(QWidget* parent);
    // Writes the PDF through a temporary file that replaces `path` only when complete; the
    // document's title, creator and subject (none when empty). The author is left out.
    void exportPdf(const QString& path, const QString& title, const QString& creator,
                   const QString& subject = QString());
    // Paints every page on a printer already chosen (print dialog, preview, tests).
    void printTo(QPrinter& printer) const;

    static OutputHandler setOutputHandler(OutputHandler handler);
    class ScopedOutputHandler {
    public:
        explicit ScopedOutputHandler(OutputHandler handler) : previous(setOutputHandler(std::move(handler))) {}
        ~ScopedOutputHandler() { setOutputHandler(std::move(previous)); }
    private:
        OutputHandler previous;
    };

private:
    ReportDesign designData;
    QList<PreparedPage> pages;
    int copies = 1;

    [[noreturn]] void missing(const QString& name) const;
    void ensurePrepared();
};
