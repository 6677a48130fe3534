/*
 * Gives each test a throwaway database and an open connection to it. create() fills in the
 * connection name, the handle bytes and m_spec, then opens the connection; the accessors,
 * bindDataBase() and openSession() rely on those, so it has to run first. On SQLite the spec
 * points into a temporary folder, while on PostgreSQL createPostgres() clones a template that is
 * built on first need. Server-level statements run inside withAdmin() on a short-lived connection
 * of their own. The helpers report failure as text, an empty string meaning success, and the
 * destructor closes the connections before it drops the clone.
 */
#include "TestHostDatabase.h"
#include "Connections.h"

#include "hostdb/DemoData.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

const QString adminConnection = QStringLiteral("orvex_hostdb_admin");
const QString templateConnection = QStringLiteral("orvex_hostdb_template");

// The process id keeps parallel test processes apart and the serial keeps calls within one process
// apart, as in orvex_hostdb_4711_2_90817. Lower case, digits and underscores let the name stand
// unquoted in SQL.
QString uniqueName() {
    static int serial = 0;
    return QStringLiteral("orvex_hostdb_%1_%2_%3")
        .arg(QCoreApplication::applicationPid())
        .arg(++serial)
        .arg(QRandomGenerator::global()->generate() % 100000);
}

// The template follows the scripts: a changed script gets a new template.
QString templateName() {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QStringList files;
    // PostgreSQL's own scripts and those both backends share.
    for (const QString& folder :
         {QStringLiteral(":/hostdb/postgres"), QStringLiteral(":/hostdb")}) {
        // Subfolders are not descended into, so scripts in a sibling of the postgres folder leave
        // the template name unchanged.
        QDirIterator it(folder, QDir::Files);
        while (it.hasNext())
            files << it.next();
    }
    // The iterator promises no order, and the hash depends on it; unsorted, the same scripts could
    // yield different templates.
    files.sort();
    for (const QString& file : files) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            hash.addData(f.readAll());
    }
    return QStringLiteral("orvex_template_") + QString::fromLatin1(hash.result().toHex().left(12));
}

// Runs `body` on an admin connection to the server's own database.
template <typename Body> QString withAdmin(const hostdb::ConnectionSpec& server, Body body) {
    QString error;
    {
        // The inner scope destroys this handle before removeDatabase(), which otherwise warns that
        // the connection is still in use.
        QSqlDatabase admin;
        try {
            admin = hostdb::open(server, adminConnection, QString(), hostdb::OpenMode::AllowEmpty);
            error = body(admin);
        } catch (const hostdb::Error& e) {
            error = e.message();
        }
        admin.close();
    }
    QSqlDatabase::removeDatabase(adminConnection);
    return error;
}

QString exec(QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    return query.exec(sql) ? QString() : query.lastError().text() + QStringLiteral("\n") + sql;
}

// A connection that just closed may linger on the server for a moment and
// keep a database "being accessed": try again for a few seconds.
QString execWhenIdle(QSqlDatabase& db, const QString& sql) {
    QString error;
    // At most 50 tries with 100 ms pauses, about 5 seconds. Success or any other error ends the
    // loop at once.
    for (int attempt = 0; attempt < 50; ++attempt) {
        error = exec(db, sql);
        if (!error.contains(QLatin1String("being accessed by other users")))
            break;
        QThread::msleep(100);
    }
    return error;
}

QString buildTemplate(const hostdb::ConnectionSpec& server, const QString& name) {
    hostdb::ConnectionSpec spec = server;
    spec.database = name;
    QString error;
    {
        try {
            QSqlDatabase db =
                hostdb::open(spec, templateConnection, QString(), hostdb::OpenMode::AllowEmpty);
            // No demo data goes into the template, so one template serves both Content values;
            // create() adds the data to the clone.
            hostdb::create(db, false);
            db.close();
        } catch (const hostdb::Error& e) {
            error = e.message();
        }
    }
    // The template's connection must be gone before the caller renames the database, since
    // PostgreSQL refuses to rename one that has sessions.
    QSqlDatabase::removeDatabase(templateConnection);
    return error;
}

} // namespace

// Any value other than "postgres", or none, selects SQLite. Nothing is opened until create().
TestHostDatabase::TestHostDatabase(Content content, const QDate& today)
    : m_content(content), m_today(today),
      m_postgres(qEnvironmentVariable("ORVEX_TEST_BACKEND") == QLatin1String("postgres")) {}

