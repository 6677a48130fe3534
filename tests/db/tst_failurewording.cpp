/*
 * Provokes real failures on the test database and checks how db::DatabaseError words each of them,
 * for single statements and for bulk writes. The tables are made once: t for duplicate keys, v for
 * amounts that are too large, w for a trigger that refuses inserts. Some cases switch the shared
 * session to read-only, so that setting has to be taken back before the next case runs.
 */
#include "TestConnection.h"

#include "db/BatchInsert.h"
#include "db/Mensagens.h"
#include "db/Query.h"

#include <QSqlQuery>

// A driver's failure reaches the clerk in the system's words, by its kind;
// the driver's own text stays for the technical details.
class TestFailureWording : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        m_connection = std::make_unique<TestConnection>();
        ORVEX_CREATE_TEST_DB(*m_connection);
        QSqlQuery q(m_connection->database());
        QVERIFY_SQL(q, q.exec(QStringLiteral("create table t (id integer primary key)")));
        QVERIFY_SQL(q, q.exec(QStringLiteral("insert into t values (1)")));
        QVERIFY_SQL(q, q.exec(QStringLiteral("create table v (valor numeric(15, 2))")));
        QVERIFY_SQL(q, q.exec(QStringLiteral("create table w (id integer)")));
        // SQLite takes the trigger with its body in one statement. PostgreSQL needs the function
        // first and then the trigger that calls it, so the list has to run in order.
        const QStringList refusal =
            m_connection->backend() == db::Backend::SQLite
                ? QStringList{QStringLiteral("create trigger recusa before insert on w begin "
                                             "select raise(abort, 'recusado pelo gatilho'); end")}
                : QStringList{QStringLiteral("create function recusa() returns trigger language "
                                             "plpgsql as $$ begin raise exception 'recusado pelo "
                                             "gatilho'; end $$"),
                              QStringLiteral("create trigger recusa before insert on w for each "
                                             "row execute function recusa()")};
        for (const QString& sql : refusal)
            QVERIFY_SQL(q, q.exec(sql));
        m_module = m_connection->bindDataBase();
    }
    void cleanupTestCase() {
        // The module is bound to the connection's handle, so it goes first.
        m_module.reset();
        m_connection.reset();
    }

    void wordedByKind_data() {
        QTest::addColumn<QString>("before"); // a session setting the case needs
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("raw");     // a piece of the driver's text
        QTest::addColumn<QString>("wording"); // empty: the driver's text is the message
        QTest::addColumn<bool>("readOnly");
        const bool sqlite = m_connection->backend() == db::Backend::SQLite;
        // A refusal raised by a trigger already speaks for itself, so its text is kept and no
        // wording of the system replaces it.
        QTest::newRow("trigger's own refusal") << QString() << "insert into w values (1)"
                                               << "recusado pelo gatilho" << QString() << false;
        QTest::newRow("duplicate key")
            << QString() << "insert into t values (1)"
            << (sqlite ? "UNIQUE constraint failed" : "duplicate key value")
            << db::Mensagens::integridadeViolada() << false;
        if (sqlite) {
            QTest::newRow("read-only") << "pragma query_only = 1"
                                       << "insert into t values (2)"
                                       << "attempt to write a readonly database"
                                       << db::Mensagens::bancoSomenteLeitura() << true;
            QTest::newRow("statement error") << QString() << "selec 1"
                                             << "syntax error" << QString() << false;
            // The cases below rely on PostgreSQL casts, session settings and do blocks.
            return;
        }
        // 2147483647 is the largest 32-bit integer, so adding 1 leaves the range.
        QTest::newRow("integer out of range")
            << QString() << "select 2147483647::integer + 1"
            << "integer out of range" << db::Mensagens::valorForaDoLimite() << false;
        // numeric(15, 2) leaves 13 digits before the point, and 1e20 has 21.
        QTest::newRow("numeric overflow")
            << QString() << "select 1e20::numeric(15, 2)"
            << "numeric field overflow" << db::Mensagens::valorForaDoLimite() << false;
        // Session characteristics apply to the transactions that follow, so the setting is run as
        // a statement of its own before the insert.
        QTest::newRow("read-only")
            << "set session characteristics as transaction read only"
            << "insert into t values (2)"
            << "read-only transaction" << db::Mensagens::bancoSomenteLeitura() << true;
        // An exception raised by a routine keeps its own text, the same as the trigger's refusal
        // above.
        QTest::newRow("routine's own error")
            << QString() << "do $$ begin raise exception 'ORVEX-20999: recusado'; end $$"
            << "ORVEX-20999: recusado" << QString() << false;
    }
    void wordedByKind() {
        QFETCH(QString, before);
        QFETCH(QString, statement);
        QFETCH(QString, raw);
        QFETCH(QString, wording);
        QFETCH(bool, readOnly);
        // Runs a session setting through db::Query, on the connection that the tested statement
        // will use. An empty text means that the case needs none.
        const auto set = [&](const QString& sql) {
            if (sql.isEmpty())
                return;
            db::Query setting;
            setting.setSql(sql);
            ORVEX_TRY(setting.execSQL());
        };
        set(before);
        db::Query query;
        query.setSql(statement);
        bool failed = false;
        try {
            query.execSQL();
        } catch (const db::DatabaseError& e) {
            failed = true;
            // The driver's text stays in the message and in the technical details even when the
            // system has its own wording. The failed statement is also looked for in the details.
            QVERIFY2(e.message().contains(raw), qPrintable(e.message()));
            QVERIFY2(e.technical().contains(raw), qPrintable(e.technical()));
            QVERIFY(e.technical().contains(statement));
            // An empty wording in the table means that the error must not claim a wording of its
            // own.
            QCOMPARE(e.hasOwnWording(), !wording.isEmpty());
            if (wording.isEmpty()) {
                // The message itself, without the context that follows it.
                QVERIFY2(e.wording().contains(raw) && !e.wording().contains(QLatin1Char('\n')) &&
                             !e.wording().startsWith(QStringLiteral("ERROR")),
                         qPrintable(e.wording()));
            } else {
                // Here the wording is compared in full, so nothing of the driver's text may be
                // mixed into it.
                QCOMPARE(e.wording(), wording);
            }
            QCOMPARE(e.readOnly(), readOnly);
        }
        set(before.isEmpty() ? QString()
            : m_connection->backend() == db::Backend::SQLite
                ? QStringLiteral("pragma query_only = 0")
                : QStringLiteral("set session characteristics as transaction read write"));
        // Checked after the session setting is taken back, so a statement that unexpectedly
        // succeeds doesn't leave the session read-only for the next case.
        QVERIFY(failed);
    }

    // Rows written in bulk go past the driver: their failures are worded
    // alike (an amount too large for the column, a database that takes no
    // writes).
    void bulkWriteWorded() {
        const bool sqlite = m_connection->backend() == db::Backend::SQLite;
        QSqlQuery q(m_connection->database());
        // SQLite doesn't enforce the digits declared for a column, so the large amount alone
        // wouldn't fail there. Its failure comes from the read-only switch, PostgreSQL's from the
        // amount.
        if (sqlite)
            QVERIFY_SQL(q, q.exec(QStringLiteral("pragma query_only = 1")));
        bool failed = false;
        try {
            db::BatchInsert rows(*m_module, QStringLiteral("v"), {QStringLiteral("valor")},
                                 db::BatchInsert::Target::Table);
            // The amount has 21 digits before the point and the column takes 13.
            rows.add({QStringLiteral("100000000000000000000.00")});
            // Both calls stand inside the try, so it makes no difference which of them reports the
            // failure.
            rows.finish();
        } catch (const db::DatabaseError& e) {
            failed = true;
            // The expected wording differs because each backend is made to fail in its own way.
            QCOMPARE(e.wording(), sqlite ? db::Mensagens::bancoSomenteLeitura()
                                         : db::Mensagens::valorForaDoLimite());
            QVERIFY2(e.technical().contains(sqlite ? QStringLiteral("readonly")
                                                   : QStringLiteral("numeric field overflow")),
                     qPrintable(e.technical()));
        }
        if (sqlite)
            QVERIFY_SQL(q, q.exec(QStringLiteral("pragma query_only = 0")));
        QVERIFY(failed);
    }

private:
    std::unique_ptr<TestConnection> m_connection;
    // Declared after m_connection, so it would also be destroyed first if cleanupTestCase had not
    // run.
    std::unique_ptr<db::Database> m_module;
};

QTEST_GUILESS_MAIN(TestFailureWording)
#include "tst_failurewording.moc"
