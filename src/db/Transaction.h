#pragma once

#include <functional>

namespace db {

class Database;

// One unit of work on a connection. It joins the transaction already open
// or opens one of its own (taking over, it makes the open one its own);
// only its own is ever committed, and when the scope is left without a
// commit (an exception on its way out, an early return) its own is rolled
// back. A joined transaction stays with whoever opened it: that caller
// gets the error and decides.
class Transaction {
public:
    enum class Start {
        Join,     // join the open transaction, or own a new one
        Fresh,    // roll back whatever is open and own a new one (the import
                  // readers start every import from a clean slate)
        TakeOver, // own the open transaction, or a new one: a step that ends
                  // work begun elsewhere (the review's steps commit the
                  // transaction the import's reader left open for them)
    };

    // When an own transaction takes the database's write lock: with its
    // first write, or as it begins, for work that writes what it has read
    // (see Dialect::begin).
    enum class WriteLock { WithFirstWrite, AtOnce };

    explicit Transaction(Database& database, Start start = Start::Join,
                         WriteLock lock = WriteLock::WithFirstWrite);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool owns() const { return m_owns; }
    Database& database() const { return m_database; }

    // Commits an own transaction; a joined one is left open.
    void commit();
    // Rolls an own transaction back now; a joined one is left as it is.
    void rollback();
    // For statements that end with a commit of their own: what the scope
    // has written so far is committed, so it outlives a later rollback, and
    // a new transaction of the scope's own starts. Joined, it does nothing.
    void commitAndRestart();
    // Leaves a taken-over transaction open as it came, no longer the
    // scope's; one the scope began is rolled back. A refusal keeps what the
    // import staged for the clerk to mend.
    void handBack();
    // Hands an own transaction on, still open, to whoever goes on with the
    // work (an import leaves its staged lines to the review): the scope no
    // longer rolls it back. Where an open transaction holds other writers
    // back, it is committed instead, and what it wrote stays (an import's
    // staged lines are the connection's own either way). Joined, it does
    // nothing.
    void release();

private:
    Database& m_database;
    WriteLock m_lock;
    bool m_owns = false;
    bool m_tookOver = false;
    bool m_done = false;
};

// Runs work in a Transaction and commits it. onFailure runs after the
// rollback, before the error goes on.
void runInTransaction(Database& database, const std::function<void()>& work,
                      const std::function<void()>& onFailure = {});

} // namespace db
