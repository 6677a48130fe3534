#pragma once

#include "import/core/StatementSet.h"

#include <QByteArray>

namespace importcore {

// A SWIFT MT940 customer statement, or an MT942 intraday report (not
// final): one statement per :20: block, with or without the network's
// {1:…}{4: envelope. A field that cannot be read throws ReadError naming
// its line; a day past its month's end (30 February, for month-end
// interest) is read as the month's last day.
StatementSet readMt940(const QByteArray& bytes);

} // namespace importcore
