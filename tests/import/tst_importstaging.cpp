/*
 * Runs statement lines through the import on a demo database: staging, the matched view that gives
 * each line its history, the checks that write error rows, and the final write. Most tests stage
 * lines by hand through Fixture::stage and compare view rows or error kinds as joined texts; the
 * later ones send whole files through importFixedWidth and gravaExtratos. Staged lines and error
 * rows live inside a transaction that the caller commits or rolls back, and several tests check
 * exactly who holds it. The last two tests use a second session to show what two clerks see of
 * each other.
 */
#include "StatementBuilder.h"
#include "TestConnection.h"
#include "TestHostDatabase.h"

#include "import/core/FixedWidthImport.h"
#include "import/core/ImportChecks.h"
#include "import/core/ImportCommit.h"
#include "import/core/ImportSql.h"
#include "import/core/MatchedRows.h"
#include "import/core/Staging.h"

#include "db/Query.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using namespace importcore;

// Staging, the matched view and the import checks on the demo data, on
// both backends.
class tst_ImportStaging : public QObject {
    Q_OBJECT

private slots:
    void stagingPerReader_data();
    void stagingPerReader();
    void stagedTextsKeepEveryCharacter();
    void matching_data();
    void matching();
    void writtenRowsAreTheView();
    void checkTexts();
    void failingLinesAmongCleanOnes();
    void existingAndReconciledStatements();
    void importOutcomes();
    void plannerSettingsComeBack();
    void twoClerksOnPostgres();
    void twoImportsOfOneFileTakeTurns();
};

namespace {

// The date of every line that line() builds, unless a test sets another. stagingPerReader checks
// that it comes back from the table unchanged.
const QDate Day(2025, 3, 10);

// Amounts are in cents here and decimals in the tables, so the default 1000 appears as "10.00" in
// the expected rows.
StatementLine line(qint64 bank, qint64 agency, const QString& agencyDigit, qint64 account,
                   const QString& accountDigit, const QString& type, const QString& history,
                   qint64 cents = 1000, const QString& document = QStringLiteral("1")) {
    StatementLine l;
    l.bank = bank;
    l.agency = agency;
    l.agencyDigit = agencyDigit;
    l.account = account;
    l.accountDigit = accountDigit;
    l.date = Day;
    l.amountCents = cents;
    l.type = type;
    l.history = history;
    l.document = document;
    return l;
}

// Lines of account 2 (bank 237, agency 0456-7, account 98765-4).
StatementLine bradesco(const QString& type, const QString& history, qint64 cents = 1000,
                       const QString& document = QStringLiteral("1")) {
    // The agency is the number 456 here, without the register's leading zero. The matching must
    // find the agency 0456-7 all the same.
    return line(237, 456, QStringLiteral("7"), 98765, QStringLiteral("4"), type, history, cents,
                document);
}

// A failed statement and a result without rows both give an invalid QVariant, which toInt() reads
// as 0.
QVariant scalar(QSqlDatabase db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return {};
    return q.value(0);
}

// Gives one text per row with the fields joined by "|", for example "2|2|2000". A failed statement
// gives its error message as the only row, so the comparison that follows shows the reason.
QStringList column(QSqlDatabase db, const QString& sql) {
    QStringList list;
    QSqlQuery q(db);
    if (!q.exec(sql))
        return {q.lastError().text()};
    while (q.next()) {
        QStringList values;
        // Null is written as "null", because toString() would turn it into the same empty text as
        // an empty value.
        for (int i = 0; i < q.record().count(); ++i)
            values << (q.isNull(i) ? QStringLiteral("null") : q.value(i).toString());
        list << values.join(QLatin1Char('|'));
    }
    return list;
}

// Kind letters of the error rows, sorted, as one text ("C C H").
QString errorKinds(QSqlDatabase db) {
    QStringList kinds = column(db, QStringLiteral("select tipo from "
                                                  "orvex_fin.temp_erro_extrato_bancario"));
    // The select has no order, so the letters are sorted here. A kind that occurs twice stays
    // twice: "C C" means two account errors. No error rows give an empty text.
    kinds.sort();
    return kinds.join(QLatin1Char(' '));
}

// The database object must be destroyed before its host, which the order of the two members
// ensures.
struct Fixture {
    TestHostDatabase host{TestHostDatabase::Content::Demo};
    std::unique_ptr<db::Database> database;

    // Replaces whatever was staged before, so a test may call it again for a second set of lines.
    // The transaction stays open on return, and the caller has to end it.
    void stage(const QList<StatementLine>& lines, const StagingSql& sql) {
        StatementFile file;
        file.lines = lines;
        // A second call inside the same test finds the transaction of the first one still open and
        // goes on in it.
        if (!database->inTransaction())
            database->startTransaction();
        Staging staging(*database);
        staging.empty(sql.tag);
        staging.stage(file, sql);
    }
};

// A Bradesco file of one fee that adds up, and the request for it.
QByteArray oneFeeFile() {
    using namespace statementbuilder;
    // One fee of 1290 cents between a header and a trailer. The trailer's total repeats 1290: it
    // has to agree with the entries, or the file would not add up.
    Entry e;
    e.history = QStringLiteral("TARIFA BANCARIA");
    e.document = QStringLiteral("1");
    e.cents = 1290;
    return fileBytes({febrabanHeader(10000), febrabanDetail(e, FebrabanProfile::Bank237),
                      febrabanTrailer(1290, 0)});
}

FixedWidthRequest oneFeeRequest() {
    FixedWidthRequest request;
    using namespace statementbuilder;
    // The account is the register's own sequence number, the one found in
    // sequencial_conta_corrente, and not the number 98765 that the file carries.
    request.profile = FebrabanProfile::Bank237;
    request.account = 2;
    return request;
}

// Declares f in the calling test, so the fixture lives until that test ends. Creation has to come
// before the binding.
#define OPEN_FIXTURE(f)                                                                            \
    Fixture f;                                                                                     \
    ORVEX_CREATE_HOST_DB(f.host);                                                                  \
    f.database = f.host.bindDataBase()

} // namespace

