#pragma once
// The list print "Riepilogo dati": a title band, then every line of a list in list order,
// unchanged, in one memo whose band continues over the following pages, and the footer with
// the date of printing.
#include "platform/report/ReportDesign.h"
#include <QString>

class Report;
class QWidget;

extern const QString ListPrintDesign;       // the design under forms/
constexpr double ListPrintLineHeight = 12.822;   // design units per memo line
constexpr double ListPrintBandExtra = 10;        // the band is the memo's height plus this

// Fills the design: the title, the lines, the memo's height and its band's height.
void FillListPrint(Report& report, const QString& title, const ReportLines& lines);
// Fills the design and prints it through the report engine's print dialog.
void PrintList(const QString& title, const ReportLines& lines, QWidget* owner);
