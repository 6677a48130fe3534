// The reconciliation routines of the host database, on the backend of
// ORVEX_TEST_BACKEND.
#include "JoinedThread.h"
#include "ReconciliationFixture.h"
#include "TestHostDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <memory>

using namespace fixture;

// Qt runs init() and cleanup() around each test and each data row, so every case starts from a
// newly seeded database and can use fixed ids such as statement 1. Days are given as offsets from
// a fixed day 0, which is 2024-03-15.
class TestReconciliation : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void matching_data();
    void matching();
    void cleanRunMarksWhatItMatched();
    void rerunReplacesTheLog();
    void refusals_data();
    void refusals();
    void undoRestoresExactly();
    void deleteRemovesStatementAndEntries();
    void logBelongsToItsConnection();
    void twoClerksOnOneStatement_data();
    void twoClerksOnOneStatement();
    void movementWrittenWithoutOurRoutines();

private:
    QSqlDatabase db() { return m_database->database(); }

    std::unique_ptr<TestHostDatabase> m_database;
};

void TestReconciliation::init() {
    m_database = std::make_unique<TestHostDatabase>();
    ORVEX_CREATE_HOST_DB(*m_database);
    // Has to come after the schema is created and before any test adds movements or statements.
    seed(db());
}

void TestReconciliation::cleanup() {
    // Gives up the database here rather than when the next init() replaces it, so that two of them
    // never exist side by side.
    m_database.reset();
}