void tst_ImportStaging::stagingPerReader_data() {
    // The numbers 0 to 2 are cast straight to FebrabanProfile, so they must follow the order of
    // that enum. 3 and 4 lie outside it and are handled by the test itself.
    QTest::addColumn<int>("reader"); // 0: 237, 1: 637, 2: general, 3: TXT, 4: OFX
    QTest::addColumn<QString>("staged");
    // %1 is the agency digit and %2 the document number, the two fields in which the readers
    // differ. The last three values are the opening balance of -7 cents and the totals of 1 and
    // 1234 cents.
    const QString common = QStringLiteral("237|456|%1|98765|4|-12.34|D|DEP X|%2|-0.07|0.01|12.34");
    // The blank digit stays a blank, and the document "000120 " loses its leading zeros but keeps
    // the blank at its end.
    QTest::newRow("237") << 0 << common.arg(QStringLiteral(" "), QStringLiteral("120 "));
    QTest::newRow("637") << 1 << common.arg(QStringLiteral(" "), QStringLiteral("120 "));
    // The general layout does the opposite of the others: the blank digit becomes null, and the
    // document keeps its zeros but loses the blank.
    QTest::newRow("general") << 2 << common.arg(QStringLiteral("null"), QStringLiteral("000120"));
    QTest::newRow("TXT") << 3 << common.arg(QStringLiteral(" "), QStringLiteral("120 "));
    // Under the register's account; a line without a type (a species not
    // registered) stages none, a blank document the FITID.
    QTest::newRow("OFX") << 4
                         << QStringLiteral(
                                "237|0456|null|98765|4|-12.34|null|DEP X|F7|-0.07|0.01|12.34");
}

void tst_ImportStaging::stagingPerReader() {
    QFETCH(int, reader);
    QFETCH(QString, staged);
    OPEN_FIXTURE(f);
    // Each reader brings its own staging statements and tag; the tag tells staging.empty what to
    // clear before the lines go in.
    const StagingSql sql = reader == 4   ? ofxStagingSql()
                           : reader == 3 ? txtStagingSql()
                                         : stagingSqlFor(FebrabanProfile(reader));
    // Passed on for OFX only. Its blanks are on purpose: the digit " " has to come out as null and
    // " 4 " as "4", while the agency keeps its zero, "0456".
    const StagedAccount account{237, QStringLiteral("0456"), QStringLiteral(" "),
                                QStringLiteral("98765"), QStringLiteral(" 4 ")};
    StatementFile file;
    // Very small amounts show that sign and leading zeros survive the change from cents: -7 must
    // become -0.07 and 1 must become 0.01.
    file.openingBalanceCents = -7;
    file.totalDebitCents = 1;
    file.totalCreditCents = 1234;
    // The amount is negative only to show that no digit is lost on the way.
    StatementLine l = bradesco(QStringLiteral("D"), QStringLiteral("  DEP X  "), -1234,
                               QStringLiteral("000120 "));
    l.agencyDigit = QStringLiteral(" ");
    // An OFX line may lack what the others have. The type is emptied, the history is in lower case
    // and must come out as "DEP X", and the blank document gives way to the id "F7".
    if (reader == 4) {
        l.type.clear();
        l.history = QStringLiteral("  dep x  ");
        l.document = QStringLiteral("   ");
        l.id = QStringLiteral("F7");
    }
    // The list takes a copy of the line, so the changes above have to be made before this point.
    file.lines = {l};
    // The date is split off the row and compared by its first ten characters, so a time printed
    // behind it by a backend makes no difference. The other values are compared as one text.
    ORVEX_TRY({
        f.database->startTransaction();
        Staging staging(*f.database);
        staging.empty(sql.tag);
        QCOMPARE(staging.stage(file, sql, reader == 4 ? &account : nullptr), 1);
        const QString columns = QStringLiteral(
            "select banco, agencia, digito_agencia, conta, digito_conta, valor, tipo, historico,"
            " numero_documento, saldo_inicial, total_debito, total_credito,"
            " data_lancamento from orvex_fin.temp_extrato_bancario");
        QStringList rows = column(f.host.database(), columns);
        QCOMPARE(rows.size(), 1);
        QStringList values = rows[0].split(QLatin1Char('|'));
        QCOMPARE(QDate::fromString(values.takeLast().left(10), Qt::ISODate), Day);
        // Amounts as the backend prints them: 12.3 on SQLite is 12.30.
        for (int i : {5, 9, 10, 11})
            values[i] = QString::number(values[i].toDouble(), 'f', 2);
        QCOMPARE(values.join(QLatin1Char('|')), staged);
        // Every reader's rows stay inside the import's transaction: a
        // rollback (or a killed import) leaves none behind.
        f.database->rollback();
        QCOMPARE(scalar(f.host.database(),
                        QStringLiteral("select count(*) from orvex_fin.temp_extrato_bancario"))
                     .toInt(),
                 0);
    });
}

