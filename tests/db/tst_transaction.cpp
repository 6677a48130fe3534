/*
 * Runs db::Transaction scopes against a real test database and checks, after each way of leaving a
 * scope, whether a transaction is still open and which rows survived. The connection lasts for the
 * whole class, while table t and the bound db::Database are made anew for each test. Rows are
 * written through db::Query and counted through a plain QSqlQuery on the same connection, so a
 * count also sees rows that are not committed yet.
 */
#include "TestConnection.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

#include <stdexcept>

// The one transaction scope: what it owns it commits or rolls back, what it
// joins it leaves to the caller.
class TestTransaction : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ownsOnlyWhatItOpens_data();
    void ownsOnlyWhatItOpens();
    void freshStartDropsWhatWasOpen();
    void takeOverEndsWhatWasOpen_data();
    void takeOverEndsWhatWasOpen();
    void commitAndRestartKeepsEarlierRows();
    void failedCommitLeavesNothingOpen();
    void releasedStaysOpen();
    void runInTransactionRethrows();

private:
    void insert(int id);
    int count();

    // Declared before m_module, so that at destruction the module goes first and the connection it
    // was bound from goes last.
    std::unique_ptr<TestConnection> m_connection;
    std::unique_ptr<db::Database> m_module;
};

void TestTransaction::initTestCase() {
    m_connection = std::make_unique<TestConnection>();
    ORVEX_CREATE_TEST_DB(*m_connection);
}

void TestTransaction::init() {
    QSqlQuery q(m_connection->database());
    QVERIFY_SQL(q, q.exec(QStringLiteral("create table t (id integer primary key)")));
    m_module = m_connection->bindDataBase();
}

// A test may end with a transaction open, as the handed-back one does, so it is rolled back before
// the table is dropped. The rollback also runs when nothing is open and has to put up with that.
void TestTransaction::cleanup() {
    ORVEX_TRY(m_module->rollback());
    m_module.reset();
    QSqlQuery q(m_connection->database());
    QVERIFY_SQL(q, q.exec(QStringLiteral("drop table t")));
}

// No database is passed to the query; it relies on the one bound in init(). The id is the primary
// key, so inserting the same id twice raises an error.
void TestTransaction::insert(int id) {
    db::Query query;
    query.setSql(QStringLiteral("insert into t values (:id)"));
    query.setParam(QStringLiteral("id"), id);
    query.execSQL();
}

