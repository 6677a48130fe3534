/*
 * Measures how far two wall-clock readings lie apart.
 */
#include "host/ClockCheck.h"

#include <cstdlib>

namespace host {

bool clockDiffers(const QDateTime& server, const QDateTime& local) {
    constexpr qint64 Limit = 3LL * 60 * 60 * 1000;
    // Server 23:00, local 01:00 next day: 24 h - 22 h = 2 h, within the limit.
    const qint64 difference = server.date().daysTo(local.date()) * 24LL * 60 * 60 * 1000 +
                              server.time().msecsTo(local.time());
    return std::llabs(difference) > Limit;
}

} // namespace host
