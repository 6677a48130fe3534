/*
 * Carries whole bank files through the import against a demo database: a file is staged, the
 * results of its checks are inspected, it is written, and the stored balances are read back with
 * plain SQL. The host database and the connection bound to it are made anew around each test, so
 * no test sees another's statements. Staging has to come before writing, because the balances to
 * write are worked out from the statements that staging kept. The last test takes the schema back
 * a version and upgrades it.
 */
#include "ImportFixture.h"
#include "StatementBuilder.h"
#include "TestConnection.h"

#include "hostdb/HostDatabase.h"
#include "import/core/ImportCommit.h"
#include "import/core/Staging.h"

#include <QtTest>

using namespace importfixture;
using namespace statementbuilder;

// The balances a bank declares, checked at import and kept with the
// statements, on the demo data of both backends.
class tst_BalanceChecks : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHostDatabase> m_host;
    // Bound from m_host in init() and released before it in cleanup().
    std::unique_ptr<db::Database> m_database;

    // Writes the staged import as the review does; the outcome's stop.
    importcore::CommitOutcome::Stop write(const importcore::FixedWidthResult& staged,
                                          const QByteArray& bytes) {
        // The balances are not read again from the bytes: dayBalances() derives them from the
        // statements held in the staged result, so bytes and staged must come from the same file.
        return importcore::gravaExtratos(*m_database, bytes, {},
                                         importcore::dayBalances(staged.checks.options.statements))
            .stop;
    }

    // "opening/closing" of account 2's statement of that day; "-" for null.
    QString balances(const QDate& day) {
        QSqlQuery q(m_host->database());
        q.prepare(QStringLiteral("select saldo_inicial_banco, saldo_final_banco"
                                 " from orvex_fin.extrato_bancario"
                                 " where sequencial_conta_corrente = 2 and data_movimento = ?"));
        q.addBindValue(day);
        // A query that fails or finds no row gives the error text instead of a pair of balances,
        // so the caller's comparison fails and shows what was returned.
        if (!q.exec() || !q.next())
            return q.lastError().text();
        // Null has to stay apart from zero: a day without a declared balance gives "-", a day that
        // closed at nothing gives "0.00".
        const auto text = [&](int c) {
            return q.value(c).isNull() ? QStringLiteral("-")
                                       : QString::number(q.value(c).toDouble(), 'f', 2);
        };
        return text(0) + QLatin1Char('/') + text(1);
    }

    // A FEBRABAN 237 file of one clean entry of the 12th (a bank fee).
    static QByteArray dayTwelve(qint64 openingCents) {
        // The file adds up for whatever opening is given: one debit of 10,00, a trailer with 1000
        // cents of debits and no credits, and a closing 1000 below the opening. With 1215670 it
        // closes at 1214670. Only the step from the day before can then cause a warning.
        Entry fee;
        fee.date = QDate(2025, 3, 12);
        fee.cents = 1000;
        fee.history = QStringLiteral("TARIFA BANCARIA");
        fee.document = QStringLiteral("5001");
        return fileBytes({febrabanHeader(openingCents),
                          febrabanDetail(fee, importcore::FebrabanProfile::Bank237),
                          withClosing(febrabanTrailer(1000, 0), openingCents - 1000)});
    }

