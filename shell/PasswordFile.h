#pragma once
// The password file unins000.dll in the program folder: INI text, section "Accesso", key
// "Valore", holding the scrambled access password. Loading or unscrambling failures throw.
#include "common/IniFile.h"
#include <QString>

class PasswordFile {
public:
    static const QString fileName;   // "unins000.dll"

    // Loads the file of the program folder (a missing file reads as empty and is not created).
    PasswordFile();
    explicit PasswordFile(const QString& path);

    QString storedValue() const;     // the scrambled text as it stands in the file
    QString password() const;        // the unscrambled text

    // Whether the typed text opens the door: trimmed and folded a-z to A-Z against the
    // trimmed stored password.
    static bool matches(const QString& stored, const QString& typed);

    // The form in which a typed password is kept: a-z folded, trimmed, scrambled.
    static QString scrambled(const QString& typed);

    // Writes the new password and the whole file back.
    void store(const QString& typed);

private:
    IniFile ini;
};
