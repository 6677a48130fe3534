/*
 * Takes sample statement files through import, writing and reconciliation against a demo database,
 * and expects no divergence on the listed days. The importers stage a file's content,
 * gravaExtratos writes what was staged, and concilia then compares a written day with the demo's
 * movements, so the three steps have to run in this order. The single-file test picks its importer
 * by file extension and gets a new database for each row. The other test writes two files into one
 * database before it reconciles anything. The files are read from the samples folder under
 * ORVEX_SOURCE_DIR.
 */
#include "TestConnection.h"
#include "TestHostDatabase.h"

#include "import/core/FixedWidthImport.h"
#include "import/core/ImportCommit.h"
#include "import/core/OfxImport.h"
#include "import/core/StatementImport.h"
#include "import/core/StatementSource.h"
#include "reconciliation/core/Conciliacao.h"

#include <QtTest>

using namespace importcore;

// What a clerk does with a clean file of samples/ on the demo database:
// imports it into its account, writes it, and reconciles each of its days,
// which the demo's books match.
class tst_DemoSamples : public QObject {
    Q_OBJECT

private slots:
    void cleanSampleDaysReconcile_data();
    void cleanSampleDaysReconcile();
    void overlappingPairReconciles();
};

void tst_DemoSamples::cleanSampleDaysReconcile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("account");
    QTest::addColumn<double>("agency");
    QTest::addColumn<QString>("bank");
    // The list serves twice: its length is the number of statement headers the file must write,
    // and its values are the days to reconcile. For {17, 18, 19} that means three headers and
    // three runs.
    QTest::addColumn<QList<int>>("days"); // of March 2025
    const struct {
        const char* file;
        double account, agency;
        const char* bank;
        QList<int> days;
    } samples[] = {
        {"febraban/bradesco_237.ret", 2, 2, "237", {10, 11}},
        {"txt/bradesco_237.txt", 2, 2, "237", {10, 11}},
        {"ofx/extrato_bradesco_237.ofx", 2, 2, "237", {17, 18, 19}},
        {"febraban/sofisa_637.ret", 3, 3, "637", {10, 11}},
        {"febraban/brasil_001.ret", 1, 1, "1", {10, 11}},
        {"ofx/extrato_bb_001.ofx", 1, 1, "1", {17, 18, 19}},
        {"ofx/extrato_bb_001_e_cartao.ofx", 1, 1, "1", {20}},
    };
    // The path doubles as the row's name, so a failure shows which sample broke.
    for (const auto& s : samples)
        QTest::newRow(s.file) << QString::fromLatin1(s.file) << s.account << s.agency
                              << QString::fromLatin1(s.bank) << s.days;
}

