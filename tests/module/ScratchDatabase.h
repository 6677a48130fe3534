#pragma once

#include <QString>
#include <QTemporaryDir>

// A database of its own for one test, on the backend the test runs for
// (ORVEX_TEST_BACKEND): an SQLite file in a temporary folder, or a new
// database on the server of ORVEX_TEST_PG, dropped afterwards.
class ScratchDatabase {
public:
    ScratchDatabase();
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    // Empty when the database exists; else why the test cannot run.
    QString unavailable() const { return m_unavailable; }
    bool isSQLite() const { return m_sqlite; }
    // The --db text of orvex-host; no file or database exists yet on SQLite.
    QString connectionText() const { return m_connection; }
    QString sqlitePath() const { return m_path; }
    QString folder() const { return m_dir.path(); }

private:
    void createPostgres();

    QTemporaryDir m_dir;
    bool m_sqlite = true;
    QString m_connection;
    QString m_path;
    QString m_adminText;
    QString m_pgName;
    QString m_unavailable;
};

// Skips when no PostgreSQL server was given, fails when one was required.
#define REQUIRE_SCRATCH(scratch)                                                                   \
    do {                                                                                           \
        if (!(scratch).unavailable().isEmpty()) {                                                  \
            if (qEnvironmentVariableIsSet("ORVEX_TEST_PG_REQUIRED"))                               \
                QFAIL(qPrintable((scratch).unavailable()));                                        \
            QSKIP(qPrintable((scratch).unavailable()));                                            \
        }                                                                                          \
    } while (false)
