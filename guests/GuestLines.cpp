#include "guests/GuestLines.h"
#include "common/CriteriaSearch.h"
#include "common/FieldCoding.h"
#include "records/SchedaCliente.h"

namespace {

// The columns both lists share, then the last label and field of each.
QList<ListColumn> guestColumns(const QString& lastLabel, const QString& lastField)
{
    return {
        {QString(), QStringLiteral("Cognome"), 30, QStringLiteral("Nome")},
        {QStringLiteral("  Cel. "), QStringLiteral("Cellulare"), 20},
        {QStringLiteral("  C.F. "), QStringLiteral("CodFisc"), 16},
        {lastLabel, lastField, 0},
    };
}

const LineFormat& guestFormat()
{
    static const LineFormat format(TSchedaCliente::layout(), guestColumns(QStringLiteral("  Note: "), QStringLiteral("Note")));
    return format;
}

const LineFormat& followUpFormat()
{
    static const LineFormat format(TSchedaCliente::layout(),
                                   guestColumns(QStringLiteral("  Questioni: "), QStringLiteral("Questioni")));
    return format;
}

} // namespace

QString GuestLine(const char* record)
{
    return guestFormat().line(record);
}

QString FollowUpLine(const char* record)
{
    return followUpFormat().line(record);
}

void FlaggedGuests(const QString& path, QList<ListEntry>& lines)
{
    FindFlagged(path, TSchedaCliente::layout(), QStringLiteral("Segnala"), StoredFlagOn, FollowUpLine, lines);
}
