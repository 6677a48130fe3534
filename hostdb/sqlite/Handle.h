#pragma once

#include <QSqlDatabase>

struct sqlite3;

namespace hostdb::sqlite {

// The sqlite3 handle under an open QSQLITE connection.
sqlite3* handle(const QSqlDatabase& db);

// Runs a script of statements on the handle; throws hostdb::Error with the
// given context and SQLite's text.
void execScript(sqlite3* db, const QString& script, const QString& context);

} // namespace hostdb::sqlite
