/*
 * Compares what db::Dialect claims with what the backend does, and tries the helpers for row
 * locks, reserved keys and blobs on the same database. Each test gets a fresh table t holding row
 * 1 and a module bound to the shared connection; the helpers write through that module, and
 * results are read back with plain Qt SQL. Tests may leave a transaction open, as cleanup rolls it
 * back before dropping the table.
 */
#include "TestConnection.h"
#include "db/BlobWrite.h"
#include "db/Query.h"
#include "db/ReservedKeys.h"
#include "db/RowLock.h"

#include <QSqlQuery>

// What the dialect answers for its backend, checked against the backend
// itself.
class TestDialect : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void answersHoldOnTheBackend_data();
    void answersHoldOnTheBackend();
    void lockedRowWaitsForTheTransaction();
    void keysComeInRunsThatDoNotOverlap();
    void missingSequenceGivesNoKeys();
    void blobKeepsEveryByte_data();
    void blobKeepsEveryByte();
    void blobIntoMissingTableFails();

private:
    // A backend that isn't SQLite is addressed with PostgreSQL syntax throughout these tests.
    bool sqlite() const { return m_connection->backend() == db::Backend::SQLite; }
    QVariant scalar(const QString& sql);

    std::unique_ptr<TestConnection> m_connection;
    // Declared after m_connection and so destroyed before it, while the connection it is bound to
    // still exists.
    std::unique_ptr<db::Database> m_module;
};

void TestDialect::initTestCase() {
    m_connection = std::make_unique<TestConnection>();
    ORVEX_CREATE_TEST_DB(*m_connection);
}

void TestDialect::init() {
    QSqlQuery q(m_connection->database());
    QVERIFY_SQL(q, q.exec(QStringLiteral("create table t (id integer primary key, nome "
                                         "varchar(10), dado %1)")
                              .arg(sqlite() ? QStringLiteral("blob") : QStringLiteral("bytea"))));
    QVERIFY_SQL(q, q.exec(QStringLiteral("insert into t (id, nome) values (1, 'um')")));
    m_module = m_connection->bindDataBase();
}

void TestDialect::cleanup() {
    // Comes first because a test may end inside a transaction, which could hold locks on t.
    // Without a transaction the rollback does nothing.
    ORVEX_TRY(m_module->rollback());
    m_module.reset();
    QSqlQuery q(m_connection->database());
    QVERIFY_SQL(q, q.exec(QStringLiteral("drop table t")));
}

// On failure the error text itself becomes the value, so the comparison in the test prints the
// reason.
QVariant TestDialect::scalar(const QString& sql) {
    QSqlQuery q(m_connection->database());
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("failed: ") + q.lastError().text();
    return q.value(0);
}

void TestDialect::answersHoldOnTheBackend_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("expected");
    // The expected values are the dialect's own answers, the SQL is the proof. None of these
    // statements uses table t.
    const auto owned = db::Dialect::forConnection(m_connection->database());
    const db::Dialect& dialect = *owned;
    QTest::newRow("like ignores case on a default connection")
        << QStringLiteral("select case when 'a' like 'A' then 1 else 0 end")
        << dialect.likeIgnoresCase();
    // Of the two rows, 1 and null, the limit keeps the first in order: the result is 1 when that
    // is the null, otherwise 0.
    QTest::newRow("nulls sort first")
        << QStringLiteral("select case when x is null then 1 else 0 end"
                          "  from (select 1 x union all select null) s order by x limit 1")
        << dialect.nullsSortFirst();
    // Both sides hold the keys 1 and 2, so the dialect's join text must give exactly two rows; a
    // lost or doubled row makes the result 0.
    QTest::newRow("matching join keeps every row")
        << QStringLiteral("select case when count(*) = 2 then 1 else 0 end"
                          "  from (select 1 k union all select 2) a %1"
                          "       (select 1 k union all select 2) b on a.k = b.k")
               .arg(dialect.matchingJoin())
        << true;
}

void TestDialect::answersHoldOnTheBackend() {
    QFETCH(QString, sql);
    QFETCH(bool, expected);
    // Compared as text because the drivers may return different number types, and a failure
    // arrives as text anyway.
    QCOMPARE(scalar(sql).toString(), QString::number(expected ? 1 : 0));
}

void TestDialect::lockedRowWaitsForTheTransaction() {
    QSqlDatabase other = m_connection->openSession(QStringLiteral("other"));
    QSqlQuery wait(other);
    // The second session must give up quickly: SQLite at once, PostgreSQL after 200 ms. The lock
    // is held by this same thread, so an unlimited wait would never end.
    QVERIFY_SQL(wait, wait.exec(sqlite() ? QStringLiteral("pragma busy_timeout = 0")
                                         : QStringLiteral("set lock_timeout = 200")));
    const QString write = QStringLiteral("update t set nome = 'outro' where id = 1");

    ORVEX_TRY(m_module->startTransaction());
    // Both start with the opposite of what is expected, so a result that was never assigned can't
    // pass. Row 1 exists and gives true, row 2 doesn't and gives false.
    bool found = false;
    bool missing = true;
    ORVEX_TRY(found = db::lockRow(*m_module, QStringLiteral("t"), QStringLiteral("id"), 1));
    ORVEX_TRY(missing = db::lockRow(*m_module, QStringLiteral("t"), QStringLiteral("id"), 2));
    QVERIFY(found);
    QVERIFY(!missing);
    QSqlQuery blocked(other);
    QVERIFY2(!blocked.exec(write), "another session wrote the locked row");

    // The same write has to succeed once the transaction is over, which shows that the lock was
    // what stopped it.
    ORVEX_TRY(m_module->rollback());
    QSqlQuery after(other);
    QVERIFY_SQL(after, after.exec(write));
}