void tst_DemoSamples::cleanSampleDaysReconcile() {
    QFETCH(QString, file);
    QFETCH(double, account);
    QFETCH(double, agency);
    QFETCH(QString, bank);
    QFETCH(QList<int>, days);
    // The demo as made today, whatever today is, must hold the samples.
    TestHostDatabase host(TestHostDatabase::Content::Demo);
    // Made anew for each row, because samples share accounts and days: the .ret and .txt files of
    // bank 237 both write days 10 and 11 of account 2.
    ORVEX_CREATE_HOST_DB(host);
    auto database = host.bindDataBase();
    const QByteArray bytes = readStatementFile(qEnvironmentVariable("ORVEX_SOURCE_DIR") +
                                               QStringLiteral("/samples/") + file);
    ORVEX_TRY({
        if (file.endsWith(QStringLiteral(".ofx"))) {
            OfxImportRequest request;
            request.account = account;
            request.agency = agency;
            request.bankText = bank;
            const ImportOutcome staged = ImportaOFX(*database, bytes, request);
            QCOMPARE(staged.stop, ImportOutcome::Stop::None);
            QCOMPARE(staged.checks.errorRows, 0);
        } else {
            FixedWidthRequest request;
            // OFX files were taken by the branch above, so a name that does not end in .txt here
            // is a .ret file in the Febraban layout.
            request.layout = file.endsWith(QStringLiteral(".txt"))
                                 ? FixedWidthRequest::Layout::Txt
                                 : FixedWidthRequest::Layout::Febraban;
            request.profile = febrabanProfileFor(bank);
            request.bankText = bank;
            request.account = account;
            const FixedWidthResult staged = importFixedWidth(*database, bytes, request);
            // A file from which nothing was read would have no error rows either, so the count of
            // staged rows is checked first.
            QVERIFY(staged.staged > 0);
            QCOMPARE(staged.checks.errorRows, 0);
        }
        const CommitOutcome written = gravaExtratos(*database, bytes);
        QCOMPARE(written.stop, CommitOutcome::Stop::None);
        QCOMPARE(written.headers, int(days.size()));

        for (const int d : days) {
            // The day is fixed in March 2025 while the demo is dated from today, so the demo has
            // to hold these movements whatever day the test runs.
            const QDate day(2025, 3, d);
            const reconciliation::ResultadoConciliacao result =
                reconciliation::concilia(*database, account, day);
            // Spells out each divergence, the statement's history, document and value before the
            // bar and the movement's after it, so that a failed comparison shows the rows
            // themselves.
            QStringList divergences;
            for (const reconciliation::Divergencia& row : result.divergencias)
                divergences << QStringLiteral("%1 %2 %3 | %4 %5 %6")
                                   .arg(row.historicoExtrato.toString(), row.documentoExtrato,
                                        row.valorExtrato.toString(),
                                        row.historicoMovimento.toString(), row.documentoMovimento,
                                        row.valorMovimento.toString());
            // A run that was stopped is reported first, with its own message, before its
            // divergences and status are looked at.
            QVERIFY2(result.parada == reconciliation::ResultadoConciliacao::Parada::Nenhuma,
                     qPrintable(day.toString() + QLatin1Char(' ') + result.mensagem));
            // Comparing the joined text with an empty string, rather than testing for emptiness,
            // prints the divergences on failure.
            QCOMPARE(divergences.join(QStringLiteral("; ")), QString());
            QCOMPARE(result.situacao, QStringLiteral("C"));
        }
    });
}

// The overlapping pair, one file after the other as the bank sends them:
// each of their days reconciles.
void tst_DemoSamples::overlappingPairReconciles() {
    TestHostDatabase host(TestHostDatabase::Content::Demo);
    ORVEX_CREATE_HOST_DB(host);
    auto database = host.bindDataBase();
    ORVEX_TRY({
        for (const char* file :
             {"febraban/bradesco_237_corte_a.ret", "febraban/bradesco_237_corte_b.ret"}) {
            const QByteArray bytes =
                readStatementFile(qEnvironmentVariable("ORVEX_SOURCE_DIR") +
                                  QStringLiteral("/samples/") + QLatin1String(file));
            ImportRequest request;
            request.bankCode = QStringLiteral("237");
            request.account = 2;
            const ImportOutcome staged = importStatement(*database, bytes, request);
            QCOMPARE(staged.stop, ImportOutcome::Stop::None);
            QCOMPARE(staged.checks.errorRows, 0);
            // Holds for the second file too, which is staged when the first one has already been
            // written to the same account.
            QVERIFY(staged.checks.warnings.isEmpty());
            // Unlike the single-file test, this hands over the day balances taken from the
            // statements just staged, so the call has to follow the import of the same file.
            QCOMPARE(
                gravaExtratos(*database, bytes, {}, dayBalances(staged.checks.options.statements))
                    .stop,
                CommitOutcome::Stop::None);
        }
        for (const int d : {21, 24, 25}) {
            // Runs after both files are written, so a day is reconciled with whatever the two of
            // them brought to it.
            const reconciliation::ResultadoConciliacao result =
                reconciliation::concilia(*database, 2, QDate(2025, 3, d));
            QVERIFY2(result.divergencias.isEmpty(), qPrintable(QString::number(d)));
            QCOMPARE(result.situacao, QStringLiteral("C"));
        }
    });
}

QTEST_GUILESS_MAIN(tst_DemoSamples)
#include "tst_demosamples.moc"
