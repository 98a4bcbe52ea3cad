/*
 * Defines the field layout of a guest record and where the guest archive lives. guestFields lists
 * the named fields with their widths, then appends numbered groups for the stay lines and the
 * attachments; layout builds the RecordLayout once from that list. The numbered names come from
 * one helper, so the names the layout stores and the names callers ask for through dataField and
 * the others match. ensureGuestArchive opens the archive with the guest record size and closes it
 * at once.
 */
#include "records/SchedaCliente.h"
#include "common/ArchiveFile.h"
#include "platform/ProgramFolder.h"

namespace {
QString numbered(const char* stem, int n)
{
    // Two-digit zero-padded suffix: numbered("Desc", 7) gives "Desc07", 12 gives "Desc12"; from
    // 100 on the suffix has three digits.
    return QString::fromLatin1(stem) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QList<FieldDef> guestFields()
{
    QList<FieldDef> fields = {
        {"Cognome", 50}, {"Nome", 30}, {"Sesso", 4}, {"CodSesso", 1}, {"CodFisc", 16}, {"Tipo", 50},
        {"CodTipo", 2}, {"DataNasc", 10}, {"ComuneNasc", 40}, {"CodComuneNasc", 9}, {"ProvNasc", 2},
        {"StatoNasc", 40}, {"CodStatoNasc", 9}, {"Cittadinanza", 40}, {"CodCittadinanza", 9}, {"Via", 80},
        {"Cap", 5}, {"ComuneRes", 40}, {"ProvRes", 2}, {"Iva", 11}, {"TipoDoc", 40}, {"CodTipoDoc", 5},
        {"NumDoc", 20}, {"LuogoRil", 40}, {"CodLuogoRil", 9}, {"DataRil", 10}, {"DataSca", 10},
        {"TelCasa", 20}, {"TelUff", 20}, {"Cellulare", 20}, {"Fax", 20}, {"Email", 50}, {"Carta", 50},
        {"ScadeCarta", 10}, {"Iban", 27}, {"Intestatario", 120}, {"Tariffa", 50}, {"Tipologia", 50},
        {"Formula", 50}, {"Supplementi", 120}, {"Servizi", 250}, {"Note", 250}, {"Questioni", 250},
        {"Acconto", 10}, {"Segnala", 2},
    };
    // Each group is stored field by field: all dates, then all descriptions, then all amounts.
    for (int k = 1; k <= TSchedaCliente::Lines; ++k) fields.append({TSchedaCliente::dataField(k), 10});
    for (int k = 1; k <= TSchedaCliente::Lines; ++k) fields.append({TSchedaCliente::descField(k), 55});
    for (int k = 1; k <= TSchedaCliente::Lines; ++k) fields.append({TSchedaCliente::prezzoField(k), 10});
    // Attachments come after the three line groups, all paths first and then all their
    // descriptions, each 250 wide; the order of these appends decides where each field sits in the
    // layout.
    for (int n = 1; n <= TSchedaCliente::Attachments; ++n) fields.append({TSchedaCliente::fileField(n), 250});
    for (int n = 1; n <= TSchedaCliente::Attachments; ++n) fields.append({TSchedaCliente::descFileField(n), 250});
    return fields;
}
} // namespace

const RecordLayout& TSchedaCliente::layout()
{
    // Function-local static: built on the first call, with initialisation guarded by the language,
    // then returned by reference for the rest of the program.
    static const RecordLayout layout(guestFields());
    return layout;
}

QString TSchedaCliente::dataField(int line) { return numbered("Data", line); }
QString TSchedaCliente::descField(int line) { return numbered("Desc", line); }
QString TSchedaCliente::prezzoField(int line) { return numbered("Prezzo", line); }
QString TSchedaCliente::fileField(int n) { return numbered("File", n); }
QString TSchedaCliente::descFileField(int n) { return numbered("DescFile", n); }

QString guestArchivePath()
{
    // The guest archive is Clienti.pro in the program folder, as resolved by programPath.
    return programPath(QStringLiteral("Clienti.pro"));
}

void ensureGuestArchive()
{
    // Only opens and closes the archive with the guest record size; any creation or check is done
    // by ArchiveFile.
    ArchiveFile archive(guestArchivePath(), TSchedaCliente::Size);
    archive.close();
}
