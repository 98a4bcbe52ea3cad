/*
 * Gives the folder set by setProgramFolder when it is non-empty, and the executable's folder
 * otherwise. Setting an empty string goes back to the executable's folder.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& overridden()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    if (!overridden().isEmpty()) return overridden();
    return QCoreApplication::applicationDirPath();
}

QString programPath(const QString& fileName)
{
    return programFolder() + QLatin1Char('/') + fileName;
}

void setProgramFolder(const QString& folder)
{
    // The path is cleaned, so "a/b/" is kept as "a/b".
    overridden() = QDir::cleanPath(folder);
}
