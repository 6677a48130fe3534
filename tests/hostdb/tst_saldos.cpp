// saldo_anterior and valor_nao_compensado, alone and in the reconciliation
// window's balance query, on the backend of ORVEX_TEST_BACKEND.
#include "ReconciliationFixture.h"
#include "TestHostDatabase.h"
#include "reconciliation/SaldoQuery.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTest>

#include <sqlite3.h>

#include <memory>

using namespace fixture;

// Each test compares the balance routines or the window's query with a second source: figures
// worked out by hand, plain sums over the movements, or, for cost, the same query on another day.
class TestSaldos : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bankBalanceOfReconciledDays();
    void balancesFollowTheMovements_data();
    void balancesFollowTheMovements();
    void outstandingChequesOfEveryDay_data();
    void outstandingChequesOfEveryDay();
    void oldDayReadsNoHistory();

private:
    QSqlDatabase db() { return m_database->database(); }
    void reconciledWeek();
    QSqlQuery saldoQuery(int offset);

    std::unique_ptr<TestHostDatabase> m_database;
};

// Runs before each data row too, so the changes of one row of balancesFollowTheMovements do not
// reach the next.
void TestSaldos::init() {
    m_database = std::make_unique<TestHostDatabase>();
    ORVEX_CREATE_HOST_DB(*m_database);
    seed(db());
}

void TestSaldos::cleanup() {
    m_database.reset();
}

qint64 cents(const QVariant& v) {
    return qRound64(v.toDouble() * 100);
}

// Five days, each with its statement reconciled in turn: a transfer in, a
// cheque that clears two days later, a deposit that clears the same day
// with a fee, and a cheque still out.
void TestSaldos::reconciledWeek() {
    add(db(), {1, Transferencia, HTransferencia, "", 1000, -4});
    add(db(), {2, Cheque, HCheque, "300", 300, -3});
    add(db(), {3, Deposito, HDeposito, "", 500, -2});
    add(db(), {4, Tarifa, HTarifa, "", 10, -2});
    add(db(), {5, Cheque, HCheque, "200", 200, -1});
    // Statement numbers run from 1 for day -4 to 5 for today. Statements 2 and 5 get no lines: on
    // day -3 the cheque is written but not yet cleared, and today nothing happens.
    for (int offset = -4; offset <= 0; ++offset)
        addStatement(db(), 5 + offset, offset);
    add(db(), 1, {1, HTransferencia, "", 1000});
    add(db(), 3, {2, HDeposito, "", 500});
    add(db(), 3, {3, HTarifa, "", 10});
    add(db(), 4, {4, HCheque, "300", 300});
    // Oldest day first, so that when day -1 is reconciled the cheque of 300 from day -3 is still
    // pending and can meet its bank line. An error is thrown because a failed QCOMPARE in a helper
    // would return from the helper alone and let the test run on.
    for (int offset = -4; offset <= 0; ++offset) {
        if (const QString error = reconcile(db(), offset); !error.isEmpty())
            throw std::runtime_error(error.toStdString());
    }
}

void TestSaldos::bankBalanceOfReconciledDays() {
    reconciledWeek();
    struct Day {
        int offset;
        double anterior, naoCompensado, atual, banco;
    };
    // banco: what the bank's statements add up to at the end of each day.
    const Day days[] = {{-4, 0, 0, 1000, 1000},
                        {-3, 1000, 0, 700, 1000},
                        {-2, 700, 300, 1190, 1490},
                        {-1, 1190, 300, 990, 1190},
                        {0, 990, 200, 990, 1190}};
    // The bank's balance is the book balance plus what is still out at the end of the day. On day
    // -2 the books hold 700 + 500 - 10 = 1190, and with the cheque of 300 outstanding the bank has
    // 1490. On day -1 that cheque clears and one of 200 goes out: 1190 - 200 = 990 in the books,
    // 990 + 200 = 1190 at the bank.
    for (const Day& d : days) {
        QSqlQuery saldo(db());
        QVERIFY(saldo.prepare(reconciliation::saldoQueryText(*db::Dialect::forConnection(db()))));
        saldo.bindValue(QStringLiteral(":CONTA"), 1.0);
        saldo.bindValue(QStringLiteral(":DATA"), day(d.offset));
        QVERIFY2(saldo.exec() && saldo.next(), qPrintable(saldo.lastError().text()));
        // The date is put in front of both sides, so a failed comparison shows which day it was.
        const QString when = day(d.offset).toString(Qt::ISODate);
        QCOMPARE(when + QString::number(cents(saldo.value(QStringLiteral("SALDO_ANTERIOR")))),
                 when + QString::number(qRound64(d.anterior * 100)));
        QCOMPARE(when + QString::number(cents(saldo.value(QStringLiteral("SALDO_ATUAL")))),
                 when + QString::number(qRound64(d.atual * 100)));
        QCOMPARE(when + QString::number(cents(saldo.value(QStringLiteral("SALDO_BANCO")))),
                 when + QString::number(qRound64(d.banco * 100)));
        // This counts what was pending before the day began. It is 0 on day -3, when the cheque of
        // 300 is written, and still 300 on day -1, when it clears.
        const QVariant pending =
            value(db(), QStringLiteral("select valor_nao_compensado(?, ?) from dual"),
                  {1.0, day(d.offset)});
        QCOMPARE(when + QString::number(cents(pending)),
                 when + QString::number(qRound64(d.naoCompensado * 100)));
    }
}

