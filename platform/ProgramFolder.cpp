#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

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
    overridden() = QDir::cleanPath(folder);
}

void removeTemporaryLeftovers(const QStringList& names)
{
    QStringList patterns;
    for (const QString& name : names)
        patterns << QRegularExpression::escape(name).replace(QStringLiteral("\\*"), QStringLiteral(".*"));
    const QRegularExpression leftover(QStringLiteral("^(?:%1)\\.[A-Za-z0-9]{6}$").arg(patterns.join(u'|')));
    // Six small letters read as a word: more likely a copy the user named than a random name.
    const QRegularExpression word(QStringLiteral("\\.[a-z]{6}$"));
    for (const QFileInfo& file : QDir(programFolder()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QString name = file.fileName();
        if (leftover.match(name).hasMatch() && !word.match(name).hasMatch()) QFile::remove(file.absoluteFilePath());
    }
}