TestHostDatabase::Outcome TestHostDatabase::createPostgres(QString* message) {
    if (qEnvironmentVariableIsEmpty("ORVEX_TEST_PG")) {
        *message = QStringLiteral("ORVEX_TEST_PG is not set: no PostgreSQL server to test on");
        return qEnvironmentVariable("ORVEX_TEST_PG_REQUIRED") == QLatin1String("1") ? Outcome::Fail
                                                                                    : Outcome::Skip;
    }
    const hostdb::ConnectionSpec server = hostdb::parse(qEnvironmentVariable("ORVEX_TEST_PG"));
    const QString templ = templateName();
    const QString name = uniqueName();
    // One process builds the template while the others wait on the lock.
    const QString error = withAdmin(server, [&](QSqlDatabase& admin) {
        // The lock belongs to the admin session, so it is also released if this process dies
        // halfway.
        QString failure = exec(admin, QStringLiteral("select pg_advisory_lock(74250001)"));
        if (!failure.isEmpty())
            return failure;
        QSqlQuery exists(admin);
        exists.prepare(QStringLiteral("select 1 from pg_database where datname = ?"));
        exists.addBindValue(templ);
        if (exists.exec() && !exists.next()) {
            // Built under a temporary name and renamed last, so the final name only ever denotes a
            // complete template. What an interrupted build leaves behind is dropped by the next
            // one.
            const QString building = templ + QStringLiteral("_tmp");
            failure = exec(admin, QStringLiteral("drop database if exists %1").arg(building));
            if (failure.isEmpty())
                failure = exec(admin, QStringLiteral("create database %1").arg(building));
            if (failure.isEmpty())
                failure = buildTemplate(server, building);
            if (failure.isEmpty())
                failure = execWhenIdle(
                    admin, QStringLiteral("alter database %1 rename to %2").arg(building, templ));
        }
        if (failure.isEmpty())
            failure = execWhenIdle(
                admin, QStringLiteral("create database %1 template %2").arg(name, templ));
        // The result is ignored so that an earlier failure is still the one returned.
        exec(admin, QStringLiteral("select pg_advisory_unlock(74250001)"));
        return failure;
    });
    if (!error.isEmpty()) {
        *message = QStringLiteral("Cannot create the test database: ") + error;
        return Outcome::Fail;
    }
    // Set only once the clone exists; from here the destructor drops it, even if create() fails
    // later.
    m_pgDatabase = name;
    m_spec = server;
    m_spec.database = name;
    return Outcome::Ready;
}

TestHostDatabase::Outcome TestHostDatabase::create(QString* message) {
    m_connectionName = uniqueName();
    m_handleName = m_connectionName.toUtf8();
    if (m_postgres) {
        if (const Outcome outcome = createPostgres(message); outcome != Outcome::Ready)
            return outcome;
    } else {
        m_dir = std::make_unique<QTemporaryDir>();
        if (!m_dir->isValid()) {
            *message = QStringLiteral("Cannot create a temporary folder");
            return Outcome::Fail;
        }
        m_spec.backend = hostdb::Backend::SQLite;
        m_spec.path = m_dir->filePath(QStringLiteral("orvex.db"));
    }
    try {
        QSqlDatabase db = hostdb::open(m_spec, m_connectionName, QStringLiteral("ORVEX"),
                                       hostdb::OpenMode::AllowEmpty);
        // SQLite starts from an empty file and needs the schema too; a PostgreSQL clone already
        // has it and lacks only the demo data.
        if (!m_postgres) {
            hostdb::create(db, m_content == Content::Demo, m_today);
        } else if (m_content == Content::Demo) {
            db.transaction();
            hostdb::insertDemoData(db, m_today);
            db.commit();
        }
    } catch (const hostdb::Error& e) {
        *message = QStringLiteral("Cannot prepare the host database: ") + e.message();
        return Outcome::Fail;
    }
    return Outcome::Ready;
}

QSqlDatabase TestHostDatabase::database() const {
    // The false argument keeps Qt from reopening a connection that was closed.
    return QSqlDatabase::database(m_connectionName, false);
}

std::unique_ptr<db::Database> TestHostDatabase::bindDataBase(const QString& name) {
    auto database = std::make_unique<db::Database>(name);
    database->bindHandle(handle());
    return database;
}

QSqlDatabase TestHostDatabase::openSession(const QString& connectionName, const QString& user) {
    // Recorded before opening, so the destructor also cleans up a name whose open threw. That
    // error reaches the caller.
    m_sessions.append(connectionName);
    return hostdb::open(m_spec, connectionName, user.isEmpty() ? QStringLiteral("ORVEX") : user);
}

TestHostDatabase::~TestHostDatabase() {
    removeConnections(m_sessions + QStringList{m_connectionName});
    if (m_pgDatabase.isEmpty())
        return;
    // The server's spec is parsed afresh because m_spec names the clone, and PostgreSQL cannot
    // drop the database a session is connected to. Force ends any sessions that remain.
    withAdmin(hostdb::parse(qEnvironmentVariable("ORVEX_TEST_PG")), [&](QSqlDatabase& admin) {
        return exec(admin,
                    QStringLiteral("drop database if exists %1 with (force)").arg(m_pgDatabase));
    });
}

QString TestHostDatabase::connectionText(bool withUser) const {
    if (m_spec.backend == hostdb::Backend::SQLite)
        return QStringLiteral("sqlite:") + m_spec.path;
    QStringList parts{QStringLiteral("dbname=") + m_spec.database};
    if (!m_spec.host.isEmpty())
        parts << QStringLiteral("host=") + m_spec.host;
    // A port of -1 means none was given. A full text reads like "dbname=orvex_hostdb_4711_2_90817
    // host=localhost port=5432 user=tester".
    if (m_spec.port != -1)
        parts << QStringLiteral("port=") + QString::number(m_spec.port);
    if (withUser && !m_spec.user.isEmpty())
        parts << QStringLiteral("user=") + m_spec.user;
    return parts.join(QLatin1Char(' '));
}
