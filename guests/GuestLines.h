#pragma once
// The guest search's and the follow-up list's lines of a guest card, and the cards of the
// follow-up list. Each line keeps the position of its card.
#include "common/ResultList.h"
#include <QList>
#include <QString>

// "<Cognome Nome 30>  Cel. <Cellulare 20>  C.F. <CodFisc 16>  Note: <Note>"
const LineFormat& GuestLineFormat();
QString GuestLine(const char* record);
// The same columns ending "  Questioni: <Questioni>".
const LineFormat& FollowUpLineFormat();
QString FollowUpLine(const char* record);

// Appends the cards whose follow-up flag is "Sì", in archive order, with their follow-up lines.
// A missing archive is created empty. On a failure the lines appended so far stay and
// ArchiveError is thrown.
void FlaggedGuests(const QString& path, ListLines& lines);
