/*
 * Gives the dialect interface PostgreSQL's answers: fixed traits are settled inline, while value
 * conversion, session state and key reservation need code of their own. The methods are const and
 * the class holds no data, so what they report about a session comes from the connection passed
 * in.
 */
#pragma once

#include "db/Dialect.h"

namespace db {

class PostgresDialect final : public Dialect {
public:
    Backend backend() const override { return Backend::PostgreSQL; }
    QVariant bindValue(const QVariant& value) const override;
    std::vector<FieldType> columnTypes(const QSqlQuery& query) const override;
    QVariant readValue(QVariant&& value, FieldType& type) const override;
    bool inTransaction(const QSqlDatabase& connection) const override;
    bool connectionLost(const QSqlDatabase& connection) const override;
    QString sessionEnd(const QSqlDatabase& connection) const override;
    QString failureWording(const QSqlDatabase&, const QString& code) const override;
    // After an error PostgreSQL rejects further statements until the transaction, or a savepoint
    // in it, is rolled back.
    bool failureAbortsTransaction() const override { return true; }
    QString writeLockSql(const QString&, const QString&) const override { return {}; }
    QString lockingSelect(const QString& select) const override;
    std::optional<std::vector<qint64>> reserveKeys(Database& database, const QString& sequence,
                                                   int count) const override;
    QString dayOf(const QString& expression) const override;
    bool likeIgnoresCase() const override { return false; }
    // PostgreSQL treats nulls as larger than other values, so they come last in ascending order.
    bool nullsSortFirst() const override { return false; }
    QString matchingJoin() const override;
    bool tunesPlanner() const override { return true; }
    bool copiesStoredBlobs() const override { return true; }
    bool grantsRoles() const override { return true; }
};

} // namespace db