void TestReconciliation::matching_data() {
    QTest::addColumn<QList<Movement>>("movements");
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<QString>("status");
    // One line per divergence: entry history, movement history, entry value, movement value, entry
    // document, movement document, with "-" where a side has nothing. The histories show as 10 for
    // HCheque, 20 for HDeposito, 30 for HTarifa and 40 for HTransferencia.
    QTest::addColumn<QStringList>("log");

    // Document "0101" pairs with "101", so leading zeros do not count, and a document of one blank
    // is the same as none. Cheque 102 is not on the statement, yet the day is clean: a cheque may
    // wait to be presented.
    QTest::newRow("documents, histories and an unpresented cheque")
        << QList<Movement>{{1, Cheque, HCheque, "0101", 100, -3},
                           {2, Tarifa, HTarifa, "", 5, 0},
                           {3, Deposito, HDeposito, "", 200, -1},
                           {4, Cheque, HCheque, "102", 50, -2}}
        << QList<Entry>{{1, HCheque, "101", 100}, {2, HTarifa, "", 5}, {3, HDeposito, " ", 200}}
        << "C" << QStringList{};
    QTest::newRow("entry without movement")
        << QList<Movement>{} << QList<Entry>{{1, HTarifa, "", 7.5}} << "D"
        << QStringList{"30|-|7.50|-|-|-"};
    // Two lines with the same document but the values 90 and 100 are logged as one divergence that
    // shows both sides, not as two unrelated ones.
    QTest::newRow("same document, another value")
        << QList<Movement>{{1, Cheque, HCheque, "555", 100, -1}}
        << QList<Entry>{{1, HCheque, "555", 90}} << "D"
        << QStringList{"10|10|90.00|100.00|555|555"};
    // Unlike the unpresented cheque in the first row, a movement of type Tarifa dated on the
    // statement's day must appear on the statement.
    QTest::newRow("non-clearing movement the bank did not show")
        << QList<Movement>{{1, Tarifa, HTarifa, "", 5, 0}} << QList<Entry>{} << "D"
        << QStringList{"-|30|-|5.00|-|-"};
    // The days before and after are both tried. Neither movement is logged, so a statement without
    // entries comes out clean.
    QTest::newRow("non-clearing movement of another day is no candidate")
        << QList<Movement>{{1, Tarifa, HTarifa, "", 5, -1}, {2, Tarifa, HTarifa, "", 5, 1}}
        << QList<Entry>{} << "C" << QStringList{};
    // Document, value and history all agree, and the date one day later is enough to keep the two
    // apart.
    QTest::newRow("cheque dated after the day is no candidate")
        << QList<Movement>{{1, Cheque, HCheque, "7", 100, 1}}
        << QList<Entry>{{1, HCheque, "7", 100}} << "D" << QStringList{"10|-|100.00|-|7|-"};
    // Only the entry is logged. Cheque 111 is left over as well, but an unpresented cheque is no
    // divergence.
    QTest::newRow("documents that differ never pair")
        << QList<Movement>{{1, Cheque, HCheque, "111", 100, -1}}
        << QList<Entry>{{1, HCheque, "112", 100}} << "D" << QStringList{"10|-|100.00|-|112|-"};
    // The entry is given the movement's own type, so the history, 20 against 40, is the one thing
    // that differs. Both sides are then logged on lines of their own.
    QTest::newRow("undocumented lines need the same history")
        << QList<Movement>{{1, Transferencia, HTransferencia, "", 50, 0}}
        << QList<Entry>{{1, HDeposito, "", 50, Transferencia}} << "D"
        << QStringList{"20|-|50.00|-|-|-", "-|40|-|50.00|-|-"};
    // A document on one side alone does not prevent a pair: "999" meets a movement without a
    // document through history and value.
    QTest::newRow("documented entry, undocumented movement")
        << QList<Movement>{{1, Tarifa, HTarifa, "", 5, 0}} << QList<Entry>{{1, HTarifa, "999", 5}}
        << "C" << QStringList{};
    // History, value and day agree here. The entry's type is Transferencia instead of Tarifa, and
    // that alone keeps the lines from pairing.
    QTest::newRow("direction must agree") << QList<Movement>{{1, Tarifa, HTarifa, "", 5, 0}}
                                          << QList<Entry>{{1, HTarifa, "", 5, Transferencia}} << "D"
                                          << QStringList{"30|-|5.00|-|-|-", "-|30|-|5.00|-|-"};
    // Two equal movements compete for one entry. The entry uses up one of them and the other is
    // logged as left over.
    QTest::newRow("one movement per entry")
        << QList<Movement>{{1, Tarifa, HTarifa, "", 5, 0}, {2, Tarifa, HTarifa, "", 5, 0}}
        << QList<Entry>{{1, HTarifa, "", 5}} << "D" << QStringList{"-|30|-|5.00|-|-"};
}

void TestReconciliation::matching() {
    QFETCH(QList<Movement>, movements);
    QFETCH(QList<Entry>, entries);
    QFETCH(QString, status);
    QFETCH(QStringList, log);

    for (const Movement& movement : movements)
        add(db(), movement);
    addStatement(db(), 1, 0);
    for (const Entry& entry : entries)
        add(db(), 1, entry);

    // An empty string means the routine ran without an error. Finding divergences is no error, so
    // this holds for the "D" rows as well.
    QCOMPARE(reconcile(db(), 0), QString());
    QCOMPARE(situacao(db(), 1), status);
    QCOMPARE(divergences(db()), log);
    const int marked =
        value(db(), QStringLiteral("select count(*) from orvex_fin.movimento_bancario"
                                   " where situacao = 'C'"))
            .toInt();
    // Marking is all or nothing. With status D no movement is marked, not even one that found its
    // entry, as in "one movement per entry". With C each entry has taken one movement: the first
    // row has four movements and three entries, so three are marked.
    QCOMPARE(marked, status == QLatin1String("C") ? int(entries.size()) : 0);
}

