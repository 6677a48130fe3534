#pragma once

#include "import/core/ReadOptions.h"

#include <QString>

#include <optional>

namespace db {
class Database;
}

namespace importcore {

// The bank's own FEBRABAN 240 layout, when its profile row has one.
std::optional<FebrabanLayout> bankLayout(db::Database& database, qint64 bank);

// The layout a FEBRABAN file of the account's bank (its code as the
// statement list shows it) is read with, when its profile row gives one;
// the banks of built-in profiles keep theirs.
std::optional<FebrabanLayout> febrabanLayoutFor(db::Database& database, FebrabanProfile profile,
                                                const QString& bankCode);

// What the rules window says of a bank whose profile reads the history
// from other columns than the general layout does; empty for one that
// does not.
QString historyColumnsNotice(db::Database& database, qint64 bank);

} // namespace importcore
