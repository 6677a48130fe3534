#pragma once

#include <QDateTime>

namespace host {

// True when the server's and the local clock differ by more than three
// hours (an eighth of a day). Both are wall-clock times and are compared as
// such, whatever time zone they carry.
bool clockDiffers(const QDateTime& server, const QDateTime& local);

} // namespace host
