/*
 * Defines two line formats over the guest card layout, each built once in a function-local static
 * and then reused. Both share the surname, mobile and tax-code columns; the search list's format
 * ends in Note, and the follow-up list's format ends in Questioni. FlaggedGuests passes
 * FindFlagged the Segnala field, the stored flag-on value and the follow-up format.
 */
#include "guests/GuestLines.h"
#include "common/CriteriaSearch.h"
#include "common/FieldCoding.h"
#include "records/SchedaCliente.h"

namespace {

// The columns both lists share, then the last label and field of each.
QList<ListColumn> guestColumns(const QString& lastLabel, const QString& lastField)
{
    // The first column has no label and takes Nome as a second field after Cognome.
    return {
        {QString(), QStringLiteral("Cognome"), 30, QStringLiteral("Nome")},
        {QStringLiteral("  Cel. "), QStringLiteral("Cellulare"), 20},
        {QStringLiteral("  C.F. "), QStringLiteral("CodFisc"), 16},
        {lastLabel, lastField, 0},
    };
}

} // namespace

const LineFormat& GuestLineFormat()
{
    static const LineFormat format(TSchedaCliente::layout(), guestColumns(QStringLiteral("  Note: "), QStringLiteral("Note")));
    return format;
}

const LineFormat& FollowUpLineFormat()
{
    static const LineFormat format(TSchedaCliente::layout(),
                                   guestColumns(QStringLiteral("  Questioni: "), QStringLiteral("Questioni")));
    return format;
}

QString GuestLine(const char* record)
{
    return GuestLineFormat().line(record);
}

QString FollowUpLine(const char* record)
{
    return FollowUpLineFormat().line(record);
}

void FlaggedGuests(const QString& path, ListLines& lines)
{
    FindFlagged(path, TSchedaCliente::layout(), QStringLiteral("Segnala"), StoredFlagOn, FollowUpLineFormat(), lines);
}
