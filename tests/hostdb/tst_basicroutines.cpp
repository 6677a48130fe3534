/*
 * Calls the SQL routines of the host database, from sequences and dates to permissions and error
 * wording, in plain statements through run, scalar and failure. One TestHostDatabase serves the
 * whole class, so rows and sequence values outlive a test; tests that insert rows delete them
 * again, but a failed check returns before that cleanup. SQL_TRY turns a SqlFailure into a test
 * failure that shows the statement.
 */
#include "HostSql.h"
#include "TestHostDatabase.h"
#include "hostdb/HostDatabase.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// The host's basic routines, called as the module calls them.
class tst_BasicRoutines : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the first test and cleanupTestCase once after the last,
    // recognising both by name.
    void initTestCase();
    void cleanupTestCase();

    // Qt Test runs the slots in the order of declaration. This one has to stay ahead of
    // sequenceInsideInsert, because it expects the first number of the item sequence.
    void sequencesCountUpWhateverTheCase();
    void unknownSequenceFails();
    void sequenceInsideInsert();
    // A slot ending in _data supplies the rows for the slot of the same name without the ending,
    // which then runs once for each row.
    void truncGivesTheDay_data();
    void truncGivesTheDay();
    void serverClockAndUser();
    void companyBelongsToTheConnection();
    void rightsOfTheConnectedUser();
    void companyPermission();
    void soNumero_data();
    void soNumero();
    void upperFoldsEveryLetter_data();
    void upperFoldsEveryLetter();
    void wordingFromPatterns();
    void wordingWithoutPattern_data();
    void wordingWithoutPattern();
    void wordingOfARealError();
    void wordingInTheSessionLanguage_data();
    void wordingInTheSessionLanguage();
    // Changes the shared database in place, so the tests declared after it run on the upgraded
    // schema.
    void olderDatabaseGetsTheWordingInLanguages();
    void inconsistenciesMoveAndReset();
    void possuiFilhos();
    void newStatementGetsCreationStamp();
    void procedureCallsRunFromDual();

private:
    // Works only between initTestCase and cleanupTestCase, as m_host is null outside them. The
    // returned handle refers to the shared connection and opens no new one.
    QSqlDatabase db() const { return m_host->database(); }
    // Asks the database for the name, so the tests hold on either backend. It can throw SqlFailure
    // and therefore belongs inside SQL_TRY.
    QString user() const {
        return scalar(db(), QStringLiteral("select usuario() from dual")).toString();
    }

    std::unique_ptr<TestHostDatabase> m_host;
};

void tst_BasicRoutines::initTestCase() {
    m_host = std::make_unique<TestHostDatabase>();
    ORVEX_CREATE_HOST_DB(*m_host);
}

// Destroys the database while the application object still exists; db() must not be called after
// this.
void tst_BasicRoutines::cleanupTestCase() {
    m_host.reset();
}

// Upper and lower case must reach the same counter, so the second call gives first + 1. The start
// of that counter is left open, but the item sequence must give exactly 1, which also shows that
// the two calls before did not advance it.
void tst_BasicRoutines::sequencesCountUpWhateverTheCase() {
    SQL_TRY({
        const qint64 first =
            scalar(db(),
                   QStringLiteral("select nextval('ORVEX_FIN.SQ_EXTRATO_BANCARIO') from dual"))
                .toLongLong();
        const qint64 second =
            scalar(db(),
                   QStringLiteral("select nextval('orvex_fin.sq_extrato_bancario') from dual"))
                .toLongLong();
        QCOMPARE(second, first + 1);
        // The two sequences are independent.
        const qint64 item = scalar(db(), QStringLiteral("select nextval("
                                                        "'ORVEX_FIN.SQ_EXTRATO_BANCARIO_ITEM')"
                                                        " from dual"))
                                .toLongLong();
        QCOMPARE(item, 1);
    });
}

// Looking for the sequence's name in the text makes sure that the statement failed over the
// missing sequence and not for some other reason, such as a syntax error.
void tst_BasicRoutines::unknownSequenceFails() {
    const QString error =
        failure(db(), QStringLiteral("select nextval('ORVEX_FIN.SQ_NAO_EXISTE') from dual"));
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(QLatin1String("sq_nao_existe"), Qt::CaseInsensitive),
             qPrintable(error));
}

