#pragma once

#include "db/Field.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

class QSqlQuery;

namespace db {

class Database;

enum class Backend { SQLite, PostgreSQL };

// The rows of an executed query, one after another, each value read once.
class RowReader {
public:
    virtual ~RowReader() = default;
    // False after the last row, or when reading failed (see error).
    virtual bool next() = 0;
    virtual QVariant value(int column) const = 0;
    virtual QSqlError error() const = 0;
};

// The few questions whose answer differs between the backends. Everything
// else in the layer and above it is written once.
class Dialect {
public:
    virtual ~Dialect() = default;

    // The dialect of an open Qt connection; throws for other drivers.
    static std::unique_ptr<Dialect> forConnection(const QSqlDatabase& connection);

    virtual Backend backend() const = 0;

    // The form in which a parameter value reaches the driver.
    virtual QVariant bindValue(const QVariant& value) const = 0;

    // Column types of an executed query, before its first row is read.
    virtual std::vector<FieldType> columnTypes(const QSqlQuery& query) const = 0;

    // The rows of an executed query; by default through QSqlQuery itself.
    // The query must outlive the reader.
    virtual std::unique_ptr<RowReader> rowReader(QSqlQuery& query) const;

    // Brings a value read from the driver to the layer's type for the
    // column: days as QDate, date-times as QDateTime (see typedValue),
    // integers as qint64, other numbers as double, nulls as an invalid
    // QVariant. A column of unknown type takes its type from its first
    // value that is not null. Nulls need not be passed in.
    virtual QVariant readValue(QVariant&& value, FieldType& type) const = 0;

    // Asked of the session itself, so that everyone sharing the connection
    // sees the same answer.
    virtual bool inTransaction(const QSqlDatabase& connection) const = 0;
    virtual bool connectionLost(const QSqlDatabase& connection) const = 0;
    // Why the server has ended an idle session, in the client library's
    // words; empty while it lives. Reads without waiting what the server
    // sent meanwhile: a server that shuts down says so and closes.
    virtual QString sessionEnd(const QSqlDatabase&) const { return {}; }

    // The system's wording of the failure the connection has just met, by
    // the driver's code (see FailureWording.h).
    virtual QString failureWording(const QSqlDatabase& connection, const QString& code) const = 0;

    // Whether one failed statement spoils the whole open transaction, so
    // that each statement needs a savepoint to fail on its own.
    virtual bool failureAbortsTransaction() const { return false; }

    // Settings the layer needs on every connection it uses.
    virtual void prepare(QSqlDatabase& connection) const;

    // For lockRow: the statement that takes the database's write lock
    // before the row is read, where writers lock the whole database (empty
    // where they do not), and the select of the row that holds it.
    virtual QString writeLockSql(const QString& table, const QString& column) const = 0;
    virtual QString lockingSelect(const QString& select) const = 0;

    // The next count keys of a sequence, ascending; nullopt when the
    // sequence does not exist (where the database does not raise its own
    // error for that).
    virtual std::optional<std::vector<qint64>>
    reserveKeys(Database& database, const QString& sequence, int count) const = 0;

    // The day of a date-time expression, in the form the indexes on days
    // serve.
    virtual QString dayOf(const QString& expression) const = 0;

    // Whether LIKE may ignore the case of letters (SQLite's does unless the
    // connection is told otherwise), so that a match keeping the case needs
    // another form.
    virtual bool likeIgnoresCase() const = 0;

    // Whether nulls come before the other values in an ascending order.
    virtual bool nullsSortFirst() const = 0;

    // The join of two sides where every row of each meets rows of the
    // other, so that an inner and a full join give the same rows: the form
    // the planner runs fastest over many rows it has no statistics of.
    virtual QString matchingJoin() const = 0;

    // Whether the transaction's planner takes settings (see HashedDistinct).
    virtual bool tunesPlanner() const { return false; }

    // Whether copying a large value already stored to another row costs
    // less than writing its bytes again.
    virtual bool copiesStoredBlobs() const = 0;

    // Whether a session may take the rights of a role it belongs to (see
    // enterRole).
    virtual bool grantsRoles() const { return false; }
};

// Shared by the dialects: integers, numbers and nulls.
QVariant normaliseValue(QVariant&& value, FieldType type);
QVariant normaliseNonNull(QVariant&& value, FieldType type); // value known not to be null

// A stored value as the layer hands it out. A dialect may keep a
// date-time as its wall-clock time marked UTC, since building a local
// date-time costs a time-zone look-up that a fetch of many rows should not
// pay for every row; here it becomes local time.
QVariant typedValue(const QVariant& stored, FieldType type);

} // namespace db
