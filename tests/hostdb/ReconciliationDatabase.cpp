/*
 * Creates a host database with its schema for one test and removes it afterwards. The constructor
 * picks the backend from the environment and keeps a hostdb::Error as text in m_unavailable, which
 * a test has to check before it calls db(). Connection names are collected in m_connections, so
 * that the destructor can close them before it drops a server database.
 */
#include "ReconciliationDatabase.h"

#include "hostdb/HostDatabase.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString mainConnection = QStringLiteral("recon");
const QString adminConnection = QStringLiteral("recon-admin");

// Returns the driver's text, empty on success. The inner block destroys the query and the handle
// first, because removeDatabase needs a connection that nothing uses any more.
QString admin(const hostdb::ConnectionSpec& spec, const QString& statement) {
    QString error;
    {
        QSqlDatabase db =
            hostdb::open(spec, adminConnection, QString(), hostdb::OpenMode::AllowEmpty);
        QSqlQuery query(db);
        if (!query.exec(statement))
            error = query.lastError().text();
    }
    QSqlDatabase::removeDatabase(adminConnection);
    return error;
}

} // namespace

ReconciliationDatabase::ReconciliationDatabase() {
    try {
        if (qEnvironmentVariable("ORVEX_TEST_BACKEND") == QLatin1String("postgres")) {
            const QString server = qEnvironmentVariable("ORVEX_TEST_PG");
            if (server.isEmpty()) {
                m_unavailable = QStringLiteral("ORVEX_TEST_PG is not set");
                return;
            }
            m_admin = hostdb::parse(server);
            // Together with the process id this keeps names apart between processes and within
            // one: process 4711 gets orvex_recon_4711_1, then orvex_recon_4711_2.
            static int serial = 0;
            m_spec = m_admin;
            m_spec.database = QStringLiteral("orvex_recon_%1_%2")
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(++serial);
            m_unavailable = admin(m_admin, QStringLiteral("create database ") + m_spec.database);
            if (!m_unavailable.isEmpty()) {
                // An empty name tells the destructor that there is nothing to drop.
                m_spec.database.clear();
                return;
            }
        } else {
            m_spec.backend = hostdb::Backend::SQLite;
            m_spec.path = m_dir.filePath(QStringLiteral("orvex.db"));
        }
        QSqlDatabase first =
            hostdb::open(m_spec, mainConnection, QString(), hostdb::OpenMode::AllowEmpty);
        m_connections << mainConnection;
        hostdb::create(first, false);
    } catch (const hostdb::Error& failure) {
        m_unavailable = failure.message();
    }
}

ReconciliationDatabase::~ReconciliationDatabase() {
    for (const QString& name : std::as_const(m_connections)) {
        // Passing false fetches the handle without reopening a closed connection.
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    if (isSQLite() || m_spec.database.isEmpty())
        return;
    try {
        admin(m_admin,
              QStringLiteral("drop database if exists %1 with (force)").arg(m_spec.database));
    } catch (const hostdb::Error&) {
        // The server is gone; its folder goes with it.
    }
}

QSqlDatabase ReconciliationDatabase::db(const QString& name) {
    const QString connection = name.isEmpty() ? mainConnection : name;
    if (!m_connections.contains(connection)) {
        hostdb::open(m_spec, connection);
        m_connections << connection;
    }
    return QSqlDatabase::database(connection);
}
