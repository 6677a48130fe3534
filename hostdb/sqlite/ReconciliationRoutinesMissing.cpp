// Stands in until the reconciliation routines exist.
#include "hostdb/sqlite/Routines.h"

namespace hostdb::sqlite {

void registerReconciliationRoutines(sqlite3*, Session*) {}

} // namespace hostdb::sqlite
