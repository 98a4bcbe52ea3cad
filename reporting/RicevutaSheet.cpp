/*
 * Fills the two-copy receipt sheet from a fixed table that maps each left-copy text object (suffix
 * _A) to a pattern and the editor controls it reads. fill walks the table once per copy, renames
 * each object to its right-copy twin for the second pass, and substitutes the trimmed control
 * texts into the pattern. Each value is escaped and the text is bolded only where the target
 * object honours tags. designPath picks the design per output, and controlText reads a named
 * control from an editor widget.
 */
#include "reporting/RicevutaSheet.h"
#include "platform/Text.h"
#include "platform/report/ReportMarkup.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace RicevutaSheet {

namespace {

// One text object of the left copy: its text is the pattern with %1, %2, ... replaced by the
// trimmed texts of the controls; `bold` wraps it in <b> and </b> where the object honours tags.
struct SheetText {
    QString object;
    QString pattern;
    QStringList controls;
    bool bold = false;
};

const QList<SheetText>& sheetTexts()
{
    // Built once, on first use, with thread-safe static initialisation. It holds 15 listed
    // entries, 60 description and price rows and 7 totals, 82 in all, and each entry is filled
    // twice per sheet.
    static const QList<SheetText> texts = [] {
        // Maps an object named after its control plus _A to that control's text alone; for
        // example, txtCliente fills txtCliente_A with the pattern %1.
        auto same = [](const QString& control) { return SheetText{control + QLatin1String("_A"), QStringLiteral("%1"), {control}}; };
        QList<SheetText> list{
            {QStringLiteral("txtNumRic_A"), QStringLiteral("Ricevuta n. %1"), {QStringLiteral("txtNumRic")}, true},
            {QStringLiteral("txtData_A"), QStringLiteral("Data emissione:  %1"), {QStringLiteral("txtData")}, true},
            same(QStringLiteral("txtCliente")),
            same(QStringLiteral("txtViaCliente")),
            {QStringLiteral("txtCittaCliente_A"), QStringLiteral("%1 %2 %3"),
             {QStringLiteral("txtCapCliente"), QStringLiteral("txtCittaCliente"), QStringLiteral("txtProvCliente")}},
            {QStringLiteral("txtCodFiscCliente_A"), QStringLiteral("C.F. %1   P.Iva: %2"),
             {QStringLiteral("txtCodFiscCliente"), QStringLiteral("txtIvaCliente")}},
            {QStringLiteral("txtCamera_A"), QStringLiteral("Camera n. %1"), {QStringLiteral("txtCamera")}},
            {QStringLiteral("txtArrivo_A"), QStringLiteral("Data arrivo: %1     Data partenza: %2"),
             {QStringLiteral("txtArrivo"), QStringLiteral("txtPartenza")}},
            same(QStringLiteral("txtDitta")),
            same(QStringLiteral("txtViaDitta")),
            {QStringLiteral("txtCittaDitta_A"), QStringLiteral("%1 %2 %3"),
             {QStringLiteral("txtCapDitta"), QStringLiteral("txtCittaDitta"), QStringLiteral("txtProvDitta")}},
            {QStringLiteral("txtCodFiscDitta_A"), QStringLiteral("C.F. %1   P.Iva: %2"),
             {QStringLiteral("txtCodFiscDitta"), QStringLiteral("txtIvaDitta")}},
            same(QStringLiteral("txtLibero01")),
            same(QStringLiteral("txtLibero02")),
            same(QStringLiteral("txtNote")),
        };
        // The numbers are zero-padded to two digits, so i = 7 gives txtDesc07, matching the
        // controls' names.
        for (int i = 1; i <= 30; ++i) list.append(same(QStringLiteral("txtDesc%1").arg(i, 2, 10, QLatin1Char('0'))));
        for (int i = 1; i <= 30; ++i) list.append(same(QStringLiteral("txtPrezzo%1").arg(i, 2, 10, QLatin1Char('0'))));
        list.append(same(QStringLiteral("txtTotCorrispettivi")));
        list.append(same(QStringLiteral("txtAcconti")));
        list.append(same(QStringLiteral("txtTassa")));
        list.append(same(QStringLiteral("txtGiorni")));
        // The tourist-tax total shows in the totals box and again in the tax box.
        list.append(same(QStringLiteral("txtTotTassa")));
        // Named _A2 rather than _A. rightCopy swaps the last _A, so its right-copy twin is
        // txtTotTassa_B2.
        list.append({QStringLiteral("txtTotTassa_A2"), QStringLiteral("%1"), {QStringLiteral("txtTotTassa")}});
        list.append(same(QStringLiteral("txtTotale")));
        return list;
    }();
    return texts;
}

// The pattern with each %n replaced in one pass, so a value never becomes a placeholder.
QString substitute(const QString& pattern, const QStringList& values)
{
    // Only one digit after % is read, so %10 is %1 followed by 0. An index with no value (%3 with
    // two values, or %0) yields an empty string through QStringList::value. A % not followed by a
    // digit is copied unchanged. Example: "%1 %2 %3" with "12345", "City", "XX" gives "12345 City
    // XX".
    QString result;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == QLatin1Char('%') && i + 1 < pattern.size() && pattern[i + 1].isDigit()) {
            result += values.value(pattern[i + 1].digitValue() - 1);
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

QString rightCopy(QString name)
{
    // Only the last _A is replaced, so an earlier _A in a name is kept. Every object in the table
    // contains _A.
    return name.replace(name.lastIndexOf(QLatin1String("_A")), 2, QLatin1String("_B"));
}

} // namespace

QString designPath(Output output)
{
    switch (output) {
    case Output::Print: return QStringLiteral(":/forms/repDuplice_print.json");
    case Output::Preview: return QStringLiteral(":/forms/repDuplice_preview.json");
    case Output::Pdf: return QStringLiteral(":/forms/repDuplice_pdf.json");
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

QString controlText(const QWidget* editor, const QString& control)
{
    // findChild searches all descendants by object name and takes the first match. A null result
    // fails all three casts and ends in the throw.
    const QWidget* widget = editor->findChild<const QWidget*>(control);
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->currentText();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    // Throws instead of returning empty, so a missing control reaches the caller as an error
    // rather than as a blank field on the sheet.
    throw ReportError(QStringLiteral("Campo \"%1\" non trovato.").arg(control));
}

void fill(Report& sheet, const QImage& logo, const ControlText& editor)
{
    // Both copies get the same image before any text is set.
    sheet.setPicture(QStringLiteral("imgLogo_A"), logo);
    sheet.setPicture(QStringLiteral("imgLogo_B"), logo);
    for (const bool left : {true, false}) {
        for (const auto& text : sheetTexts()) {
            const QString name = left ? text.object : rightCopy(text.object);
            // Read per object name, so the left and right twins each follow their own design's tag
            // setting.
            const bool tags = sheet.object(name).tags;
            QStringList values;
            for (const auto& control : text.controls) {
                const QString value = Trim(editor(control));
                // Escaping is applied per value, before substitution, so text typed into a control
                // cannot become markup; the patterns' own words are inserted unescaped.
                values << (tags ? ReportMarkup::escape(value) : value);
            }
            QString value = substitute(text.pattern, values);
            // Example: txtNumRic holding 42 becomes "<b>Ricevuta n. 42</b>" in a tag-honouring
            // object and "Ricevuta n. 42" elsewhere.
            if (tags && text.bold) value = QLatin1String("<b>") + value + QLatin1String("</b>");
            sheet.setText(name, value);
        }
    }
}

} // namespace RicevutaSheet
