/*
 * Defines the settings file's name, sections and keys, and the issuer keys paired with editor
 * controls. It also provides the single entry point that opens the ini file in the program folder,
 * hands it to the caller's work and releases it.
 */
#include "receipts/Settings.h"
#include "common/IniFile.h"
#include "platform/ProgramFolder.h"

namespace Settings {

const QString FileName = QStringLiteral("Quorvani.ini");
const QString IssuerSection = QStringLiteral("Ditta Emittente");
const QString NumberingSection = QStringLiteral("Numerazione Ricevute");
const QString StartKey = QStringLiteral("Inizio");
const QString YearSuffixKey = QStringLiteral("Indicazione Anno Solare");
const QString YearSuffixOn = QStringLiteral("Sì");

const QList<IssuerKey>& issuerKeys()
{
    static const QList<IssuerKey> keys = {
        {QStringLiteral("Nome"), QStringLiteral("txtDitta")},
        {QStringLiteral("Indirizzo"), QStringLiteral("txtViaDitta")},
        {QStringLiteral("CAP"), QStringLiteral("txtCapDitta")},
        {QStringLiteral("Comune"), QStringLiteral("txtCittaDitta")},
        {QStringLiteral("Provincia"), QStringLiteral("txtProvDitta")},
        {QStringLiteral("Partita IVA"), QStringLiteral("txtIvaDitta")},
        {QStringLiteral("Codice Fiscale"), QStringLiteral("txtCodFiscDitta")},
        {QStringLiteral("Campo Libero 1"), QStringLiteral("txtLibero01")},
        {QStringLiteral("Campo Libero 2"), QStringLiteral("txtLibero02")},
        {QStringLiteral("Tassa"), QStringLiteral("txtTassa")},
    };
    return keys;
}

void use(const std::function<void(IniFile&)>& work)
{
    // A new IniFile is made on each call, so nothing stays open between two uses.
    IniFile ini(programPath(FileName));
    work(ini);
    // If `work` throws, this release call is skipped and the exception leaves `use`.
    ini.release();
}

} // namespace Settings
