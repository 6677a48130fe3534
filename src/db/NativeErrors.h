#pragma once

#include <QSqlError>

struct sqlite3;

namespace db {

// A failure met through a client library directly, in the form the
// driver's failures take, so that Database::failure words it by its code.
QSqlError sqliteError(sqlite3* connection);
// result: the failed result, or null; its SQLSTATE gives the code.
QSqlError postgresError(void* connection, const void* result);

} // namespace db