void TestReconciliation::cleanRunMarksWhatItMatched() {
    add(db(), {1, Cheque, HCheque, "101", 100, -3});
    add(db(), {2, Tarifa, HTarifa, "", 5, 0});
    add(db(), {3, Cheque, HCheque, "102", 50, -2});
    addStatement(db(), 1, 0);
    add(db(), 1, {1, HCheque, "101", 100});
    add(db(), 1, {2, HTarifa, "", 5});

    QCOMPARE(reconcile(db(), 0), QString());

    QSqlQuery movements(db());
    QVERIFY(movements.exec(
        QStringLiteral("select sequencial_movimento_bancario, situacao, data_conciliacao"
                       " from orvex_fin.movimento_bancario order by 1")));
    QStringList rows;
    while (movements.next())
        rows << movements.value(0).toString() + movements.value(1).toString() +
                    movements.value(2).toDate().toString(Qt::ISODate);
    // Matched movements take the statement's day, not their own: cheque 101 is dated three days
    // earlier and still gets 2024-03-15. Cheque 102 was not presented and stays open, its null
    // date printing as nothing.
    QCOMPARE(rows, (QStringList{"1C2024-03-15", "2C2024-03-15", "3A"}));

    QSqlQuery header(db());
    QVERIFY(header.exec(QStringLiteral("select situacao, data_conciliacao, usuario_conciliacao"
                                       " from orvex_fin.extrato_bancario")));
    QVERIFY(header.next());
    QCOMPARE(header.value(0).toString(), QStringLiteral("C"));
    QVERIFY(!header.value(1).isNull());
    // The expected name is asked of the same connection that ran the reconciliation, so the test
    // holds for whichever user the session has.
    QCOMPARE(header.value(2).toString(),
             value(db(), QStringLiteral("select usuario() from dual")).toString());

    // A reconciled statement is not run again; the movements stay as they are.
    QVERIFY(reconcile(db(), 0).contains(QLatin1String("ORVEX-20402")));
    QCOMPARE(value(db(), QStringLiteral("select count(*) from orvex_fin.movimento_bancario"
                                        " where situacao = 'C'"))
                 .toInt(),
             2);
}

void TestReconciliation::rerunReplacesTheLog() {
    add(db(), {1, Tarifa, HTarifa, "", 5, 0});
    add(db(), {2, Transferencia, HTransferencia, "", 80, 0});
    addStatement(db(), 1, 0);
    add(db(), 1, {1, HTarifa, "", 6});

    QCOMPARE(reconcile(db(), 0), QString());
    // The entry of 6.00 finds no partner, and the movements of 5.00 and 80.00 are left over.
    // Without documents, a different value does not join two lines into one divergence.
    QCOMPARE(divergences(db()).size(), 3);

    // Corrects the statement's single entry to 5. A statement with status D may be run again
    // without being undone first.
    exec(db(), QStringLiteral("update orvex_fin.extrato_bancario_item set valor = 5"));
    QCOMPARE(reconcile(db(), 0), QString());
    QCOMPARE(situacao(db(), 1), QStringLiteral("D"));
    // Only the transfer remains, so the lines of the first run were replaced and not added to.
    QCOMPARE(divergences(db()), QStringList{"-|40|-|80.00|-|-"});

    add(db(), 1, {2, HTransferencia, "", 80});
    QCOMPARE(reconcile(db(), 0), QString());
    QCOMPARE(situacao(db(), 1), QStringLiteral("C"));
    // A clean run has to empty the log as well, not just leave the last divergences standing.
    QCOMPARE(divergences(db()), QStringList{});
}