private slots:
    // Qt Test runs this before each test function and again for each data row, so both rows of the
    // gap test start from the untouched demo data. The database has to be created before it can be
    // bound.
    void init() {
        m_host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo);
        ORVEX_CREATE_HOST_DB(*m_host);
        m_database = m_host->bindDataBase();
    }
    void cleanup() {
        m_database.reset();
        m_host.reset();
    }

    // A file that adds up is written with each day's balances: the 10th
    // opens with the file's 10.000,00, the 11th where the 10th closed, and
    // closes with the trailer's balance.
    void fileThatAddsUpKeepsItsBalances() {
        // The 10th gains 1.137,10 and the 11th 1.019,60, which takes 10.000,00 to 12.156,70. The
        // file declares no balance between the two days, so 11137.10 shows that the split by day
        // comes from the entries.
        const QByteArray bytes = sampleBytes(QStringLiteral("febraban/bradesco_237.ret"));
        const importcore::FixedWidthResult staged =
            stage(*m_database, QStringLiteral("febraban/bradesco_237.ret"));
        QCOMPARE(staged.checks.errorRows, 0);
        QVERIFY(staged.checks.warnings.isEmpty());
        QCOMPARE(write(staged, bytes), importcore::CommitOutcome::Stop::None);
        QCOMPARE(balances(QDate(2025, 3, 10)), QStringLiteral("10000.00/11137.10"));
        QCOMPARE(balances(QDate(2025, 3, 11)), QStringLiteral("11137.10/12156.70"));
    }

    // One line lost on the way: refused with "S" inconsistencies that name
    // the totals and the closing balance, and nothing written.
    void fileThatDoesNotAddUpIsRefused() {
        // The missing line upsets two separate checks, the sums of debits and credits and the
        // closing balance, hence two errors from one fault.
        const QString name = QStringLiteral("febraban/bradesco_237_saldo_nao_confere.ret");
        const importcore::FixedWidthResult staged = stage(*m_database, name);
        QCOMPARE(staged.checks.errorRows, 2);
        const QList<importcore::InconsistencyListRow> rows =
            importcore::listaInconsistencias(*m_database);
        QCOMPARE(rows.size(), 2);
        QStringList errors;
        for (const importcore::InconsistencyListRow& row : rows) {
            QCOMPARE(row.tipo, QStringLiteral("Saldo"));
            errors << row.erro;
            QVERIFY2(row.solucao.contains(QStringLiteral("solicitar ao banco um novo arquivo")),
                     qPrintable(row.solucao));
        }
        // Sorted so that the test does not depend on the order in which the inconsistencies are
        // listed.
        errors.sort();
        QCOMPARE(errors,
                 QStringList({QStringLiteral("O saldo final informado no arquivo não confere com "
                                             "os lançamentos!"),
                              QStringLiteral("Os totais de débito e crédito do arquivo não "
                                             "conferem com os lançamentos!")}));
        QCOMPARE(write(staged, sampleBytes(name)),
                 importcore::CommitOutcome::Stop::Inconsistencies);
        // The whole month is counted, so a write that stopped after storing only one of the file's
        // days would show too.
        QCOMPARE(count(m_host->database(),
                       QStringLiteral("select count(*) from orvex_fin.extrato_bancario"
                                      " where sequencial_conta_corrente = 2"
                                      " and data_movimento between ? and ?"),
                       {QDate(2025, 3, 1), QDate(2025, 3, 31)}),
                 0);
    }

    // The next day's file opens where the 11th closed: nothing said; one
    // that opens elsewhere (a day's file missing) is warned, not refused.
    void gapToTheEarlierStatementIsWarned_data() {
        QTest::addColumn<qint64>("opening");
        QTest::addColumn<QString>("warning");
        // 1215670 cents is the 12.156,70 at which the sample file closes the 11th; the gap row
        // opens 156,70 below it.
        QTest::newRow("continues") << qint64(1215670) << QString();
        QTest::newRow("gap") << qint64(1200000)
                             << QStringLiteral("O extrato de 11/03/2025 terminou com saldo de "
                                               "12.156,70 e o arquivo começa o dia 12/03/2025 com "
                                               "saldo de 12.000,00.");
    }
    void gapToTheEarlierStatementIsWarned() {
        QFETCH(qint64, opening);
        QFETCH(QString, warning);
        const QByteArray first = sampleBytes(QStringLiteral("febraban/bradesco_237.ret"));
        // The first file must be written, not just staged, before the second is staged: the
        // warning compares the new opening with a statement already in the database.
        QCOMPARE(write(stage(*m_database, QStringLiteral("febraban/bradesco_237.ret")), first),
                 importcore::CommitOutcome::Stop::None);

        importcore::FixedWidthRequest request;
        request.profile = importcore::FebrabanProfile::Bank237;
        // This has to be the account that balances() queries, number 2, or the last comparison
        // would find no row.
        request.account = kBradesco;
        const QByteArray bytes = dayTwelve(opening);
        const importcore::FixedWidthResult staged =
            importcore::importFixedWidth(*m_database, bytes, request);
        QCOMPARE(staged.checks.errorRows, 0);
        if (warning.isEmpty()) {
            QVERIFY(staged.checks.warnings.isEmpty());
        } else {
            // The gap is counted among the warnings while errorRows stays 0, and that is what lets
            // the write below go through. Only the start of the text is compared, so advice may
            // follow it.
            QCOMPARE(staged.checks.warnings.size(), 1);
            const importcore::Inconsistency& w = staged.checks.warnings.first();
            QCOMPARE(w.tipo, QStringLiteral("S"));
            QVERIFY2(w.solucao.startsWith(warning), qPrintable(w.solucao));
        }
        QCOMPARE(write(staged, bytes), importcore::CommitOutcome::Stop::None);
        // The stored opening is the one the file declares, even after a gap, and is not replaced
        // by the earlier closing: the gap row gives "12000.00/11990.00".
        QCOMPARE(balances(QDate(2025, 3, 12)), QStringLiteral("%1/%2")
                                                   .arg(opening / 100.0, 0, 'f', 2)
                                                   .arg((opening - 1000) / 100.0, 0, 'f', 2));
    }

    // A database of before the declared balances: its statements stay and
    // take the new columns, empty, when it is upgraded.
    void olderDatabaseIsUpgraded() {
        // Statements are stored with balances first, so that the upgrade has existing rows to
        // carry over.
        QCOMPARE(write(stage(*m_database, QStringLiteral("febraban/bradesco_237.ret")),
                       sampleBytes(QStringLiteral("febraban/bradesco_237.ret"))),
                 importcore::CommitOutcome::Stop::None);
        QSqlDatabase database = m_host->database();
        const int statements =
            count(database, QStringLiteral("select count(*) from orvex_fin.extrato_bancario"));
        // Dropping both columns and setting the version back to 2 must go together: the columns
        // give the older shape, the version tells the upgrade where to start.
        for (const char* sql :
             {"alter table orvex_fin.extrato_bancario drop column saldo_inicial_banco",
              "alter table orvex_fin.extrato_bancario drop column saldo_final_banco",
              "update orvex_fin.versao_conciliacao set versao = 2"}) {
            QSqlQuery q(database);
            QVERIFY2(q.exec(QString::fromLatin1(sql)), qPrintable(q.lastError().text()));
        }
        hostdb::upgrade(database);
        QCOMPARE(count(database, QStringLiteral("select count(*) from orvex_fin.extrato_bancario")),
                 statements);
        // "-/-" needs a row with two nulls, so it shows both that the statement survived and that
        // no balance was made up for it.
        QCOMPARE(balances(QDate(2025, 3, 10)), QStringLiteral("-/-"));
        // At least 3 rather than exactly 3, so that later schema versions do not break this test.
        QVERIFY(count(database,
                      QStringLiteral("select max(versao) from orvex_fin.versao_conciliacao")) >= 3);
    }
};

QTEST_GUILESS_MAIN(tst_BalanceChecks)
#include "tst_balancechecks.moc"