// Characters that a bulk path could take for separators, escapes or the
// end of a row reach the table as they are.
void tst_ImportStaging::stagedTextsKeepEveryCharacter() {
    OPEN_FIXTURE(f);
    // In PostgreSQL's COPY text format "\N" is null, a tab ends a field, a newline ends a row and
    // a backslash starts an escape. The history holds all of these, and the document is "\N"
    // alone, which must not come back as null.
    const QString history = QStringLiteral("A\\N\tB\\\nC\rD ÇÃ \\N");
    // The amounts 1.00 and 2.00 exist only to fix the order of the rows read back. The plain
    // second line shows that the first one did not spill over into it.
    ORVEX_TRY({
        f.stage({bradesco(QStringLiteral("C"), history, 100, QStringLiteral("\\N")),
                 bradesco(QStringLiteral("C"), QStringLiteral("X"), 200, QStringLiteral("7"))},
                stagingSqlFor(FebrabanProfile::Bank237));
        QSqlQuery q(f.host.database());
        QVERIFY(q.exec(QStringLiteral("select historico, numero_documento from "
                                      "orvex_fin.temp_extrato_bancario order by valor")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), history);
        QCOMPARE(q.value(1).toString(), QStringLiteral("\\N"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("X"));
    });
}

void tst_ImportStaging::matching_data() {
    QTest::addColumn<QList<StatementLine>>("lines");
    QTest::addColumn<QString>("view"); // history code, amount, ContaDebitoCredito per row
    QTest::addColumn<QString>("errors");
    const QString D = QStringLiteral("D"), C = QStringLiteral("C");
    // The prefixes "DEP" and "DEPOSITO EM" fit as well; a join that kept all three rules would
    // give several rows for one line.
    QTest::newRow("exact rule wins over prefix rule")
        << QList<StatementLine>{bradesco(C, QStringLiteral("DEPOSITO EM CHEQUE"))}
        << QStringLiteral("106|10.00|null") << QString();
    QTest::newRow("prefix of three letters")
        << QList<StatementLine>{bradesco(C, QStringLiteral("DEPOSITO"))}
        << QStringLiteral("102|10.00|null") << QString();
    // Of two prefix rules the longer applies, and the line counts once.
    QTest::newRow("longest prefix rule")
        << QList<StatementLine>{bradesco(C, QStringLiteral("DEPOSITO EM CONTA"))}
        << QStringLiteral("105|10.00|null") << QString();
    // Letters outside ASCII are folded too, on both backends.
    QTest::newRow("accented history")
        << QList<StatementLine>{bradesco(C, QStringLiteral("Depósito especial"))}
        << QStringLiteral("105|10.00|null") << QString();
    // A line without a rule gives two errors: H, because no history is configured, and E, because
    // without one the species cannot agree.
    QTest::newRow("exact rule needs the whole text")
        << QList<StatementLine>{bradesco(D, QStringLiteral("TARIFA BANCARIA MENSAL"))}
        << QStringLiteral("null|10.00|null") << QStringLiteral("E H");
    QTest::newRow("rule switched off")
        << QList<StatementLine>{bradesco(C, QStringLiteral("DOC DESLIGADO"))}
        << QStringLiteral("null|10.00|null") << QStringLiteral("E H");
    // The exact rule that holds the text is off: the line is unmatched,
    // not left out.
    QTest::newRow("inactive exact rule holds a prefix rule's text")
        << QList<StatementLine>{bradesco(C, QStringLiteral("DEP INATIVO"))}
        << QStringLiteral("null|10.00|null") << QStringLiteral("E H");
    // The rule matches but has no debit history, so the view names the missing field in
    // ContaDebitoCredito. That adds a second E to the E and H of a line without a history;
    // checkTexts shows the three messages.
    QTest::newRow("exact rule without a debit history")
        << QList<StatementLine>{bradesco(D, QStringLiteral("TED RECEBIDA"))}
        << QStringLiteral("null|10.00|Histórico Bancário Débito") << QStringLiteral("E E H");
    // A history of the other direction: shown, and the species check says so.
    QTest::newRow("history of the other direction")
        << QList<StatementLine>{bradesco(C, QStringLiteral("ESTORNO TARIFA"))}
        << QStringLiteral("101|10.00|null") << QStringLiteral("E");
    // 1000, 2000 and 3000 cents become one row of 60.00. "dep" is folded before the grouping,
    // otherwise it would stand alone with 30.00.
    QTest::newRow("same day, document, type and history summed")
        << QList<StatementLine>{bradesco(C, QStringLiteral("DEP"), 1000),
                                bradesco(C, QStringLiteral("DEP"), 2000),
                                bradesco(C, QStringLiteral("dep"), 3000)}
        << QStringLiteral("102|60.00|null") << QString();
    // The rule is found all the same, since it depends on the bank and not on the account. Account
    // 11111 gives C twice, once for differing from the chosen account and once for not being
    // registered, and agency 999 gives A.
    QTest::newRow("account and agency unknown")
        << QList<StatementLine>{line(237, 999, QStringLiteral("1"), 11111, QStringLiteral("1"), D,
                                     QStringLiteral("TARIFA BANCARIA"))}
        << QStringLiteral("101|10.00|null") << QStringLiteral("A C C");
    // The lines are staged with the profile of bank 237, which keeps a blank digit as a blank. It
    // is therefore a value of its own and does not stand for a missing digit, so the agency is not
    // found.
    QTest::newRow("blank agency digit is not an agency without digit")
        << QList<StatementLine>{line(637, 1, QStringLiteral(" "), 98765, QStringLiteral("0"), C,
                                     QStringLiteral("DEPOSITO"))}
        << QStringLiteral("102|10.00|null") << QStringLiteral("A B C C");
    // Only one C this time and no A: the account and agency are registered, but they are not those
    // chosen for the import. Bank 341 has no rule for the text, so E and H come too.
    QTest::newRow("another bank's file")
        << QList<StatementLine>{line(341, 789, QStringLiteral("1"), 55555, QStringLiteral("1"), D,
                                     QStringLiteral("TARIFA BANCARIA"))}
        << QStringLiteral("null|10.00|null") << QStringLiteral("B C E H");
}

void tst_ImportStaging::matching() {
    QFETCH(QList<StatementLine>, lines);
    QFETCH(QString, view);
    QFETCH(QString, errors);
    OPEN_FIXTURE(f);
    QSqlDatabase sql = f.host.database();
    // The rules have to be in place before the view is read. The active flag of 'ESTORNO TARIFA'
    // is null, and the rule is still used: null counts as active, and only 0 switches a rule off.
    QSqlQuery rules(sql);
    // Bank 237 also has: an exact rule under the prefix rule "DEP", an exact
    // rule that is off, one that is off over a prefix rule's text, one whose
    // credit history is a debit, and a longer prefix rule under "DEP".
    QVERIFY_SQL(rules,
                rules.exec(QStringLiteral(
                    "insert into orvex_fin.historico_conciliacao_extrato (codigo_banco,"
                    " historico_correspondente, forma_busca_hist_bancario,"
                    " codigo_historico_bancario, codigo_historico_bancario_deb, atualiza_extrato)"
                    " values (237, 'DEPOSITO EM CHEQUE', 0, 106, null, 1),"
                    " (237, 'DOC DESLIGADO', 0, 105, null, 0),"
                    " (237, 'DEP INATIVO', 0, 102, null, 0),"
                    " (237, 'ESTORNO TARIFA', 0, 101, null, null),"
                    " (237, 'DEPOSITO EM', 1, 105, null, 1),"
                    " (237, 'DEPÓSITO ESPECIAL', 0, 105, null, 1)")));
    // The view is compared before the checks run, so a wrong match shows up as such and not as an
    // unexpected error kind.
    ORVEX_TRY({
        f.stage(lines, stagingSqlFor(FebrabanProfile::Bank237));
        db::Query q;
        q.setSql(matchedViewSql(f.database->dialect()));
        q.open();
        QStringList rows;
        for (q.first(); !q.eof(); q.next()) {
            // A missing value is written as "null", so an unmatched line cannot be confused with
            // one whose code is empty.
            auto text = [&](const char* name) {
                const db::Field& field = q.fieldByName(QLatin1String(name));
                return field.isNull() ? QStringLiteral("null") : field.asString();
            };
            // Fixed to two decimals, because the backends do not print the same number alike.
            rows << text("codigo_historico_bancario") + QLatin1Char('|') +
                        QString::number(q.fieldByName(QStringLiteral("valor")).asFloat(), 'f', 2) +
                        QLatin1Char('|') + text("ContaDebitoCredito");
        }
        QCOMPARE(rows.join(QLatin1Char(';')), view);
        CheckOptions options;
        options.bankCheck = BankCheck::Bank237;
        options.account = 2;
        ImportChecks(*f.database).validaImportacao(options);
        QCOMPARE(errorKinds(sql), errors);
    });
}

// The write takes the view's rows without reading the view: the same rows,
// sums and order, over what the view groups apart or together (nulls and
// empty texts, case, balances, unknown keys, a null amount).
void tst_ImportStaging::writtenRowsAreTheView() {
    // Reads the same staged lines twice, through the view's SQL and through MatchedRows, turns
    // both into texts with the same eight fields, and compares the lists. A change to the grouping
    // or the order on one side has to be made on the other as well, or this test fails.
    OPEN_FIXTURE(f);
    QSqlDatabase sql = f.database->connection();
    // The lines come in near pairs that differ in one thing: case of the history, null or empty
    // document, null or empty history, opening balance 5 or 6. The first two are one row of 30.00,
    // while the two documents "B" remain two rows because of their balances.
    const QString values =
        // banco, agencia, digito_agencia, conta, digito_conta, data, valor, tipo,
        // historico, documento, saldo_inicial
        QStringLiteral(
            "(237, '456', '7', '98765', '4', '2025-03-10', 10.00, 'C', 'DEP', '1', 5),"
            "(237, '456', '7', '98765', '4', '2025-03-10', 20.00, 'C', 'dep', '1', 5),"
            "(237, '456', '7', '98765', '4', '2025-03-10', 5.55, 'D', 'TARIFA BANCARIA', null, 5),"
            "(237, '456', '7', '98765', '4', '2025-03-10', 1.10, 'D', 'TARIFA BANCARIA', '', 5),"
            "(237, '456', '7', '98765', '4', '2025-03-10', 7.00, 'D', null, '2', 5),"
            "(237, '456', '7', '98765', '4', '2025-03-10', 8.00, 'D', '', '2', 5),"
            "(237, '456', '7', '98765', '4', '2025-03-09', 3.00, 'C', 'TED RECEBIDA', 'a', 5),"
            "(237, '456', '7', '98765', '4', '2025-03-09', 4.00, 'C', 'TED RECEBIDA', 'B', 5),"
            "(237, '456', '7', '98765', '4', '2025-03-09', 4.00, 'C', 'TED RECEBIDA', 'B', 6),"
            "(237, '456', '7', '98765', '4', '2025-03-09', null, 'C', 'DEPOSITO', '9', 5),"
            "(237, '999', '1', '11111', '1', '2025-03-08', 2.00, 'D', 'TARIFA BANCARIA', '1', 5),"
            "(237, '456', null, '98765', '4', '2025-03-08', 2.50, 'D', 'TARIFA BANCARIA', '1', 5),"
            "(null, '456', '7', '98765', '4', '2025-03-10', 1.00, 'D', 'PAGAMENTO X', '3', 5),"
            "(237, '00456', '7', '098765', '4', '2025-03-10', 0.01, 'D', 'pagamento y', '3', "
            "null)");
    // The rows are inserted directly, not through Staging, because they need values that a reader
    // would not stage as they are, such as a null bank or a null amount.
    ORVEX_TRY({
        f.database->startTransaction();
        QSqlQuery insert(sql);
        QVERIFY_SQL(insert,
                    insert.exec(QStringLiteral("insert into orvex_fin.temp_extrato_bancario"
                                               " (banco, agencia, digito_agencia, conta,"
                                               " digito_conta, data_lancamento, valor, tipo,"
                                               " historico, numero_documento, saldo_inicial)"
                                               " values ") +
                                values));
        const auto shown = [](const QVariant& value) {
            // Null and the empty text must look different here, since telling them apart is part
            // of what is compared.
            if (value.isNull())
                return QStringLiteral("null");
            const QString text = value.toString();
            return text.isEmpty() ? QStringLiteral("''") : text;
        };
        QStringList fromView;
        db::Query q;
        q.setSql(matchedViewSql(f.database->dialect()));
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            const auto field = [&](const char* name) -> const db::Field& {
                return q.fieldByName(QLatin1String(name));
            };
            // A 0 in the view counts as no value, the same as null, so that it compares equal to
            // an empty optional in the written row.
            const auto nonZero = [&](const char* name) {
                return field(name).isNull() || field(name).asFloat() == 0
                           ? QVariant()
                           : QVariant(qint64(field(name).asFloat()));
            };
            // The view gives amounts as floating point and the write gives cents. Rounding is
            // needed because 1.10 * 100 is 110.00000000000001, which has to compare equal to 110.
            fromView << QStringList{shown(field("sequencial_conta_corrente").isNull()
                                              ? QVariant()
                                              : QVariant(qint64(
                                                    field("sequencial_conta_corrente").asFloat()))),
                                    field("data_lancamento").asDate().toString(Qt::ISODate),
                                    shown(field("codigo_historico_bancario").isNull()
                                              ? QVariant()
                                              : QVariant(qint64(
                                                    field("codigo_historico_bancario").asFloat()))),
                                    shown(field("numero_documento").isNull()
                                              ? QVariant()
                                              : QVariant(field("numero_documento").asString())),
                                    shown(field("valor").isNull()
                                              ? QVariant()
                                              : QVariant(qRound64(field("valor").asFloat() * 100))),
                                    shown(field("codigo_especie_movimento").isNull()
                                              ? QVariant()
                                              : QVariant(
                                                    field("codigo_especie_movimento").asString())),
                                    shown(nonZero("codigo_empenho")),
                                    shown(nonZero("codigo_objeto_custo"))}
                            .join(QLatin1Char('|'));
        }
        QStringList written;
        const auto optional = [](const std::optional<qint64>& value) {
            // An optional without a value becomes an invalid QVariant, which shown() writes as
            // "null". A 0 that is present would still be written as "0".
            return value ? QVariant(*value) : QVariant();
        };
        const auto text = [](QByteArrayView value) {
            // A null view of bytes and an empty one are different things: the first becomes
            // "null", the second "''".
            return value.isNull() ? QVariant() : QVariant(QString::fromUtf8(value));
        };
        MatchedRows rows(*f.database);
        rows.each([&](const MatchedRow& row) {
            // The order number starts at 1 and has no gaps. It is compared before the row is
            // appended, when the list still holds the rows that came earlier.
            QCOMPARE(row.ordem, qint64(written.size()) + 1);
            // The fields must stay in the same order as in fromView above, since the two lists are
            // compared as plain text.
            written << QStringList{shown(optional(row.conta)),
                                   row.dia.toString(Qt::ISODate),
                                   shown(optional(row.codigoHistorico)),
                                   shown(text(row.documento)),
                                   shown(optional(row.cents)),
                                   shown(text(row.codigoEspecie)),
                                   shown(optional(row.codigoEmpenho)),
                                   shown(optional(row.codigoObjetoCusto))}
                           .join(QLatin1Char('|'));
        });
        QCOMPARE(rows.count(), written.size());
        QCOMPARE(written, fromView);
        // What the view does with these lines: the summed pairs and the
        // split by balance give 12 rows of 14 lines, the unknown account last.
        QCOMPARE(written.size(), 12);
        QVERIFY(written.last().startsWith(QStringLiteral("null|")));
        f.database->rollback();
    });
}

