#pragma once
// The program folder: the folder of the running executable, where every file of the program lives.
#include <QString>
#include <QStringList>

QString programFolder();                          // without a trailing separator
QString programPath(const QString& fileName);     // program folder + "/" + file name
void setProgramFolder(const QString& folder);     // a test points it at a temporary folder

// Removes from the program folder what a crash between writing a temporary copy of one of our
// files and putting it in place leaves behind: "<name>.XXXXXX" for each of the given names ("*"
// stands for any text, XXXXXX six letters or digits, not all small letters), only plain files.
void removeTemporaryLeftovers(const QStringList& names);
