#include "HostSql.h"
#include "TestHostDatabase.h"

#include <QtTest>

#include <memory>

// The demo database: what a clerk meets on the day after it was created.
class tst_DemoData : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void yesterdayHasOpenStatements();
    void masterDataCoversTheCases();
    void dailyTotalsFollowTheMovements();
    void reconciledDaysCanBeUndone_data();
    void reconciledDaysCanBeUndone();
    void yesterdayReconcilesAndDiverges();

private:
    QSqlDatabase db() const { return m_host->database(); }
    QString day(int daysAgo) const { return m_today.addDays(-daysAgo).toString(Qt::ISODate); }

    const QDate m_today{2026, 3, 10};
    std::unique_ptr<TestHostDatabase> m_host;
};

void tst_DemoData::initTestCase() {
    m_host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo, m_today);
    ORVEX_CREATE_HOST_DB(*m_host);
}

void tst_DemoData::cleanupTestCase() {
    m_host.reset();
}

void tst_DemoData::yesterdayHasOpenStatements() {
    SQL_TRY({
        QSqlQuery open = run(db(),
                             QStringLiteral("select sequencial_conta_corrente, situacao"
                                            " from orvex_fin.extrato_bancario"
                                            " where trunc(data_movimento) = ?"
                                            " order by sequencial_conta_corrente"),
                             {day(1)});
        QStringList seen;
        while (open.next())
            seen << open.value(0).toString() + open.value(1).toString();
        QCOMPARE(seen, (QStringList{QStringLiteral("1A"), QStringLiteral("2A"),
                                    QStringLiteral("6A"), QStringLiteral("7A")}));
        // Every earlier statement of accounts 1 and 2 since reconciliation
        // started is reconciled, so yesterday may be reconciled at once.
        QCOMPARE(scalar(db(),
                        QStringLiteral("select count(*) from orvex_fin.extrato_bancario"
                                       " where sequencial_conta_corrente in (1, 2)"
                                       " and data_movimento < ? and situacao <> 'C'"
                                       " and data_movimento >= (select data_inicio_conciliacao"
                                       " from orvex.config_orvex)"),
                        {day(1)})
                     .toInt(),
                 0);
        QCOMPARE(dayText(scalar(db(), QStringLiteral("select data_inicio_conciliacao"
                                                     " from orvex.config_orvex"))),
                 day(60));
    });
}

void tst_DemoData::masterDataCoversTheCases() {
    SQL_TRY({
        QCOMPARE(scalar(db(), QStringLiteral("select count(*) from orvex_fin.banco"
                                             " where codigo_banco in (237, 637)"))
                     .toInt(),
                 2);
        // Company 3 has no financial parameters; 1 and 2 differ in the
        // post-dated cheque rule.
        QCOMPARE(
            scalar(db(), QStringLiteral("select count(*) from orvex_fis.empresa e"
                                        " where not exists (select 1 from orvex_fin.parametros p"
                                        " where p.codigo_empresa = e.codigo_empresa)"))
                .toInt(),
            1);
        QCOMPARE(scalar(db(), QStringLiteral("select count(distinct forma_saldo_sem_cheque_pre)"
                                             " from orvex_fin.parametros"))
                     .toInt(),
                 2);
        QCOMPARE(scalar(db(), QStringLiteral("select count(*) from orvex_fin.conta_corrente"
                                             " where codigo_empresa = 1 and numero_conta = '98765'"
                                             " and ativa = 'S'"))
                     .toInt(),
                 2);
        QCOMPARE(scalar(db(), QStringLiteral("select count(*) from orvex_fin.conta_corrente"
                                             " where ativa = 'N'"))
                     .toInt(),
                 1);
        // Species are keyed by the codes bank files carry.
        QCOMPARE(scalar(db(), QStringLiteral("select count(*) from orvex_fin.especie_movimento"
                                             " where codigo_especie_movimento"
                                             " in ('DEB', 'CRE', 'CH', 'CHE')"))
                     .toInt(),
                 4);
        // Conversion rules: exact and prefix ones, one switched off.
        QCOMPARE(scalar(db(), QStringLiteral("select count(distinct forma_busca_hist_bancario)"
                                             " from orvex_fin.historico_conciliacao_extrato"))
                     .toInt(),
                 2);
        QCOMPARE(scalar(db(), QStringLiteral(
                                  "select count(*) from orvex_fin.historico_conciliacao_extrato"
                                  " where atualiza_extrato = 0"))
                     .toInt(),
                 1);
    });
}

