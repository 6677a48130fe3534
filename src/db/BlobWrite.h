#pragma once

#include <QByteArray>
#include <QString>

namespace db {

class Database;

// Stores bytes into column of the row of table whose keyColumn is key. Qt's
// PostgreSQL driver would send them as an escaped text inside the
// statement, twice their size for the server to parse; they go as a binary
// parameter instead, and where the server has LZ4 the transaction
// compresses with it (half the time of the default, the same bytes read
// back). Inside a transaction.
void writeBlob(Database& database, const QString& table, const QString& column,
               const QString& keyColumn, qint64 key, const QByteArray& bytes);

} // namespace db
