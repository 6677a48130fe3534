/*
 * Gives a test a throwaway database: a file in a temporary folder for SQLite, or a newly created
 * database on the server described by ORVEX_TEST_PG. create() has to succeed first, since it sets
 * the connection name and the folder or database name that the other sessions are built from.
 * Further sessions then reach the same database under their own connection names. The destructor
 * removes the connections before the database goes.
 */
#include "TestConnection.h"
#include "Connections.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

namespace {

int nextSerial() {
    static int serial = 0;
    return ++serial;
}

// The process id keeps parallel test programs apart, the serial keeps names within one process
// apart, and the random part helps when a process id comes round again.
QString uniqueName(const QString& prefix) {
    return QStringLiteral("%1_%2_%3_%4")
        .arg(prefix)
        .arg(QCoreApplication::applicationPid())
        .arg(nextSerial())
        .arg(QRandomGenerator::global()->generate() % 100000);
}

// "host=/tmp/x user=postgres dbname=postgres" as key and value pairs.
QList<std::pair<QString, QString>> pgSettings() {
    QList<std::pair<QString, QString>> settings;
    const QString text = qEnvironmentVariable("ORVEX_TEST_PG");
    for (const QString& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        // Only the first equals sign separates, so a value may contain more of them. Items without
        // a key are dropped.
        if (equals > 0)
            settings.append({item.left(equals), item.mid(equals + 1)});
    }
    return settings;
}

const QString adminConnection = QStringLiteral("orvex_test_admin");

} // namespace

TestConnection::TestConnection() : m_backend(backendFromEnvironment()) {}

TestConnection::TestConnection(db::Backend backend) : m_backend(backend) {}

db::Backend TestConnection::backendFromEnvironment() {
    // Any other value, or none, selects SQLite.
    return qEnvironmentVariable("ORVEX_TEST_BACKEND") == QLatin1String("postgres")
               ? db::Backend::PostgreSQL
               : db::Backend::SQLite;
}

QSqlDatabase TestConnection::addPostgres(const QString& connectionName,
                                         const QString& databaseName) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    QStringList options;
    for (const auto& [key, value] : pgSettings()) {
        if (key == QLatin1String("host"))
            db.setHostName(value);
        else if (key == QLatin1String("port"))
            db.setPort(value.toInt());
        else if (key == QLatin1String("user"))
            db.setUserName(value);
        else if (key == QLatin1String("password"))
            db.setPassword(value);
        else if (key == QLatin1String("dbname"))
            db.setDatabaseName(value);
        else
            options.append(key + QLatin1Char('=') + value);
    }
    // An empty name keeps the dbname of the settings, which the admin connection needs because the
    // test database does not exist yet. Keys without a setter of their own went into the connect
    // options.
    if (!databaseName.isEmpty())
        db.setDatabaseName(databaseName);
    db.setConnectOptions(options.join(QLatin1Char(';')));
    return db;
}

// The message is written only on Skip or Fail and must not be null.
TestConnection::Outcome TestConnection::create(QString* message) {
    m_connectionName = uniqueName(QStringLiteral("orvex_test"));
    m_handleName = m_connectionName.toUtf8();
    if (m_backend == db::Backend::PostgreSQL) {
        if (qEnvironmentVariableIsEmpty("ORVEX_TEST_PG")) {
            *message = QStringLiteral("ORVEX_TEST_PG is not set: no PostgreSQL server to test on");
            // A missing server normally skips the tests; ORVEX_TEST_PG_REQUIRED=1 turns that into
            // a failure, so a run that must cover PostgreSQL cannot pass by skipping.
            return qEnvironmentVariable("ORVEX_TEST_PG_REQUIRED") == QLatin1String("1")
                       ? Outcome::Fail
                       : Outcome::Skip;
        }
        const QString name = uniqueName(QStringLiteral("orvex_test"));
        {
            // The block ends this handle's life before removeDatabase, as Qt warns about a
            // connection still in use otherwise.
            QSqlDatabase admin = addPostgres(adminConnection, QString());
            QString error;
            if (!admin.open())
                error = admin.lastError().text();
            else if (QSqlQuery q(admin); !q.exec(QStringLiteral("CREATE DATABASE ") + name))
                error = q.lastError().text();
            admin.close();
            if (!error.isEmpty()) {
                // This path returns from inside the block, so the handle is emptied by hand before
                // the connection is removed.
                admin = QSqlDatabase();
                QSqlDatabase::removeDatabase(adminConnection);
                *message = QStringLiteral("Cannot create the test database: ") + error;
                return Outcome::Fail;
            }
        }
        QSqlDatabase::removeDatabase(adminConnection);
        // Set only once the database exists, so the destructor never tries to drop one that was
        // not created.
        m_pgDatabase = name;
    } else {
        m_dir = std::make_unique<QTemporaryDir>();
        if (!m_dir->isValid()) {
            *message = QStringLiteral("Cannot create a temporary folder");
            return Outcome::Fail;
        }
    }
    QSqlDatabase db = addSession(m_connectionName);
    if (!db.open()) {
        *message = QStringLiteral("Cannot open the test database: ") + db.lastError().text();
        return Outcome::Fail;
    }
    return Outcome::Ready;
}

// Only registers the connection; the caller opens it. SQLite sessions all use the same file.
QSqlDatabase TestConnection::addSession(const QString& connectionName) const {
    if (m_backend == db::Backend::PostgreSQL)
        return addPostgres(connectionName, m_pgDatabase);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(m_dir->filePath(QStringLiteral("test.db")));
    return db;
}

QSqlDatabase TestConnection::database() const {
    // The false keeps Qt from opening the connection as a side effect of looking it up.
    return QSqlDatabase::database(m_connectionName, false);
}

std::unique_ptr<db::Database> TestConnection::bindDataBase(const QString& name) {
    auto database = std::make_unique<db::Database>(name);
    database->bindHandle(handle());
    return database;
}

QSqlDatabase TestConnection::openSession(const QString& connectionName) {
    QSqlDatabase db = addSession(connectionName);
    // The name is noted so that the destructor removes the session. A failed open is not reported
    // here; the caller sees it on the returned handle.
    m_sessions.append(connectionName);
    db.open();
    return db;
}

db::Database::Connector TestConnection::connector() {
    // The lambda holds this, so the TestConnection must outlive it. Its connections are not added
    // to m_sessions, so the destructor does not remove them.
    return [this](const QStringList&, const QString& connectionName) {
        QSqlDatabase db = addSession(connectionName);
        db.open();
        return db;
    };
}

TestConnection::~TestConnection() {
    // Runs before the members are destroyed, so these connections are removed before the temporary
    // folder is deleted.
    removeConnections(m_sessions + QStringList{m_connectionName});
    if (m_pgDatabase.isEmpty())
        return;
    {
        // PostgreSQL cannot drop the database a session is connected to, hence the admin
        // connection. FORCE ends sessions that are still open on it.
        QSqlDatabase admin = addPostgres(adminConnection, QString());
        if (admin.open())
            QSqlQuery(admin).exec(
                QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_pgDatabase));
        admin.close();
    }
    QSqlDatabase::removeDatabase(adminConnection);
}
