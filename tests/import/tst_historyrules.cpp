/*
 * Checks which bank rule a statement text takes and how such rules are added, changed, refused,
 * proposed and upgraded, on a demo database that each test needing one opens for itself. The
 * expected rule is written as one text by choiceText and compared with what ruleChoices answers,
 * then with the matched view over a staged line. Tests that stage lines keep one order: start a
 * transaction, empty the staging, stage, read, roll back. Only the prefix proposal works on plain
 * text, without a database.
 */
#include "StatementBuilder.h"
#include "TestConnection.h"
#include "TestHostDatabase.h"

#include "import/core/HistoryRules.h"
#include "import/core/ImportSql.h"
#include "import/core/Staging.h"

#include "db/Query.h"
#include "hostdb/HostDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace importcore;

// The bank's rules as the clerk keeps them, and the one answer to which
// rule a text takes, on both backends.
class tst_HistoryRules : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs private slots as tests. A slot ending in _data is not a test itself: it fills
    // the table for the slot of the same name, which then runs once per row.
    void choiceIsTheView_data();
    void choiceIsTheView();
    void addChangeDeactivate();
    void refusals_data();
    void refusals();
    void offerAndImpact();
    void proposal_data();
    void proposal();
    void oneActiveRuleKept();
};

namespace {

// A line of account 98765-4 at agency 456-7 of bank 237, on 10/03/2025.
StatementLine lineOf(const QString& type, const QString& history, const QString& document) {
    // Account, day and amount (1000 cents, 10.00 in the staging) are fixed, so two lines differ
    // only by type, history and document.
    StatementLine line;
    line.bank = 237;
    line.agency = 456;
    line.agencyDigit = QStringLiteral("7");
    line.account = 98765;
    line.accountDigit = QStringLiteral("4");
    line.date = QDate(2025, 3, 10);
    line.amountCents = 1000;
    line.type = type;
    line.history = history;
    line.document = document;
    return line;
}

// Members are destroyed in reverse order, so the database object goes before the host it is bound
// to. Keep host declared first.
struct Fixture {
    TestHostDatabase host{TestHostDatabase::Content::Demo};
    std::unique_ptr<db::Database> database;
};

// A macro rather than a function, because f must be declared in the calling test's scope and live
// until that test ends. The host database has to be created before bindDataBase can bind to it.
// The caller supplies the last semicolon.
#define OPEN_FIXTURE(f)                                                                            \
    Fixture f;                                                                                     \
    ORVEX_CREATE_HOST_DB(f.host);                                                                  \
    f.database = f.host.bindDataBase()

// An invalid QVariant for credit or debit means that the rule has no history for that direction.
// The active flag is left at its default; addChangeDeactivate finds such a rule stored as active.
HistoryRule rule(const QString& text, HistoryRule::Form form, const QVariant& credit,
                 const QVariant& debit) {
    HistoryRule r;
    r.banco = 237;
    r.texto = text;
    r.forma = form;
    r.credito = credit;
    r.debito = debit;
    return r;
}

// In the refusals rows and in the column forma_busca_hist_bancario the same choice is a number: 0
// is exact, 1 is prefix.
const auto Exact = HistoryRule::Form::Exact;
const auto Prefix = HistoryRule::Form::Prefix;

// Puts form, rule text and history code into one comparable text, such as "prefixo DEP 102", so
// that a failing row shows the whole answer at once.
QString choiceText(const RuleChoice& choice) {
    if (!choice.matched)
        return QStringLiteral("sem regra");
    // A rule can match and still have no history for the line's direction. That gives "exato TED
    // RECEBIDA null", which must stay different from "sem regra", where no rule was taken.
    return formName(choice.forma) + QLatin1Char(' ') + choice.texto + QLatin1Char(' ') +
           (choice.codigoHistorico.isNull() ? QStringLiteral("null")
                                            : choice.codigoHistorico.toString());
}

} // namespace