// Gives -1 when the count itself fails, a value no test expects as a result, so a broken query
// cannot pass for an empty table.
int TestTransaction::count() {
    QSqlQuery q(m_connection->database());
    if (!q.exec(QStringLiteral("select count(*) from t")) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// How a test leaves its scope; the data tables carry it as an int. Return has no branch of its own
// in the tests: the scope simply ends without a commit, leaving the decision to the destructor.
enum class Leave { Commit, Throw, Return, HandBack };

void TestTransaction::ownsOnlyWhatItOpens_data() {
    QTest::addColumn<bool>("outerOpen");
    QTest::addColumn<int>("leave");
    QTest::addColumn<bool>("openAfter");
    QTest::addColumn<int>("rowsAfterOuterRollback");
    // A -1 means that the rows are not counted before the outer rollback.
    QTest::addColumn<int>("rowsNow");

    // Own: committed rows stay, anything else is undone at once.
    QTest::newRow("own, commit") << false << int(Leave::Commit) << false << 1 << 1;
    QTest::newRow("own, exception") << false << int(Leave::Throw) << false << 0 << 0;
    QTest::newRow("own, early return") << false << int(Leave::Return) << false << 0 << 0;
    // Joined: the caller's transaction is neither committed nor rolled back.
    QTest::newRow("joined, commit") << true << int(Leave::Commit) << true << 0 << -1;
    QTest::newRow("joined, exception") << true << int(Leave::Throw) << true << 0 << -1;
    QTest::newRow("joined, early return") << true << int(Leave::Return) << true << 0 << -1;
}

// Inserts one row in the scope, leaves it as the data row says, then rolls back as an outer owner
// would. For "own, commit" that rollback finds nothing to undo and the count stays 1; for "joined,
// commit" it removes the row and gives 0, which shows that the inner commit() did not really
// commit.
void TestTransaction::ownsOnlyWhatItOpens() {
    QFETCH(bool, outerOpen);
    QFETCH(int, leave);
    QFETCH(bool, openAfter);
    QFETCH(int, rowsAfterOuterRollback);
    QFETCH(int, rowsNow);

    if (outerOpen)
        ORVEX_TRY(m_module->startTransaction());
    // The scope lives inside the try, so its destructor has already run when the catch block is
    // entered and the checks below see the final state.
    try {
        db::Transaction transaction(*m_module);
        QCOMPARE(transaction.owns(), !outerOpen);
        insert(1);
        if (leave == int(Leave::Throw))
            throw std::runtime_error("work failed");
        if (leave == int(Leave::Commit))
            transaction.commit();
    } catch (const std::runtime_error&) {
        // A runtime_error in a row that was not meant to throw fails here.
        QCOMPARE(leave, int(Leave::Throw));
    }
    // Has to be asked before the rollback below, which would close a transaction left open.
    QCOMPARE(m_module->inTransaction(), openAfter);
    if (rowsNow >= 0)
        QCOMPARE(count(), rowsNow);
    ORVEX_TRY(m_module->rollback());
    QCOMPARE(count(), rowsAfterOuterRollback);
}

// Row 1 belongs to the transaction already open and is lost when the fresh one starts; only row 2
// is committed. Had the scope joined or committed the open work, the count would be 2.
void TestTransaction::freshStartDropsWhatWasOpen() {
    ORVEX_TRY(m_module->startTransaction());
    ORVEX_TRY(insert(1));
    {
        db::Transaction transaction(*m_module, db::Transaction::Start::Fresh);
        QVERIFY(transaction.owns());
        ORVEX_TRY(insert(2));
        ORVEX_TRY(transaction.commit());
    }
    QVERIFY(!m_module->inTransaction());
    QCOMPARE(count(), 1);
}

void TestTransaction::takeOverEndsWhatWasOpen_data() {
    QTest::addColumn<bool>("outerOpen");
    QTest::addColumn<int>("leave");
    QTest::addColumn<bool>("openAfter");
    QTest::addColumn<int>("rowsNow");

    // What was open before the scope is its own to commit or undo...
    QTest::newRow("taken over, commit") << true << int(Leave::Commit) << false << 2;
    QTest::newRow("taken over, exception") << true << int(Leave::Throw) << false << 0;
    QTest::newRow("taken over, early return") << true << int(Leave::Return) << false << 0;
    // ...or to give back open, with the scope's rows in it.
    QTest::newRow("taken over, handed back") << true << int(Leave::HandBack) << true << 2;
    // Nothing open: a scope of its own, whose hand-back has nobody to go to.
    QTest::newRow("own, commit") << false << int(Leave::Commit) << false << 1;
    QTest::newRow("own, handed back") << false << int(Leave::HandBack) << false << 0;
}

// With an outer transaction, row 1 is written before the scope and row 2 inside it, so a count of
// 2 or 0 shows that both share one fate. Without one only row 2 exists: a commit gives 1, and a
// hand-back gives 0 because the scope rolls back. A transaction handed back open is ended by
// cleanup().
void TestTransaction::takeOverEndsWhatWasOpen() {
    QFETCH(bool, outerOpen);
    QFETCH(int, leave);
    QFETCH(bool, openAfter);
    QFETCH(int, rowsNow);

    if (outerOpen) {
        ORVEX_TRY(m_module->startTransaction());
        ORVEX_TRY(insert(1));
    }
    try {
        db::Transaction transaction(*m_module, db::Transaction::Start::TakeOver);
        QVERIFY(transaction.owns());
        insert(2);
        if (leave == int(Leave::Throw))
            throw std::runtime_error("work failed");
        if (leave == int(Leave::Commit))
            transaction.commit();
        if (leave == int(Leave::HandBack))
            transaction.handBack();
    } catch (const std::runtime_error&) {
        QCOMPARE(leave, int(Leave::Throw));
    }
    QCOMPARE(m_module->inTransaction(), openAfter);
    QCOMPARE(count(), rowsNow);
}

void TestTransaction::commitAndRestartKeepsEarlierRows() {
    {
        db::Transaction transaction(*m_module);
        ORVEX_TRY(insert(1));
        // Makes row 1 permanent and opens a new transaction at once, so the scope's end undoes row
        // 2 alone.
        ORVEX_TRY(transaction.commitAndRestart());
        QVERIFY(m_module->inTransaction());
        ORVEX_TRY(insert(2));
    } // left without a commit
    QVERIFY(!m_module->inTransaction());
    QCOMPARE(count(), 1);

    // Joined, the restart is the outer owner's call.
    ORVEX_TRY(m_module->startTransaction());
    {
        // The scope joins, so commitAndRestart() must not commit row 3; otherwise it would outlive
        // the rollback below and the count would be 2.
        db::Transaction transaction(*m_module);
        ORVEX_TRY(insert(3));
        ORVEX_TRY(transaction.commitAndRestart());
    }
    ORVEX_TRY(m_module->rollback());
    QCOMPARE(count(), 1);
}

// A constraint checked at commit: the commit fails, and SQLite would keep
// the transaction open for the next unit of work to join.
void TestTransaction::failedCommitLeavesNothingOpen() {
    const bool sqlite = m_module->backend() == db::Backend::SQLite;
    QSqlQuery q(m_connection->database());
    if (sqlite)
        QVERIFY_SQL(q, q.exec(QStringLiteral("pragma foreign_keys = on")));
    QVERIFY_SQL(q, q.exec(QStringLiteral("create table c (t_id integer references t (id)"
                                         " deferrable initially deferred)")));
    {
        db::Transaction transaction(*m_module);
        // Table t is empty, so the reference to id 1 is broken, but the deferred constraint lets
        // the insert pass and complains at commit.
        ORVEX_TRY({
            db::Query query;
            query.setSql(QStringLiteral("insert into c values (1)"));
            query.execSQL();
        });
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, transaction.commit());
    }
    const bool open = m_module->inTransaction();
    ORVEX_TRY(m_module->rollback());
    // Table c refers to t, so it goes before cleanup() drops t.
    QVERIFY_SQL(q, q.exec(QStringLiteral("drop table c")));
    if (sqlite)
        QVERIFY_SQL(q, q.exec(QStringLiteral("pragma foreign_keys = off")));
    QVERIFY(!open);
}

// Released, an own transaction outlives the scope for the next owner.
// Released, the transaction goes on for whoever carries on the work;
// where an open transaction holds other writers back (SQLite) it is
// committed instead. What it wrote stays either way.
void TestTransaction::releasedStaysOpen() {
    const bool sqlite = m_module->backend() == db::Backend::SQLite;
    {
        db::Transaction transaction(*m_module, db::Transaction::Start::Fresh);
        ORVEX_TRY(insert(1));
        transaction.release();
    }
    // On SQLite release() has already committed; elsewhere the transaction is still open and the
    // test, as the next owner, commits it.
    QCOMPARE(m_module->inTransaction(), !sqlite);
    if (!sqlite)
        ORVEX_TRY(m_module->commit());
    QCOMPARE(count(), 1);
}

// The second insert of id 1 breaks the primary key. The error has to reach the caller, the failure
// callback has to run, and the first insert has to be undone with it, hence a count of 0. The
// later call passes no callback and commits by itself.
void TestTransaction::runInTransactionRethrows() {
    bool failed = false;
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError, db::runInTransaction(
                                                    *m_module,
                                                    [this] {
                                                        insert(1);
                                                        insert(1); // duplicate key
                                                    },
                                                    [&failed] { failed = true; }));
    QVERIFY(failed);
    QVERIFY(!m_module->inTransaction());
    QCOMPARE(count(), 0);
    ORVEX_TRY(db::runInTransaction(*m_module, [this] { insert(2); }));
    QCOMPARE(count(), 1);
}

QTEST_GUILESS_MAIN(TestTransaction)
#include "tst_transaction.moc"
