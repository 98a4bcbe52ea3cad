#pragma once
// The one exception type of archive and file operations.
#include <stdexcept>
#include <QString>

class ArchiveError : public std::runtime_error {
public:
    explicit ArchiveError(const QString& what, const QString& notice = QString())
        : std::runtime_error(what.toStdString()), userNotice(notice) {}

    // The words for the user where the handler's own would send them the wrong way (a write
    // refused because its undo copy could not be kept); empty otherwise.
    const QString& notice() const { return userNotice; }

private:
    QString userNotice;
};

// The message a handler shows for a failure: its own, unless the failure carries a notice.
inline QString failureMessage(const std::exception& failure, const QString& usual)
{
    const auto* archive = dynamic_cast<const ArchiveError*>(&failure);
    return archive && !archive->notice().isEmpty() ? archive->notice() : usual;
}