// Two inserts with the same key 91 must draw two different numbers; a value computed once and
// reused would give a distinct count of 1. The numbers themselves are not checked, because earlier
// tests may have advanced the sequence.
void tst_BasicRoutines::sequenceInsideInsert() {
    SQL_TRY({
        run(db(), QStringLiteral("insert into orvex.clausula_in (chave, numero)"
                                 " values (91, nextval('ORVEX_FIN.SQ_EXTRATO_BANCARIO_ITEM'))"));
        run(db(), QStringLiteral("insert into orvex.clausula_in (chave, numero)"
                                 " values (91, nextval('ORVEX_FIN.SQ_EXTRATO_BANCARIO_ITEM'))"));
        QCOMPARE(scalar(db(), QStringLiteral("select count(distinct numero) from orvex.clausula_in"
                                             " where chave = 91"))
                     .toInt(),
                 2);
        run(db(), QStringLiteral("delete from orvex.clausula_in where chave = 91"));
    });
}

// The time 23:59:59 shows that trunc cuts the time off: rounding would give 2026-03-05.
void tst_BasicRoutines::truncGivesTheDay_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("day");
    QTest::newRow("date-time text")
        << QVariant(QStringLiteral("2026-03-04 23:59:59")) << QStringLiteral("2026-03-04");
    QTest::newRow("day text") << QVariant(QStringLiteral("2026-03-04"))
                              << QStringLiteral("2026-03-04");
    // A null stays null through trunc; dayText turns it into empty text, which compares equal to
    // the empty QString expected here.
    QTest::newRow("null") << QVariant() << QString();
}

void tst_BasicRoutines::truncGivesTheDay() {
    QFETCH(QVariant, value);
    QFETCH(QString, day);
    SQL_TRY(
        QCOMPARE(dayText(scalar(db(), QStringLiteral("select trunc(?) from dual"), {value})), day));
}

// The first 19 characters hold the date and the time to the second, so fractions or a zone after
// them do not disturb parsing. The result is read as local time and must lie less than 60 seconds
// from the clock of the test process, so both have to agree on the time zone.
void tst_BasicRoutines::serverClockAndUser() {
    SQL_TRY({
        const QDateTime server = QDateTime::fromString(
            scalar(db(), QStringLiteral("select sysdate() from dual")).toString().left(19),
            Qt::ISODate);
        QVERIFY(server.isValid());
        QVERIFY(qAbs(server.secsTo(QDateTime::currentDateTime())) < 60);
        QVERIFY(!user().isEmpty());
        // A column holding sysdate() truncates to today.
        QCOMPARE(dayText(scalar(db(), QStringLiteral("select trunc(sysdate()) from dual"))),
                 QDate::currentDate().toString(Qt::ISODate));
    });
}

// The company is state of one connection: 7 set on the first must stay invisible to the second,
// and 2 set there must not replace the 7. The numbers are bound once as 7.0 and once as an
// integer, and both forms have to work. Setting null at the end clears the company again for the
// tests that follow.
void tst_BasicRoutines::companyBelongsToTheConnection() {
    SQL_TRY({
        QSqlDatabase other = m_host->openSession(QStringLiteral("basic_other"));
        QVERIFY(scalar(db(), QStringLiteral("select get_empresa() from dual")).isNull());
        run(db(), QStringLiteral("select set_empresa(?) from dual"), {7.0});
        QCOMPARE(scalar(db(), QStringLiteral("select get_empresa() from dual")).toInt(), 7);
        QVERIFY(scalar(other, QStringLiteral("select get_empresa() from dual")).isNull());
        run(other, QStringLiteral("select set_empresa(?) from dual"), {2});
        QCOMPARE(scalar(db(), QStringLiteral("select get_empresa() from dual")).toInt(), 7);
        run(db(), QStringLiteral("select set_empresa(null) from dual"));
        QVERIFY(scalar(db(), QStringLiteral("select get_empresa() from dual")).isNull());
    });
}