void tst_HistoryRules::choiceIsTheView_data() {
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("historico");
    QTest::addColumn<QString>("choice"); // form, text and history code, or "sem regra"
    QTest::addColumn<QString>("viewCode");
    const QString C = QStringLiteral("C"), D = QStringLiteral("D");
    // Three rules fit this text: the exact one (106) and the prefixes "DEPOSITO EM" (105) and
    // "DEP" (102). The exact one wins whatever the lengths.
    QTest::newRow("exact wins over prefix")
        << C << QStringLiteral("DEPOSITO EM CHEQUE")
        << QStringLiteral("exato DEPOSITO EM CHEQUE 106") << QStringLiteral("106");
    // "DEPOSITO EM" has 11 characters and "DEP" has 3, so 105 is taken and not 102. The lower-case
    // input also shows that the text is folded before it is compared.
    QTest::newRow("longest prefix")
        << C << QStringLiteral("deposito em conta") << QStringLiteral("prefixo DEPOSITO EM 105")
        << QStringLiteral("105");
    // The text is shorter than the prefix "DEPOSITO EM", so that rule cannot fit and "DEP" is
    // left.
    QTest::newRow("short prefix") << C << QStringLiteral("DEPOSITO")
                                  << QStringLiteral("prefixo DEP 102") << QStringLiteral("102");
    QTest::newRow("exact needs the whole text")
        << D << QStringLiteral("TARIFA BANCARIA MENSAL") << QStringLiteral("sem regra")
        << QStringLiteral("null");
    QTest::newRow("inactive exact rule") << C << QStringLiteral("DOC DESLIGADO")
                                         << QStringLiteral("sem regra") << QStringLiteral("null");
    // The text begins with "DEP", yet the answer is not 102: an exact rule that is switched off
    // still holds its text and keeps the prefix rule from taking it.
    QTest::newRow("inactive exact rule holds a prefix's text")
        << C << QStringLiteral("DEP INATIVO") << QStringLiteral("sem regra")
        << QStringLiteral("null");
    // The rule is taken although it has only a credit history. The code is null, but the search
    // does not go on to another rule.
    QTest::newRow("exact rule without this direction")
        << D << QStringLiteral("TED RECEBIDA") << QStringLiteral("exato TED RECEBIDA null")
        << QStringLiteral("null");
    QTest::newRow("direction picks the history")
        << D << QStringLiteral("CHEQUE 000123") << QStringLiteral("prefixo CHEQUE 103")
        << QStringLiteral("103");
    // A prefix is text: "%" and "_" match themselves, not any text (the
    // rows above would all take them).
    QTest::newRow("percent sign is a character")
        << D << QStringLiteral("%TARIFA") << QStringLiteral("prefixo % 101")
        << QStringLiteral("101");
    QTest::newRow("underscore is a character")
        << D << QStringLiteral("TAR_FA EXTRA") << QStringLiteral("prefixo TAR_FA 104")
        << QStringLiteral("104");
    // The folding has to reach letters outside ASCII. With an unfolded "ó" the exact rule would be
    // missed and the prefix "DEP" would answer with 102.
    QTest::newRow("accented text")
        << C << QStringLiteral("Depósito especial") << QStringLiteral("exato DEPÓSITO ESPECIAL 105")
        << QStringLiteral("105");
}

