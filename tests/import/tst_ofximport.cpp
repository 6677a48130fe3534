/*
 * Runs the OFX import against a demo database and compares what it stages, what it reports and
 * whether it leaves a transaction open. The helpers build a small SGML statement in memory,
 * ImportaOFX puts its lines into temp_extrato_bancario, and staged() reads them back as text. A
 * completed import leaves its transaction open for the caller, so a test reads the rows first and
 * rolls back last. The refusals tested here leave no transaction open.
 */
#include "TestConnection.h"
#include "TestHostDatabase.h"

#include "import/core/ImportCommit.h"
#include "import/core/OfxImport.h"
#include "import/core/StatementFile.h"
#include "import/core/StatementSource.h"

#include <QSqlQuery>
#include <QtTest>

using namespace importcore;
using Stop = ImportOutcome::Stop;

namespace {

// One statement of the demo's Banco do Brasil account (12345-6) unless the
// account element is given.
QByteArray statement(const QByteArray& transactions,
                     const QByteArray& account = "<BANKID>001<ACCTID>12345-6") {
    // The account elements go in as given, so a test can leave out BANKID or write the number in
    // another shape. The header ends at the empty line and the body is a single line, in which an
    // open element ends where the next tag starts.
    return "OFXHEADER:100\r\n\r\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><BANKACCTFROM>" + account +
           "</BANKACCTFROM><BANKTRANLIST>" + transactions +
           "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>";
}

// The amount also makes the FITID: "-15.30" gives F-15.30, which is staged as the document number
// when neither CHECKNUM nor REFNUM supplies one. The amount is copied as written, so a test can
// choose comma or point. The extra elements stand between FITID and MEMO.
QByteArray transaction(const char* type, const QByteArray& amount, const char* memo,
                       const QDate& day = QDate(2025, 3, 17), const QByteArray& extra = {}) {
    return "<STMTTRN><TRNTYPE>" + QByteArray(type) + "<DTPOSTED>" +
           day.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "<TRNAMT>" + amount + "<FITID>F" +
           amount + extra + "<MEMO>" + memo + "</STMTTRN>";
}

// Staged rows as "tipo valor historico documento conta-digito agencia".
QStringList staged(const QSqlDatabase& db) {
    QSqlQuery q(db);
    // A failed query aborts the run. An empty list in its place would let the isEmpty() check of
    // unknownSpeciesStopsBeforeStaging pass without the table having been read.
    if (!q.exec(QStringLiteral(
            "select tipo, valor, historico, numero_documento, conta, digito_conta, agencia"
            " from orvex_fin.temp_extrato_bancario order by data_lancamento, valor")))
        qFatal("%s", qPrintable(q.lastError().text()));
    QStringList rows;
    while (q.next()) {
        // One arg() call fills all the places, so a percent sign in a history is not taken for a
        // place marker. A null agency becomes empty text and leaves the row ending in a space,
        // which the "unknown account" row of accountResolution expects.
        rows << QStringLiteral("%1 %2 %3 %4 %5-%6 %7")
                    .arg(q.value(0).toString(), QString::number(q.value(1).toDouble(), 'f', 2),
                         q.value(2).toString(), q.value(3).toString(), q.value(4).toString(),
                         q.value(5).toString(), q.value(6).toString());
    }
    return rows;
}

// The period stays at its default, which leaves out none of the days used in these tests;
// nothingInThePeriod sets its own.
OfxImportRequest requestFor(double account, const char* bank) {
    OfxImportRequest request;
    request.account = account;
    request.bankText = QLatin1String(bank);
    return request;
}

} // namespace

// The OFX import on the demo data, on both backends.
class tst_OfxImport : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs a _data slot first and then the slot of the same name once for each row it
    // added.
    void samplesImportCleanly_data();
    void samplesImportCleanly();
    void speciesBySignAndCheques();
    void stagedRowsInFull();
    void unknownSpeciesStopsBeforeStaging();
    void nothingInThePeriod();
    void accountResolution_data();
    void accountResolution();
    void statementOfTheChosenAccount();
    void reconciledDayGoesToTheReview();
};