// The other user's row holds the values 0, 1, 1, so reading the wrong row would show at once
// against the expected 1, 0 and null. A null right stays null and is not turned into 0. The name
// is stored in lower case here and in upper case in companyPermission, so the routines must
// compare it without regard to case.
void tst_BasicRoutines::rightsOfTheConnectedUser() {
    SQL_TRY({
        // No row: no restriction (null, read as 0).
        QVERIFY(scalar(db(), QStringLiteral("select get_no_insert() from dual")).isNull());
        run(db(),
            QStringLiteral("insert into orvex.direito_usuario (usuario, no_insert, no_update,"
                           " no_delete) values (?, 1, 0, null)"),
            {user().toLower()});
        run(db(), QStringLiteral("insert into orvex.direito_usuario (usuario, no_insert, no_update,"
                                 " no_delete) values ('SOMEONE_ELSE', 0, 1, 1)"));
        QCOMPARE(scalar(db(), QStringLiteral("select get_no_insert() from dual")).toInt(), 1);
        QCOMPARE(scalar(db(), QStringLiteral("select get_no_update() from dual")).toInt(), 0);
        QVERIFY(scalar(db(), QStringLiteral("select get_no_delete() from dual")).isNull());
        run(db(), QStringLiteral("delete from orvex.direito_usuario"));
    });
}

// Company 99 is refused even to a user without restrictions, because it does not exist. A single
// row for company 2 turns free access into a list: 2 stays allowed and 1 is refused. Deleting that
// row and adding one for another user must open company 1 again.
void tst_BasicRoutines::companyPermission() {
    SQL_TRY({
        run(db(), QStringLiteral("insert into orvex_fis.empresa (codigo_empresa, razao_social)"
                                 " values (1, 'Um'), (2, 'Dois')"));
        const QString ask = QStringLiteral("select permissao_empresa(?) from dual");
        // Without rows of their own a user may use every existing company.
        QCOMPARE(scalar(db(), ask, {1}).toInt(), 1);
        QCOMPARE(scalar(db(), ask, {2.0}).toInt(), 1);
        QCOMPARE(scalar(db(), ask, {99}).toInt(), 0);
        run(db(),
            QStringLiteral("insert into orvex.empresa_usuario (usuario, codigo_empresa)"
                           " values (?, 2)"),
            {user().toUpper()});
        QCOMPARE(scalar(db(), ask, {1}).toInt(), 0);
        QCOMPARE(scalar(db(), ask, {2}).toInt(), 1);
        // Another user's rows change nothing for this one.
        run(db(), QStringLiteral("delete from orvex.empresa_usuario"));
        run(db(), QStringLiteral("insert into orvex.empresa_usuario (usuario, codigo_empresa)"
                                 " values ('OUTRO', 2)"));
        QCOMPARE(scalar(db(), ask, {1}).toInt(), 1);
        run(db(), QStringLiteral("delete from orvex.empresa_usuario"));
        run(db(), QStringLiteral("delete from orvex_fis.empresa"));
    });
}

// The result is text and not a number, which is why "0012" keeps its zeros. Input without a single
// digit gives null, the same as null input.
void tst_BasicRoutines::soNumero_data() {
    QTest::addColumn<QVariant>("text");
    QTest::addColumn<QVariant>("digits");
    QTest::newRow("mixed") << QVariant(QStringLiteral("12.345-6/x"))
                           << QVariant(QStringLiteral("123456"));
    QTest::newRow("leading zeros kept")
        << QVariant(QStringLiteral("0012")) << QVariant(QStringLiteral("0012"));
    QTest::newRow("no digits") << QVariant(QStringLiteral("abc")) << QVariant();
    QTest::newRow("empty") << QVariant(QString(QLatin1String(""))) << QVariant();
    QTest::newRow("null") << QVariant() << QVariant();
}

// Nullness is compared on its own, because toString would show a null and an empty text alike.
void tst_BasicRoutines::soNumero() {
    QFETCH(QVariant, text);
    QFETCH(QVariant, digits);
    SQL_TRY({
        const QVariant result =
            scalar(db(), QStringLiteral("select so_numero(?) from dual"), {text});
        QCOMPARE(result.isNull(), digits.isNull());
        if (!digits.isNull())
            QCOMPARE(result.toString(), digits.toString());
    });
}