// The rows rely on what refusals() sets up: statement 1 open on day 0 and statement 2 reconciled
// on day -1, both of account 1.
void TestReconciliation::refusals_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("wording");

    QTest::newRow("run without statement")
        << "select gera_conciliacao(?, ?) from dual" << QVariantList{1.0, day(1)} << "ORVEX-20401"
        << "O Extrato Bancário ainda não foi lançado para esta conta nesta data!";
    // Account 1 does have a statement on this day, so the refusal shows that the account is part
    // of the search.
    QTest::newRow("run on another account's day")
        << "select gera_conciliacao(?, ?) from dual" << QVariantList{2.0, day(0)} << "ORVEX-20401"
        << "O Extrato Bancário ainda não foi lançado para esta conta nesta data!";
    QTest::newRow("run on a reconciled statement")
        << "select gera_conciliacao(?, ?) from dual" << QVariantList{1.0, day(-1)} << "ORVEX-20402"
        << "Este extrato bancário já está conciliado!";
    QTest::newRow("undo of an unknown statement")
        << "select desfazer_conciliacao(?) from dual" << QVariantList{99.0} << "ORVEX-20403"
        << "Extrato bancário não encontrado! Ele pode ter sido excluído por outro usuário.";
    QTest::newRow("delete of an unknown statement")
        << "select exclui_extrato_bancario(?) from dual" << QVariantList{99.0} << "ORVEX-20403"
        << "Extrato bancário não encontrado! Ele pode ter sido excluído por outro usuário.";
    QTest::newRow("delete of a reconciled statement")
        << "select exclui_extrato_bancario(?) from dual" << QVariantList{2.0} << "ORVEX-20404"
        << "Não é possível excluir um extrato bancário conciliado! Desfaça a conciliação "
           "primeiro.";
}

void TestReconciliation::refusals() {
    QFETCH(QString, sql);
    QFETCH(QVariantList, values);
    QFETCH(QString, code);
    QFETCH(QString, wording);

    add(db(), {1, Tarifa, HTarifa, "", 5, -1});
    addStatement(db(), 1, 0);
    addStatement(db(), 2, -1);
    add(db(), 2, {1, HTarifa, "", 5});
    // Matches the one movement with the entry of statement 2, which gives the rows about a
    // reconciled statement something to be refused on.
    QCOMPARE(reconcile(db(), -1), QString());

    // failure() gives the error text of the statement, or an empty string if it succeeded, in
    // which case the code is not found and the test fails.
    const QString error = failure(db(), sql, values);
    QVERIFY2(error.contains(code), qPrintable(error));
    // The whole error text goes in, and mensagem_erro must bring out just the sentence meant for
    // the user, without the code or what the driver adds.
    QCOMPARE(value(db(), QStringLiteral("select mensagem_erro(?) from dual"), {error}).toString(),
             wording);
    // Nothing changed: both statements and the marked movement are as before.
    QCOMPARE(situacao(db(), 1) + situacao(db(), 2), QStringLiteral("AC"));
    QCOMPARE(
        value(db(), QStringLiteral("select count(*) from orvex_fin.extrato_bancario_item")).toInt(),
        1);
    // The query names no movement because there is just the one. It must still be marked, even
    // after the refused undo and delete.
    QCOMPARE(
        value(db(), QStringLiteral("select situacao from orvex_fin.movimento_bancario")).toString(),
        QStringLiteral("C"));
}

