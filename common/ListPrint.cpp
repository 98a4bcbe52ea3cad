/*
 * Fills the "Riepilogo dati" design and prints it; the memo's height and its band's grow with the
 * number of lines.
 */
#include "common/ListPrint.h"
#include "platform/report/Report.h"

const QString ListPrintDesign = QStringLiteral(":/forms/riepilogo_dati.json");

void FillListPrint(Report& report, const QString& title, const ReportLines& lines)
{
    report.setText(QStringLiteral("txtTitolo"), title);
    report.setLines(QStringLiteral("txtRiepilogo"), lines);
    // E.g. 10 lines give a memo of 128.22 design units and a band of 138.22.
    const double memo = lines.size() * ListPrintLineHeight;
    report.setHeight(QStringLiteral("txtRiepilogo"), memo);
    report.setHeight(QStringLiteral("MasterData"), memo + ListPrintBandExtra);
}

void PrintList(const QString& title, const ReportLines& lines, QWidget* owner)
{
    Report report(ListPrintDesign);
    FillListPrint(report, title, lines);
    report.prepare();
    report.print(owner);
}