// Whatever asks (the rules window's test, the learned rule's count, the
// command line), the answer is the import's own.
void tst_HistoryRules::choiceIsTheView() {
    QFETCH(QString, tipo);
    QFETCH(QString, historico);
    QFETCH(QString, choice);
    QFETCH(QString, viewCode);
    OPEN_FIXTURE(f);
    // These rules join the demo data's own before anything is asked. The last value is the active
    // flag: 1 is on, 0 is off.
    QSqlQuery rules(f.host.database());
    QVERIFY_SQL(rules,
                rules.exec(QStringLiteral(
                    "insert into orvex_fin.historico_conciliacao_extrato (codigo_banco,"
                    " historico_correspondente, forma_busca_hist_bancario,"
                    " codigo_historico_bancario, codigo_historico_bancario_deb, atualiza_extrato)"
                    " values (237, 'DEPOSITO EM CHEQUE', 0, 106, null, 1),"
                    " (237, 'DOC DESLIGADO', 0, 105, null, 0),"
                    " (237, 'DEP INATIVO', 0, 102, null, 0),"
                    " (237, 'DEPOSITO EM', 1, 105, null, 1),"
                    " (237, 'DEPÓSITO ESPECIAL', 0, 105, null, 1),"
                    " (237, '%', 1, null, 101, 1), (237, 'TAR_FA', 1, null, 104, 1)")));
    // The same question is asked twice and once more in lower case. Repeats give one answer, but
    // texts that differ in case give one each: "DEPOSITO" returns 2 choices, while "deposito em
    // conta", already lower case, returns 1.
    ORVEX_TRY({
        const QList<RuleChoice> choices = ruleChoices(
            *f.database, 237, {{tipo, historico}, {tipo, historico}, {tipo, historico.toLower()}});
        QCOMPARE(choices.size(), historico == historico.toLower() ? 1 : 2);
        for (const RuleChoice& c : choices) {
            // The lower-case spelling must reach the same rule as the original one, so one
            // expected text serves for every choice.
            QCOMPARE(choiceText(c), choice);
            QCOMPARE(c.tipo, tipo);
        }

        StatementFile file;
        file.lines = {lineOf(tipo, historico, QStringLiteral("1"))};
        f.database->startTransaction();
        Staging staging(*f.database);
        const StagingSql sql = stagingSqlFor(FebrabanProfile::Bank237);
        staging.empty(sql.tag);
        staging.stage(file, sql);
        db::Query view;
        view.setSql(matchedViewSql(f.database->dialect()));
        view.open();
        QCOMPARE(view.recordCount(), 1);
        const db::Field& code = view.fieldByName(QStringLiteral("codigo_historico_bancario"));
        QCOMPARE(code.isNull() ? QStringLiteral("null") : code.asString(), viewCode);
        QCOMPARE(view.fieldByName(QStringLiteral("historico")).asString(),
                 choices.constFirst().historico);
        f.database->rollback();
    });
}

// Follows one rule through its life: added, changed, switched off, replaced by a new one, and
// refused when the old one would come back.
void tst_HistoryRules::addChangeDeactivate() {
    OPEN_FIXTURE(f);
    // The text goes in as "pix recebido" and is looked up as "PIX RECEBIDO", because rules are
    // stored in upper case. At the end bank 237 lists 7 rules: 5 from the demo data, the
    // switched-off one and its successor.
    ORVEX_TRY({
        const HistoryRule added = rule(QStringLiteral("pix recebido"), Prefix, 105, QVariant());
        addHistoryRule(*f.database, added);
        auto find = [&f](const QString& text) -> std::optional<HistoryRule> {
            // Gives the first rule with the text, active or not. Once the rule has been added a
            // second time two rules share the text, so find is not used after that point.
            for (const HistoryRule& r : historyRules(*f.database, 237)) {
                if (r.texto == text)
                    return r;
            }
            return std::nullopt;
        };
        std::optional<HistoryRule> stored = find(QStringLiteral("PIX RECEBIDO"));
        QVERIFY(stored);
        QCOMPARE(stored->forma, Prefix);
        QCOMPARE(stored->credito.toLongLong(), 105);
        QVERIFY(stored->debito.isNull());
        QCOMPARE(stored->descricaoCredito, QStringLiteral("Transferência recebida"));
        QVERIFY(stored->ativa);
        QCOMPARE(choiceText(ruleChoices(*f.database, 237,
                                        {{QStringLiteral("C"),
                                          QStringLiteral("PIX RECEBIDO 12/03 FULANO")}})
                                .constFirst()),
                 QStringLiteral("prefixo PIX RECEBIDO 105"));

        HistoryRule changed = *stored;
        changed.debito = 101;
        changeHistoryRule(*f.database, *stored, changed);
        stored = find(QStringLiteral("PIX RECEBIDO"));
        QCOMPARE(stored->debito.toLongLong(), 101);

        // Deactivated, it stays listed, takes no line, and a new one may
        // take its place.
        HistoryRule off = *stored;
        off.ativa = false;
        changeHistoryRule(*f.database, *stored, off);
        QVERIFY(!find(QStringLiteral("PIX RECEBIDO"))->ativa);
        QVERIFY(!ruleChoices(*f.database, 237, {{QStringLiteral("C"), QStringLiteral("PIX X")}})
                     .constFirst()
                     .matched);
        addHistoryRule(*f.database, added);
        QCOMPARE(historyRules(*f.database, 237).size(), 7);
        // Switching the old one back on would make two.
        QVERIFY_THROWS_EXCEPTION(RuleRefused, changeHistoryRule(*f.database, off, *stored));
    });
}

