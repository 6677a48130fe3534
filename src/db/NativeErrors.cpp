/*
 * Turns the client libraries' last error into a QSqlError holding message and code. Call these
 * right after the failure, since a later call on the same connection can replace the message.
 */
#include "db/NativeErrors.h"

#include "db/LibPq.h"

#include <sqlite3.h>

namespace db {

QSqlError sqliteError(sqlite3* connection) {
    return QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(connection)),
                     QSqlError::StatementError,
                     QString::number(sqlite3_extended_errcode(connection)));
}

QSqlError postgresError(void* connection, const void* result) {
    const LibPq& pq = LibPq::instance();
    QString code;
    // With no result the code stays empty and the message alone describes the failure.
    if (result && pq.resultErrorField)
        if (const char* state = pq.resultErrorField(result, LibPq::SqlStateField))
            code = QString::fromLatin1(state);
    return QSqlError(QString(), QString::fromUtf8(pq.errorMessage(connection)).trimmed(),
                     QSqlError::StatementError, code);
}

} // namespace db