void tst_ImportStaging::checkTexts() {
    OPEN_FIXTURE(f);
    QSqlDatabase sql = f.host.database();
    // The expected texts are compared character by character, double and trailing blanks included.
    // The rows are sorted by kind and then by message, which puts the two E errors in a fixed
    // order. The document "00042" appears as 42 because the bank's profile drops leading zeros
    // when staging.
    ORVEX_TRY({
        const QString erros =
            QStringLiteral("select erro, solucao, tipo, historico, numero_documento from "
                           "orvex_fin.temp_erro_extrato_bancario order by tipo, erro");
        f.stage({bradesco(QStringLiteral("D"), QStringLiteral("TED RECEBIDA"), 1000,
                          QStringLiteral("00042"))},
                stagingSqlFor(FebrabanProfile::Bank237));
        CheckOptions options;
        options.bankCheck = BankCheck::Bank237;
        options.account = 5; // another account of the company
        ImportChecks(*f.database).validaImportacao(options);
        const QStringList expected = {
            QStringLiteral("A Conta Corrente informada na tela é diferente da que está no arquivo "
                           "(98765-4)!|Voltar na tela principal e informar a Conta Corrente "
                           "correta. |C|null|42"),
            QStringLiteral("Espécie de Movimento Inválida!|A Espécie de Movimento encontrada para "
                           "o histórico TED RECEBIDA é Débito. Esta não confere com a espécie  "
                           "configurada no Sistema para o Histórico Correspondente . É necessário "
                           "reconfigurar! |E|TED RECEBIDA|42"),
            QStringLiteral("Histórico Bancário de Débito não configurado no Sistema!|Cadastrar o "
                           "Histórico de Débito no Cadastro de Bancos na Guia Extrato Bancário "
                           "para o campo Histórico Bancário Débito, para o histórico TED "
                           "RECEBIDA  e Banco 237.  |E|TED RECEBIDA|42"),
            QStringLiteral("Histórico Bancário não configurado no Sistema!|Cadastrar o Histórico "
                           "Bancário Correspondente de Débito no Cadastro de Bancos na Guia "
                           "Extrato Bancário, para o histórico TED RECEBIDA e Banco 237. "
                           "|H|null|42"),
        };
        QCOMPARE(column(sql, erros), expected);

        // Without a bank check the caller's bank text is used; the list of
        // inconsistencies names the kinds.
        f.stage({line(1, 1234, QStringLiteral("5"), 12345, QStringLiteral("6"), QStringLiteral("C"),
                      QStringLiteral("SEM REGRA"))},
                stagingSqlFor(FebrabanProfile::General));
        options = {};
        options.bankText = QStringLiteral("001");
        options.account = 1;
        ImportChecks(*f.database).validaImportacao(options);
        db::Query list;
        list.setSql(inconsistenciasSql());
        list.open();
        QCOMPARE(list.recordCount(), 2);
        QCOMPARE(list.fieldByName(QStringLiteral("tipo")).asString(),
                 QStringLiteral("Espécie de Movimento"));
        list.next();
        QCOMPARE(list.fieldByName(QStringLiteral("tipo")).asString(), QStringLiteral("Histórico"));
        QVERIFY(list.fieldByName(QStringLiteral("solucao"))
                    .asString()
                    .endsWith(QStringLiteral("para o histórico SEM REGRA e Banco 001. ")));
    });
}

