#pragma once
// Fonts of the designs. A family that is not installed is drawn with its metric-compatible
// equivalent (Arial with Liberation Sans, Courier New with Liberation Mono, ...), so texts
// keep the widths the layouts were made for.
#include "platform/report/ReportDesign.h"

#include <QFont>
#include <QStringList>

namespace ReportFonts {

QString family(const QString& designFamily);
// The font of a text, unhinted so that its widths are the same on every device.
QFont font(const ReportFont& font, bool bold);
// The height of one line of text, in millimetres.
double lineHeight(const ReportFont& font);
// The text broken into lines no wider than `width` mm: at blanks where it can, anywhere in a
// word longer than a line. Every character but the blanks at the breaks is kept, in order; an
// empty text is one empty line.
QStringList wrap(const ReportFont& font, const QString& text, double width);

} // namespace ReportFonts
