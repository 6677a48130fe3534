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
    bool failureAbortsTransaction() const override { return true; }
};

} // namespace db
