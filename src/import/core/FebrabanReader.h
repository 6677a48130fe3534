#pragma once

#include "import/core/ReadOptions.h"
#include "import/core/StatementFile.h"

#include <QByteArray>

namespace importcore {

// A FEBRABAN 240-column statement file: the entries of the period, the
// opening balance of the last batch header and the totals of the last batch
// trailer. Every line is checked for its length before any field is read.
// Throws ReadError.
StatementFile readFebraban(const QByteArray& bytes, const ReadOptions& options);

} // namespace importcore