void tst_HistoryRules::refusals_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("forma");
    QTest::addColumn<QVariant>("credito");
    QTest::addColumn<QVariant>("debito");
    QTest::addColumn<QString>("message");
    // The text is folded before the search for a duplicate, so lower case collides with the demo
    // data's "TARIFA BANCARIA", and the message shows the folded text.
    QTest::newRow("duplicate active rule, other case")
        << QStringLiteral("tarifa bancaria") << 0 << QVariant() << QVariant(101)
        << QStringLiteral(
               "Já existe uma regra ativa (exato) para o histórico \"TARIFA BANCARIA\" do "
               "banco 237.");
    // Two blanks count as empty. A valid credit history does not make up for the missing text.
    QTest::newRow("empty text") << QStringLiteral("  ") << 0 << QVariant(102) << QVariant()
                                << QStringLiteral("Informe o histórico do extrato.");
    // One direction may be left without a history, as in other rules here, but not both.
    QTest::newRow("no history") << QStringLiteral("X") << 1 << QVariant() << QVariant()
                                << QStringLiteral(
                                       "Informe o histórico bancário de crédito ou o de débito.");
    QTest::newRow("unknown history") << QStringLiteral("X") << 1 << QVariant(999) << QVariant()
                                     << QStringLiteral("Histórico bancário 999 não cadastrado.");
}

void tst_HistoryRules::refusals() {
    QFETCH(QString, texto);
    QFETCH(int, forma);
    QFETCH(QVariant, credito);
    QFETCH(QVariant, debito);
    QFETCH(QString, message);
    OPEN_FIXTURE(f);
    // The number of rules is taken before and after, so a refusal that had already written its row
    // would fail here as well as one with the wrong message.
    ORVEX_TRY({
        const int before = int(historyRules(*f.database, 237).size());
        try {
            addHistoryRule(*f.database, rule(texto, HistoryRule::Form(forma), credito, debito));
            QFAIL("accepted");
        } catch (const RuleRefused& refused) {
            QCOMPARE(refused.message(), message);
        }
        QCOMPARE(historyRules(*f.database, 237).size(), before);
    });
}