// Each row lists statements run one after another on the reconciled week. They change movements,
// species or reconciliation marks behind the balances, so a stored figure that is not kept up to
// date would show.
void TestSaldos::balancesFollowTheMovements_data() {
    QTest::addColumn<QStringList>("changes");

    QTest::newRow("as reconciled") << QStringList{};
    QTest::newRow("value changed")
        << QStringList{"update orvex_fin.movimento_bancario set valor = 350"
                       " where sequencial_movimento_bancario = 2"};
    QTest::newRow("date changed") << QStringList{
        "update orvex_fin.movimento_bancario set data = '2024-03-10'"
        " where sequencial_movimento_bancario = 5"};
    // The deposit leaves account 1 and must turn up in account 2, which is why the test walks
    // through both accounts.
    QTest::newRow("moved to another account")
        << QStringList{"update orvex_fin.movimento_bancario set sequencial_conta_corrente = 2"
                       " where sequencial_movimento_bancario = 3"};
    // The rows of conciliacao_movimento go first, so none is left pointing at a deleted movement.
    QTest::newRow("movements deleted")
        << QStringList{"delete from orvex_fin.conciliacao_movimento",
                       "delete from orvex_fin.movimento_bancario"
                       " where sequencial_movimento_bancario in (2, 4)"};
    // Movements of the species leave the pending sum but stay in the book balance.
    QTest::newRow("species stops clearing")
        << QStringList{"update orvex_fin.especie_movimento set compensacao = 0"
                       " where codigo_especie_movimento = 'CHQ'"};
    // The sign turns in both sums: a cheque of 300 then adds to the book balance and lowers the
    // pending one.
    QTest::newRow("species changes direction")
        << QStringList{"update orvex_fin.especie_movimento set tipo = 'C'"
                       " where codigo_especie_movimento = 'CHQ'"};
    QTest::newRow("movement takes another species")
        << QStringList{"update orvex_fin.movimento_bancario set codigo_especie_movimento = 'TAR'"
                       " where sequencial_movimento_bancario = 5"};
    QTest::newRow("reconciliation undone")
        << QStringList{"select desfazer_conciliacao(4) from dual"};
    // The cheque keeps its 'C' but has no clearing date, so its own date stands in. It then counts
    // as cleared from day -3 and is no longer pending on day -2.
    QTest::newRow("reconciled without a date")
        << QStringList{"update orvex_fin.movimento_bancario set data_conciliacao = null"
                       " where sequencial_movimento_bancario = 2"};
}

// Whatever happens to the movements, both balances equal their definition
// computed straight from the movements.
void TestSaldos::balancesFollowTheMovements() {
    QFETCH(QStringList, changes);
    reconciledWeek();
    for (const QString& change : changes)
        exec(db(), change);

    // Credits add and debits subtract, strictly before the day: a movement dated on the day itself
    // is not yet in its opening balance. The coalesce gives 0 for an account without movements.
    const QString bookBefore = QStringLiteral(
        "select coalesce(sum(case e.tipo when 'C' then m.valor else -m.valor end), 0)"
        " from orvex_fin.movimento_bancario m join orvex_fin.especie_movimento e"
        " on e.codigo_especie_movimento = m.codigo_especie_movimento"
        " where m.sequencial_conta_corrente = ? and m.data < ?");
    // The signs are the reverse of the book sum, because an outstanding debit is money the bank
    // still holds. A movement is left out once it was cleared before the day; one cleared on the
    // day itself still counts. The date is therefore bound twice.
    const QString pendingBefore = QStringLiteral(
        "select coalesce(sum(case e.tipo when 'D' then m.valor else -m.valor end), 0)"
        " from orvex_fin.movimento_bancario m join orvex_fin.especie_movimento e"
        " on e.codigo_especie_movimento = m.codigo_especie_movimento"
        " where m.sequencial_conta_corrente = ? and e.compensacao = 1 and m.data < ?"
        " and not (m.situacao = 'C' and coalesce(m.data_conciliacao, m.data) < ?)");
    for (int account = 1; account <= 2; ++account) {
        // The range goes two days past each end of the week, which covers days before the first
        // reconciled statement and after the last.
        for (int offset = -6; offset <= 2; ++offset) {
            const QDate d = day(offset);
            const QString when = QStringLiteral("%1 %2 ").arg(account).arg(d.toString(Qt::ISODate));
            QCOMPARE(when + QString::number(cents(
                                value(db(), QStringLiteral("select saldo_anterior(?, ?) from dual"),
                                      {double(account), d}))),
                     when + QString::number(cents(value(db(), bookBefore, {account, d}))));
            QCOMPARE(when + QString::number(cents(value(
                                db(), QStringLiteral("select valor_nao_compensado(?, ?) from dual"),
                                {double(account), d}))),
                     when + QString::number(cents(value(db(), pendingBefore, {account, d, d}))));
        }
    }
}

