#include "ImportFixture.h"
#include "TestConnection.h"

#include "import/core/ImportCommit.h"
#include "import/core/Staging.h"
#include "import/core/StatementImport.h"
#include "import/core/StatementSetImport.h"

#include <QtTest>

using namespace importcore;
using namespace importfixture;
using Stop = ImportOutcome::Stop;

// camt and MT940 files imported on the demo data of both backends: each
// account takes its own statements of the file.
class tst_StatementSetImport : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHostDatabase> m_host;
    std::unique_ptr<db::Database> m_database;

    ImportOutcome import(const QString& sample, Layout layout, double account, const char* bank) {
        ImportRequest request;
        request.layout = layout;
        request.account = account;
        request.bankCode = QLatin1String(bank);
        return importStatement(*m_database, sampleBytes(sample), request);
    }

    // "day opening/closing entries" of the account's written statements.
    QStringList written(double account) {
        QSqlQuery q(m_host->database());
        q.prepare(QStringLiteral(
            "select e.data_movimento, e.saldo_inicial_banco, e.saldo_final_banco,"
            " (select count(*) from orvex_fin.extrato_bancario_item i"
            "   where i.id_extrato_bancario = e.id_extrato_bancario)"
            " from orvex_fin.extrato_bancario e where e.sequencial_conta_corrente = ?"
            "  and e.data_movimento between ? and ? order by e.data_movimento"));
        q.addBindValue(account);
        q.addBindValue(QDate(2025, 3, 20));
        q.addBindValue(QDate(2025, 3, 31));
        if (!q.exec())
            return {q.lastError().text()};
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1 %2/%3 %4")
                        .arg(q.value(0).toDate().toString(Qt::ISODate),
                             QString::number(q.value(1).toDouble(), 'f', 2),
                             QString::number(q.value(2).toDouble(), 'f', 2))
                        .arg(q.value(3).toInt());
        return rows;
    }

    CommitOutcome::Stop write(const ImportOutcome& staged, const QString& sample) {
        return gravaExtratos(*m_database, sampleBytes(sample), {},
                             dayBalances(staged.checks.options.statements))
            .stop;
    }

private slots:
    void init() {
        m_host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo);
        ORVEX_CREATE_HOST_DB(*m_host);
        m_database = m_host->bindDataBase();
    }
    void cleanup() {
        m_database.reset();
        m_host.reset();
    }

    // One camt.053 of two accounts: each import takes the chosen account's
    // statement alone, under the register's agency and number.
    void camtOfTwoAccountsGoesIntoEach() {
        const QString sample = QStringLiteral("camt/extrato_bb_bradesco.xml");
        ORVEX_TRY({
            const ImportOutcome bb = import(sample, Layout::Camt, 1, "1");
            QCOMPARE(bb.stop, Stop::None);
            QCOMPARE(bb.staged, 2);
            QCOMPARE(bb.pending, 1);
            QCOMPARE(bb.checks.errorRows, 0);
            QCOMPARE(count(m_host->database(),
                           QStringLiteral("select count(*) from orvex_fin.temp_extrato_bancario"
                                          " where conta = '12345' and agencia = '1234'"
                                          " and numero_documento like 'BB0324%'")),
                     2);
            QCOMPARE(write(bb, sample), CommitOutcome::Stop::None);

            const ImportOutcome bradesco = import(sample, Layout::Camt, kBradesco, "237");
            QCOMPARE(bradesco.stop, Stop::None);
            QCOMPARE(bradesco.staged, 2);
            QCOMPARE(bradesco.checks.errorRows, 0);
            QCOMPARE(write(bradesco, sample), CommitOutcome::Stop::None);
        });
        QCOMPARE(written(1), QStringList{QStringLiteral("2025-03-24 10000.00/10649.25 2")});
        QCOMPARE(written(kBradesco), QStringList{QStringLiteral("2025-03-24 10000.00/9369.60 2")});
    }

    // An account without an identification, or one the file does not hold,
    // takes nothing of it.
    void accountOutsideTheFileTakesNothing() {
        const QString sample = QStringLiteral("camt/extrato_bb_bradesco.xml");
        const ImportOutcome none = import(sample, Layout::Camt, 3, "637");
        QCOMPARE(none.stop, Stop::NoStatement);
        QCOMPARE(none.message, noIdentificationMessage());
        QSqlQuery q(m_host->database());
        QVERIFY(q.exec(QStringLiteral("insert into orvex_fin.conta_corrente_identificacao"
                                      " (sequencial_conta_corrente, identificacao)"
                                      " values (3, 'XX00')")));
        const ImportOutcome other = import(sample, Layout::Camt, 3, "637");
        QCOMPARE(other.stop, Stop::NoStatement);
        QCOMPARE(other.message,
                 QStringLiteral("O arquivo não contém extrato da conta corrente selecionada!"));
        QVERIFY(!m_database->inTransaction());
    }

    // Two days of MT940 go in as two statements; a file whose opening and
    // lines do not reach its closing is refused with the "Saldo"
    // inconsistency.
    void mt940BalancesAreChecked() {
        const ImportOutcome lost =
            import(QStringLiteral("mt940/extrato_bradesco_saldo_nao_confere.sta"), Layout::Mt940,
                   kBradesco, "237");
        QCOMPARE(lost.stop, Stop::None);
        QVERIFY(lost.checks.errorRows > 0);
        const QList<InconsistencyListRow> rows = listaInconsistencias(*m_database);
        QVERIFY(!rows.isEmpty());
        bool saldo = false;
        for (const InconsistencyListRow& row : rows)
            saldo = saldo || (row.tipo == QStringLiteral("Saldo") &&
                              row.erro.contains(QStringLiteral("saldo final")));
        QVERIFY2(saldo, qPrintable(rows.first().tipo + QLatin1Char(' ') + rows.first().erro));
        m_database->rollback();
        descartaImportacao(*m_database);

        const ImportOutcome clean =
            import(QStringLiteral("mt940/extrato_bradesco.sta"), Layout::Mt940, kBradesco, "237");
        QCOMPARE(clean.stop, Stop::None);
        QCOMPARE(clean.staged, 4);
        QCOMPARE(clean.checks.errorRows, 0);
        QCOMPARE(write(clean, QStringLiteral("mt940/extrato_bradesco.sta")),
                 CommitOutcome::Stop::None);
        QCOMPARE(written(kBradesco),
                 (QStringList{QStringLiteral("2025-03-26 10000.00/11150.00 2"),
                              QStringLiteral("2025-03-27 11150.00/12169.60 2")}));
        // The same file again: its lines are known by their references.
        const ImportOutcome again =
            import(QStringLiteral("mt940/extrato_bradesco.sta"), Layout::Mt940, kBradesco, "237");
        QCOMPARE(again.stop, Stop::AlreadyImported);
        QCOMPARE(again.known.value(QDate(2025, 3, 27)), 2);
    }

    // An intraday report is staged with a warning the clerk must accept.
    void intradayReportIsFlagged() {
        const ImportOutcome report =
            import(QStringLiteral("camt/relatorio_intradiario_bb.xml"), Layout::Camt, 1, "1");
        QCOMPARE(report.stop, Stop::None);
        QCOMPARE(report.staged, 1);
        QCOMPARE(report.checks.errorRows, 0);
        QVERIFY(!report.checks.warnings.isEmpty());
        QCOMPARE(report.checks.warnings.first().erro, notFinalWarning());
        m_database->rollback();
        descartaImportacao(*m_database);
    }
};

QTEST_GUILESS_MAIN(tst_StatementSetImport)
#include "tst_statementsetimport.moc"
