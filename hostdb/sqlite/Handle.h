#pragma once

#include <QSqlDatabase>

class QSqlError;
struct sqlite3;

namespace hostdb::sqlite {

// The sqlite3 handle under an open QSQLITE connection.
sqlite3* handle(const QSqlDatabase& db);

// Whether SQLite's result code, or the driver's error, says that another
// connection holds the database (busy or locked), not that it is damaged.
bool isBusy(int resultCode);
bool isBusy(const QSqlError& error);

// Runs a script of statements on the handle; throws hostdb::Error with the
// given context and SQLite's text.
void execScript(sqlite3* db, const QString& script, const QString& context);

} // namespace hostdb::sqlite
