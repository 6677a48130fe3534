#pragma once

#include "hostdb/ConnectionSpec.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>

// A host database of its own for one test, on the backend the test runs for
// (ORVEX_TEST_BACKEND): SQLite files in a temporary folder, or a new database
// on the server of ORVEX_TEST_PG, dropped afterwards. Schema and routines,
// no demo data.
class ReconciliationDatabase {
public:
    ReconciliationDatabase();
    ~ReconciliationDatabase();
    ReconciliationDatabase(const ReconciliationDatabase&) = delete;
    ReconciliationDatabase& operator=(const ReconciliationDatabase&) = delete;

    // Empty when the database exists; else why the test cannot run.
    QString unavailable() const { return m_unavailable; }
    bool isSQLite() const { return m_spec.backend == hostdb::Backend::SQLite; }
    hostdb::ConnectionSpec spec() const { return m_spec; }

    // The first connection, and further ones by name (opened on first use).
    QSqlDatabase db(const QString& name = QString());

private:
    QTemporaryDir m_dir;
    hostdb::ConnectionSpec m_spec;
    hostdb::ConnectionSpec m_admin;
    QStringList m_connections;
    QString m_unavailable;
};

// Skips when no PostgreSQL server was given, fails when one was required.
#define REQUIRE_DATABASE(database)                                                                 \
    do {                                                                                           \
        if (!(database).unavailable().isEmpty()) {                                                 \
            if (qEnvironmentVariableIsSet("ORVEX_TEST_PG_REQUIRED"))                               \
                QFAIL(qPrintable((database).unavailable()));                                       \
            QSKIP(qPrintable((database).unavailable()));                                           \
        }                                                                                          \
    } while (false)
