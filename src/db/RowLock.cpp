/*
 * Locks a row with one or two statements built by the dialect, then reports whether the select
 * found the key.
 */
#include "db/RowLock.h"

#include "db/Database.h"
#include "db/Query.h"

namespace db {

bool lockRow(Database& database, const QString& table, const QString& keyColumn,
             const QVariant& key) {
    const Dialect& dialect = database.dialect();
    const QString take = dialect.writeLockSql(table, keyColumn);
    // This write must come before the select: on SQLite the read then happens with the write lock
    // already held. An empty text means the locking select suffices.
    if (!take.isEmpty()) {
        Query write;
        write.setDatabaseName(database.databaseName());
        write.setSql(take);
        write.execSQL();
    }
    Query query;
    query.setDatabaseName(database.databaseName());
    query.setSql(dialect.lockingSelect(QStringLiteral("select 1 from ") + table +
                                       QStringLiteral(" where ") + keyColumn +
                                       QStringLiteral(" = :chave")));
    query.setParam(QStringLiteral("chave"), key);
    query.open();
    return !query.isEmpty();
}

} // namespace db
