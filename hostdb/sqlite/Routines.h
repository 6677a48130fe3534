#pragma once

struct sqlite3;

namespace hostdb::sqlite {

struct Session;

// Register the host's routines as SQL functions of one connection. The
// session outlives the connection's last statement; routines that write run
// their statements on the same connection (sqlite3_context_db_handle).
void registerBasicRoutines(sqlite3* db, Session* session);
void registerReconciliationRoutines(sqlite3* db, Session* session);
void registerMovementRoutines(sqlite3* db, Session* session);

} // namespace hostdb::sqlite
