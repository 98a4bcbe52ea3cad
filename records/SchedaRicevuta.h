#pragma once
// The receipt record of a year archive and the archive's path.
#include "common/RecordLayout.h"
#include <QString>

struct TSchedaRicevuta {
    static constexpr int Size = 2982;
    static constexpr int Lines = 30;
    static const RecordLayout& layout();
    // "Desc01".."Desc30", "Prezzo01".."Prezzo30"
    static QString descField(int line);
    static QString prezzoField(int line);
};

// Program folder + trimmed year + ".ric".
QString yearArchivePath(const QString& year);
