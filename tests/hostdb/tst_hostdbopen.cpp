/*
 * Creates host databases, opens them again under good and bad conditions, and compares the
 * resulting messages with the Portuguese text a user would read. Most failures go through
 * openError, which turns an attempt to open into a string that is empty on success. The file tests
 * first make a sound database and close it, then damage or lock one of its files, so that the
 * message can come from nothing else. Tests about SQLite files skip themselves on the other
 * backend, and the remaining ones branch where the backends differ.
 */
#include "HostSql.h"
#include "LockHolder.h"
#include "TestConnection.h"
#include "TestHostDatabase.h"

#include "db/Query.h"
#include "hostdb/HostDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Opening and creating the host database, and the messages when that fails.
class tst_HostDbOpen : public QObject {
    Q_OBJECT

private slots:
    void createdDatabaseReopens();
    void createRefusesADatabaseWithSchema();
    void moduleSharesTheHostSession();
    void sqliteFileProblems_data();
    void sqliteFileProblems();
    void emptyDatabaseHasNoSchema();
    void busyDatabaseIsNotDamaged_data();
    void busyDatabaseIsNotDamaged();
    void unansweredSchemaIsNotMissing();
    void unreachableServerHidesPassword();
};

namespace {

// Returns the message of the hostdb::Error that opening raised, or an empty string when it opened.
// Other exceptions pass through to the caller.
QString openError(const hostdb::ConnectionSpec& spec,
                  hostdb::OpenMode mode = hostdb::OpenMode::RequireSchema) {
    const QString name = QStringLiteral("open_probe");
    QString message;
    try {
        // The connection is a temporary that is gone at the end of this statement. No handle is
        // left when the name is removed below, which Qt requires, and the next call can use the
        // same name.
        hostdb::open(spec, name, QString(), mode).close();
    } catch (const hostdb::Error& e) {
        message = e.message();
    }
    QSqlDatabase::removeDatabase(name);
    return message;
}

} // namespace

void tst_HostDbOpen::createdDatabaseReopens() {
    TestHostDatabase host;
    ORVEX_CREATE_HOST_DB(host);
    QSqlDatabase db = host.database();
    QVERIFY(hostdb::hasSchema(db));
    // A second connection finds schema and routines in place.
    QSqlDatabase other = host.openSession(QStringLiteral("reopen"), QStringLiteral("MARIA"));
    QVERIFY(hostdb::hasSchema(other));
    // The sequence is called in upper case on the second connection, and a positive number shows
    // that the routine answers there as well.
    SQL_TRY({
        QVERIFY(scalar(other, QStringLiteral("select nextval('ORVEX_FIN.SQ_EXTRATO_BANCARIO')"
                                             " from dual"))
                    .toLongLong() > 0);
        if (!host.isPostgres())
            QCOMPARE(scalar(other, QStringLiteral("select usuario() from dual")).toString(),
                     QStringLiteral("MARIA"));
    });
}

void tst_HostDbOpen::createRefusesADatabaseWithSchema() {
    TestHostDatabase host;
    ORVEX_CREATE_HOST_DB(host);
    QSqlDatabase db = host.database();
    try {
        // Asks for demo data, so that a refusal coming too late would leave companies behind for
        // the count below to find.
        hostdb::create(db, true);
        QFAIL("created twice");
    } catch (const hostdb::Error& e) {
        QVERIFY(e.message().contains(QStringLiteral("já contém")));
    }
    SQL_TRY(
        QCOMPARE(scalar(db, QStringLiteral("select count(*) from orvex_fis.empresa")).toInt(), 0));
}

