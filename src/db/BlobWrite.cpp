/*
 * Stores one byte array in one row: through libpq as a binary parameter when the native connection
 * is available, otherwise through an UPDATE run by Query. The libpq route first lets useLz4() set
 * the compression for the current transaction. Table and column names become part of the statement
 * text; only the bytes and the key are parameters. On the libpq route a key that matches no row is
 * no error, as an UPDATE of zero rows succeeds.
 */
#include "db/BlobWrite.h"

#include "db/Database.h"
#include "db/LibPq.h"
#include "db/NativeErrors.h"
#include "db/Query.h"

#include <QSqlError>

namespace db {

namespace {

void useLz4(Database& database) {
    // Asked first: a failed SET would abort the transaction.
    Query lz4;
    lz4.setDatabaseName(database.databaseName());
    lz4.setSql({QStringLiteral("select 1 from pg_settings"),
                QStringLiteral(" where name = 'default_toast_compression'"),
                QStringLiteral("   and 'lz4' = any(enumvals)")});
    lz4.open();
    if (lz4.isEmpty())
        return;
    Query set;
    set.setDatabaseName(database.databaseName());
    // SET LOCAL ends with the transaction, so later work on the same session keeps its own
    // setting.
    set.setSql(QStringLiteral("set local default_toast_compression = 'lz4'"));
    set.execSQL();
}

} // namespace

void writeBlob(Database& database, const QString& table, const QString& column,
               const QString& keyColumn, qint64 key, const QByteArray& bytes) {
    void* postgres = LibPq::connection(database);
    if (!postgres || !LibPq::instance().complete()) {
        Query update;
        update.setDatabaseName(database.databaseName());
        update.setSql({QStringLiteral("UPDATE ") + table + QLatin1Char(' '),
                       QStringLiteral("   SET ") + column + QStringLiteral("  = :") + column,
                       QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = :") + keyColumn});
        update.setParam(column, bytes);
        update.setParam(keyColumn, key);
        update.execSQL();
        return;
    }
    useLz4(database);
    const LibPq& pq = LibPq::instance();
    const QByteArray text =
        (QStringLiteral("UPDATE ") + table + QStringLiteral("   SET ") + column +
         QStringLiteral(" = $1::bytea WHERE ") + keyColumn + QStringLiteral(" = $2::bigint"))
            .toUtf8();
    const QByteArray keyText = QByteArray::number(key);
    // The pointers refer to bytes and keyText, which must live until execParams() returns. Empty
    // bytes still give a non-null pointer and are stored as an empty value, not as null.
    const char* const values[] = {bytes.constData(), keyText.constData()};
    const int lengths[] = {int(bytes.size()), 0};
    // Format 1 is binary and needs its length, as the bytes may contain zeros; format 0 is text,
    // read up to its terminator, so its length of 0 is ignored.
    const int formats[] = {1, 0};
    void* result =
        pq.execParams(postgres, text.constData(), 2, nullptr, values, lengths, formats, 0);
    const bool done = pq.resultStatus(result) == LibPq::CommandOk;
    const QSqlError error = done ? QSqlError() : postgresError(postgres, result);
    pq.clear(result);
    if (!done)
        throw database.failure(error, QString::fromUtf8(text));
}

} // namespace db
