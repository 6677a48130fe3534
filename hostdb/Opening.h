#pragma once

#include "hostdb/HostDatabase.h"

// Backend halves of hostdb::open, and what they share.
namespace hostdb::detail {

QString tr(const char* text);

// Drops a connection that failed half-way, then throws the message.
[[noreturn]] void discard(QSqlDatabase& db, const QString& connectionName, const QString& message);

QString noSchemaMessage(const ConnectionSpec& spec);

QSqlDatabase openSqlite(const ConnectionSpec& spec, const QString& connectionName,
                        const QString& user, OpenMode mode);
QSqlDatabase openPostgres(const ConnectionSpec& spec, const QString& connectionName,
                          const QString& user, OpenMode mode);

} // namespace hostdb::detail