void tst_OfxImport::samplesImportCleanly_data() {
    QTest::addColumn<QString>("file");
    // QTest checks the type of each value against its column, so the account has to be written 1.0
    // and not 1.
    QTest::addColumn<double>("account");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<int>("rows");
    QTest::newRow("SGML") << QStringLiteral("extrato_bb_001.ofx") << 1.0 << QStringLiteral("1")
                          << 6;
    QTest::newRow("XML") << QStringLiteral("extrato_bradesco_237.ofx") << 2.0
                         << QStringLiteral("237") << 4;
    // This file also holds a card statement. The 3 rows are those of the current account alone,
    // the same count that samplesReadWhole finds in the first statement.
    QTest::newRow("account and card")
        << QStringLiteral("extrato_bb_001_e_cartao.ofx") << 1.0 << QStringLiteral("1") << 3;
}

void tst_OfxImport::samplesImportCleanly() {
    QFETCH(QString, file);
    QFETCH(double, account);
    QFETCH(QString, bank);
    QFETCH(int, rows);
    TestHostDatabase host(TestHostDatabase::Content::Demo);
    ORVEX_CREATE_HOST_DB(host);
    auto database = host.bindDataBase();
    OfxImportRequest request;
    request.account = account;
    request.bankText = bank;
    // The samples are read from the source tree, so ORVEX_SOURCE_DIR must be set. Without it the
    // path would start at /samples and the file would not be found.
    const QByteArray bytes = readStatementFile(qEnvironmentVariable("ORVEX_SOURCE_DIR") +
                                               QStringLiteral("/samples/ofx/") + file);
    const ImportOutcome result = ImportaOFX(*database, bytes, request);
    QCOMPARE(result.stop, Stop::None);
    QCOMPARE(result.staged, rows);
    QCOMPARE(result.checks.errorRows, 0);
    // Staging succeeded, so the transaction is still open and the caller decides what becomes of
    // the rows.
    QVERIFY(database->inTransaction());
    database->rollback();
}

void tst_OfxImport::speciesBySignAndCheques() {
    TestHostDatabase host(TestHostDatabase::Content::Demo);
    ORVEX_CREATE_HOST_DB(host);
    auto database = host.bindDataBase();
    const QByteArray file = statement(transaction("OTHER", "-15.30", "TAR PACOTE SERVICOS") +
                                      transaction("XFER", "20,00", "TED RECEBIDA") +
                                      transaction("CHECK", "350.00", "CHEQUE COMPENSADO",
                                                  QDate(2025, 3, 17), "<CHECKNUM>850001") +
                                      transaction("CHECK", "-40.00", "CHEQUE", QDate(2025, 3, 17),
                                                  "<REFNUM>" + QByteArray(90, '7')));
    const ImportOutcome result = ImportaOFX(*database, file, requestFor(1, "1"));
    QCOMPARE(result.staged, 4);
    // The REFNUM has 90 digits and the staged document keeps the first 80.
    const QString docs = QString(80, QLatin1Char('7'));
    // All four rows share one day, so they come back by value: 15.30, 20.00, 40.00, 350.00, with
    // the two cheques in the reverse of the file's order.
    QCOMPARE(staged(host.database()),
             QStringList({QStringLiteral("D 15.30 TAR PACOTE SERVICOS F-15.30 12345-6 1234"),
                          QStringLiteral("C 20.00 TED RECEBIDA F20,00 12345-6 1234"),
                          QStringLiteral("C 40.00 CHEQUE %1 12345-6 1234").arg(docs),
                          QStringLiteral("D 350.00 CHEQUE COMPENSADO 850001 12345-6 1234")}));
    database->rollback();
}

