#pragma once
// The guest card record of Clienti.pro and the archive's path.
#include "common/RecordLayout.h"
#include <QString>

struct TSchedaCliente {
    static constexpr int Size = 5844;
    static constexpr int Lines = 30;       // account lines
    static constexpr int Attachments = 3;
    static const RecordLayout& layout();
    // "Data01".."Data30", "Desc01".."Desc30", "Prezzo01".."Prezzo30"
    static QString dataField(int line);
    static QString descField(int line);
    static QString prezzoField(int line);
    // "File01".."File03", "DescFile01".."DescFile03"
    static QString fileField(int n);
    static QString descFileField(int n);
};

// Program folder + "Clienti.pro".
QString guestArchivePath();
// Opens and closes the guest archive, which creates it empty when it is missing.
void ensureGuestArchive();
