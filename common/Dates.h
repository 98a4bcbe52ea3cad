#pragma once
// Dates in the fixed day/month/year order with "/".
#include <QDate>
#include <QString>
#include <optional>

// The date a text stands for (IsDate's grammar; a missing year is the current year of the clock).
std::optional<QDate> ReadDate(const QString& text);
bool IsDate(const QString& text);
// "dd/mm/yyyy".
QString DateText(const QDate& date);
// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss" at the clock's present moment: the
// footer of the card and guest prints.
QString StampaEseguita();

// Whether a typed year names a year archive: exactly four digits 0-9. The year becomes part of a
// file path, so nothing else (blanks, signs, other digits, "../") may pass.
bool IsYear(const QString& text);
// The clock's present year in four digits: what the year fields propose and the receipt number's
// year suffix.
QString CurrentYearText();
// The warning for a year field whose text IsYear refuses.
extern const QString YearRefused;
