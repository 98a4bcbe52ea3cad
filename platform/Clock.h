#pragma once
// Today's date and the current time; a test fixes them.
#include <QDate>
#include <QDateTime>
#include <optional>

namespace Clock {
QDate today();
QDateTime now();
void setFixed(const QDateTime& moment);   // a test fixes the clock
void reset();                             // back to the system clock
} // namespace Clock