void TestReconciliation::undoRestoresExactly() {
    // One movement reconciled by yesterday's statement, one whose status is
    // not the usual open one.
    add(db(), {1, Tarifa, HTarifa, "", 5, -1});
    add(db(), {2, Cheque, HCheque, "300", 300, -4});
    add(db(), {3, Tarifa, HTarifa, "", 2, 0});
    // Status P makes sure that undoing puts back what the movement had before. A routine that
    // simply wrote A would pass for movement 3 and fail here.
    exec(db(), QStringLiteral("update orvex_fin.movimento_bancario set situacao = 'P'"
                              " where sequencial_movimento_bancario = 2"));
    addStatement(db(), 1, -1);
    add(db(), 1, {1, HTarifa, "", 5});
    // Yesterday's run has to come before the snapshot, so that movement 1 is already marked in it
    // and undoing statement 2 must leave that mark alone.
    QCOMPARE(reconcile(db(), -1), QString());
    addStatement(db(), 2, 0);
    add(db(), 2, {2, HCheque, "300", 300});
    add(db(), 2, {3, HTarifa, "", 2});

    const QString snapshot =
        QStringLiteral("select sequencial_movimento_bancario, situacao, data_conciliacao"
                       " from orvex_fin.movimento_bancario order by 1");
    // Joins the first three columns of each row. A query that fails gives its error text as the
    // single row, which then shows up in the comparison.
    auto rows = [&](const QString& sql) {
        QSqlQuery query(db());
        if (!query.exec(sql))
            return QStringList{query.lastError().text()};
        QStringList result;
        while (query.next())
            result << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString() +
                          QLatin1Char('|') + query.value(2).toString();
        return result;
    };
    const QStringList before = rows(snapshot);
    const QString balances =
        QStringLiteral("select saldo_anterior(1, ?), valor_nao_compensado(1, ?)"
                       " from dual");
    const double pendingBefore = value(db(), balances, {day(1), day(1)}).toDouble();

    QCOMPARE(reconcile(db(), 0), QString());
    QCOMPARE(situacao(db(), 2), QStringLiteral("C"));
    // Confirms that the run did change the movements, for otherwise finding the snapshot again
    // after undoing would prove nothing.
    QVERIFY(rows(snapshot) != before);

    QCOMPARE(failure(db(), QStringLiteral("select desfazer_conciliacao(?) from dual"), {2.0}),
             QString());
    QCOMPARE(rows(snapshot), before);
    QCOMPARE(value(db(), balances, {day(1), day(1)}).toDouble(), pendingBefore);
    // The header is open again, and both its date and its user are null, which print as empty
    // text.
    QCOMPARE(rows(QStringLiteral("select situacao, data_conciliacao, usuario_conciliacao"
                                 " from orvex_fin.extrato_bancario where id_extrato_bancario = 2")),
             QStringList{"A||"});
    QCOMPARE(situacao(db(), 1), QStringLiteral("C"));

    // Undone, the statement reconciles again.
    QCOMPARE(reconcile(db(), 0), QString());
    QCOMPARE(situacao(db(), 2), QStringLiteral("C"));
}

void TestReconciliation::deleteRemovesStatementAndEntries() {
    addStatement(db(), 1, 0);
    add(db(), 1, {1, HTarifa, "", 5});
    add(db(), 1, {2, HTarifa, "", 6});
    addStatement(db(), 2, 1);
    add(db(), 2, {3, HTarifa, "", 7});
    // Leaves the statement at D with a divergence log. Unlike a reconciled one, which refusals()
    // covers, it may be deleted.
    QCOMPARE(reconcile(db(), 0), QString());
    QCOMPARE(situacao(db(), 1), QStringLiteral("D"));

    QCOMPARE(failure(db(), QStringLiteral("select exclui_extrato_bancario(?) from dual"), {1.0}),
             QString());
    QCOMPARE(value(db(), QStringLiteral("select count(*) from orvex_fin.extrato_bancario")).toInt(),
             1);
    // Entries 1 and 2 went with their statement. Entry 3 belongs to statement 2 and must be the
    // one left.
    QCOMPARE(value(db(), QStringLiteral("select id_extrato_bancario_item"
                                        " from orvex_fin.extrato_bancario_item"))
                 .toInt(),
             3);
}

void TestReconciliation::logBelongsToItsConnection() {
    QSqlDatabase other = m_database->openSession(QStringLiteral("other clerk"));
    addStatement(db(), 1, 0);
    add(db(), 1, {1, HTarifa, "", 5});
    // The last argument puts this statement in account 2, so the two connections can reconcile the
    // same day without touching the same statement.
    addStatement(db(), 2, 0, 2);
    add(db(), 2, {2, HDeposito, "", 9});
    add(db(), 2, {3, HDeposito, "", 8});

    QCOMPARE(reconcile(db(), 0), QString());
    // Read before the second connection has run anything: the first one's log line must not be
    // visible there.
    QCOMPARE(divergences(other), QStringList{});
    QCOMPARE(reconcile(other, 0, 2), QString());
    // The other connection's run must neither clear this log nor add to it.
    QCOMPARE(divergences(db()), QStringList{"30|-|5.00|-|-|-"});
    QCOMPARE(divergences(other), (QStringList{"20|-|9.00|-|-|-", "20|-|8.00|-|-|-"}));
}