void tst_DemoData::dailyTotalsFollowTheMovements() {
    SQL_TRY({
        QSqlQuery total = run(db(),
                              QStringLiteral("select valor_debito, valor_credito"
                                             " from orvex_fin.saldo_conta"
                                             " where sequencial_conta_corrente = 1"
                                             " and trunc(data) = ?"),
                              {day(1)});
        QVERIFY(total.next());
        QCOMPARE(total.value(0).toDouble(), 12.50 + 350.00 + 980.40);
        QCOMPARE(total.value(1).toDouble(), 1500.00);
    });
}

void tst_DemoData::reconciledDaysCanBeUndone_data() {
    QTest::addColumn<int>("account");
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<int>("movements");
    QTest::newRow("account 1") << 1 << 5 << 2;
    QTest::newRow("account 2") << 2 << 5 << 1;
    QTest::newRow("account 5, a cheque among them") << 5 << 4 << 2;
}

// A reconciled demo day knows which movements it marked: undoing it gives
// them back, and reconciling it again marks them anew.
void tst_DemoData::reconciledDaysCanBeUndone() {
    QFETCH(int, account);
    QFETCH(int, daysAgo);
    QFETCH(int, movements);
    SQL_TRY({
        const QString statement = QStringLiteral("select id_extrato_bancario, situacao"
                                                 " from orvex_fin.extrato_bancario"
                                                 " where sequencial_conta_corrente = ?"
                                                 " and trunc(data_movimento) = ?");
        const QString marked = QStringLiteral("select count(*) from orvex_fin.movimento_bancario"
                                              " where sequencial_conta_corrente = ?"
                                              " and trunc(data) = ? and situacao = 'C'"
                                              " and trunc(data_conciliacao) = ?");
        QSqlQuery header = run(db(), statement, {account, day(daysAgo)});
        QVERIFY(header.next());
        const double id = header.value(0).toDouble();
        QCOMPARE(header.value(1).toString(), QStringLiteral("C"));
        QCOMPARE(scalar(db(), marked, {account, day(daysAgo), day(daysAgo)}).toInt(), movements);

        run(db(), QStringLiteral("select desfazer_conciliacao(?) from dual"), {id});
        QCOMPARE(scalar(db(),
                        QStringLiteral("select count(*) from orvex_fin.movimento_bancario"
                                       " where sequencial_conta_corrente = ? and trunc(data) = ?"
                                       " and situacao = 'A' and data_conciliacao is null"),
                        {account, day(daysAgo)})
                     .toInt(),
                 movements);

        run(db(), QStringLiteral("select gera_conciliacao(?, ?) from dual"),
            {account, day(daysAgo)});
        QCOMPARE(scalar(db(), marked, {account, day(daysAgo), day(daysAgo)}).toInt(), movements);
    });
}

void tst_DemoData::yesterdayReconcilesAndDiverges() {
    SQL_TRY({
        const QString reconcile = QStringLiteral("select gera_conciliacao(?, ?) from dual");
        const QString status = QStringLiteral("select situacao from orvex_fin.extrato_bancario"
                                              " where sequencial_conta_corrente = ?"
                                              " and trunc(data_movimento) = ?");
        run(db(), reconcile, {1, day(1)});
        QCOMPARE(scalar(db(), status, {1, day(1)}).toString(), QStringLiteral("C"));
        QCOMPARE(
            scalar(db(), QStringLiteral("select count(*) from orvex_fin.log_conciliacao")).toInt(),
            0);

        // Account 2: the bank shows 450.00 for NF9001 (books 430.00) and
        // lacks the deposit 000777.
        run(db(), reconcile, {2, day(1)});
        QCOMPARE(scalar(db(), status, {2, day(1)}).toString(), QStringLiteral("D"));
        QSqlQuery log = run(db(), QStringLiteral("select documento_extrato, valor_extrato,"
                                                 " documento_movimento, valor_movimento"
                                                 " from orvex_fin.log_conciliacao"));
        QStringList rows;
        while (log.next())
            rows << QStringLiteral("%1 %2 | %3 %4")
                        .arg(log.value(0).toString(), QString::number(log.value(1).toDouble()),
                             log.value(2).toString(), QString::number(log.value(3).toDouble()));
        QCOMPARE(rows, (QStringList{QStringLiteral("NF9001 450 | NF9001 430"),
                                    QStringLiteral(" 0 | 000777 300")}));
    });
}

QTEST_GUILESS_MAIN(tst_DemoData)
#include "tst_demodata.moc"