// Every column of the staged rows: the account as the register holds it
// (its agency's leading zero and digits), or as the file names it when the
// register does not know it (no agency); histories upper-cased and trimmed;
// the first pass's totals on each row, where only OTHER and XFER amounts
// count as magnitudes.
void tst_OfxImport::stagedRowsInFull() {
    TestHostDatabase host(TestHostDatabase::Content::Demo);
    ORVEX_CREATE_HOST_DB(host);
    auto database = host.bindDataBase();
    const QDate day(2025, 3, 17);
    // The blank REFNUM counts as absent, so that row takes its FITID, F20.00, as document. The
    // CHECKNUM loses the spaces around it but keeps its leading zeros: 0012.
    const QByteArray transactions =
        transaction("OTHER", "-15.30", "  tar pacote servicos  ") +
        transaction("CREDIT", "20.00", "ted recebida", day.addDays(1), "<REFNUM>   ") +
        transaction("DEBIT", "-7.5", "Tarifa", day, "<CHECKNUM>  0012  ");
    const QString select = QStringLiteral(
        "select banco, agencia, digito_agencia, conta, digito_conta, data_lancamento, valor,"
        " tipo, historico, numero_documento, saldo_inicial, total_debito, total_credito"
        " from orvex_fin.temp_extrato_bancario order by data_lancamento, valor");
    // The lambda queries again at each call, because it is used after two separate imports. The
    // column numbers tested in its loop follow the select list, so a change to one needs the same
    // change in the other.
    const auto rows = [&] {
        QSqlQuery q(host.database());
        if (!q.exec(select))
            qFatal("%s", qPrintable(q.lastError().text()));
        QStringList rows;
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < 13; ++i) {
                const QVariant v = q.value(i);
                // Null is tested first, since toString() would turn it into empty text and a null
                // agency would look the same as an empty one.
                if (v.isNull())
                    values << QStringLiteral("null");
                else if (i == 5)
                    values << v.toString().left(10);
                else if (i >= 10 || i == 6)
                    values << QString::number(v.toDouble(), 'f', 2);
                else
                    values << v.toString();
            }
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    };
    // The debit total is 7.80 because OTHER adds its magnitude, 15.30, while DEBIT adds its signed
    // amount, -7.50. The credit total is the single 20.00, and every row carries both. The second
    // file has no BANKID, so the bank column shows the 1 of the request, and account 777-1,
    // unknown to the register, leaves agency and agency digit null. The rollback between the
    // imports ends the first one's transaction before the second starts.
    ORVEX_TRY({
        QCOMPARE(ImportaOFX(*database, statement(transactions, "<BANKID>237<ACCTID>98765-4"),
                            requestFor(2, "237"))
                     .staged,
                 3);
        QCOMPARE(rows(), QStringList({
                             QStringLiteral("237|0456|7|98765|4|2025-03-17|7.50|D|TARIFA|0012|"
                                            "0.00|7.80|20.00"),
                             QStringLiteral("237|0456|7|98765|4|2025-03-17|15.30|D|TAR PACOTE "
                                            "SERVICOS|F-15.30|0.00|7.80|20.00"),
                             QStringLiteral("237|0456|7|98765|4|2025-03-18|20.00|C|TED "
                                            "RECEBIDA|F20.00|0.00|7.80|20.00"),
                         }));
        database->rollback();
        ImportaOFX(*database, statement(transactions, "<ACCTID>777-1"), requestFor(1, "1"));
        QCOMPARE(rows().value(0),
                 QStringLiteral("1|null|null|777|1|2025-03-17|7.50|D|TARIFA|0012|0.00|7.80|20.00"));
        database->rollback();
    });
}

void tst_OfxImport::unknownSpeciesStopsBeforeStaging() {
    TestHostDatabase host(TestHostDatabase::Content::Demo);
    ORVEX_CREATE_HOST_DB(host);
    auto database = host.bindDataBase();
    // The first transaction has a known species and the second has not. The table must still be
    // empty afterwards, so species have to be settled for the whole file before the first row is
    // staged.
    const ImportOutcome result =
        ImportaOFX(*database,
                   statement(transaction("DEBIT", "-1", "TAR PACOTE SERVICOS") +
                             transaction("FEE", "-2", "TARIFA")),
                   requestFor(1, "1"));
    QCOMPARE(result.stop, Stop::UnknownSpecies);
    QCOMPARE(
        result.message,
        QStringLiteral("A Espécie de Movimento FEE não foi Cadastrada. Por favor, verifique!"));
    QVERIFY(!database->inTransaction());
    QVERIFY(staged(host.database()).isEmpty());
}