// The module binds the host's connection by name: one session, so the
// company the host set is the module's.
void tst_HostDbOpen::moduleSharesTheHostSession() {
    TestHostDatabase host;
    ORVEX_CREATE_HOST_DB(host);
    // The company is set through the host's connection and read back below through db::Query,
    // which is given no connection here and relies on the binding. The value 4 can come back only
    // if both use one session.
    SQL_TRY(run(host.database(), QStringLiteral("select set_empresa(4) from dual")));
    auto dataBase = host.bindDataBase();
    db::Query query;
    try {
        query.setSql(
            QStringLiteral("select get_empresa() EMPRESA, trunc(sysdate()) DIA from dual"));
        query.open();
        QCOMPARE(query.fieldByName(QStringLiteral("EMPRESA")).asFloat(), 4.0);
        QCOMPARE(query.fieldByName(QStringLiteral("DIA")).value().toDate(), QDate::currentDate());
    } catch (const db::DatabaseError& e) {
        QFAIL(qPrintable(e.message()));
    }
}

void tst_HostDbOpen::sqliteFileProblems_data() {
    // Written as action, colon, suffix. The suffix is added to the main file's path, so
    // "remove:-orvex_fin" deletes orvex.db-orvex_fin and "remove:" deletes orvex.db itself.
    QTest::addColumn<QString>("damage"); // which file, and how
    QTest::addColumn<QString>("expected");
    QTest::newRow("main file missing")
        << QStringLiteral("remove:") << QStringLiteral("não encontrado");
    QTest::newRow("schema file missing")
        << QStringLiteral("remove:-orvex_fin") << QStringLiteral("não encontrado");
    QTest::newRow("main file corrupt") << QStringLiteral("garble:") << QStringLiteral("corrompido");
    QTest::newRow("schema file corrupt")
        << QStringLiteral("garble:-orvex_fis") << QStringLiteral("corrompido");
}

