#include "db/Transaction.h"

#include "db/Database.h"

namespace db {

Transaction::Transaction(Database& database, Start start, WriteLock lock)
    : m_database(database), m_lock(lock) {
    if (start == Start::Fresh)
        m_database.rollback();
    if (!m_database.inTransaction()) {
        m_database.startTransaction(m_lock == WriteLock::AtOnce);
        m_owns = true;
    } else if (start == Start::TakeOver) {
        m_owns = true;
        m_tookOver = true;
    }
}

Transaction::~Transaction() {
    if (!m_owns || m_done)
        return;
    // Unwinding already carries the error that matters; a failed rollback
    // (a lost connection) has lost the transaction anyway.
    try {
        m_database.rollback();
    } catch (...) {
    }
}

void Transaction::commit() {
    if (!m_owns || m_done)
        return;
    // A commit that fails may leave the transaction open (SQLite does):
    // the scope still rolls it back on the way out.
    m_database.commit();
    m_done = true;
}

void Transaction::rollback() {
    if (!m_owns || m_done)
        return;
    m_done = true;
    m_database.rollback();
}

void Transaction::commitAndRestart() {
    if (!m_owns || m_done)
        return;
    m_database.commit();
    m_tookOver = false;
    m_database.startTransaction(m_lock == WriteLock::AtOnce);
}

void Transaction::handBack() {
    if (!m_tookOver) {
        rollback();
        return;
    }
    m_done = true;
}

void Transaction::release() {
    if (m_owns && !m_done && m_database.dialect().openTransactionHoldsWriters())
        m_database.commit();
    m_done = true;
}

void runInTransaction(Database& database, const std::function<void()>& work,
                      const std::function<void()>& onFailure) {
    try {
        Transaction transaction(database);
        work();
        transaction.commit();
    } catch (...) {
        if (onFailure)
            onFailure();
        throw;
    }
}

} // namespace db
