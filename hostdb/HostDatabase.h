#pragma once

#include "hostdb/ConnectionSpec.h"
#include "hostdb/Error.h"

#include <QDate>
#include <QSqlDatabase>

namespace hostdb {

enum class OpenMode {
    RequireSchema, // the database must exist and hold our schema
    AllowEmpty     // a missing SQLite file is created; the schema may be absent
};

// Opens a Qt connection named connectionName. SQLite: the main file with the
// four schema files beside it (PATH-orvex, PATH-orvex_fis, ...) attached, the
// routines registered with a session of its own for `user` (empty: the
// spec's user, then $USER). PostgreSQL: QPSQL with the spec's parameters;
// `user` is the login when the spec names none. Throws hostdb::Error.
QSqlDatabase open(const ConnectionSpec& spec, const QString& connectionName,
                  const QString& user = QString(), OpenMode mode = OpenMode::RequireSchema);

// Whether the database holds our tables; throws hostdb::Error when it
// cannot tell (the file busy, the connection gone).
bool hasSchema(QSqlDatabase& db);

// Creates schema and routines on a database without them, and the demo data
// dated relative to `today` when asked. One transaction: all or nothing.
void create(QSqlDatabase& db, bool withDemoData, const QDate& today = QDate::currentDate());

bool isSQLite(const QSqlDatabase& db);

// Brings a database of our schema to the module's current version (its own
// tables and routines), step by step, in one transaction; an older database
// keeps its rows. open() runs it; it does nothing on a current database.
void upgrade(QSqlDatabase& db);

} // namespace hostdb
