/*
 * Puts the basic SQL functions on a connection, handing the same session to each group of them.
 */
#include "hostdb/sqlite/BasicRoutines.h"
#include "hostdb/sqlite/Routines.h"

namespace hostdb::sqlite {

void registerBasicRoutines(sqlite3* db, Session* session) {
    registerSessionRoutines(db, session);
    registerValueRoutines(db, session);
    registerAccountingRoutines(db, session);
    registerMessageRoutines(db, session);
}

} // namespace hostdb::sqlite