// Returns the query prepared and bound but not yet run, so each caller executes it and deals with
// its errors. It throws because QVERIFY returns without a value and cannot be used in a function
// that has a result.
QSqlQuery TestSaldos::saldoQuery(int offset) {
    QSqlQuery saldo(db());
    if (!saldo.prepare(reconciliation::saldoQueryText(*db::Dialect::forConnection(db()))))
        throw std::runtime_error(saldo.lastError().text().toStdString());
    saldo.bindValue(QStringLiteral(":CONTA"), 1.0);
    saldo.bindValue(QStringLiteral(":DATA"), day(offset));
    return saldo;
}

// The two values of forma_saldo_sem_cheque_pre tested here: 'V' counts a cheque while its due date
// lies ahead, 'C' counts it whenever it has a due date.
void TestSaldos::outstandingChequesOfEveryDay_data() {
    QTest::addColumn<QString>("forma");
    QTest::newRow("by due date") << QStringLiteral("V");
    QTest::newRow("every cheque with a due date") << QStringLiteral("C");
}

// Cheques over three weeks, some post-dated, reconciled some days later or
// not at all, some reversed: on every day, the balance without post-dated
// cheques adds exactly the outstanding debits the parameter names.
void TestSaldos::outstandingChequesOfEveryDay() {
    QFETCH(QString, forma);
    exec(db(), QStringLiteral("update orvex_fin.parametros set forma_saldo_sem_cheque_pre = ?"),
         {forma});
    // The remainders by 5, 3, 2 and 7 overlap, so the cases mix. Movement 2 (i = 1, 11.00, day
    // -19) is due on day -15, never reconciled and reversed on day -17. Movement 9 (i = 8) has no
    // due date, clears on its own day and is reversed two days later.
    for (int i = 0; i < 21; ++i) {
        const int offset = -20 + i;
        add(db(),
            {i + 1, i % 5 == 4 ? Tarifa : Cheque, HCheque, QString::number(i), 10.0 + i, offset});
        if (i % 3 != 2)
            exec(db(),
                 QStringLiteral("update orvex_fin.movimento_bancario set data_vencimento = ?"
                                " where sequencial_movimento_bancario = ?"),
                 {day(offset + 4), i + 1});
        // With i even, i % 4 is 0 or 2, so a cheque clears on its own day or two days later.
        if (i % 2 == 0)
            exec(db(),
                 QStringLiteral("update orvex_fin.movimento_bancario set situacao = 'C',"
                                " data_conciliacao = ? where sequencial_movimento_bancario = ?"),
                 {day(offset + i % 4), i + 1});
        if (i % 7 == 1)
            exec(db(),
                 QStringLiteral("insert into orvex_fin.estorno_pagamento"
                                " (id_movimento_estornado, data) values (?, ?)"),
                 {i + 1, day(offset + 2)});
    }
    // Outstanding on the day: a clearing debit dated by then and not
    // cleared by then; reversed by then or not.
    const QString outstanding = QStringLiteral(
        "select coalesce(sum(m.valor), 0) from orvex_fin.movimento_bancario m"
        " join orvex_fin.especie_movimento e"
        " on e.codigo_especie_movimento = m.codigo_especie_movimento"
        " where m.sequencial_conta_corrente = 1 and e.tipo = 'D' and e.compensacao = 1"
        " and m.data <= :d and (m.situacao <> 'C' or m.data_conciliacao > :d) and %1");
    const QString reversed = QStringLiteral(
        "exists (select 1 from orvex_fin.estorno_pagamento r"
        " where r.id_movimento_estornado = m.sequencial_movimento_bancario and r.data <= :d)");
    // A cheque without a due date drops out under either form, since comparing null with the day
    // is not true.
    const QString postDated = forma == QLatin1String("V")
                                  ? QStringLiteral("m.data_vencimento > :d")
                                  : QStringLiteral("m.data_vencimento is not null");
    // Starts on the day before the first movement, where nothing is outstanding and both sides
    // must be 0.
    for (int offset = -21; offset <= 2; ++offset) {
        const QDate d = day(offset);
        // Puts the condition into %1 and adds up the debits that meet it on day d. Binding :d by
        // name once serves each place where it stands in the text.
        const auto sum = [&](const QString& condition) {
            QSqlQuery q(db());
            q.prepare(outstanding.arg(condition));
            q.bindValue(QStringLiteral(":d"), d);
            if (!q.exec() || !q.next())
                throw std::runtime_error(q.lastError().text().toStdString());
            return cents(q.value(0));
        };
        QSqlQuery saldo = saldoQuery(offset);
        QVERIFY2(saldo.exec() && saldo.next(), qPrintable(saldo.lastError().text()));
        const QString when = d.toString(Qt::ISODate) + QLatin1Char(' ');
        // Reversed cheques are taken out of the first sum and added by the second, so one that is
        // both post-dated and reversed counts once. Under 'V' movement 2 comes from the first sum
        // on days -19 and -18 and from the second from day -17 on: 11.00 each time.
        QCOMPARE(when + QString::number(cents(saldo.value(QStringLiteral("SALDO_SEM_CHEQUE_PRE"))) -
                                        cents(saldo.value(QStringLiteral("SALDO_ATUAL")))),
                 when + QString::number(sum(postDated + QStringLiteral(" and not ") + reversed) +
                                        sum(reversed)));
    }
}

