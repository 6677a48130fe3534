#pragma once

#include <QString>

namespace db {

// The system's wording of a kind of failure a driver reports, by its code;
// empty for the kinds whose text is already meant for the user (the
// routines' own errors) or that tell the user nothing (SQLite's generic
// error, which covers both).
QString postgresFailureWording(const QString& sqlState); // whole code, then its class
QString sqliteFailureWording(const QString& resultCode); // its primary part

// Whether the code says the database takes no writes: PostgreSQL's
// read_only_sql_transaction or SQLite's SQLITE_READONLY (the shape of the
// code tells which).
bool isReadOnlyFailure(const QString& code);

} // namespace db