// A file mostly clean: only its failing lines give error rows, each once
// per failing check, whatever the clean lines around them.
void tst_ImportStaging::failingLinesAmongCleanOnes() {
    // Five lines go in and four error rows come out: two for document 2 and two for document 4.
    // Documents 1 and 3 must give none.
    OPEN_FIXTURE(f);
    const QString D = QStringLiteral("D");
    StatementLine otherAccount =
        bradesco(D, QStringLiteral("TARIFA BANCARIA"), 500, QStringLiteral("4"));
    // Only the number changes. Digit and agency stay valid, so the message names 11111-4 and no
    // agency error joins the two account errors.
    otherAccount.account = 11111;
    // The lines of 200 and 600 cents share document 2 and differ only in the case of the history.
    // They reach the checks as one row, so E and H come once and not twice.
    ORVEX_TRY({
        f.stage({bradesco(D, QStringLiteral("TARIFA BANCARIA"), 100, QStringLiteral("1")),
                 bradesco(D, QStringLiteral("SEM REGRA"), 200, QStringLiteral("2")),
                 bradesco(D, QStringLiteral("TARIFA BANCARIA"), 300, QStringLiteral("3")),
                 otherAccount, bradesco(D, QStringLiteral("sem regra"), 600, QStringLiteral("2"))},
                stagingSqlFor(FebrabanProfile::Bank237));
        CheckOptions options;
        options.bankCheck = BankCheck::Bank237;
        options.account = 2;
        const CheckOutcome outcome = ImportChecks(*f.database).validaImportacao(options);
        QCOMPARE(outcome.errorRows, 4);
        // The two lines of document 2 are one view row (histories fold).
        QCOMPARE(column(f.host.database(),
                        QStringLiteral("select numero_documento, tipo, erro from "
                                       "orvex_fin.temp_erro_extrato_bancario order by 1, 2, 3")),
                 (QStringList{
                     QStringLiteral("2|E|Espécie de Movimento Inválida!"),
                     QStringLiteral("2|H|Histórico Bancário não configurado no Sistema!"),
                     QStringLiteral("4|C|A Conta Corrente informada na tela é diferente da que "
                                    "está no arquivo (11111-4)!"),
                     QStringLiteral("4|C|Conta Corrente não configurada no Sistema!"),
                 }));
    });
}