void tst_OfxImport::nothingInThePeriod() {
    TestHostDatabase host(TestHostDatabase::Content::Demo);
    ORVEX_CREATE_HOST_DB(host);
    auto database = host.bindDataBase();
    OfxImportRequest request = requestFor(1, "1");
    request.period.first = request.period.last = QDate(2025, 3, 18);
    const ImportOutcome result =
        ImportaOFX(*database, statement(transaction("DEBIT", "-1", "X")), request);
    QCOMPARE(result.stop, Stop::NoData);
    QCOMPARE(result.message, QStringLiteral("Não existe dados para o período selecionado.! "));
    QCOMPARE(result.outsidePeriod, 1);
    QVERIFY(!database->inTransaction());
    // A file without <OFX> is no statement at all: refused, as the check
    // refuses it, not an empty one.
    for (const QByteArray& bytes :
         {QByteArray("not an OFX file"), QByteArray("OFXHEADER:100\r\nDATA:OFXSGML\r\n")}) {
        // Here the refusal is an exception and not a Stop value. QFAIL leaves the test if the
        // import returns normally.
        try {
            ImportaOFX(*database, bytes, request);
            QFAIL("imported");
        } catch (const ReadError& error) {
            QCOMPARE(error.message(), QStringLiteral("O arquivo não contém o elemento <OFX>."));
        }
        QVERIFY(!database->inTransaction());
    }
}

void tst_OfxImport::accountResolution_data() {
    QTest::addColumn<QByteArray>("account");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("staged");
    // Demo: Banco do Brasil agency 1234-5, account 12345-6.
    QTest::newRow("number, hyphen, digit") << QByteArray("<BANKID>1<ACCTID>0012345-6")
                                           << QStringLiteral("1") << QStringLiteral("12345-6 1234");
    // Without a check digit in the file, the 6 comes from the register.
    QTest::newRow("agency / number") << QByteArray("<BANKID>1<ACCTID>1234/12345")
                                     << QStringLiteral("1") << QStringLiteral("12345-6 1234");
    // 123456 has to be split as number 12345 and digit 6.
    QTest::newRow("number and digit run together")
        << QByteArray("<BANKID>1<ACCTID>123456") << QStringLiteral("1")
        << QStringLiteral("12345-6 1234");
    // The eleven digits are agency 1234-5 followed by account 12345-6, both without hyphens.
    QTest::newRow("agency and account run together")
        << QByteArray("<BANKID>1<ACCTID>12345123456") << QStringLiteral("1")
        << QStringLiteral("12345-6 1234");
    QTest::newRow("no bank in the file")
        << QByteArray("<ACCTID>12345-6") << QStringLiteral("1") << QStringLiteral("12345-6 1234");
    // An account the register does not know is staged as the file names it. The expected text ends
    // in a space because the agency after it is empty.
    QTest::newRow("unknown account")
        << QByteArray("<BANKID>1<ACCTID>777-1") << QStringLiteral("1") << QStringLiteral("777-1 ");
}

void tst_OfxImport::accountResolution() {
    QFETCH(QByteArray, account);
    QFETCH(QString, bank);
    QFETCH(QString, staged);
    TestHostDatabase host(TestHostDatabase::Content::Demo);
    ORVEX_CREATE_HOST_DB(host);
    auto database = host.bindDataBase();
    // The pointer from qPrintable() lives until the end of this full expression, so it is still
    // valid while the import runs.
    const ImportOutcome result =
        ImportaOFX(*database, statement(transaction("DEBIT", "-1", "TAR PACOTE SERVICOS"), account),
                   requestFor(1, qPrintable(bank)));
    QCOMPARE(result.staged, 1);
    // The fetched variable named staged hides the helper function, hence the leading colons.
    // Histories contain spaces, so the fields are counted from the end: the last two are account
    // and agency.
    QCOMPARE(::staged(host.database()).value(0).section(QLatin1Char(' '), -2), staged);
    database->rollback();
}

