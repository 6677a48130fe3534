/*
 * Hands out a block of sequence keys, with the dialect of the database choosing the way.
 * PostgreSQL draws each key with nextval inside a single select, read through a RowStream. SQLite
 * raises the stored counter by the whole count, reads it back and works out the block that ends
 * there.
 */
#include "db/ReservedKeys.h"

#include "db/Database.h"
#include "db/PostgresDialect.h"
#include "db/Query.h"
#include "db/RowStream.h"
#include "db/SQLiteDialect.h"

namespace db {

std::optional<std::vector<qint64>> reserveKeys(Database& database, const QString& sequence,
                                               int count) {
    return database.dialect().reserveKeys(database, sequence, count);
}

std::optional<std::vector<qint64>>
PostgresDialect::reserveKeys(Database& database, const QString& sequence, int count) const {
    // The name goes inside a quoted literal, so a quote in it is doubled.
    QString name = sequence;
    name.replace(QLatin1Char('\''), QLatin1String("''"));
    // Other sessions may draw keys meanwhile, so the result ascends but can have gaps. An unknown
    // sequence makes the select fail, and RowStream throws.
    RowStream next(database, QStringLiteral("select nextval('%1')"
                                            "  from generate_series(1, %2) order by 1")
                                 .arg(name)
                                 .arg(count));
    std::vector<qint64> keys;
    keys.reserve(size_t(count));
    while (next.next())
        keys.push_back(next.text(0).toLongLong());
    return keys;
}

// The host keeps each sequence as a row of main.sequencia, which nextval
// reads and writes in two statements of its own per key.
std::optional<std::vector<qint64>>
SQLiteDialect::reserveKeys(Database& database, const QString& sequence, int count) const {
    const QString name = sequence.trimmed().toLower();
    Query reserve;
    reserve.setDatabaseName(database.databaseName());
    reserve.setSql({QStringLiteral("update main.sequencia set valor = valor + :quantos"),
                    QStringLiteral(" where nome = :nome")});
    reserve.setParam(QStringLiteral("quantos"), qint64(count));
    reserve.setParam(QStringLiteral("nome"), name);
    // An unknown name updates no row and raises no error; the empty select below reveals it.
    reserve.execSQL();
    Query last;
    last.setDatabaseName(database.databaseName());
    last.setSql({QStringLiteral("select valor from main.sequencia"),
                 QStringLiteral(" where nome = :nome")});
    last.setParam(QStringLiteral("nome"), name);
    last.open();
    if (last.isEmpty())
        return std::nullopt;
    // valor holds the last key given out: at 40 with count 5 it becomes 45, and the keys are 41 to
    // 45.
    const qint64 first = last.field(0).asInteger() - count + 1;
    std::vector<qint64> keys;
    keys.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        keys.push_back(first + i);
    return keys;
}

} // namespace db
