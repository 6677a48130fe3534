#include "TestConnection.h"
#include "TestHostDatabase.h"

#include "import/core/OfxImport.h"
#include "import/core/StatementFile.h"
#include "import/core/StatementSource.h"

#include <QSqlQuery>
#include <QtTest>

using namespace importcore;
using Stop = OfxImportResult::Stop;

namespace {

// One statement of the demo's Banco do Brasil account (12345-6) unless the
// account element is given.
QByteArray statement(const QByteArray& transactions,
                     const QByteArray& account = "<BANKID>001<ACCTID>12345-6") {
    return "OFXHEADER:100\r\n\r\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><BANKACCTFROM>" + account +
           "</BANKACCTFROM><BANKTRANLIST>" + transactions +
           "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>";
}

QByteArray transaction(const char* type, const QByteArray& amount, const char* memo,
                       const QDate& day = QDate(2025, 3, 17), const QByteArray& extra = {}) {
    return "<STMTTRN><TRNTYPE>" + QByteArray(type) + "<DTPOSTED>" +
           day.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "<TRNAMT>" + amount + "<FITID>F" +
           amount + extra + "<MEMO>" + memo + "</STMTTRN>";
}

// Staged rows as "tipo valor historico documento conta-digito agencia".
QStringList staged(const QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral(
            "select tipo, valor, historico, numero_documento, conta, digito_conta, agencia"
            " from orvex_fin.temp_extrato_bancario order by data_lancamento, valor")))
        qFatal("%s", qPrintable(q.lastError().text()));
    QStringList rows;
    while (q.next()) {
        rows << QStringLiteral("%1 %2 %3 %4 %5-%6 %7")
                    .arg(q.value(0).toString(), QString::number(q.value(1).toDouble(), 'f', 2),
                         q.value(2).toString(), q.value(3).toString(), q.value(4).toString(),
                         q.value(5).toString(), q.value(6).toString());
    }
    return rows;
}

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
    void samplesImportCleanly_data();
    void samplesImportCleanly();
    void speciesBySignAndCheques();
    void unknownSpeciesStopsBeforeStaging();
    void nothingInThePeriod();
    void accountResolution_data();
    void accountResolution();
    void statementOfTheChosenAccount();
    void reconciledDayStopsTheImport();
};

void tst_OfxImport::samplesImportCleanly_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("account");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<int>("rows");
    QTest::newRow("SGML") << QStringLiteral("extrato_bb_001.ofx") << 1.0 << QStringLiteral("1")
                          << 6;
    QTest::newRow("XML") << QStringLiteral("extrato_bradesco_237.ofx") << 2.0
                         << QStringLiteral("237") << 4;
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
    const QByteArray bytes = readStatementFile(qEnvironmentVariable("ORVEX_SOURCE_DIR") +
                                               QStringLiteral("/samples/ofx/") + file);
    const OfxImportResult result = ImportaOFX(*database, bytes, request);
    QCOMPARE(result.stop, Stop::None);
    QCOMPARE(result.staged, rows);
    QCOMPARE(result.checks.errorRows, 0);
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
    const OfxImportResult result = ImportaOFX(*database, file, requestFor(1, "1"));
    QCOMPARE(result.staged, 4);
    const QString docs = QString(80, QLatin1Char('7'));
    QCOMPARE(staged(host.database()),
             QStringList({QStringLiteral("D 15.30 TAR PACOTE SERVICOS F-15.30 12345-6 1234"),
                          QStringLiteral("C 20.00 TED RECEBIDA F20,00 12345-6 1234"),
                          QStringLiteral("C 40.00 CHEQUE %1 12345-6 1234").arg(docs),
                          QStringLiteral("D 350.00 CHEQUE COMPENSADO 850001 12345-6 1234")}));
    database->rollback();
}