void tst_OfxImport::statementOfTheChosenAccount() {
    TestHostDatabase host(TestHostDatabase::Content::Demo);
    ORVEX_CREATE_HOST_DB(host);
    auto database = host.bindDataBase();
    // The amounts -1, -2 and -3 tell the three statements apart in the staged rows. Account 1 is
    // put second, so an import that just took the first statement would fail.
    QByteArray file =
        statement(transaction("DEBIT", "-1", "TARIFA BANCARIA"), "<BANKID>237<ACCTID>98765-4");
    // The new text carries its own </BANKMSGSRSV1> in place of the one replaced: the second bank
    // statement stays inside that block and the card statement follows in a block of its own.
    file.replace("</BANKMSGSRSV1>",
                 "<STMTTRNRS><STMTRS><BANKACCTFROM><BANKID>001<ACCTID>12345-6</BANKACCTFROM>"
                 "<BANKTRANLIST>" +
                     transaction("DEBIT", "-2", "TAR PACOTE SERVICOS") +
                     "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1><CREDITCARDMSGSRSV1>"
                     "<CCSTMTTRNRS><CCSTMTRS><CCACCTFROM><ACCTID>4111********1111</CCACCTFROM>"
                     "<BANKTRANLIST>" +
                     transaction("DEBIT", "-3", "LIVRARIA") +
                     "</BANKTRANLIST></CCSTMTRS></CCSTMTTRNRS></CREDITCARDMSGSRSV1>");
    ImportOutcome result = ImportaOFX(*database, file, requestFor(1, "1"));
    QCOMPARE(result.stop, Stop::None);
    QCOMPARE(staged(host.database()),
             QStringList({QStringLiteral("D 2.00 TAR PACOTE SERVICOS F-2 12345-6 1234")}));
    // There is no rollback since the import before, yet only the new row is found: an import
    // replaces what an earlier one staged.
    result = ImportaOFX(*database, file, requestFor(2, "237"));
    QCOMPARE(staged(host.database()),
             QStringList({QStringLiteral("D 1.00 TARIFA BANCARIA F-1 98765-4 0456")}));
    // None of the three statements belongs to account 5, so the import refuses to choose. Compare
    // the "unknown account" row of accountResolution, where the only statement in the file is
    // staged although its account is unknown.
    result = ImportaOFX(*database, file, requestFor(5, "1"));
    QCOMPARE(result.stop, Stop::NoStatement);
    QCOMPARE(result.message,
             QStringLiteral("O arquivo não contém extrato da conta corrente selecionada!"));
    QVERIFY(!database->inTransaction());
}

// A new line of a reconciled day goes to the review like any other; that
// day's statement was keyed by hand, which the checks refuse, naming it.
void tst_OfxImport::reconciledDayGoesToTheReview() {
    TestHostDatabase host(TestHostDatabase::Content::Demo);
    ORVEX_CREATE_HOST_DB(host);
    auto database = host.bindDataBase();
    // Account 1 has a reconciled statement, keyed by hand, five days ago.
    const QDate reconciled = host.today().addDays(-5);
    // The day is counted back from host.today() to meet the demo's reconciled statement, so a
    // fixed date would not do here.
    const ImportOutcome result = ImportaOFX(
        *database, statement(transaction("DEBIT", "-1", "TAR PACOTE SERVICOS", reconciled)),
        requestFor(1, "1"));
    QCOMPARE(result.stop, Stop::None);
    // The refusal is an error on the row and not a stop: the row stays staged, and both queries
    // below read it before the rollback.
    QCOMPARE(result.checks.errorRows, 1);
    QCOMPARE(importcore::listaInconsistencias(*database).value(0).erro,
             QStringLiteral("Já Existe Extrato Bancário para essa Data e Conta!"));
    QVERIFY(importcore::newLinesOfReconciledDays(*database).startsWith(
        reconciled.toString(QStringLiteral("dd/MM/yyyy"))));
    database->rollback();
}

// The class is defined in a .cpp file, so the moc output has to be included after it for the
// Q_OBJECT code to be built.
QTEST_GUILESS_MAIN(tst_OfxImport)
#include "tst_ofximport.moc"
