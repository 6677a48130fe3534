#pragma once

#include "db/Database.h"
#include "hostdb/HostDatabase.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A fresh host database of the backend named by ORVEX_TEST_BACKEND, with
// schema and routines and, when asked, the demo data dated relative to
// `today`; opened through hostdb::open. On PostgreSQL each one is a clone
// of a template database built once per server (and per schema version).
class TestHostDatabase {
public:
    enum class Content { Schema, Demo };
    enum class Outcome { Ready, Skip, Fail };

    explicit TestHostDatabase(Content content = Content::Schema,
                              const QDate& today = QDate::currentDate());
    ~TestHostDatabase();
    TestHostDatabase(const TestHostDatabase&) = delete;
    TestHostDatabase& operator=(const TestHostDatabase&) = delete;

    // Use through ORVEX_CREATE_HOST_DB, which skips or fails the test.
    Outcome create(QString* message);

    bool isPostgres() const { return m_postgres; }
    QDate today() const { return m_today; }
    hostdb::ConnectionSpec spec() const { return m_spec; }
    // The connection text orvex-host and orvex-conciliacao take for it;
    // without the user, the command's --usuario names it.
    QString connectionText(bool withUser = true) const;
    QString connectionName() const { return m_connectionName; }
    QSqlDatabase database() const;

    // The handle the host would pass: the connection's name.
    db::HostHandle handle() { return m_handleName.data(); }
    // A db::Database (by default "Data_Base") bound to this connection.
    std::unique_ptr<db::Database> bindDataBase(const QString& name = QStringLiteral("Data_Base"));

    // Another connection to the same database through hostdb::open (on
    // SQLite with a session for `user`); closed with this object.
    QSqlDatabase openSession(const QString& connectionName, const QString& user = QString());

private:
    Outcome createPostgres(QString* message);

    Content m_content;
    QDate m_today;
    bool m_postgres;
    hostdb::ConnectionSpec m_spec;
    QString m_connectionName;
    QByteArray m_handleName;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_pgDatabase; // cloned here, dropped in the destructor
    QStringList m_sessions;
};

#define ORVEX_CREATE_HOST_DB(hostDatabase)                                                         \
    do {                                                                                           \
        QString orvexMessage_;                                                                     \
        switch ((hostDatabase).create(&orvexMessage_)) {                                           \
        case TestHostDatabase::Outcome::Skip:                                                      \
            QSKIP(qPrintable(orvexMessage_));                                                      \
        case TestHostDatabase::Outcome::Fail:                                                      \
            QFAIL(qPrintable(orvexMessage_));                                                      \
        case TestHostDatabase::Outcome::Ready:                                                     \
            break;                                                                                 \
        }                                                                                          \
    } while (false)