void tst_OfxImport::unknownSpeciesStopsBeforeStaging() {
    TestHostDatabase host(TestHostDatabase::Content::Demo);
    ORVEX_CREATE_HOST_DB(host);
    auto database = host.bindDataBase();
    const OfxImportResult result =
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
    const OfxImportResult result =
        ImportaOFX(*database, statement(transaction("DEBIT", "-1", "X")), request);
    QCOMPARE(result.stop, Stop::NoData);
    QCOMPARE(result.message, QStringLiteral("Não existe dados para o período selecionado.! "));
    QCOMPARE(result.outsidePeriod, 1);
    QVERIFY(!database->inTransaction());
    // A file without <OFX> is no statement at all: refused, as the check
    // refuses it, not an empty one.
    for (const QByteArray& bytes :
         {QByteArray("not an OFX file"), QByteArray("OFXHEADER:100\r\nDATA:OFXSGML\r\n")}) {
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
    QTest::newRow("agency / number") << QByteArray("<BANKID>1<ACCTID>1234/12345")
                                     << QStringLiteral("1") << QStringLiteral("12345-6 1234");
    QTest::newRow("number and digit run together")
        << QByteArray("<BANKID>1<ACCTID>123456") << QStringLiteral("1")
        << QStringLiteral("12345-6 1234");
    QTest::newRow("agency and account run together")
        << QByteArray("<BANKID>1<ACCTID>12345123456") << QStringLiteral("1")
        << QStringLiteral("12345-6 1234");
    QTest::newRow("no bank in the file")
        << QByteArray("<ACCTID>12345-6") << QStringLiteral("1") << QStringLiteral("12345-6 1234");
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
    const OfxImportResult result =
        ImportaOFX(*database, statement(transaction("DEBIT", "-1", "TAR PACOTE SERVICOS"), account),
                   requestFor(1, qPrintable(bank)));
    QCOMPARE(result.staged, 1);
    QCOMPARE(::staged(host.database()).value(0).section(QLatin1Char(' '), -2), staged);
    database->rollback();
}

void tst_OfxImport::statementOfTheChosenAccount() {
    TestHostDatabase host(TestHostDatabase::Content::Demo);
    ORVEX_CREATE_HOST_DB(host);
    auto database = host.bindDataBase();
    QByteArray file =
        statement(transaction("DEBIT", "-1", "TARIFA BANCARIA"), "<BANKID>237<ACCTID>98765-4");
    file.replace("</BANKMSGSRSV1>",
                 "<STMTTRNRS><STMTRS><BANKACCTFROM><BANKID>001<ACCTID>12345-6</BANKACCTFROM>"
                 "<BANKTRANLIST>" +
                     transaction("DEBIT", "-2", "TAR PACOTE SERVICOS") +
                     "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1><CREDITCARDMSGSRSV1>"
                     "<CCSTMTTRNRS><CCSTMTRS><CCACCTFROM><ACCTID>4111********1111</CCACCTFROM>"
                     "<BANKTRANLIST>" +
                     transaction("DEBIT", "-3", "LIVRARIA") +
                     "</BANKTRANLIST></CCSTMTRS></CCSTMTTRNRS></CREDITCARDMSGSRSV1>");
    OfxImportResult result = ImportaOFX(*database, file, requestFor(1, "1"));
    QCOMPARE(result.stop, Stop::None);
    QCOMPARE(staged(host.database()),
             QStringList({QStringLiteral("D 2.00 TAR PACOTE SERVICOS F-2 12345-6 1234")}));
    result = ImportaOFX(*database, file, requestFor(2, "237"));
    QCOMPARE(staged(host.database()),
             QStringList({QStringLiteral("D 1.00 TARIFA BANCARIA F-1 98765-4 0456")}));
    result = ImportaOFX(*database, file, requestFor(5, "1"));
    QCOMPARE(result.stop, Stop::NoStatement);
    QCOMPARE(result.message,
             QStringLiteral("O arquivo não contém extrato da conta corrente selecionada!"));
    QVERIFY(!database->inTransaction());
}

void tst_OfxImport::reconciledDayStopsTheImport() {
    TestHostDatabase host(TestHostDatabase::Content::Demo);
    ORVEX_CREATE_HOST_DB(host);
    auto database = host.bindDataBase();
    // Account 1 has a reconciled statement five days ago.
    const QDate reconciled = host.today().addDays(-5);
    const OfxImportResult result = ImportaOFX(
        *database, statement(transaction("DEBIT", "-1", "TAR PACOTE SERVICOS", reconciled)),
        requestFor(1, "1"));
    QCOMPARE(result.stop, Stop::Reconciled);
    QVERIFY(result.message.contains(reconciled.toString(QStringLiteral("dd/MM/yyyy"))));
    QVERIFY(!database->inTransaction());
}

QTEST_GUILESS_MAIN(tst_OfxImport)
#include "tst_ofximport.moc"