void tst_HostDbOpen::sqliteFileProblems() {
    if (TestConnection::backendFromEnvironment() != db::Backend::SQLite)
        QSKIP("files belong to SQLite");
    QFETCH(QString, damage);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    hostdb::ConnectionSpec spec;
    spec.path = dir.filePath(QStringLiteral("orvex.db"));
    {
        // AllowEmpty is needed because there is no schema yet. The block ends the handle's life
        // before the connection name is removed.
        QSqlDatabase db =
            hostdb::open(spec, QStringLiteral("make"), QString(), hostdb::OpenMode::AllowEmpty);
        hostdb::create(db, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
    // Proves the database sound before it is damaged, so the later message must come from the
    // damage.
    QVERIFY(openError(spec).isEmpty());

    // Takes all that follows the first colon, which is an empty string for the main file.
    const QString file = spec.path + damage.section(QLatin1Char(':'), 1);
    if (damage.startsWith(QLatin1String("remove"))) {
        QVERIFY(QFile::remove(file));
    } else {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A SQLite file starts with a fixed header text, so 4096 times 'x' cannot be read as a
        // database.
        f.write(QByteArray(4096, 'x'));
    }
    const QString message = openError(spec);
    QVERIFY2(message.contains(expected), qPrintable(message));
    // The message has to name the file that was damaged, which for the schema rows is not the path
    // the caller gave.
    QVERIFY2(message.contains(file), qPrintable(message));
}

void tst_HostDbOpen::emptyDatabaseHasNoSchema() {
    // A fresh database of the backend without our tables.
    TestConnection empty;
    ORVEX_CREATE_TEST_DB(empty);
    hostdb::ConnectionSpec spec;
    if (empty.backend() == db::Backend::PostgreSQL) {
        // The server and login come from the environment, but the database name is replaced by
        // that of the empty one just made.
        spec = hostdb::parse(qEnvironmentVariable("ORVEX_TEST_PG"));
        spec.database = empty.database().databaseName();
    } else {
        spec.path = empty.database().databaseName();
    }
    const QString message = openError(spec);
    QVERIFY2(message.contains(QStringLiteral("não contém as tabelas")), qPrintable(message));
    // The same database opens when an empty one is allowed, so the lack of tables was the sole
    // reason for the refusal.
    QVERIFY(openError(spec, hostdb::OpenMode::AllowEmpty).isEmpty());
}

const QString busy =
    QStringLiteral("O banco de dados está em uso por outro processo; tente novamente.");

void tst_HostDbOpen::busyDatabaseIsNotDamaged_data() {
    QTest::addColumn<QString>("file"); // the one another process holds
    QTest::newRow("main file") << QString();
    QTest::newRow("schema file") << QStringLiteral("-orvex_fin");
}

// Another process writing holds the files for a while: the opening waits,
// then says so, and never calls the file damaged.
void tst_HostDbOpen::busyDatabaseIsNotDamaged() {
    if (TestConnection::backendFromEnvironment() != db::Backend::SQLite)
        QSKIP("file locks belong to SQLite");
    QFETCH(QString, file);
    QTemporaryDir dir;
    hostdb::ConnectionSpec spec;
    spec.path = dir.filePath(QStringLiteral("orvex.db"));
    {
        QSqlDatabase db =
            hostdb::open(spec, QStringLiteral("make"), QString(), hostdb::OpenMode::AllowEmpty);
        hostdb::create(db, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
    {
        // The lock lasts as long as this block. The opening after it must succeed, which shows
        // that the busy file came to no harm.
        LockHolder holder(spec.path + file);
        QVERIFY(holder.held());
        QCOMPARE(openError(spec), busy);
    }
    QVERIFY(openError(spec).isEmpty());
}

// A question about the tables that gets no answer is no "no": a busy file,
// or a connection ended on the way, is said as such.
void tst_HostDbOpen::unansweredSchemaIsNotMissing() {
    TestHostDatabase host;
    ORVEX_CREATE_HOST_DB(host);
    // Opened before the trouble starts, so that the question about the schema meets it and not the
    // opening.
    QSqlDatabase session = host.openSession(QStringLiteral("unanswered"));
    QString message;
    // Both a yes and a no become "answered", so either one fails the comparisons below. Only a
    // raised error gives another text.
    const auto ask = [&] {
        try {
            hostdb::hasSchema(session);
            message = QStringLiteral("answered");
        } catch (const hostdb::Error& e) {
            message = e.message();
        }
    };
    if (host.isPostgres()) {
        // The session is asked for its own process number, and the host's first connection then
        // ends that process. The session's next statement is the one that finds the connection
        // gone.
        SQL_TRY(run(host.database(),
                    QStringLiteral("select pg_terminate_backend(%1)")
                        .arg(scalar(session, QStringLiteral("select pg_backend_pid()")).toInt())));
        ask();
        // Only the start is compared, since the part in parentheses varies with the cause.
        QVERIFY2(message.startsWith(
                     QStringLiteral("Não foi possível verificar as tabelas do banco de dados (")),
                 qPrintable(message));
    } else {
        LockHolder holder(host.spec().path);
        QVERIFY(holder.held());
        ask();
        QCOMPARE(message, busy);
    }
    // The first connection still gets its answer, so the trouble stayed with the session or ended
    // with the lock.
    QSqlDatabase db = host.database();
    QVERIFY(hostdb::hasSchema(db));
}

void tst_HostDbOpen::unreachableServerHidesPassword() {
    QTemporaryDir nowhere;
    // PostgreSQL's client takes a host that begins with a slash as the directory of a Unix socket.
    // This one is an empty temporary directory, so the connection fails without any server or
    // network, and the timeout bounds the wait.
    const hostdb::ConnectionSpec spec = hostdb::parse(
        QStringLiteral("postgresql://orvex:segredo123@/orvex?host=%1&connect_timeout=2")
            .arg(nowhere.path()));
    const QString message = openError(spec);
    QVERIFY2(message.startsWith(QStringLiteral("Não foi possível conectar")), qPrintable(message));
    // The place that was tried has to stay in the message, while the password from the same
    // address must not appear.
    QVERIFY(message.contains(nowhere.path()));
    QVERIFY(!message.contains(QLatin1String("segredo123")));
}

QTEST_GUILESS_MAIN(tst_HostDbOpen)
#include "tst_hostdbopen.moc"
