#pragma once

#include "import/core/StatementSet.h"

#include <QByteArray>

namespace importcore {

// An ISO 20022 bank-to-customer statement (camt.053) or intraday report
// (camt.052, not final), of any version from 001.02 on: elements are known
// by their local names, whatever the namespace. Booked entries only; the
// others are counted as pending. Throws ReadError naming the line.
StatementSet readCamt(const QByteArray& bytes);

} // namespace importcore
