/*
 * A function-local optional holds a fixed moment. While it is set, now() and today() return it in
 * place of the system time.
 */
#include "platform/Clock.h"

namespace {
std::optional<QDateTime>& fixed()
{
    static std::optional<QDateTime> moment;
    return moment;
}
} // namespace

namespace Clock {
QDate today() { return now().date(); }
QDateTime now() { return fixed() ? *fixed() : QDateTime::currentDateTime(); }
void setFixed(const QDateTime& moment) { fixed() = moment; }
void reset() { fixed().reset(); }
} // namespace Clock
