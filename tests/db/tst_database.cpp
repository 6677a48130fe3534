/*
 * Exercises db::Database and db::Query on a real test database: lookup by name, parameters, bound
 * and own connections, and transactions. One TestConnection serves the whole run, while table t is
 * created before each test and dropped after it, so a test starts with no rows. The transaction
 * tests that write do so through db::Query and then count rows with plain Qt SQL, so the outcome
 * isn't judged by the classes under test. Cleanup also clears the static connector and revives a
 * dead session, because both would carry over into the next test.
 */
#include "TestConnection.h"
#include "db/Query.h"

#include <QSqlError>
#include <QSqlQuery>

class TestDatabase : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void findIgnoresCase();
    void paramValueTakesFirstLine();
    void bindingIsNotAnOwnConnect();
    void ownConnectRunsAfterConnect();
    void failingAfterConnectLeavesNoConnection();
    void ownConnectWithoutConnectorFails();
    void transactionBelongsToTheConnection();
    void autoCommitOutsideTransactions();
    void rollbackUndoesEverything();
    void failedStatementUndoesOnlyItself();
    void statementWithItsOwnCommit();
    void transactionMisuse();
    void lostConnectionDuringTransaction();

private:
    // Gives -1 when the query fails, so a broken connection can't be taken for an empty table. The
    // named connection matters: the writing session sees its own uncommitted rows, a second
    // session sees only committed ones.
    int count(const QString& connectionName);

    std::unique_ptr<TestConnection> m_connection;
};

void TestDatabase::initTestCase() {
    m_connection = std::make_unique<TestConnection>();
    ORVEX_CREATE_TEST_DB(*m_connection);
}

void TestDatabase::cleanupTestCase() {
    m_connection.reset();
}

// The primary key on id is what makes a repeated insert fail in the tests that need a failing
// statement.
void TestDatabase::init() {
    QSqlQuery q(m_connection->database());
    QVERIFY_SQL(
        q, q.exec(QStringLiteral("create table t (id integer primary key, nome varchar(20))")));
}

void TestDatabase::cleanup() {
    // The connector is static and outlives the Database objects of a test. Left in place, it would
    // let ownConnectWithoutConnectorFails connect after all.
    db::Database::setConnector({});
    QSqlDatabase connection = m_connection->database();
    // isOpen() only tells what Qt believes; a session ended by the server can still look open. The
    // trial select finds that out, and the reopened session is then able to drop the table.
    if (!connection.isOpen() || !QSqlQuery(connection).exec(QStringLiteral("select 1"))) {
        connection.close(); // a test dropped the session
        connection.open();
    }
    QSqlQuery q(connection);
    QVERIFY_SQL(q, q.exec(QStringLiteral("drop table t")));
}

int TestDatabase::count(const QString& connectionName) {
    // The false keeps Qt from opening the connection as a side effect of looking it up.
    QSqlQuery q(QSqlDatabase::database(connectionName, false));
    if (!q.exec(QStringLiteral("select count(*) from t")) || !q.next())
        return -1;
    return q.value(0).toInt();
}

void TestDatabase::findIgnoresCase() {
    // Constructing a Database is enough to make it findable, and find returns the address of that
    // very object. The name ending in 2 shows that the whole name has to match, not just its
    // beginning.
    db::Database first(QStringLiteral("Data_Base"));
    db::Database other(QStringLiteral("Outra"));
    QCOMPARE(db::Database::find(QStringLiteral("data_base")), &first);
    QCOMPARE(db::Database::find(QStringLiteral("DATA_BASE")), &first);
    QCOMPARE(db::Database::find(QStringLiteral("outra")), &other);
    QCOMPARE(db::Database::find(QStringLiteral("Data_Base2")), nullptr);
}

