#include "db/RowLock.h"

#include "db/Database.h"
#include "db/Query.h"

namespace db {

namespace {

bool exists(Database& database, const QString& sql, const QVariant& key) {
    Query query;
    query.setDatabaseName(database.databaseName());
    query.setSql(sql);
    query.setParam(QStringLiteral("chave"), key);
    query.open();
    return !query.isEmpty();
}

} // namespace

bool lockRow(Database& database, const QString& table, const QString& keyColumn,
             const QVariant& key) {
    const QString where = QStringLiteral(" where ") + keyColumn + QStringLiteral(" = :chave");
    if (database.backend() == Backend::PostgreSQL)
        return exists(database,
                      QStringLiteral("select 1 from ") + table + where +
                          QStringLiteral(" for no key update"),
                      key);
    // A write that changes nothing still takes the database's write lock.
    Query take;
    take.setDatabaseName(database.databaseName());
    take.setSql(QStringLiteral("update ") + table + QStringLiteral(" set ") + keyColumn +
                QStringLiteral(" = ") + keyColumn + QStringLiteral(" where 1 = 0"));
    take.execSQL();
    return exists(database, QStringLiteral("select 1 from ") + table + where, key);
}

} // namespace db
