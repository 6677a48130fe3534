#pragma once

#include "import/core/ReadOptions.h"
#include "import/core/StatementFile.h"

#include <QByteArray>

namespace importcore {

// The module's own 200-column text layout: the entries of the period, the
// opening balance of the last balance record, and debit and credit totals
// summed over every entry of the file, whatever the period. Throws
// ReadError.
StatementFile readTxt(const QByteArray& bytes, const ReadOptions& options);

} // namespace importcore
