/*
 * Gives the database layer SQLite's answers to the questions a Dialect is asked: how values are
 * bound and read, how keys are reserved, how SQL is worded. Fixed answers stand inline; the others
 * are only declared here.
 */
#pragma once

#include "db/Dialect.h"

namespace db {

class SQLiteDialect final : public Dialect {
public:
    Backend backend() const override { return Backend::SQLite; }
    QVariant bindValue(const QVariant& value) const override;
    std::vector<FieldType> columnTypes(const QSqlQuery& query) const override;
    std::unique_ptr<RowReader> rowReader(QSqlQuery& query) const override;
    QVariant readValue(QVariant&& value, FieldType& type) const override;
    bool inTransaction(const QSqlDatabase& connection) const override;
    // SQLite works on its file inside the process, so there is no server connection to drop.
    bool connectionLost(const QSqlDatabase&) const override { return false; }
    QString failureWording(const QSqlDatabase& connection, const QString& code) const override;
    QString writeLockSql(const QString& table, const QString& column) const override;
    // SQLite knows no "for update", so the select stays as it is and locks no rows.
    QString lockingSelect(const QString& select) const override { return select; }
    std::optional<std::vector<qint64>> reserveKeys(Database& database, const QString& sequence,
                                                   int count) const override;
    QString dayOf(const QString& expression) const override;
    bool likeIgnoresCase() const override { return true; }
    // SQLite ranks NULL below every other value.
    bool nullsSortFirst() const override { return true; }
    QString matchingJoin() const override;
    bool copiesStoredBlobs() const override { return false; }

    // The layer's type for a declared column type ("numeric(15,2)", "date").
    static FieldType declaredType(const char* declared);
};

} // namespace db