void TestDialect::keysComeInRunsThatDoNotOverlap() {
    QSqlQuery q(m_connection->database());
    // SQLite keeps the last key used in a table, here 10, while a PostgreSQL sequence is told the
    // next one, 11. Both setups therefore give 11 first. The names are stored in lower case
    // although the test asks in upper case.
    if (sqlite()) {
        QVERIFY_SQL(q, q.exec(QStringLiteral(
                           "create table main.sequencia (nome varchar(60) primary key, valor "
                           "integer not null)")));
        QVERIFY_SQL(q, q.exec(QStringLiteral(
                           "insert into main.sequencia values ('orvex_teste.sq_chave', 10)")));
    } else {
        QVERIFY_SQL(q, q.exec(QStringLiteral("create schema orvex_teste")));
        QVERIFY_SQL(q, q.exec(QStringLiteral("create sequence orvex_teste.sq_chave start 11")));
    }
    const QString sequence = QStringLiteral("ORVEX_TESTE.SQ_CHAVE");
    std::optional<std::vector<qint64>> first;
    std::optional<std::vector<qint64>> second;
    ORVEX_TRY(m_module->startTransaction(); first = db::reserveKeys(*m_module, sequence, 3);
              second = db::reserveKeys(*m_module, sequence, 2); m_module->commit());
    QVERIFY(first && second);
    // Three keys follow 10, giving 11 to 13, and the next call goes on with 14 and 15 in the same
    // transaction.
    QCOMPARE(*first, (std::vector<qint64>{11, 12, 13}));
    QCOMPARE(*second, (std::vector<qint64>{14, 15}));
}

void TestDialect::missingSequenceGivesNoKeys() {
    QSqlQuery q(m_connection->database());
    // An earlier test may have left this table behind, and this one may also run alone, hence the
    // "if not exists".
    if (sqlite())
        QVERIFY_SQL(q, q.exec(QStringLiteral("create table if not exists main.sequencia (nome "
                                             "varchar(60) primary key, valor integer not null)")));
    ORVEX_TRY(m_module->startTransaction());
    try {
        const auto keys = db::reserveKeys(*m_module, QStringLiteral("ORVEX_TESTE.SQ_NADA"), 2);
        // Two outcomes are accepted, no value or a DatabaseError; keys for an unknown sequence are
        // not.
        QVERIFY(!keys);
    } catch (const db::DatabaseError&) {
        // The database's own error serves as well.
    }
}

void TestDialect::blobKeepsEveryByte_data() {
    QTest::addColumn<QByteArray>("bytes");
    // An empty array that isn't null: it must come back as an empty blob, not as a null column.
    QTest::newRow("empty") << QByteArray("");
    // The length is given because the nul in second place would otherwise end the text after "a".
    // The 8 bytes include those that naive quoting would damage.
    QTest::newRow("nul, quote, backslash and high bytes") << QByteArray("a\0'\\\xff\x80z\n", 8);
    QByteArray large(300000, 'x');
    // Every seventh byte is overwritten with its position modulo 256. As 7 and 256 share no
    // factor, all 256 byte values occur.
    for (int i = 0; i < large.size(); i += 7)
        large[i] = char(i % 256);
    QTest::newRow("large") << large;
}

void TestDialect::blobKeepsEveryByte() {
    QFETCH(QByteArray, bytes);
    ORVEX_TRY(m_module->startTransaction();
              db::writeBlob(*m_module, QStringLiteral("t"), QStringLiteral("dado"),
                            QStringLiteral("id"), 1, bytes);
              m_module->commit());
    const QVariant stored = scalar(QStringLiteral("select dado from t where id = 1"));
    // Checked separately because a null column would also turn into an empty array and pass the
    // comparison for the empty case.
    QVERIFY(!stored.isNull());
    QCOMPARE(stored.toByteArray(), bytes);
}

void TestDialect::blobIntoMissingTableFails() {
    ORVEX_TRY(m_module->startTransaction());
    QVERIFY_THROWS_EXCEPTION(db::DatabaseError,
                             db::writeBlob(*m_module, QStringLiteral("nenhuma"),
                                           QStringLiteral("dado"), QStringLiteral("id"), 1,
                                           QByteArray("x")));
}

QTEST_GUILESS_MAIN(TestDialect)
#include "tst_dialect.moc"
