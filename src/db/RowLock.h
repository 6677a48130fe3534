#pragma once

#include <QString>
#include <QVariant>

namespace db {

class Database;

// Holds one row against every other caller of lockRow until the open
// transaction ends, so that a check and the write it allows see the same
// data: PostgreSQL locks the row (not its key, so rows that refer to it
// can still be written); SQLite, whose writers take the whole database,
// takes the write lock at once, waiting as for any write. Needs an open
// transaction, and on SQLite one that has not read yet. Answers whether
// the row exists.
bool lockRow(Database& database, const QString& table, const QString& keyColumn,
             const QVariant& key);

} // namespace db
