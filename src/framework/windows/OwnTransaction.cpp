/*
 * Wraps a piece of work in a transaction, joining one that is already open.
 */
#include "framework/windows/OwnTransaction.h"

#include "db/Database.h"

namespace framework {

void runInTransaction(db::Database& database, const std::function<void()>& work,
                      const std::function<void()>& onFailure) {
    // Decided before work runs, because afterwards an open transaction no longer tells who started
    // it.
    const bool own = !database.inTransaction();
    if (own)
        database.startTransaction();
    try {
        work();
        if (own)
            database.commit();
    } catch (...) {
        // A failed commit also lands here, and the transaction may already have ended; rollback is
        // only for one still open.
        if (own && database.inTransaction())
            database.rollback();
        if (onFailure)
            onFailure();
        throw;
    }
}

} // namespace framework
