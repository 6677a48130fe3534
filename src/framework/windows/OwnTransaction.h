#pragma once

#include <functional>

namespace db {
class Database;
}

namespace framework {

// Runs work inside a transaction. When none is open, one is started here,
// committed on success and rolled back on failure; a transaction the caller
// already opened is left to the caller, who gets the error and decides.
// onFailure runs before the error propagates, after any rollback.
void runInTransaction(db::Database& database, const std::function<void()>& work,
                      const std::function<void()>& onFailure = {});

} // namespace framework
