#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace db {

class Database;

// The next count keys of a sequence, ascending, taken in one step rather
// than a statement per key; nullopt when the database has no such sequence
// and raises no error of its own. Inside a transaction: where a sequence is
// a row of a table, its update holds the write lock until the keys are read.
std::optional<std::vector<qint64>> reserveKeys(Database& database, const QString& sequence,
                                               int count);

} // namespace db
