#pragma once
// Text helpers with this program's own rules: trimming removes codes 32 and below only,
// case folding touches the letters A-Z / a-z only.
#include <QString>

QString Trim(const QString& text);
QString UpperAZ(const QString& text);
QString LowerAZ(const QString& text);
bool SameTextAZ(const QString& a, const QString& b);       // equal with a-z folded to A-Z

QString LeftStr(const QString& s, int n);
QString RightStr(const QString& s, int n);
QString MidStr(const QString& s, int p, int n);            // p counts from 1; 0 counts as 1
bool IsStrANumber(const QString& s);                       // only digits 0-9; empty is true
