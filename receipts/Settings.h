#pragma once
// The settings file Quorvani.ini: the issuer block with the daily tourist tax, and the numbering
// of new receipts. Every user loads the file, works and releases it, which writes it back whole.
#include <QList>
#include <QString>
#include <functional>

class IniFile;

namespace Settings {

extern const QString FileName;           // "Quorvani.ini"
extern const QString IssuerSection;      // "Ditta Emittente"
extern const QString NumberingSection;   // "Numerazione Ricevute"
extern const QString StartKey;           // "Inizio"
extern const QString YearSuffixKey;      // "Indicazione Anno Solare"
extern const QString YearSuffixOn;       // "Sì": only this exact text switches the suffix on

// The ten issuer keys in the order they are written, each with the editor control it belongs to.
struct IssuerKey {
    QString key;
    QString control;
};
const QList<IssuerKey>& issuerKeys();

// Loads the file of the program folder, runs `work` on it and releases it (written back whole).
// Failures to read or write throw ArchiveError.
void use(const std::function<void(IniFile&)>& work);

} // namespace Settings