namespace {

// A connection of the plain Qt driver, without our routines, as a script or
// another program would write through.
QSqlDatabase plainConnection(const hostdb::ConnectionSpec& spec, const QString& name) {
    const bool sqlite = spec.backend == hostdb::Backend::SQLite;
    // The backend decides the driver, and with it which parts of the spec are used: a file path
    // for SQLite, host, port and login for PostgreSQL.
    QSqlDatabase plain = QSqlDatabase::addDatabase(
        sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
    if (sqlite) {
        plain.setDatabaseName(spec.path);
    } else {
        plain.setHostName(spec.host);
        plain.setPort(spec.port);
        plain.setDatabaseName(spec.database);
        plain.setUserName(spec.user);
        plain.setPassword(spec.password);
    }
    if (!plain.open())
        throw std::runtime_error(plain.lastError().text().toStdString());
    if (sqlite) {
        // SQLite keeps each schema in a file of its own beside the main one, for example
        // orvex.db-orvex_fin. Attaching holds for one connection only, so a new one has to attach
        // them before names like orvex_fin.movimento_bancario can be resolved.
        for (const char* schema : {"orvex", "orvex_fis", "orvex_ger", "orvex_fin"})
            exec(plain, QStringLiteral("attach database ? as %1").arg(QLatin1String(schema)),
                 {spec.path + QLatin1Char('-') + QLatin1String(schema)});
    }
    return plain;
}

} // namespace

// A movement another program writes is found like any other: the indexes
// hold the same keys whoever computed them.
void TestReconciliation::movementWrittenWithoutOurRoutines() {
    add(db(), {1, Tarifa, HTarifa, "", 5, 0});
    addStatement(db(), 1, 0);
    add(db(), 1, {1, HTarifa, "", 5});
    const QString name = QStringLiteral("plain");
    {
        // The handle lives in this block so that it is gone when the connection name is removed.
        QSqlDatabase plain = plainConnection(m_database->spec(), name);
        add(plain, {2, Transferencia, HTransferencia, "", 80, 0});
        add(plain, {3, Cheque, HCheque, "103", 40, -1});
    }
    QSqlDatabase::removeDatabase(name);

    // SQLite's integrity check also compares indexes with their tables, so a key the plain
    // connection had left out of an index would be reported here.
    if (!m_database->isPostgres()) {
        for (const char* schema : {"orvex_fin", "main"})
            QCOMPARE(
                value(db(), QStringLiteral("pragma %1.integrity_check").arg(QLatin1String(schema)))
                    .toString(),
                QStringLiteral("ok"));
    }
    QCOMPARE(reconcile(db(), 0), QString());
    QCOMPARE(situacao(db(), 1), QStringLiteral("D"));
    // The transfer written by the plain connection is found and logged. The cheque it wrote is
    // merely unpresented, so it gives no line.
    QCOMPARE(divergences(db()), QStringList{"-|40|-|80.00|-|-"});
}

void TestReconciliation::twoClerksOnOneStatement_data() {
    QTest::addColumn<double>("entryValue");
    QTest::addColumn<QString>("status");
    // The error code the second clerk must get. Empty means that the run is accepted and repeats
    // the first one's result.
    QTest::addColumn<QString>("secondOutcome");

    // The movement is worth 5, so an entry of 5 reconciles the statement, while the 6 in the next
    // row leaves it at D.
    QTest::newRow("first clerk reconciles") << 5.0 << "C"
                                            << "ORVEX-20402";
    QTest::newRow("first clerk finds divergences") << 6.0 << "D"
                                                   << "";
}

// The second clerk waits for the first one's transaction, then either is
// refused (already reconciled) or runs again on what the first one left.
void TestReconciliation::twoClerksOnOneStatement() {
    if (!m_database->isPostgres())
        QSKIP("SQLite lets one writer at a time in; clerks queue on its lock");
    QFETCH(double, entryValue);
    QFETCH(QString, status);
    QFETCH(QString, secondOutcome);

    add(db(), {1, Tarifa, HTarifa, "", 5, 0});
    addStatement(db(), 1, 0);
    add(db(), 1, {1, HTarifa, "", entryValue});

    // Stays open while the second clerk starts, so the first run's changes are uncommitted and its
    // locks still held.
    QVERIFY(db().transaction());
    QCOMPARE(reconcile(db(), 0), QString());
    const QStringList firstLog = divergences(db());

    const hostdb::ConnectionSpec spec = m_database->spec();
    QString secondError;
    QStringList secondLog;
    // Runs on a thread of its own, since the call blocks until the first clerk ends. It opens its
    // own connection there because Qt allows a connection to be used only in the thread that made
    // it. Errors are turned into text, as no exception may leave the thread.
    const auto secondClerk = [&] {
        const QString name = QStringLiteral("second clerk");
        try {
            QSqlDatabase other = hostdb::open(spec, name);
            other.transaction();
            secondError = reconcile(other, 0);
            if (secondError.isEmpty())
                other.commit();
            else
                other.rollback();
            // Read after the commit or rollback, so a log that vanished with its transaction would
            // show up as a difference below.
            secondLog = divergences(other);
        } catch (const std::exception& failure) {
            secondError = QString::fromUtf8(failure.what());
        }
        // Stands outside the try block, where the handle is already gone, so the name is given
        // back after an error too.
        QSqlDatabase::removeDatabase(name);
    };
    // Left early, the first clerk's transaction is rolled back, so that the
    // second one stops waiting and ends.
    const JoinedThread second(QThread::create(secondClerk), [&] { db().rollback(); });
    // The lock table is read afresh by every statement, unlike the
    // activity statistics, which a transaction sees as at its first read.
    const QString waiting =
        QStringLiteral("select count(*) from pg_locks"
                       " where not granted and pg_backend_pid() = any(pg_blocking_pids(pid))");
    // Waits until some session is really blocked by this one. Committing at once could let the
    // first clerk finish before the second had begun, and the test would then pass without the two
    // ever meeting.
    QTRY_VERIFY_WITH_TIMEOUT(value(db(), waiting).toInt() > 0, 20000);
    QVERIFY(!second->isFinished());
    QVERIFY(db().commit());
    // The two strings are written by the other thread, so they may be read only once it has ended.
    QVERIFY(second->wait(20000));

    if (secondOutcome.isEmpty())
        QCOMPARE(secondError, QString());
    else
        QVERIFY2(secondError.contains(secondOutcome), qPrintable(secondError));
    QCOMPARE(situacao(db(), 1), status);
    // The second clerk's run, refused or repeated, must leave the first connection's log as it was
    // before the commit.
    QCOMPARE(divergences(db()), firstLog);
    if (secondOutcome.isEmpty())
        QCOMPARE(secondLog, firstLog);
    const QString marks =
        QStringLiteral("select count(*) from orvex_fin.conciliacao_movimento c"
                       " join orvex_fin.movimento_bancario m on m.sequencial_movimento_bancario ="
                       " c.sequencial_movimento_bancario and m.situacao = 'C'");
    // One pair is on record when the statement reconciled, not two, although two clerks ran it.
    // With status D nothing is marked, so the join finds no row.
    QCOMPARE(value(db(), marks).toInt(), status == QLatin1String("C") ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestReconciliation)
#include "tst_reconciliation.moc"
