#pragma once

#include <QStringList>

namespace db {

class Database;

// PostgreSQL estimates a connection's staged lines at a few dozen rows (the
// session view's condition hides the table's statistics), so it makes
// their distinct keys by sorting the whole file, on disk once the file
// passes work_mem, four times slower than hashing them. While one of these
// lives, the transaction's planner avoids sorting where it can (and JIT); the
// settings are put back when it goes. Nothing on SQLite.
class HashedDistinct {
public:
    explicit HashedDistinct(Database& database);
    ~HashedDistinct();
    HashedDistinct(const HashedDistinct&) = delete;
    HashedDistinct& operator=(const HashedDistinct&) = delete;

private:
    Database& m_database;
    QStringList m_previous; // enable_sort and jit as they were; empty when not set
};

} // namespace db