// SQLite: the balance of a day 250 days back costs what today's does,
// counted in the steps of its statement, however many movements were
// reconciled in between.
void TestSaldos::oldDayReadsNoHistory() {
    // The steps are read through SQLite's own statement handle, which no other driver provides.
    if (db().driverName() != QLatin1String("QSQLITE"))
        QSKIP("the plan of SQLite's query");
    // Ten movements a day over 300 days, each reconciled the next day; one
    // in fifty a post-dated cheque.
    exec(db(),
         QStringLiteral(
             "insert into orvex_fin.movimento_bancario (sequencial_movimento_bancario,"
             " sequencial_conta_corrente, codigo_especie_movimento, codigo_historico,"
             " situacao, data, data_conciliacao, data_vencimento, valor)"
             " with recursive n(i) as (select 0 union all select i + 1 from n where i < 2999)"
             " select i + 1, 1, case i % 4 when 0 then 'CHQ' when 1 then 'DEP'"
             " when 2 then 'TAR' else 'TRF' end, (i % 4 + 1) * 10, 'C',"
             " date(?1, '+' || (i / 10) || ' days'),"
             " date(?1, '+' || (i / 10 + 1) || ' days'),"
             " case when i % 50 = 0 then date(?1, '+' || (i / 10 + 30) || ' days') end,"
             " 10 + i % 97 from n")
             .replace(QStringLiteral("?1"),
                      QLatin1Char('\'') + day(-299).toString(Qt::ISODate) + QLatin1Char('\'')));
    // The steps are those taken up to the first row. Each call prepares a new statement, so its
    // counter starts at zero and the last argument need not reset it.
    const auto steps = [&](int offset) {
        QSqlQuery saldo = saldoQuery(offset);
        if (!saldo.exec() || !saldo.next())
            throw std::runtime_error(saldo.lastError().text().toStdString());
        // The handle is a QVariant holding a sqlite3_stmt pointer. Its data() is the address of
        // that pointer, hence the cast to a pointer to a pointer. The statement belongs to saldo,
        // which must live until the counter is read.
        auto* statement = *static_cast<sqlite3_stmt* const*>(saldo.result()->handle().data());
        return sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 0);
    };
    const int today = steps(0);
    const int old = steps(-250);
    // A ratio does not depend on how many steps a given SQLite needs. Some 2500 movements lie
    // between the two days; a query that walked through them would go far past twice today's
    // count.
    QVERIFY2(old <= 2 * today,
             qPrintable(QStringLiteral("day -250: %1 steps, day 0: %2").arg(old).arg(today)));
}

QTEST_GUILESS_MAIN(TestSaldos)
#include "tst_saldos.moc"
