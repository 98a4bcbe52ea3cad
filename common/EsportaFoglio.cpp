#include "common/EsportaFoglio.h"
#include "platform/ArchiveError.h"
#include "common/Cp1252.h"
#include "platform/durable/SafeWrite.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/Misc.h"

#include <QByteArray>
#include <QIODevice>
#include <QStringView>

#include <cstdio>

const QString ConfermaEsportazioneArchivio = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString DomandaApriFoglio = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString EsportazioneFallita = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
    "aperto.");

namespace {

// The rows go out in pieces of about this size, never as one text.
constexpr qsizetype Piece = 64 * 1024;

class SheetStream {
public:
    explicit SheetStream(QIODevice& device) : device(device) { out.reserve(Piece + 4096); }

    void raw(const char* text) { out.append(text); }

    // Text placed in the markup: escaped, Windows-1252, a character outside it as &#N;. A reader
    // of HTML folds a run of blanks into one but keeps a blank written as a reference, so each
    // blank that follows a blank goes as &#32;: "a  b" stays two blanks, and one blank stays one.
    void text(QStringView s)
    {
        bool afterBlank = false;
        for (qsizetype i = 0; i < s.size(); ++i) {
            const char16_t u = s[i].unicode();
            if (u >= 0x20 && u < 0x80) {
                switch (u) {
                case u'&': out.append("&amp;"); break;
                case u'<': out.append("&lt;"); break;
                case u'>': out.append("&gt;"); break;
                case u' ': out.append(afterBlank ? "&#32;" : " "); break;
                default: out.append(char(u));
                }
                afterBlank = u == u' ';
                continue;
            }
            afterBlank = false;
            // Control characters too go in as references: the document stays on one line.
            const int byte = u >= 0x20 ? cp1252Byte(u) : -1;
            if (byte >= 0) {
                out.append(char(byte));
                continue;
            }
            char32_t code = u;
            if (QChar::isHighSurrogate(u) && i + 1 < s.size() && s[i + 1].isLowSurrogate())
                code = QChar::surrogateToUcs4(u, s[++i].unicode());
            else if (QChar::isSurrogate(u))
                code = 0xFFFD;   // half a character: the replacement character, never "?"
            reference(code);
        }
    }

    void number(int value)
    {
        char digits[16];
        out.append(digits, std::snprintf(digits, sizeof digits, "%d", value));
    }

    // The one way a cell is opened: its alignment, its weight, for a header its width, and the text
    // number format in the two forms spreadsheet programs read (Excel the style's, Calc sdnum). The
    // table's x:str is not enough: without them Calc drops leading zeros, reads amounts as numbers
    // and runs a value starting with "=" as a formula.
    void openCell(FoglioCella::Align align, bool bold, int width = -1)
    {
        raw(align == FoglioCella::Align::Right ? "<td style=\"text-align: right;" : "<td style=\"text-align: left;");
        if (bold) raw(" font-weight: bold;");
        raw(" mso-number-format:'\\@';\"");
        if (width >= 0) {
            raw(" width=");
            number(width);
        }
        raw(" sdnum=\"1040;0;@\">");
    }

    void pass()
    {
        if (out.size() >= Piece) flush();
    }

    void flush()
    {
        if (out.isEmpty()) return;
        if (device.write(out) != out.size()) throw ArchiveError(device.errorString());
        out.clear();
    }

private:
    void reference(char32_t code)
    {
        char digits[24];
        out.append(digits, std::snprintf(digits, sizeof digits, "&#%u;", unsigned(code)));
    }

    QIODevice& device;
    QByteArray out;
};

// Trimming removes codes 32 and below at both ends, as everywhere in the program.
QStringView trimmed(QStringView s)
{
    qsizetype begin = 0, end = s.size();
    while (begin < end && s[begin].unicode() <= 32) ++begin;
    while (end > begin && s[end - 1].unicode() <= 32) --end;
    return s.sliced(begin, end - begin);
}

const char* const Head =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>"
    "<x:Name>";

const char* const AfterName =
    "</x:Name>"
    "<x:WorksheetOptions>"
    "<x:Selected/>"
    "<x:Panes>"
    "<x:Pane>"
    "<x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane>"
    "</x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions>"
    "</x:ExcelWorksheet>"
    "</x:ExcelWorksheets>"
    "</x:ExcelWorkbook>"
    "</xml><![endif]-->"
    "</head>"
    "<body>"
    "<table x:str>";

const char* const Tail = "</table></body></html>";

} // namespace

void ScriviFoglio(QIODevice& device, const Foglio& foglio)
{
    SheetStream out(device);
    out.raw(Head);
    out.text(foglio.sheetName);
    out.raw(AfterName);

    out.raw("<tr>");
    for (const FoglioColonna& column : foglio.columns) {
        out.openCell(FoglioCella::Align::Left, true, column.width);
        out.text(column.label);
        out.raw("</td>");
    }
    out.raw("</tr>");

    const int columns = int(foglio.columns.size());
    for (int row = 0; row < foglio.rows; ++row) {
        out.raw("<tr>");
        for (int column = 0; column < columns; ++column) {
            const FoglioCella cell = foglio.cell(row, column);
            out.openCell(cell.align, cell.bold);
            out.text(cell.untrimmed ? QStringView(cell.text) : trimmed(cell.text));
            out.raw("</td>");
        }
        out.raw("</tr>");
        out.pass();
    }

    out.raw(Tail);
    out.flush();
}

EsitoFoglio EsportaFoglio(const Foglio& foglio)
{
    if (!Messages::confirm(foglio.confirmation)) return EsitoFoglio::Rifiutato;
    const QString path = programPath(foglio.fileName);
    try {
        SafeWrite::file(path, [&foglio](QIODevice& device) { ScriviFoglio(device, foglio); });
        if (!Messages::confirm(DomandaApriFoglio)) return EsitoFoglio::Scritto;
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
        return EsitoFoglio::Aperto;
    } catch (const std::exception& failure) {
        Messages::notice(failureMessage(failure, EsportazioneFallita));
        return EsitoFoglio::Fallito;
    }
}
