#pragma once

#include "db/Database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A fresh, empty database of the backend named by ORVEX_TEST_BACKEND
// ("sqlite" or "postgres") for one test: an SQLite file in a temporary
// folder, or a PostgreSQL database created through ORVEX_TEST_PG and
// dropped again at the end.
class TestConnection {
public:
    enum class Outcome { Ready, Skip, Fail };

    TestConnection(); // the backend of ORVEX_TEST_BACKEND
    explicit TestConnection(db::Backend backend);
    ~TestConnection();
    TestConnection(const TestConnection&) = delete;
    TestConnection& operator=(const TestConnection&) = delete;

    // Use through ORVEX_CREATE_TEST_DB, which skips or fails the test.
    Outcome create(QString* message);

    static db::Backend backendFromEnvironment();
    db::Backend backend() const { return m_backend; }
    QString connectionName() const { return m_connectionName; }
    QSqlDatabase database() const;

    // The handle the host would pass: the connection's name.
    db::HostHandle handle() { return m_handleName.data(); }
    // A db::Database (by default "Data_Base") bound to this connection.
    std::unique_ptr<db::Database> bindDataBase(const QString& name = QStringLiteral("Data_Base"));

    // Another session on the same database; closed with this object.
    QSqlDatabase openSession(const QString& connectionName);
    // Own connects of the layer open further sessions on this database.
    db::Database::Connector connector();

    // A PostgreSQL connection set up from ORVEX_TEST_PG, on another database.
    static QSqlDatabase addPostgres(const QString& connectionName, const QString& databaseName);

private:
    QSqlDatabase addSession(const QString& connectionName) const;

    db::Backend m_backend;
    QString m_connectionName;
    QByteArray m_handleName;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_pgDatabase; // created here, dropped in the destructor
    QStringList m_sessions;
};

// Creates the test database or ends the test: skipped when PostgreSQL is
// not configured (failed when ORVEX_TEST_PG_REQUIRED=1), failed on errors.
#define ORVEX_CREATE_TEST_DB(connection)                                                           \
    do {                                                                                           \
        QString orvexMessage_;                                                                     \
        switch ((connection).create(&orvexMessage_)) {                                             \
        case TestConnection::Outcome::Skip:                                                        \
            QSKIP(qPrintable(orvexMessage_));                                                      \
        case TestConnection::Outcome::Fail:                                                        \
            QFAIL(qPrintable(orvexMessage_));                                                      \
        case TestConnection::Outcome::Ready:                                                       \
            break;                                                                                 \
        }                                                                                          \
    } while (false)

// Like QVERIFY, printing the driver's error of the failing statement.
#define QVERIFY_SQL(subject, expression)                                                           \
    QVERIFY2((expression), qPrintable((subject).lastError().text()))

// Runs statements of the layer; a database error fails the test with the
// driver's text and the statement.
#define ORVEX_TRY(...)                                                                             \
    do {                                                                                           \
        try {                                                                                      \
            __VA_ARGS__;                                                                           \
        } catch (const db::DatabaseError& orvexError_) {                                           \
            QFAIL(qPrintable(orvexError_.message() + QStringLiteral("\n") +                        \
                             orvexError_.statement()));                                            \
        }                                                                                          \
    } while (false)