// A correction offers the original text's rule with the corrected text's
// histories, and tells what it would do to the staged lines, another
// rule's lines included.
void tst_HistoryRules::offerAndImpact() {
    OPEN_FIXTURE(f);
    // Five lines are staged: three PIX, two of them with the same text, and two DEPOSITO. This
    // gives the counts below: 2 for the exact text, 3 for the prefix "PIX RECEBIDO" and 2 for the
    // prefix "DEPOSITO".
    ORVEX_TRY({
        StatementFile file;
        const auto add = [&file](const QString& type, const QString& history) {
            // Lines are numbered 1 to 5 as documents. The matched view sums lines of the same day,
            // document, type and history, so the two equal PIX texts need different documents to
            // stay two rows.
            file.lines.append(lineOf(type, history, QString::number(file.lines.size() + 1)));
        };
        add(QStringLiteral("C"), QStringLiteral("PIX RECEBIDO 12/03 FULANO"));
        add(QStringLiteral("C"), QStringLiteral("PIX RECEBIDO 12/03 FULANO"));
        add(QStringLiteral("C"), QStringLiteral("PIX RECEBIDO 13/03 BELTRANO"));
        add(QStringLiteral("C"), QStringLiteral("DEPOSITO 555"));
        add(QStringLiteral("C"), QStringLiteral("DEPOSITO 556"));
        f.database->startTransaction();
        Staging staging(*f.database);
        const StagingSql sql = stagingSqlFor(FebrabanProfile::Bank237);
        staging.empty(sql.tag);
        staging.stage(file, sql);

        const QString original = QStringLiteral("PIX RECEBIDO 12/03 FULANO");
        std::optional<RuleOffer> offer = offerRule(*f.database, 237, QStringLiteral("C"), original,
                                                   QStringLiteral("ted recebida"));
        QVERIFY(offer);
        QCOMPARE(offer->exact.texto, original);
        QCOMPARE(offer->exact.forma, Exact);
        QCOMPARE(offer->exact.credito.toLongLong(), 105);
        QVERIFY(offer->exact.debito.isNull());
        QCOMPARE(offer->prefix.texto, QStringLiteral("PIX RECEBIDO"));
        QCOMPARE(offer->prefix.forma, Prefix);
        QCOMPARE(offer->prefix.credito.toLongLong(), 105);

        RuleImpact exact = stagedImpact(*f.database, offer->exact);
        QCOMPARE(exact.lines, 2);
        QCOMPARE(exact.taken, 0);
        RuleImpact prefix = stagedImpact(*f.database, offer->prefix);
        QCOMPARE(prefix.lines, 3);
        QCOMPARE(prefix.taken, 0);
        // A longer prefix takes the lines of "DEP": shown, not hidden.
        HistoryRule deposito = offer->prefix;
        deposito.texto = QStringLiteral("DEPOSITO");
        const RuleImpact conflict = stagedImpact(*f.database, deposito);
        QCOMPARE(conflict.lines, 2);
        QCOMPARE(conflict.taken, 2);
        QCOMPARE(conflict.takenFrom, QStringList{QStringLiteral("DEP (prefixo)")});

        // No offer: the corrected text has no history for the direction,
        // takes no rule, or the original takes one already.
        QVERIFY(!offerRule(*f.database, 237, QStringLiteral("D"), original,
                           QStringLiteral("TED RECEBIDA")));
        QVERIFY(!offerRule(*f.database, 237, QStringLiteral("C"), original,
                           QStringLiteral("OUTRO TEXTO")));
        QVERIFY(!offerRule(*f.database, 237, QStringLiteral("C"), QStringLiteral("DEPOSITO 555"),
                           QStringLiteral("TED RECEBIDA")));

        // Kept, it takes the lines at once; taken back, it is gone.
        const qsizetype before = historyRules(*f.database, 237).size();
        addHistoryRule(*f.database, offer->prefix);
        QCOMPARE(
            ruleChoices(*f.database, 237, {{QStringLiteral("C"), original}}).constFirst().texto,
            QStringLiteral("PIX RECEBIDO"));
        forgetHistoryRule(*f.database, offer->prefix);
        QCOMPARE(historyRules(*f.database, 237).size(), before);
        f.database->rollback();
    });
}

void tst_HistoryRules::proposal_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("prefix");
    // The proposal stops before the first word that varies from line to line. "12/03" is such a
    // word, so the name behind it is dropped too.
    QTest::newRow("date and name")
        << QStringLiteral("PIX RECEBIDO 12/03 FULANO DE TAL") << QStringLiteral("PIX RECEBIDO");
    QTest::newRow("document number")
        << QStringLiteral("CHEQUE COMPENSADO 000123") << QStringLiteral("CHEQUE COMPENSADO");
    QTest::newRow("name after a separator")
        << QStringLiteral("TED RECEBIDA - JOAO SILVA") << QStringLiteral("TED RECEBIDA");
    // The colon belongs to the word "pagto:" and still ends the prefix there, without being kept.
    // The result is in upper case, like the stored rules.
    QTest::newRow("separator ending a word")
        << QStringLiteral("pagto: luz e agua") << QStringLiteral("PAGTO");
    QTest::newRow("nothing varies")
        << QStringLiteral("TARIFA BANCARIA") << QStringLiteral("TARIFA BANCARIA");
    // The first word already varies, so no fixed word is left and the proposal is empty.
    QTest::newRow("never less than a word") << QStringLiteral("123 PIX") << QString();
}