// Staged histories are matched to rules by upper(): letters outside ASCII
// fold as on PostgreSQL, whether or not they keep their length in UTF-8.
void tst_BasicRoutines::upperFoldsEveryLetter_data() {
    QTest::addColumn<QVariant>("text");
    QTest::addColumn<QVariant>("folded");
    // The literals are read as UTF-8 on both sides, so the expected letters do not depend on the
    // system's encoding.
    const auto row = [](const char* name, const char* text, const char* folded) {
        QTest::newRow(name) << QVariant(QString::fromUtf8(text))
                            << QVariant(QString::fromUtf8(folded));
    };
    row("ascii", "Tarifa bancaria 12", "TARIFA BANCARIA 12");
    row("latin letters", "depósito ação àéîõüýþ", "DEPÓSITO AÇÃO ÀÉÎÕÜÝÞ");
    // The signs × (U+00D7) and ÷ (U+00F7) lie 32 apart, just like a capital and its small letter
    // in that range. A fold that subtracts 32 throughout the range would turn ÷ into ×.
    row("already upper and signs", "ÀÇ × ÷ ª º ¿ 1ª", "ÀÇ × ÷ ª º ¿ 1ª");
    // Here the capitals lie outside Latin-1: ÿ (U+00FF) becomes Ÿ (U+0178) and the micro sign
    // (U+00B5) becomes the Greek capital U+039C, so a fixed distance between the cases cannot
    // produce them.
    row("letters that change length", "ÿ µ", "Ÿ Μ");
    row("beyond latin", "ação ω ж", "AÇÃO Ω Ж");
    QTest::newRow("empty") << QVariant(QString(QLatin1String("")))
                           << QVariant(QString(QLatin1String("")));
    QTest::newRow("null") << QVariant() << QVariant();
}

// The separate null check keeps a null result from passing as empty text, since both give the same
// toString.
void tst_BasicRoutines::upperFoldsEveryLetter() {
    QFETCH(QVariant, text);
    QFETCH(QVariant, folded);
    SQL_TRY({
        const QVariant result = scalar(db(), QStringLiteral("select upper(?) from dual"), {text});
        QCOMPARE(result.isNull(), folded.isNull());
        QCOMPARE(result.toString(), folded.toString());
    });
}

// The first message fits both patterns, 'ORX-1' and 'orx', so the lower ordem decides; the second
// message fits only 'orx'. A null message has to give null, not some pattern's wording. The delete
// is limited to ordem below 10, because the table also holds the patterns that came with the
// schema, and wordingOfARealError needs those.
void tst_BasicRoutines::wordingFromPatterns() {
    SQL_TRY({
        run(db(), QStringLiteral("insert into orvex.mensagem_erro_padrao (ordem, padrao, mensagem)"
                                 " values (1, 'ORX-1', 'Primeira'), (2, 'orx', 'Segunda')"));
        const QString ask = QStringLiteral("select mensagem_erro(?) from dual");
        // First pattern by order, found anywhere, without regard to case.
        QCOMPARE(scalar(db(), ask, {QStringLiteral("ERROR: orx-1 falhou")}).toString(),
                 QStringLiteral("Primeira"));
        QCOMPARE(scalar(db(), ask, {QStringLiteral("algo ORX")}).toString(),
                 QStringLiteral("Segunda"));
        QVERIFY(scalar(db(), ask, {QVariant()}).isNull());
        run(db(), QStringLiteral("delete from orvex.mensagem_erro_padrao where ordem < 10"));
    });
}

