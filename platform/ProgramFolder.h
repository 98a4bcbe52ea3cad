#pragma once
// The program folder: the folder of the running executable, where every file of the program lives.
#include <QString>

QString programFolder();                          // without a trailing separator
QString programPath(const QString& fileName);     // program folder + "/" + file name
void setProgramFolder(const QString& folder);     // a test points it at a temporary folder