void TestDatabase::paramValueTakesFirstLine() {
    db::Database database(QStringLiteral("Data_Base"));
    // Two lines carry the same name in different case: 3 stands first and wins over 9, whichever
    // case the caller asks in.
    database.setParams({"SERVER NAME=orvex", "DEFAULT COMPANY=3", "default company=9", "EMPTY="});
    QCOMPARE(database.paramValue(QStringLiteral("DEFAULT COMPANY")), QStringLiteral("3"));
    QCOMPARE(database.paramValue(QStringLiteral("Default Company")), QStringLiteral("3"));
    QCOMPARE(database.paramValue(QStringLiteral("EMPTY")), QString(""));
    // QString treats null and empty as equal when compared, so isNull() is needed to show that a
    // missing name gives a null string.
    QVERIFY(database.paramValue(QStringLiteral("MISSING")).isNull());
}

void TestDatabase::bindingIsNotAnOwnConnect() {
    db::Database database(QStringLiteral("Data_Base"));
    int connects = 0;
    // The hook counts own connects; binding a handle that somebody else opened must leave it at 0,
    // even after a query has used the handle.
    database.afterConnect = [&](db::Database&) { ++connects; };
    database.bindHandle(m_connection->handle());
    QVERIFY(database.isConnected());
    QCOMPARE(database.handle(), m_connection->handle());
    QCOMPARE(database.backend(), m_connection->backend());
    db::Query query;
    query.setSql(QStringLiteral("select count(*) as n from t"));
    ORVEX_TRY(query.open());
    QCOMPARE(connects, 0);

    // Closing a bound database lets go of the host's connection but leaves it open.
    database.close();
    // The query was still open on the handle, and closing its database deactivates it too.
    QVERIFY(!query.isActive());
    QVERIFY(m_connection->database().isOpen());
}

void TestDatabase::ownConnectRunsAfterConnect() {
    // With a connector set and nothing bound, query.open() makes the connection, runs the hook and
    // only then the select. The row inserted by the hook is therefore what the select finds.
    db::Database::setConnector(m_connection->connector());
    db::Database database(QStringLiteral("Data_Base"));
    QStringList seenParams;
    database.setParams({"DEFAULT COMPANY=2"});
    database.afterConnect = [&](db::Database& connected) {
        seenParams << connected.paramValue(QStringLiteral("DEFAULT COMPANY"));
        // This query runs while the connect is still in progress, so the database must already be
        // usable when the hook is called.
        db::Query q;
        q.setSql(QStringLiteral("insert into t values (1, 'after connect')"));
        q.execSQL();
    };
    db::Query query;
    query.setSql(QStringLiteral("select nome from t"));
    ORVEX_TRY(query.open()); // first use connects by itself
    // A single entry shows that the hook ran once, although two queries used the connection.
    QCOMPARE(seenParams, QStringList{"2"});
    QCOMPARE(query.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("after connect"));
    QVERIFY(database.handle() != m_connection->handle());
}

void TestDatabase::failingAfterConnectLeavesNoConnection() {
    db::Database::setConnector(m_connection->connector());
    db::Database database(QStringLiteral("Data_Base"));
    // The connection itself succeeds here and the hook then throws. open() must pass the error on
    // and drop the new connection, or later queries would run on one that was never fully set up.
    database.afterConnect = [](db::Database&) {
        throw db::DatabaseError(QStringLiteral("role refused"));
    };
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, database.open());
    QVERIFY(!database.isConnected());
    QCOMPARE(database.handle(), nullptr);
}

void TestDatabase::ownConnectWithoutConnectorFails() {
    // The test session is open all the while, but this database is neither bound to it nor given a
    // connector, so the query must fail with a message that names the database.
    db::Database database(QStringLiteral("Data_Base"));
    db::Query query;
    query.setSql(QStringLiteral("select 1"));
    try {
        query.open();
        QFAIL("opened without a connection");
    } catch (const db::DatabaseError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("Data_Base")), qPrintable(e.message()));
    }
}

