#include "platform/durable/Temporaries.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace Temporaries {

namespace {
const QString Mark = QStringLiteral(".quorvani-tmp-");
}

bool create(HeldFile& temporary, const Folder& folder, const QString& name)
{
    return temporary.createUnique(folder, QLatin1Char('.') + name + Mark, 0666);
}

void sweep(const QString& folder)
{
    static const QRegularExpression temporary(
        QStringLiteral("^\\.(.+)%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(Mark)));
    const Folder held(folder);
    if (!held.isOpen()) return;
    struct stat folderInfo {};
    if (::fstat(held.handle(), &folderInfo) != 0) return;
    for (const QString& name : held.names(QStringLiteral("."))) {
        const QRegularExpressionMatch match = temporary.match(name);
        if (!match.hasMatch()) continue;
        // Whose it may be: one who could write the file it was to replace or, where that is gone,
        // make files in the folder.
        struct stat target {};
        const QByteArray file = QFile::encodeName(match.captured(1));
        if (::fstatat(held.handle(), file.constData(), &target, 0) != 0) target = folderInfo;
        HeldFile leftover;
        if (leftover.take(held, name, false, &target) == HeldFile::Found::Taken) leftover.remove();
    }
}

} // namespace Temporaries