// When no pattern fits, the message itself comes back without what the server and the driver put
// around it.
void tst_BasicRoutines::wordingWithoutPattern_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("wording");
    QTest::newRow("plain") << QStringLiteral("Saldo insuficiente")
                           << QStringLiteral("Saldo insuficiente");
    // Three things have to go: the "ERROR:" prefix with its blanks, the CONTEXT line, and the last
    // line with the state code and the driver's phrase.
    QTest::newRow("postgres raise")
        << QStringLiteral(
               "ERROR:  Conta bloqueada\nCONTEXT:  PL/pgSQL function f() line 3 at RAISE\n"
               "(P0001) QPSQL: Unable to create query")
        << QStringLiteral("Conta bloqueada");
    // The driver's phrase follows on the same line here, so cutting at line breaks alone would not
    // remove it.
    QTest::newRow("sqlite driver phrase") << QStringLiteral("Conta bloqueada Unable to fetch row")
                                          << QStringLiteral("Conta bloqueada");
    QTest::newRow("detail and hint dropped")
        << QStringLiteral("ERROR:  falhou\nDETAIL:  Key (x)=(1)\nHINT:  tente\n")
        << QStringLiteral("falhou");
    // A line break by itself ends nothing; only recognised additions are cut, so a message of two
    // lines stays whole.
    QTest::newRow("several lines kept")
        << QStringLiteral("linha um\nlinha dois") << QStringLiteral("linha um\nlinha dois");
}

void tst_BasicRoutines::wordingWithoutPattern() {
    QFETCH(QString, message);
    QFETCH(QString, wording);
    SQL_TRY(QCOMPARE(
        scalar(db(), QStringLiteral("select mensagem_erro(?) from dual"), {message}).toString(),
        wording));
}

// The message comes from a real duplicate key, not from a literal, so the patterns must fit the
// wording of the backend in use. The first insert has to succeed, or the second would have nothing
// to collide with.
void tst_BasicRoutines::wordingOfARealError() {
    SQL_TRY(run(db(), QStringLiteral("insert into orvex_fin.banco (codigo_banco, nome)"
                                     " values (1, 'Banco')")));
    const QString error =
        failure(db(), QStringLiteral("insert into orvex_fin.banco"
                                     " (codigo_banco, nome) values (1, 'Outro')"));
    QVERIFY(!error.isEmpty());
    SQL_TRY({
        QCOMPARE(
            scalar(db(), QStringLiteral("select mensagem_erro(?) from dual"), {error}).toString(),
            QStringLiteral("Registro já cadastrado!"));
        run(db(), QStringLiteral("delete from orvex_fin.banco"));
    });
}

// A pattern's wording comes in the session's language where the table has
// it; a pattern without one, and an unknown language, in Portuguese.
void tst_BasicRoutines::wordingInTheSessionLanguage_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("wording");
    const QString reconciled = QStringLiteral("ORVEX-20402: extrato bancario ja conciliado");
    QTest::newRow("portuguese") << reconciled << 1
                                << QStringLiteral("Este extrato bancário já está conciliado!");
    QTest::newRow("spanish") << reconciled << 2
                             << QStringLiteral("¡Este extracto bancario ya está conciliado!");
    QTest::newRow("english") << reconciled << 3
                             << QStringLiteral("This bank statement is already reconciled!");
    // No wording exists for language 9, so the result must fall back to Portuguese instead of null
    // or the raw message.
    QTest::newRow("unknown language")
        << reconciled << 9 << QStringLiteral("Este extrato bancário já está conciliado!");
    // This is PostgreSQL's phrase passed as plain text, so the row checks the pattern on SQLite as
    // well.
    QTest::newRow("driver's wording")
        << QStringLiteral("duplicate key value violates unique constraint") << 2
        << QStringLiteral("¡Registro ya existente!");
    // The pattern for this row is inserted by the test itself and has no entry for other
    // languages, so asking for English still gives the Portuguese text.
    QTest::newRow("pattern without translation")
        << QStringLiteral("algo ORX-9") << 3 << QStringLiteral("Só em português");
    // Without a pattern the language makes no difference and the message passes through unchanged.
    QTest::newRow("no pattern") << QStringLiteral("Saldo insuficiente") << 2
                                << QStringLiteral("Saldo insuficiente");
}