void TestDatabase::transactionBelongsToTheConnection() {
    // Two Database objects share one handle here, with the host as a third user of the same
    // session. Whichever of them begins or ends a transaction, the others have to see it.
    auto module = m_connection->bindDataBase();
    db::Database second(QStringLiteral("Outra"));
    second.bindHandle(m_connection->handle());
    QSqlDatabase host = m_connection->database();

    // The host opens the transaction; both components see it.
    QVERIFY_SQL(host, host.transaction());
    QVERIFY(module->inTransaction());
    QVERIFY(second.inTransaction());

    // A query naming the database in another case writes in the same transaction.
    db::Query insert;
    insert.setDatabaseName(QStringLiteral("data_base"));
    insert.setSql(QStringLiteral("insert into t values (1, 'x')"));
    ORVEX_TRY(insert.execSQL());
    // The row isn't committed yet; it is counted because this reads over the session that wrote
    // it.
    QCOMPARE(count(m_connection->connectionName()), 1);

    // The rollback comes from the other component, not from the one the insert went through, and
    // still removes the row.
    ORVEX_TRY(second.rollback());
    QVERIFY(!module->inTransaction());
    QCOMPARE(count(m_connection->connectionName()), 0);

    // And the other way round: the module's transaction is the host's.
    ORVEX_TRY(module->startTransaction());
    // The host commits through Qt, past both Database objects. A flag kept inside the module would
    // still say a transaction is open.
    QVERIFY_SQL(host, host.commit());
    QVERIFY(!module->inTransaction());
}

void TestDatabase::autoCommitOutsideTransactions() {
    auto module = m_connection->bindDataBase();
    // A second session is needed, as only from outside can a committed row be told from a pending
    // one.
    const QString other = m_connection->connectionName() + QStringLiteral("_other");
    m_connection->openSession(other);

    db::Query insert;
    insert.setSql(QStringLiteral("insert into t values (:id, 'x')"));
    insert.setParam(QStringLiteral("id"), 1);
    ORVEX_TRY(insert.execSQL());
    QCOMPARE(count(other), 1); // committed at once

    ORVEX_TRY(module->startTransaction());
    // The same query object is run again with a new value; its SQL text need not be set twice.
    insert.setParam(QStringLiteral("id"), 2);
    ORVEX_TRY(insert.execSQL());
    QCOMPARE(count(other), 1); // not before the commit
    ORVEX_TRY(module->commit());
    QCOMPARE(count(other), 2);
}

void TestDatabase::rollbackUndoesEverything() {
    auto module = m_connection->bindDataBase();
    db::Query insert;
    insert.setSql(QStringLiteral("insert into t values (:id, 'x')"));
    ORVEX_TRY(module->startTransaction());
    // Rows 1 to 3 go in, the repeated 1 fails, and the rollback takes all three away. The count
    // uses the writing session, so 0 means gone, not merely uncommitted.
    for (int id = 1; id <= 3; ++id) {
        insert.setParam(QStringLiteral("id"), id);
        ORVEX_TRY(insert.execSQL());
    }
    // A failing statement inside the transaction, then the usual roll back.
    insert.setParam(QStringLiteral("id"), 1);
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, insert.execSQL());
    ORVEX_TRY(module->rollback());
    QVERIFY(!module->inTransaction());
    QCOMPARE(count(m_connection->connectionName()), 0);
}

// PostgreSQL by itself refuses further statements in a transaction once one has failed. This test
// demands that a failure undo just its own statement: 1 goes in, the second 1 fails, 2 goes in,
// and both rows are there before and after the commit.
void TestDatabase::failedStatementUndoesOnlyItself() {
    auto module = m_connection->bindDataBase();
    db::Query insert;
    insert.setSql(QStringLiteral("insert into t values (:id, 'x')"));
    ORVEX_TRY(module->startTransaction());
    insert.setParam(QStringLiteral("id"), 1);
    ORVEX_TRY(insert.execSQL());
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, insert.execSQL()); // duplicate key
    QVERIFY(module->inTransaction());
    insert.setParam(QStringLiteral("id"), 2);
    ORVEX_TRY(insert.execSQL()); // the transaction goes on
    db::Query rows;
    rows.setSql(QStringLiteral("select count(*) as n from t"));
    ORVEX_TRY(rows.open());
    QCOMPARE(rows.fieldByName(QStringLiteral("n")).asInteger(), 2);
    ORVEX_TRY(module->commit());
    QCOMPARE(count(m_connection->connectionName()), 2);
}

