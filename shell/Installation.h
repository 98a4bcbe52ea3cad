#pragma once
// What the installation puts beside the program: the password file with the initial password
// and the user manual made from the help topics.
#include "common/HelpTopics.h"
#include <QList>
#include <QString>

namespace Installation {

inline const QString initialPassword = QStringLiteral("parolainiziale");

// Writes the password file holding the initial password, only when there is none: an existing
// file holds the user's password. Returns whether it wrote the file.
bool providePasswordFile(const QString& path);

// The chapters of the manual, in order.
QList<HelpTopic> manualTopics();

// Writes the manual as an A4 PDF (a cover, then one chapter per topic). Throws on failure.
void writeManual(const QString& path);

} // namespace Installation