void tst_HistoryRules::proposal() {
    QFETCH(QString, text);
    QFETCH(QString, prefix);
    QCOMPARE(proposedPrefix(text), prefix);
}

// The main function runs without a GUI application. The moc file is included because the Q_OBJECT
// class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_HistoryRules)
#include "tst_historyrules.moc"

// One active rule per bank, text and form, kept by the database: an older
// database that repeats one keeps the oldest active and says so; the
// others stay, deactivated.
void tst_HistoryRules::oneActiveRuleKept() {
    OPEN_FIXTURE(f);
    QSqlDatabase sql = f.host.database();
    // Gives an empty text on success and the database's message on failure, so the same helper
    // serves for statements that must pass and for those that must be refused.
    const auto run = [&](const QString& statement) {
        QSqlQuery query(sql);
        return query.exec(statement) ? QString() : query.lastError().text();
    };
    // The first placeholder is the debit history, which later tells the rows apart, and the second
    // is the active flag.
    const QString insert =
        QStringLiteral("insert into orvex_fin.historico_conciliacao_extrato (codigo_banco,"
                       " historico_correspondente, forma_busca_hist_bancario,"
                       " codigo_historico_bancario_deb, atualiza_extrato)"
                       " values (237, 'TARIFA REPETIDA', 0, %1, %2)");
    QCOMPARE(run(insert.arg(101).arg(1)), QString());
    // A second active rule with the same bank, text and form is refused although its history
    // differs: the history is not part of the key.
    QVERIFY(!run(insert.arg(102).arg(1)).isEmpty());
    // Inactive repeats are allowed. This row stays off through the upgrade and is not among those
    // the warning counts.
    QCOMPARE(run(insert.arg(102).arg(0)), QString());

    // A database of before the step, which let two clerks repeat a rule.
    QCOMPARE(run(QStringLiteral("drop index orvex_fin.ux_historico_conciliacao_ativa")), QString());
    // With the stored version set back, upgrade runs the later steps again, including the one that
    // settles repeats and restores the index.
    QCOMPARE(run(QStringLiteral("update orvex_fin.versao_conciliacao set versao = 9")), QString());
    // A null flag counts as active. With history 101 that makes three active rules, of which one
    // stays and two are switched off, the number in the warning.
    for (int round = 0; round < 2; ++round)
        QCOMPARE(run(insert.arg(102).arg(QStringLiteral("null"))), QString());

    // Must be announced before upgrade runs. Qt Test also fails the test if the message never
    // comes.
    QTest::ignoreMessage(QtWarningMsg,
                         "Regra repetida do banco 237 para o histórico \"TARIFA REPETIDA\" "
                         "(exato): a mais antiga fica ativa, 2 desativada(s).");
    hostdb::upgrade(sql);
    // Declared outside ORVEX_TRY so that the list can still be read after it.
    QList<HistoryRule> kept;
    ORVEX_TRY(kept = historyRules(*f.database, 237));
    QStringList repeated;
    for (const HistoryRule& r : std::as_const(kept))
        if (r.texto == QLatin1String("TARIFA REPETIDA"))
            repeated << QStringLiteral("%1 %2")
                            .arg(r.debito.toInt())
                            .arg(r.ativa ? QStringLiteral("true") : QStringLiteral("false"));
    // Sorted as text, so the comparison does not depend on the order in which historyRules lists
    // the rules.
    repeated.sort();
    // The oldest (history 101) is the one left active.
    QCOMPARE(repeated, (QStringList{QStringLiteral("101 true"), QStringLiteral("102 false"),
                                    QStringLiteral("102 false"), QStringLiteral("102 false")}));
    // The index is back after the upgrade: an active repeat is refused again, while an inactive
    // one still goes in.
    QVERIFY(!run(insert.arg(102).arg(1)).isEmpty());
    QCOMPARE(run(insert.arg(102).arg(0)), QString());
}
