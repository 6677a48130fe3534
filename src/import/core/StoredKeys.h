#pragma once

#include "import/core/StatementFile.h"

#include <QByteArray>

#include <functional>

namespace db {
class Database;
}

namespace importcore {

// A stored file as the account's import reads it now, its lines keyed.
using StoredFileReader = std::function<StatementFile(const QByteArray& bytes)>;

// The keys of the account's statements imported before lines had keys,
// from each one's stored file: the lines of the statement's day. A file
// that cannot be read leaves its statement without keys. Runs in a
// transaction of its own, one import of the account at a time.
void keyStoredStatements(db::Database& database, double account, const StoredFileReader& read);

} // namespace importcore
