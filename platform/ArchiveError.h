#pragma once
// The one exception type of archive and file operations.
#include <stdexcept>
#include <QString>

class ArchiveError : public std::runtime_error {
public:
    explicit ArchiveError(const QString& what) : std::runtime_error(what.toStdString()) {}
};
