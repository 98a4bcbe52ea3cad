/*
 * Keeps the scrambled access password in an INI section through IniFile. A typed password is
 * folded from a-z to A-Z and trimmed both before it is stored and before it is compared, so both
 * paths use the same form.
 */
#include "shell/PasswordFile.h"
#include "platform/Text.h"
#include "platform/ProgramFolder.h"
#include "shell/Crypt.h"

namespace {
const QString section = QStringLiteral("Accesso");
const QString key = QStringLiteral("Valore");
} // namespace

const QString PasswordFile::fileName = QStringLiteral("unins000.dll");

PasswordFile::PasswordFile() : PasswordFile(programPath(fileName)) {}

PasswordFile::PasswordFile(const QString& path) : ini(path) {}

QString PasswordFile::storedValue() const
{
    return ini.readString(section, key);
}

QString PasswordFile::password() const
{
    return TCrypt::Desencripta(storedValue());
}

bool PasswordFile::matches(const QString& stored, const QString& typed)
{
    // The stored side is only trimmed, so it must already be in folded form.
    return Trim(stored) == Trim(UpperAZ(typed));
}

QString PasswordFile::scrambled(const QString& typed)
{
    return TCrypt::Encripta(Trim(UpperAZ(typed)));
}

void PasswordFile::store(const QString& typed)
{
    ini.writeString(section, key, Trim(scrambled(typed)));
    ini.release();
}
