#pragma once

#include <QMap>
#include <QString>

namespace hostdb {

enum class Backend { SQLite, PostgreSQL };

// Where the host database lives: an SQLite main file, or a PostgreSQL
// server reached with libpq's connection parameters.
struct ConnectionSpec {
    Backend backend = Backend::SQLite;
    QString path;  // SQLite main file
    QString host;  // host name or socket folder
    int port = -1; // -1: libpq's default
    QString database;
    QString user;
    QString password;               // never shown; empty: PGPASSWORD or ~/.pgpass
    QMap<QString, QString> options; // other libpq parameters (sslmode, ...)

    // For messages: everything but the password.
    QString describe() const;
};

// "sqlite:PATH", "postgresql://[user[:password]@][host][:port][/db][?k=v&...]"
// (also "postgres://") or libpq's "key=value ..." form. Throws hostdb::Error.
ConnectionSpec parse(const QString& text);

} // namespace hostdb