// The temporary pattern is deleted before the comparison, because a failing QCOMPARE returns at
// once and would leave it behind, while the next data row inserts ordem 9 again.
void tst_BasicRoutines::wordingInTheSessionLanguage() {
    QFETCH(QString, message);
    QFETCH(int, language);
    QFETCH(QString, wording);
    SQL_TRY({
        run(db(), QStringLiteral("insert into orvex.mensagem_erro_padrao (ordem, padrao, mensagem)"
                                 " values (9, 'ORX-9', 'Só em português')"));
        const QVariant got = scalar(db(), QStringLiteral("select mensagem_erro(?, ?) from dual"),
                                    {message, language});
        run(db(), QStringLiteral("delete from orvex.mensagem_erro_padrao where ordem = 9"));
        QCOMPARE(got.toString(), wording);
    });
}

// A database of before the languages: the upgrade brings their wording.
void tst_BasicRoutines::olderDatabaseGetsTheWordingInLanguages() {
    // Step 6 brought the wording in other languages.
    QStringList older{QStringLiteral("drop table orvex.mensagem_erro_idioma"),
                      QStringLiteral("update orvex_fin.versao_conciliacao set versao = 5")};
    // SQLite keeps no functions in the database file, so there the table and the version number
    // are all that has to be set back. On PostgreSQL the variant with a language argument must go
    // too, or the check below could find the old one.
    if (db().driverName() != QLatin1String("QSQLITE"))
        older << QStringLiteral("drop function public.mensagem_erro(text, numeric)");
    // Each statement is checked at once, since a half-reduced database would make the upgrade's
    // result meaningless.
    for (const QString& sql : std::as_const(older)) {
        QSqlQuery query(db());
        QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
    }
    QSqlDatabase database = db();
    // Starting from version 5, the upgrade has to bring back the dropped table with its wording
    // and the call with two arguments. The English text asked for below exists only if both are
    // there.
    hostdb::upgrade(database);
    SQL_TRY(
        QCOMPARE(scalar(db(), QStringLiteral("select mensagem_erro(?, ?) from dual"),
                        {QStringLiteral("ORVEX-20403: extrato bancario 9 inexistente"), 3})
                     .toString(),
                 QStringLiteral("Bank statement not found! Another user may have deleted it.")));
}

// After the first call two rows are recorded and none is pending. A second call finds nothing
// pending and must leave the count at 2. Row C is then discarded by zera_inconsistencia before it
// is recorded: pending returns to 0 and the recorded rows stay at 2, so the reset touches only the
// pending table.
void tst_BasicRoutines::inconsistenciesMoveAndReset() {
    SQL_TRY({
        const QString pending = QStringLiteral("insert into orvex_fis.inconsistencia_pendente"
                                               " (codigo_empresa, chave, especie, documento,"
                                               " descricao_erro) values (1, ?, 'NF', '10', ?)");
        run(db(), pending, {QStringLiteral("A"), QStringLiteral("Conta sem contrapartida")});
        run(db(), pending, {QStringLiteral("B"), QStringLiteral("Centro de custo ausente")});
        run(db(), QStringLiteral("select grava_inconsistencia() from dual"));
        const QString count = QStringLiteral("select count(*) from %1");
        QCOMPARE(scalar(db(), count.arg(QLatin1String("orvex_fis.inconsistencia_contabilizacao")))
                     .toInt(),
                 2);
        QCOMPARE(
            scalar(db(), count.arg(QLatin1String("orvex_fis.inconsistencia_pendente"))).toInt(), 0);
        // Recording again adds nothing twice.
        run(db(), QStringLiteral("select grava_inconsistencia() from dual"));
        QCOMPARE(scalar(db(), count.arg(QLatin1String("orvex_fis.inconsistencia_contabilizacao")))
                     .toInt(),
                 2);

        run(db(), pending, {QStringLiteral("C"), QStringLiteral("Outra")});
        run(db(), QStringLiteral("select zera_inconsistencia() from dual"));
        QCOMPARE(
            scalar(db(), count.arg(QLatin1String("orvex_fis.inconsistencia_pendente"))).toInt(), 0);
        QCOMPARE(scalar(db(), count.arg(QLatin1String("orvex_fis.inconsistencia_contabilizacao")))
                     .toInt(),
                 2);
        run(db(), QStringLiteral("delete from orvex_fis.inconsistencia_contabilizacao"));
    });
}

