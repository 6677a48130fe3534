#pragma once

#include "hostdb/HostDatabase.h"

// Backend halves of hostdb::open, and what they share.
namespace hostdb::detail {

QString tr(const char* text);

// Drops a connection that failed half-way, then throws the message.
[[noreturn]] void discard(QSqlDatabase& db, const QString& connectionName, const QString& message);

QString noSchemaMessage(const ConnectionSpec& spec);
// Another process holds the database: nothing is wrong with it.
QString busyMessage();

// The module's own upgrade steps a database has not taken yet, within the
// caller's transaction.
void upgradeSteps(QSqlDatabase& db);
// hasSchema(), dropping the connection when it cannot tell.
bool hasSchemaOrDiscard(QSqlDatabase& db, const QString& connectionName);
// upgrade(), dropping the connection when it fails.
void upgradeOrDiscard(QSqlDatabase& db, const QString& connectionName);

QSqlDatabase openSqlite(const ConnectionSpec& spec, const QString& connectionName,
                        const QString& user, OpenMode mode);
QSqlDatabase openPostgres(const ConnectionSpec& spec, const QString& connectionName,
                          const QString& user, OpenMode mode);

} // namespace hostdb::detail
