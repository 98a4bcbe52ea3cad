#pragma once
// The spreadsheet export: one HTML table in the program folder that spreadsheet programs open as
// a worksheet. Windows-1252, one line, no byte-order mark; every cell carries the text number format
// of both spreadsheet programs, so values are read as typed and never run as formulas. Values and labels
// are escaped (&, <, >) and a character the code page cannot hold is written as &#N;, so what a
// user typed can neither break the table nor turn into "?"; a blank that follows a blank is written
// as &#32;, so a run of blanks is not folded into one.
#include <QList>
#include <QString>
#include <functional>

class QIODevice;

// A column of the sheet: its header label and its width in the spreadsheet's units.
struct FoglioColonna {
    QString label;
    int width = 0;
};

// A data cell: its text (trimmed when written) and its look.
struct FoglioCella {
    enum class Align { Left, Right };

    QString text;
    Align align = Align::Left;
    bool bold = false;
    // Written exactly as given: the one-blank cell of a totals row.
    bool untrimmed = false;

    FoglioCella() = default;
    FoglioCella(const QString& text) : text(text) {}   // NOLINT: a plain text is a left cell
    FoglioCella(const QString& text, Align align, bool bold = false) : text(text), align(align), bold(bold) {}
};

struct Foglio {
    QString confirmation;                  // asked before anything is written
    QString fileName;                      // in the program folder
    QString sheetName;
    QList<FoglioColonna> columns;
    int rows = 0;
    std::function<FoglioCella(int row, int column)> cell;   // row 0..rows-1, column 0..columns-1
};

// "L'esportazione dei dati in Excel può richiedere diversi minuti ... Si vuole esportare i dati adesso?"
extern const QString ConfermaEsportazioneArchivio;
// "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?"
extern const QString DomandaApriFoglio;
// "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già aperto."
extern const QString EsportazioneFallita;

enum class EsitoFoglio {
    Rifiutato,   // No at the confirmation: nothing written
    Scritto,     // written; the user did not ask to open it
    Aperto,      // written and handed to the system to be opened
    Fallito,     // not written (the previous file, if any, is kept); the notice was shown
};

// The whole export: the confirmation, the file written whole or not at all, the offer to open it
// (TMisc::Open with the quoted path), the failure notice.
EsitoFoglio EsportaFoglio(const Foglio& foglio);

// The document itself, streamed into `device` row by row.
void ScriviFoglio(QIODevice& device, const Foglio& foglio);
