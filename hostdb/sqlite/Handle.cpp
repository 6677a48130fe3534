/*
 * Reaches the SQLite handle beneath a Qt connection, so that scripts can run on it directly, and
 * sorts out results that only mean the database is held elsewhere.
 */
#include "hostdb/sqlite/Handle.h"

#include "hostdb/Error.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <sqlite3.h>

namespace hostdb::sqlite {

sqlite3* handle(const QSqlDatabase& db) {
    const QVariant v = db.driver()->handle();
    // The type name is checked before the cast; another driver's handle gives nullptr.
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

bool isBusy(int resultCode) {
    // The low byte holds the primary code: 517, an extended form of busy, becomes 5, SQLITE_BUSY.
    const int primary = resultCode & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool isBusy(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok && isBusy(code);
}

// SQLite stops at the first failing statement and the earlier ones stay in effect, unless the
// caller rolls back a transaction around the script.
void execScript(sqlite3* db, const QString& script, const QString& context) {
    char* message = nullptr;
    if (sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
        // The message belongs to the caller of sqlite3_exec, so it is freed once copied and before
        // the throw.
        sqlite3_free(message);
        throw Error(context + QStringLiteral(": ") + text);
    }
}

} // namespace hostdb::sqlite
