// saldo_anterior and valor_nao_compensado, alone and in the reconciliation
// window's balance query, on the backend of ORVEX_TEST_BACKEND.
#include "ReconciliationFixture.h"
#include "TestHostDatabase.h"
#include "reconciliation/SaldoQuery.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>

using namespace fixture;

class TestSaldos : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bankBalanceOfReconciledDays();
    void balancesFollowTheMovements_data();
    void balancesFollowTheMovements();

private:
    QSqlDatabase db() { return m_database->database(); }
    void reconciledWeek();

    std::unique_ptr<TestHostDatabase> m_database;
};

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
    for (int offset = -4; offset <= 0; ++offset)
        addStatement(db(), 5 + offset, offset);
    add(db(), 1, {1, HTransferencia, "", 1000});
    add(db(), 3, {2, HDeposito, "", 500});
    add(db(), 3, {3, HTarifa, "", 10});
    add(db(), 4, {4, HCheque, "300", 300});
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
    for (const Day& d : days) {
        QSqlQuery saldo(db());
        QVERIFY(saldo.prepare(
            reconciliation::saldoQueryText(db().driverName() == QLatin1String("QSQLITE"))));
        saldo.bindValue(QStringLiteral(":CONTA"), 1.0);
        saldo.bindValue(QStringLiteral(":DATA"), day(d.offset));
        QVERIFY2(saldo.exec() && saldo.next(), qPrintable(saldo.lastError().text()));
        const QString when = day(d.offset).toString(Qt::ISODate);
        QCOMPARE(when + QString::number(cents(saldo.value(QStringLiteral("SALDO_ANTERIOR")))),
                 when + QString::number(qRound64(d.anterior * 100)));
        QCOMPARE(when + QString::number(cents(saldo.value(QStringLiteral("SALDO_ATUAL")))),
                 when + QString::number(qRound64(d.atual * 100)));
        QCOMPARE(when + QString::number(cents(saldo.value(QStringLiteral("SALDO_BANCO")))),
                 when + QString::number(qRound64(d.banco * 100)));
        const QVariant pending =
            value(db(), QStringLiteral("select valor_nao_compensado(?, ?) from dual"),
                  {1.0, day(d.offset)});
        QCOMPARE(when + QString::number(cents(pending)),
                 when + QString::number(qRound64(d.naoCompensado * 100)));
    }
}

void TestSaldos::balancesFollowTheMovements_data() {
    QTest::addColumn<QStringList>("changes");

    QTest::newRow("as reconciled") << QStringList{};
    QTest::newRow("value changed")
        << QStringList{"update orvex_fin.movimento_bancario set valor = 350"
                       " where sequencial_movimento_bancario = 2"};
    QTest::newRow("date changed") << QStringList{
        "update orvex_fin.movimento_bancario set data = '2024-03-10'"
        " where sequencial_movimento_bancario = 5"};
    QTest::newRow("moved to another account")
        << QStringList{"update orvex_fin.movimento_bancario set sequencial_conta_corrente = 2"
                       " where sequencial_movimento_bancario = 3"};
    QTest::newRow("movements deleted")
        << QStringList{"delete from orvex_fin.conciliacao_movimento",
                       "delete from orvex_fin.movimento_bancario"
                       " where sequencial_movimento_bancario in (2, 4)"};
    QTest::newRow("species stops clearing")
        << QStringList{"update orvex_fin.especie_movimento set compensacao = 0"
                       " where codigo_especie_movimento = 'CHQ'"};
    QTest::newRow("species changes direction")
        << QStringList{"update orvex_fin.especie_movimento set tipo = 'C'"
                       " where codigo_especie_movimento = 'CHQ'"};
    QTest::newRow("movement takes another species")
        << QStringList{"update orvex_fin.movimento_bancario set codigo_especie_movimento = 'TAR'"
                       " where sequencial_movimento_bancario = 5"};
    QTest::newRow("reconciliation undone")
        << QStringList{"select desfazer_conciliacao(4) from dual"};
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

    const QString bookBefore = QStringLiteral(
        "select coalesce(sum(case e.tipo when 'C' then m.valor else -m.valor end), 0)"
        " from orvex_fin.movimento_bancario m join orvex_fin.especie_movimento e"
        " on e.codigo_especie_movimento = m.codigo_especie_movimento"
        " where m.sequencial_conta_corrente = ? and m.data < ?");
    const QString pendingBefore = QStringLiteral(
        "select coalesce(sum(case e.tipo when 'D' then m.valor else -m.valor end), 0)"
        " from orvex_fin.movimento_bancario m join orvex_fin.especie_movimento e"
        " on e.codigo_especie_movimento = m.codigo_especie_movimento"
        " where m.sequencial_conta_corrente = ? and e.compensacao = 1 and m.data < ?"
        " and not (m.situacao = 'C' and coalesce(m.data_conciliacao, m.data) < ?)");
    for (int account = 1; account <= 2; ++account) {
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

QTEST_GUILESS_MAIN(TestSaldos)
#include "tst_saldos.moc"