// Rows 1 and 2 are committed together and a transaction is still open afterwards. Row 3 falls to
// the rollback, leaving 2 rows; row 4 is then written outside a transaction and makes 3.
void TestDatabase::statementWithItsOwnCommit() {
    auto module = m_connection->bindDataBase();
    db::Query insert;
    insert.setSql(QStringLiteral("insert into t values (:id, 'x')"));
    ORVEX_TRY(module->startTransaction());
    insert.setParam(QStringLiteral("id"), 1);
    ORVEX_TRY(insert.execSQL());
    insert.setParam(QStringLiteral("id"), 2);
    ORVEX_TRY(insert.execSQLAndCommit()); // takes row 1 along
    QVERIFY(module->inTransaction());
    insert.setParam(QStringLiteral("id"), 3);
    ORVEX_TRY(insert.execSQL());
    ORVEX_TRY(module->rollback());
    QCOMPARE(count(m_connection->connectionName()), 2);
    // Outside a transaction it is a plain statement.
    insert.setParam(QStringLiteral("id"), 4);
    ORVEX_TRY(insert.execSQLAndCommit());
    QVERIFY(!module->inTransaction());
    QCOMPARE(count(m_connection->connectionName()), 3);
}

void TestDatabase::transactionMisuse() {
    auto module = m_connection->bindDataBase();
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, module->commit());
    ORVEX_TRY(module->rollback()); // nothing to undo is not an error
    ORVEX_TRY(module->startTransaction());
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, module->startTransaction());
    // The refused second start must leave the first transaction open, so the commit below still
    // works.
    QVERIFY(module->inTransaction());
    ORVEX_TRY(module->commit());
}

void TestDatabase::lostConnectionDuringTransaction() {
    if (m_connection->backend() != db::Backend::PostgreSQL)
        QSKIP("only a server can drop the session");
    auto module = m_connection->bindDataBase();
    const QString other = m_connection->connectionName() + QStringLiteral("_other");
    // Ending a session takes another one. The same second session later counts the rows, as the
    // module's own is gone by then.
    QSqlDatabase killer = m_connection->openSession(other);

    // pg_backend_pid() answers for the session that asks, so it has to run through the module's
    // connection, before that is ended.
    db::Query pid;
    pid.setSql(QStringLiteral("select pg_backend_pid() as pid"));
    ORVEX_TRY(pid.open());
    const qint64 backend = pid.fieldByName(QStringLiteral("pid")).asInteger();

    ORVEX_TRY(module->startTransaction());
    db::Query insert;
    insert.setSql(QStringLiteral("insert into t values (:id, 'x')"));
    insert.setParam(QStringLiteral("id"), 1);
    ORVEX_TRY(insert.execSQL());

    QSqlQuery kill(killer);
    QVERIFY_SQL(kill, kill.exec(QStringLiteral("select pg_terminate_backend(%1)").arg(backend)));

    insert.setParam(QStringLiteral("id"), 2);
    try {
        insert.execSQL();
        QFAIL("the statement ran on a terminated session");
    } catch (const db::DatabaseError& e) {
        QVERIFY2(e.message().startsWith(QStringLiteral("Conexão com o banco de dados perdida")),
                 qPrintable(e.message()));
    }
    // The server discards the open transaction along with its session. A commit must then throw,
    // or the caller would believe row 1 was saved, while a rollback has nothing left to do and
    // passes.
    QVERIFY(!module->inTransaction());
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, module->commit());
    ORVEX_TRY(module->rollback());
    QCOMPARE(count(other), 0); // nothing half-written
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