// The accounts form a chain, 1 above 11 above 111. The first two have a child and give 1; the leaf
// 111 and the unknown 999 read as 0. The middle account is bound as 11.0, so a floating-point key
// has to match as well.
void tst_BasicRoutines::possuiFilhos() {
    SQL_TRY({
        run(db(),
            QStringLiteral("insert into orvex_fis.conta_contabil (codigo_conta_contabil,"
                           " codigo_conta_contabil_pai) values (1, null), (11, 1), (111, 11)"));
        const QString ask = QStringLiteral("select possui_filhos(?) from dual");
        QCOMPARE(scalar(db(), ask, {1}).toInt(), 1);
        QCOMPARE(scalar(db(), ask, {11.0}).toInt(), 1);
        QCOMPARE(scalar(db(), ask, {111}).toInt(), 0);
        QCOMPARE(scalar(db(), ask, {999}).toInt(), 0);
        run(db(), QStringLiteral("delete from orvex_fis.conta_contabil"));
    });
}

// The insert names neither data_criacao nor usuario_criacao, so the database has to fill both.
// Bank, agency and account are created first because each row refers to the one before, and they
// are deleted in reverse. Assigning an empty QSqlQuery ends the select that is still open on the
// statement table before the deletes begin. The 10:00:00 in the bound value must be gone from
// data_movimento.
void tst_BasicRoutines::newStatementGetsCreationStamp() {
    SQL_TRY({
        run(db(),
            QStringLiteral("insert into orvex_fin.banco (codigo_banco, nome) values (237, 'B')"));
        run(db(), QStringLiteral("insert into orvex_fin.agencia (sequencial_agencia, codigo_banco,"
                                 " codigo_agencia) values (1, 237, '1')"));
        run(db(), QStringLiteral("insert into orvex_fin.conta_corrente (sequencial_conta_corrente,"
                                 " sequencial_agencia, codigo_empresa, numero_conta)"
                                 " values (1, 1, 1, '123')"));
        run(db(),
            QStringLiteral("insert into orvex_fin.extrato_bancario (id_extrato_bancario,"
                           " sequencial_conta_corrente, data_movimento, situacao, origem)"
                           " values (nextval('ORVEX_FIN.SQ_EXTRATO_BANCARIO'), 1, trunc(?),"
                           " 'A', 'M')"),
            {QStringLiteral("2026-05-06 10:00:00")});
        QSqlQuery row =
            run(db(), QStringLiteral("select data_criacao, usuario_criacao, data_movimento"
                                     " from orvex_fin.extrato_bancario"));
        QVERIFY(row.next());
        QCOMPARE(dayText(row.value(0)), QDate::currentDate().toString(Qt::ISODate));
        QVERIFY(row.value(0).toString().size() > 10); // a date-time, not just the day
        QCOMPARE(row.value(1).toString(), user());
        QCOMPARE(dayText(row.value(2)), QStringLiteral("2026-05-06"));
        row = QSqlQuery();
        run(db(), QStringLiteral("delete from orvex_fin.extrato_bancario"));
        run(db(), QStringLiteral("delete from orvex_fin.conta_corrente"));
        run(db(), QStringLiteral("delete from orvex_fin.agencia"));
        run(db(), QStringLiteral("delete from orvex_fin.banco"));
    });
}

// After set_nls_parameters a text date is read with the day first: "07/08/2026" must arrive as 7
// August, 2026-08-07, and not as 8 July. The value is bound as text, so the conversion happens in
// the database and not in Qt.
void tst_BasicRoutines::procedureCallsRunFromDual() {
    SQL_TRY({
        run(db(), QStringLiteral("select set_nls_parameters() from dual"));
        // Text dates of the library's format reach date columns as that day.
        run(db(), QStringLiteral("insert into orvex.clausula_in (chave, data) values (92, ?)"),
            {QStringLiteral("07/08/2026")});
        QCOMPARE(dayText(scalar(
                     db(), QStringLiteral("select data from orvex.clausula_in where chave = 92"))),
                 QStringLiteral("2026-08-07"));
        run(db(), QStringLiteral("delete from orvex.clausula_in where chave = 92"));
    });
}

// Starts a QCoreApplication only, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_BasicRoutines)
#include "tst_basicroutines.moc"
