#pragma once
// A report design as data: pages with paper, orientation and margins, bands, and named objects.
// Designs are JSON files under forms/ (compiled in as ":/forms/<name>.json"). Every length is
// kept in millimetres; a design written in 96-dpi units is converted when it is read.
#include <QColor>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>

class QPainter;

// A failure of the report layer, with its own message for the general error report.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct ReportFont {
    QString family = QStringLiteral("Arial");
    double size = 10;   // points
    bool bold = false;
    QColor colour = Qt::black;
};

// The lines of a memo (or of a wrapped text): a list of them, or how many there are and what makes
// any run of them. The lines of a long list are then made page by page as the pages are painted,
// not all of them before the print dialog. A part of them (mid) shares the whole.
class ReportLines {
public:
    // Makes the lines [first, first + count) of the whole.
    using Maker = std::function<QStringList(qsizetype first, qsizetype count)>;

    ReportLines() = default;
    ReportLines(QStringList lines) : given(std::move(lines)), count(given.size()) {}
    ReportLines(std::initializer_list<QString> lines) : ReportLines(QStringList(lines)) {}
    ReportLines(qsizetype count, Maker make);

    qsizetype size() const { return count; }
    bool isEmpty() const { return count == 0; }
    // The lines [first, first + n), made when they are asked for.
    ReportLines mid(qsizetype first, qsizetype n) const;
    // Every line, made now.
    QStringList list() const;

private:
    QStringList given;
    std::shared_ptr<const Maker> make;   // none: the lines are `given`
    qsizetype offset = 0;                // of the first line in `given` or in the maker's whole
    qsizetype count = 0;
};

struct ReportObject {
    enum class Kind { Text, Memo, Line, Shape, Picture };
    enum class LineStyle { Solid, Dot, Dash };

    Kind kind = Kind::Text;
    QString name;
    QRectF rect;                           // mm, from the band's (or the printable area's) corner
    // Text and memo.
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QColor background;                     // invalid: transparent
    double padLeft = 0, padTop = 0, padRight = 0, padBottom = 0;   // mm
    bool tags = false;                     // <b> and </b> honoured, &amp; &lt; &gt; decoded
    bool macros = false;                   // [DATE] replaced when the report is prepared
    // Text objects: a text wider than the box breaks into lines (at blanks, inside a word longer
    // than a line), laid out as one block by the alignment. Measured as typed: not with tags.
    bool wrap = false;
    QString text;                          // text objects
    ReportLines lines;                     // memo objects, one line each
    double lineHeight = 0;                 // memo line pitch in mm; 0: the font's own line height
    // Line and shape.
    QColor colour = Qt::black;             // a line's colour, a shape's border
    double penWidth = 0.2;                 // mm; a shape with 0 has no border
    LineStyle style = LineStyle::Solid;
    QColor fill;                           // shapes; invalid: outlined only
    // Picture: an image, or a drawing painted as vectors into the frame (in the device's pixels),
    // so that a printer or a PDF gets lines and text rather than dots.
    QImage picture;
    std::function<void(QPainter&, const QRectF&)> drawing;
};

struct ReportBand {
    enum class Kind { ReportTitle, Data, PageFooter };
    Kind kind = Kind::Data;
    QString name;
    double height = 0;                     // mm
    bool split = false;                    // a band taller than the room left continues on the next page
    QList<ReportObject> objects;
};

struct ReportPage {
    QString name;
    QSizeF paper;                          // mm, portrait (width <= height)
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;   // mm
    QList<ReportBand> bands;
    QList<ReportObject> objects;           // fixed objects, on every sheet of this page

    QSizeF size() const;                   // mm, as oriented
    QRectF printable() const;              // mm, inside the margins
};

struct ReportDesign {
    QString name;
    QString author;
    double unit = 1;                       // millimetres per design unit ("mm" or "px", 96 per inch)
    QList<ReportPage> pages;

    // The named object of any page or band, and the named band; null when the design has none.
    ReportObject* findObject(const QString& name);
    const ReportObject* findObject(const QString& name) const;
    ReportBand* findBand(const QString& name);
    const ReportBand* findBand(const QString& name) const;

    // Reads a design file (a resource path such as ":/forms/riepilogo_dati.json" or a file path).
    static ReportDesign load(const QString& path);
    static ReportDesign parse(const QByteArray& json, const QString& origin);
};

constexpr double kMmPerUnit = 25.4 / 96.0;   // one 96-dpi unit in millimetres
