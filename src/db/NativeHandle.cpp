#include "db/NativeHandle.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>
#include <QVariant>

#include <initializer_list>

namespace db {

namespace {

// A driver hands out its library's pointer in a QVariant named by the
// pointer's type.
void* pointerOf(const QVariant& handle, std::initializer_list<const char*> typeNames) {
    if (!handle.isValid())
        return nullptr;
    for (const char* name : typeNames) {
        if (qstrcmp(handle.typeName(), name) == 0)
            return *static_cast<void* const*>(handle.constData());
    }
    return nullptr;
}

void* driverPointer(const QSqlDatabase& connection, std::initializer_list<const char*> typeNames) {
    return connection.driver() ? pointerOf(connection.driver()->handle(), typeNames) : nullptr;
}

} // namespace

sqlite3* sqliteConnection(const QSqlDatabase& connection) {
    return static_cast<sqlite3*>(driverPointer(connection, {"sqlite3*"}));
}

sqlite3_stmt* sqliteStatement(const QSqlQuery& query) {
    return query.result()
               ? static_cast<sqlite3_stmt*>(pointerOf(query.result()->handle(), {"sqlite3_stmt*"}))
               : nullptr;
}

void* postgresConnection(const QSqlDatabase& connection) {
    // libpq's PGconn, named by its struct tag or its typedef.
    return driverPointer(connection, {"PGconn*", "pg_conn*"});
}

} // namespace db
