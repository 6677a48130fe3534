/*
 * Declares the calls that register groups of SQL functions on a SQLite handle, together with their
 * session.
 */
#pragma once

struct sqlite3;

namespace hostdb::sqlite {

struct Session;

void registerSessionRoutines(sqlite3* db, Session* session);
void registerValueRoutines(sqlite3* db, Session* session);
void registerAccountingRoutines(sqlite3* db, Session* session);
void registerMessageRoutines(sqlite3* db, Session* session);

} // namespace hostdb::sqlite
