/*
 * Reconciles one day through concilia and through executaConciliacao, each with and without a
 * transaction already open, and checks who ends that transaction. A second session reads the
 * statement's status after the run, so it sees only what was committed, and a rollback then shows
 * what would survive the caller's undo. Another test stops a run on a day already reconciled and
 * checks the transaction state it leaves. The tests share a host database and the connection bound
 * to it, made anew in init and released in reverse order in cleanup.
 */
#include "TestConnection.h"
#include "TestHostDatabase.h"

#include "db/Query.h"
#include "reconciliation/core/Conciliacao.h"
#include "reconciliation/core/ConciliacaoSql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

using namespace reconciliation;

// The run of one day on the demo's account 1, which reconciles yesterday
// cleanly: its commit belongs to whoever opened the transaction.
class tst_Conciliacao : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commitsOnlyTheTransactionItOpened_data();
    void commitsOnlyTheTransactionItOpened();
    void stoppedRunGivesItsTurnBack();

private:
    // Taken from the host database's day, on which the demo's statements are laid out, not from
    // the local clock.
    QDate yesterday() const { return m_host->today().addDays(-1); }
    QString situacao(QSqlDatabase& connection) const;

    std::unique_ptr<TestHostDatabase> m_host;
    std::unique_ptr<db::Database> m_dataBase;
};

void tst_Conciliacao::init() {
    m_host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo);
    ORVEX_CREATE_HOST_DB(*m_host);
    m_dataBase = m_host->bindDataBase();
}

void tst_Conciliacao::cleanup() {
    m_dataBase.reset();
    m_host.reset();
}

// The caller passes the connection, and with it whose view of the data is read. If the query
// fails, the error text comes back in place of a status, so the comparison fails and shows the
// reason.
QString tst_Conciliacao::situacao(QSqlDatabase& connection) const {
    QSqlQuery query(connection);
    query.prepare(QStringLiteral("select situacao from orvex_fin.extrato_bancario"
                                 " where sequencial_conta_corrente = 1 and data_movimento = ?"));
    query.addBindValue(yesterday());
    if (!query.exec() || !query.next())
        return query.lastError().text();
    return query.value(0).toString();
}

void tst_Conciliacao::commitsOnlyTheTransactionItOpened_data() {
    QTest::addColumn<bool>("callerOpens");
    QTest::addColumn<bool>("core");         // concilia, or the window's executaConciliacao
    QTest::addColumn<QString>("committed"); // the status another clerk reads

    QTest::newRow("run alone") << false << true << "C";
    QTest::newRow("run inside the caller's transaction") << true << true << "A";
    QTest::newRow("window's run alone") << false << false << "C";
    QTest::newRow("window's run inside the caller's transaction") << true << false << "A";
}

void tst_Conciliacao::commitsOnlyTheTransactionItOpened() {
    QFETCH(bool, callerOpens);
    QFETCH(bool, core);
    QFETCH(QString, committed);
    db::Database& database = *m_dataBase;
    // Opened before the run as a separate session: a status still "A" here means the run's change
    // is pending, "C" that it was committed.
    QSqlDatabase other = m_host->openSession(QStringLiteral("other clerk"));
    ORVEX_TRY({
        if (callerOpens)
            database.startTransaction();
        if (core) {
            const ResultadoConciliacao run = concilia(database, 1, yesterday());
            QVERIFY2(run.parada == ResultadoConciliacao::Parada::Nenhuma, qPrintable(run.mensagem));
            QCOMPARE(run.situacao, QStringLiteral("C"));
        } else {
            // The window's way: a query object on the same database, given the routine's SQL and
            // then executed for the account and day.
            db::Query run;
            run.setDatabaseName(database.databaseName());
            run.setSql(conciliacaoSql());
            executaConciliacao(run, 1, yesterday());
        }
        QCOMPARE(database.inTransaction(), callerOpens);
        QCOMPARE(situacao(other), committed);
        // The caller's to undo, and gone with it.
        database.rollback();
        QCOMPARE(situacaoExtrato(database, 1, yesterday()), std::optional(committed));
    });
}

// A day reconciled already: the run stops before the routine, and the
// account's row lock it took for its turn goes with its own transaction.
void tst_Conciliacao::stoppedRunGivesItsTurnBack() {
    db::Database& database = *m_dataBase;
    ORVEX_TRY(for (const bool callerOpens
                   : {false, true}) {
        if (callerOpens)
            database.startTransaction();
        const ResultadoConciliacao run = concilia(database, 1, m_host->today().addDays(-5));
        QVERIFY(run.parada == ResultadoConciliacao::Parada::JaConciliado);
        // False when the run had to open its own transaction, which must be over by now; true when
        // the caller's was open, which the run must leave alone.
        QCOMPARE(database.inTransaction(), callerOpens);
        database.rollback();
    });
}

// No widget is used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_Conciliacao)
#include "tst_conciliacao.moc"
