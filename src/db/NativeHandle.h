#pragma once

#include <QSqlDatabase>

class QSqlQuery;
struct sqlite3;
struct sqlite3_stmt;

namespace db {

// The client library's own objects under Qt's drivers, for what the
// drivers cannot do fast or cannot tell; null when the connection or the
// query is not of that library.
sqlite3* sqliteConnection(const QSqlDatabase& connection);
sqlite3_stmt* sqliteStatement(const QSqlQuery& query);
void* postgresConnection(const QSqlDatabase& connection); // libpq's PGconn

} // namespace db