void tst_ImportStaging::existingAndReconciledStatements() {
    OPEN_FIXTURE(f);
    QSqlDatabase sql = f.host.database();
    // The demo statements are placed relative to the host's today, so the lines have to use the
    // same day and not a fixed date.
    const QDate today = f.host.today();
    // Account 2 has a reconciled statement five days ago and an open one
    // yesterday.
    StatementLine reconciled = bradesco(QStringLiteral("D"), QStringLiteral("TARIFA BANCARIA"));
    reconciled.date = today.addDays(-5);
    // Copies everything from the reconciled line, so only the date and the document set below make
    // it a different one.
    StatementLine open = reconciled;
    open.date = today.addDays(-1);
    // A document of its own shows which of the two lines the error row belongs to.
    open.document = QStringLiteral("77");
    // The two days are treated differently: the open one gives an error row, the reconciled one
    // gives none and is reported by datasConciliadas. Before the second run the cleared error
    // table is committed and a new transaction is started, so the rollback at the end undoes only
    // what that run did and the staged lines survive until it.
    ORVEX_TRY({
        f.stage({reconciled, open}, stagingSqlFor(FebrabanProfile::Bank237));
        CheckOptions options;
        options.bankCheck = BankCheck::Bank237;
        options.account = 2;
        ImportChecks checks(*f.database);
        CheckOutcome outcome = checks.validaImportacao(options);
        QVERIFY(!outcome.cancelled);
        const QString yesterday = open.date.toString(QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(column(sql, QStringLiteral("select erro, solucao, numero_documento from "
                                            "orvex_fin.temp_erro_extrato_bancario")),
                 QStringList{QStringLiteral("Já Existe Extrato Bancário para essa Data e Conta!|"
                                            "Excluir o Extrato existente para a data ") +
                             yesterday + QStringLiteral(" e Conta 98765-4.|77")});
        QString dates;
        QVERIFY(checks.datasConciliadas(&dates));
        QCOMPARE(dates, reconciled.date.toString(QStringLiteral("dd/MM/yyyy")));

        // Asked to stop: it stops before the last check, and the
        // transaction the caller opened is the caller's to roll back.
        options.stopOnReconciled = true;
        QSqlQuery(sql).exec(QStringLiteral("delete from orvex_fin.temp_erro_extrato_bancario"));
        f.database->commit();
        f.database->startTransaction();
        outcome = checks.validaImportacao(options);
        QVERIFY(outcome.cancelled);
        QVERIFY(f.database->inTransaction());
        f.database->rollback();
        QCOMPARE(outcome.reconciledDates, dates);
        QVERIFY(reconciledDatesWarning(dates).contains(QStringLiteral("dia(s) ") + dates +
                                                       QStringLiteral(" conciliado(s).")));
        QCOMPARE(errorKinds(sql), QString());
    });
}

void tst_ImportStaging::importOutcomes() {
    using namespace statementbuilder;
    OPEN_FIXTURE(f);
    QSqlDatabase sql = f.host.database();
    const QByteArray clean = oneFeeFile();
    // Not const, because the last case sets a period on the same request.
    FixedWidthRequest request = oneFeeRequest();
    const QString count = QStringLiteral("select count(*) from orvex_fin.temp_extrato_bancario");
    ORVEX_TRY({
        FixedWidthResult result = importFixedWidth(*f.database, clean, request);
        QCOMPARE(result.staged, 1);
        QCOMPARE(result.checks.errorRows, 0);
        QVERIFY(f.database->inTransaction());
        f.database->commit();

        // A refused file touches nothing.
        try {
            importFixedWidth(*f.database, clean + "\r\n", request);
            QFAIL("imported");
        } catch (const ReadError& error) {
            QCOMPARE(error.message(), QStringLiteral("Estrutura do arquivo inválida!"));
            QCOMPARE(error.line(), 4);
        }
        QVERIFY(!f.database->inTransaction());
        QCOMPARE(scalar(sql, count).toInt(), 1);

        // Nothing in the period: staging emptied.
        request.period = Period{QDate(2030, 1, 1), QDate(2030, 1, 31)};
        result = importFixedWidth(*f.database, clean, request);
        QCOMPARE(result.staged, 0);
        QCOMPARE(scalar(sql, count).toInt(), 0);
        QVERIFY(!f.database->inTransaction());
    });
}

// The checks plan the file's distinct keys with sorting and JIT off; the
// session's own settings hold again for the rest of the import.
void tst_ImportStaging::plannerSettingsComeBack() {
    using namespace statementbuilder;
    OPEN_FIXTURE(f);
    // QSKIP leaves the test at once, so the PostgreSQL statements below are not sent to SQLite.
    if (!f.host.isPostgres())
        QSKIP("SQLite has no planner settings");
    QSqlDatabase sql = f.host.database();
    const QByteArray clean = oneFeeFile();
    FixedWidthRequest request = oneFeeRequest();
    // Reads both settings as one text: "on off" means sorting allowed and JIT off.
    const QString settings =
        QStringLiteral("select current_setting('enable_sort') || ' ' || current_setting('jit')");
    // JIT is switched off for the session first, so that putting back the session's value can be
    // told from resetting to the server's default. The settings are read while the import's
    // transaction is still open, because values local to a transaction would come back by
    // themselves when it ends.
    ORVEX_TRY({
        QSqlQuery set(sql);
        QVERIFY_SQL(set, set.exec(QStringLiteral("set jit = off")));
        const FixedWidthResult result = importFixedWidth(*f.database, clean, request);
        QCOMPARE(result.checks.errorRows, 0);
        QVERIFY(f.database->inTransaction());
        QCOMPARE(scalar(sql, settings).toString(), QStringLiteral("on off"));
        f.database->rollback();
        QVERIFY_SQL(set, set.exec(QStringLiteral("reset jit")));
    });
}

void tst_ImportStaging::twoClerksOnPostgres() {
    using namespace statementbuilder;
    OPEN_FIXTURE(f);
    // The test needs two open transactions that both write, which one SQLite file does not allow.
    if (!f.host.isPostgres())
        QSKIP("one clerk per SQLite file");
    // The name given here and the one bound to the second database object must be the same, or
    // that object would not work on this session.
    QSqlDatabase other = f.host.openSession(QStringLiteral("clerk_b"));
    QByteArray otherName("clerk_b");
    db::Database second(QStringLiteral("Data_Base_B"));
    second.bindHandle(otherName.data());

    Entry bradescoEntry;
    // No rule fits this text, so the import leaves error rows that carry it. This makes each
    // clerk's rows recognisable.
    bradescoEntry.history = QStringLiteral("SEM REGRA A");
    bradescoEntry.document = QStringLiteral("1");
    bradescoEntry.cents = 100;
    // Starts as a copy, then gets another bank, agency, account and history; the document and the
    // amount stay the same.
    Entry bbEntry = bradescoEntry;
    bbEntry.bank = 1;
    bbEntry.agency = 1234;
    bbEntry.agencyDigit = QStringLiteral("5");
    bbEntry.account = 12345;
    bbEntry.accountDigit = QStringLiteral("6");
    bbEntry.history = QStringLiteral("SEM REGRA B");
    FixedWidthRequest a;
    a.profile = FebrabanProfile::Bank237;
    a.account = 2;
    FixedWidthRequest b;
    // This request names the bank by text and sets no profile, while the other relies on the
    // profile of bank 237.
    b.bankText = QStringLiteral("1");
    b.account = 1;
    // Some error kinds store no history, as the expected rows in checkTexts show, so nulls are
    // left out. What remains is one text per clerk.
    const QString histories =
        QStringLiteral("select distinct historico from orvex_fin.temp_erro_extrato_bancario "
                       "where historico is not null");
    // Each session must find its own lines and errors and nothing of the other's, although neither
    // has committed. The counts 1 and 2 differ on purpose, so a mix-up of the sessions would show;
    // the two equal lines of the second file are both staged.
    ORVEX_TRY({
        // Both import at once, each in its own open transaction.
        importFixedWidth(*f.database,
                         fileBytes({febrabanDetail(bradescoEntry, FebrabanProfile::Bank237)}), a);
        importFixedWidth(second,
                         fileBytes({febrabanDetail(bbEntry, FebrabanProfile::General),
                                    febrabanDetail(bbEntry, FebrabanProfile::General)}),
                         b);
        QCOMPARE(column(f.host.database(), histories), QStringList{QStringLiteral("SEM REGRA A")});
        QCOMPARE(column(other, histories), QStringList{QStringLiteral("SEM REGRA B")});
        QCOMPARE(scalar(f.host.database(),
                        QStringLiteral("select count(*) from orvex_fin.temp_extrato_bancario"))
                     .toInt(),
                 1);
        QCOMPARE(
            scalar(other, QStringLiteral("select count(*) from orvex_fin.temp_extrato_bancario"))
                .toInt(),
            2);
        f.database->rollback();
        second.rollback();
    });
}

// Two clerks import one file at once. The second write is held at its
// start while the first import runs whole: the first may not write past
// the second's turn, and once the second has written, the first is
// refused and the file's entries are in the database once.
void tst_ImportStaging::twoImportsOfOneFileTakeTurns() {
    using namespace statementbuilder;
    OPEN_FIXTURE(f);
    QSqlDatabase other = f.host.openSession(QStringLiteral("clerk_b"));
    QByteArray otherName("clerk_b");
    db::Database second(QStringLiteral("Data_Base_B"));
    second.bindHandle(otherName.data());
    // Waiting for the other clerk's turn ends soon in this test.
    QSqlQuery(f.host.database())
        .exec(f.host.isPostgres() ? QStringLiteral("set lock_timeout = '300ms'")
                                  : QStringLiteral("pragma busy_timeout = 300"));

    // The two entries fall on consecutive days, so the file makes two statements with one item
    // each. 1290 and 710 cents add up to the 2000 in the trailer.
    Entry first;
    first.history = QStringLiteral("TARIFA BANCARIA");
    first.document = QStringLiteral("1");
    first.cents = 1290;
    Entry next = first;
    next.date = first.date.addDays(1);
    next.document = QStringLiteral("2");
    next.cents = 710;
    const QByteArray bytes =
        fileBytes({febrabanHeader(10000), febrabanDetail(first, FebrabanProfile::Bank237),
                   febrabanDetail(next, FebrabanProfile::Bank237), febrabanTrailer(2000, 0)});
    FixedWidthRequest request;
    request.profile = FebrabanProfile::Bank237;
    request.account = 2;
    // The join repeats a statement for each of its items, hence the distinct count. The expected
    // "2|2|2000" means two statements, two items and 2000 cents; a file written twice would show 4
    // items and 4000 cents.
    const QString written =
        QStringLiteral("select count(distinct e.id_extrato_bancario), count(*), cast(sum(i.valor) "
                       "* 100 as integer)"
                       "  from orvex_fin.extrato_bancario e"
                       "  join orvex_fin.extrato_bancario_item i"
                       "    on i.id_extrato_bancario = e.id_extrato_bancario"
                       " where e.sequencial_conta_corrente = 2"
                       "   and e.data_movimento between '2025-03-10' and '2025-03-11'");
    // The second session imports first and then starts to write. The function passed to
    // gravaExtratos runs the other clerk's whole import from inside that write, so the overlap
    // happens the same way on every run, without threads.
    ORVEX_TRY({
        QCOMPARE(importFixedWidth(second, bytes, request).checks.errorRows, 0);
        bool firstWrote = false;
        const CommitOutcome b = gravaExtratos(second, bytes, [&](int statements) {
            // The function is told how many statements have been written. Only the call with 0,
            // before the first one, lets the other clerk in; later calls return at once.
            if (statements != 0)
                return;
            try {
                // The write is tried only when the checks found nothing, and it counts as done
                // only if it was not stopped. On either backend firstWrote has to stay false.
                if (importFixedWidth(*f.database, bytes, request).checks.errorRows == 0)
                    firstWrote =
                        gravaExtratos(*f.database, bytes).stop == CommitOutcome::Stop::None;
                // Reached whether or not the write was stopped. It discards the first clerk's
                // staged lines, which the final counts expect to be gone.
                descartaImportacao(*f.database);
            } catch (const db::DatabaseError&) {
                // SQLite: the other clerk holds the database's write lock.
                f.database->rollback();
            }
        });
        QVERIFY(!firstWrote);
        QVERIFY2(b.stop == CommitOutcome::Stop::None, qPrintable(b.message));
        QCOMPARE(b.entries, 2);

        // The clerk who waited tries again: every line is there already,
        // nothing is staged.
        const FixedWidthResult again = importFixedWidth(*f.database, bytes, request);
        QCOMPARE(again.staged, 0);
        QCOMPARE(again.known, (KnownLines{{first.date, 1}, {next.date, 1}}));
        descartaImportacao(*f.database);
        QCOMPARE(column(f.host.database(), written), QStringList{QStringLiteral("2|2|2000")});
        // Neither import left a staged line.
        for (QSqlDatabase session : {f.host.database(), other})
            QCOMPARE(scalar(session, QStringLiteral("select count(*) from "
                                                    "orvex_fin.temp_extrato_bancario"))
                         .toInt(),
                     0);
    });
}

// As the test class is declared in this source file, its moc output has to be compiled here too,
// after the class.
QTEST_GUILESS_MAIN(tst_ImportStaging)
#include "tst_importstaging.moc"
