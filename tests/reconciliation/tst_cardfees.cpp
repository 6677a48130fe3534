/*
 * Checks how a settlement paid net of a fee is grouped with the gross movements behind it, against
 * a demo database that `init` creates anew for each test. A day's statement is read into
 * proposals, accepting one records a group and books the difference as a fee movement, and undoing
 * the group or day, or deleting the statement, takes that fee back. The reconciliation calls go
 * through `m_dataBase`, while `value`, `exec` and `fees` prepare and inspect the tables by SQL
 * through `m_host`. Proposals count money in whole cents; the tables hold decimal amounts, so 2125
 * in one is 21.25 in the other.
 */
#include "JoinedThread.h"
#include "TestConnection.h"
#include "TestHostDatabase.h"

#include "db/Database.h"
#include "hostdb/HostDatabase.h"
#include "reconciliation/core/Agrupamentos.h"
#include "reconciliation/core/Conciliacao.h"
#include "reconciliation/core/MovimentoTaxa.h"
#include "reconciliation/core/TaxasCartao.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

using namespace reconciliation;

// The demo's card account 13579-1 (key 11): four days ago Cielo pays
// 850,00 of sales as 828,75 and Rede 1.000,00 as 982,00; three days ago
// Cielo pays 500,00 as 470,00, a fee beyond its rule.
class tst_CardFees : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void netSettlementsAreProposedWithTheirFee();
    void acceptingBooksTheFeeAndUndoTakesItBack();
    void theFeeBoundsOfTheRule_data();
    void theFeeBoundsOfTheRule();
    void withoutTheRightTheFeeIsNotBooked();
    void undoLeavesAFeeTheErpChanged();
    void deletingTheStatementTakesItsFeesBack();
    void aBatchDebitLeavesTheBankCharge();
    void twoClerksAcceptingAtOnceBookOneFee();
    void rulesAreCheckedBeforeTheyAreStored();
    void anOlderDatabaseGetsTheFeesAndKeepsItsDays();

private:
    // Counts back from the host database's own today, not from the system clock, so that the
    // offsets match the days the demo data was laid out on. Needs `m_host`, so it works only
    // between `init` and `cleanup`.
    QDate day(int daysAgo) const { return m_host->today().addDays(-daysAgo); }
    QVariant value(const QString& sql, const QVariantList& values = {}) const;
    void exec(const QString& sql, const QVariantList& values = {}) const;
    // The fee movements of account 11: "document value" each.
    QStringList fees() const;
    // The proposal whose single entry has that document.
    Agrupamento proposal(const AgrupamentosDoDia& dia, const QString& document) const;

    // Declared before `m_dataBase` because members are destroyed in reverse order: the bound
    // handle goes first, then the host it came from, even if `cleanup` did not run.
    std::unique_ptr<TestHostDatabase> m_host;
    std::unique_ptr<db::Database> m_dataBase;
};

// Qt Test calls this before each test function and again before each data row, so a fee booked or
// a rule changed by one case never reaches the next. The database has to be created before
// `bindDataBase` can hand out a handle to it.
void tst_CardFees::init() {
    m_host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo);
    ORVEX_CREATE_HOST_DB(*m_host);
    m_dataBase = m_host->bindDataBase();
}

// Runs after each test, also after a failed one. The handle is released before the host, the
// reverse of `init`.
void tst_CardFees::cleanup() {
    m_dataBase.reset();
    m_host.reset();
}

// Gives the first column of the first row, with `values` bound to the question marks in order.
// When the query fails or finds no row, the result is the text of the query's last error instead,
// which `toInt` and `toLongLong` turn into 0 unless it happens to be a number.
QVariant tst_CardFees::value(const QString& sql, const QVariantList& values) const {
    QSqlQuery query(m_host->database());
    query.prepare(sql);
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec() || !query.next())
        return query.lastError().text();
    return query.value(0);
}

// For the statements a test builds its situation with. A failure here ends the whole test program
// through `qFatal`, with the SQL and the driver's message, rather than letting a test go on with
// half its data in place.
void tst_CardFees::exec(const QString& sql, const QVariantList& values) const {
    QSqlQuery query(m_host->database());
    query.prepare(sql);
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec())
        qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
}

// Reads back what was really booked, independent of what the accept call returned. Sorted by
// document so that a list can be compared whole, and written with two decimals so that 18 reads
// "18.00". Only history 110 counts here: a fee booked under another history, such as the 101 of
// the batch debit test, does not show up.
QStringList tst_CardFees::fees() const {
    QSqlQuery query(m_host->database());
    query.exec(QStringLiteral("select documento, valor from orvex_fin.movimento_bancario"
                              " where sequencial_conta_corrente = 11 and codigo_historico = 110"
                              " order by documento"));
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char(' ') +
                    QString::number(query.value(1).toDouble(), 'f', 2);
    return rows;
}

// Proposals know their statement entry by key, not by document, so the key is looked up first and
// then compared. Only proposals with a single entry on the statement side can match. Without a
// match a default `Agrupamento` comes back, which is why callers check `comTaxa` or compare its
// figures before relying on it.
Agrupamento tst_CardFees::proposal(const AgrupamentosDoDia& dia, const QString& document) const {
    const qint64 entry =
        value(QStringLiteral("select id_extrato_bancario_item from orvex_fin.extrato_bancario_item"
                             " where documento = ?"),
              {document})
            .toLongLong();
    for (const Agrupamento& p : dia.propostas) {
        if (p.unicoNoExtrato && p.unico == entry)
            return p;
    }
    return {};
}

// For both settlements gross less fee must equal net: 85000 - 2125 = 82875 for Cielo, a fee of
// 2.5%, and 100000 - 1800 = 98200 for Rede, 1.8%. A single alternative makes each one acceptable
// without the clerk having to choose.
void tst_CardFees::netSettlementsAreProposedWithTheirFee() {
    ORVEX_TRY({
        const AgrupamentosDoDia dia = agrupamentosSugeridos(*m_dataBase, 11, day(4));
        QCOMPARE(dia.propostas.size(), 2);
        const struct {
            const char* document;
            const char* acquirer;
            qint64 gross, fee, net;
        } expected[] = {{"CIELO-0411", "Cielo", 85000, 2125, 82875},
                        {"REDE-0411", "Rede", 100000, 1800, 98200}};
        for (const auto& e : expected) {
            const Agrupamento p = proposal(dia, QLatin1String(e.document));
            QVERIFY2(p.comTaxa(), e.document);
            QCOMPARE(p.adquirente, QLatin1String(e.acquirer));
            QCOMPARE(p.alternativas.size(), 1);
            QCOMPARE(p.bruto(0), e.gross);
            QCOMPARE(p.taxas.first(), e.fee);
            QCOMPARE(p.centavos, e.net);
            QVERIFY(p.aceitavelSozinho());
        }
        // Beyond its rule's 3%, three days ago's settlement is not proposed.
        QVERIFY(agrupamentosSugeridos(*m_dataBase, 11, day(3)).propostas.isEmpty());
    });
}

// The whole round trip of one day: accept, reconcile, undo, propose again. The fees of 21.25 and
// 18.00 must reach the day's debit total as 39.25, so booking has to update `saldo_conta` and not
// just insert the movements. `dia` is read once at the start and its statement key is still valid
// for the undo, because accepting and reconciling keep the same statement. The undo must also
// empty `movimento_taxa_conciliacao`, otherwise a record would point at a fee that is gone.
void tst_CardFees::acceptingBooksTheFeeAndUndoTakesItBack() {
    ORVEX_TRY({
        const AgrupamentosDoDia dia = agrupamentosSugeridos(*m_dataBase, 11, day(4));
        QCOMPARE(aceitaAgrupamentosUnicos(*m_dataBase, dia), 2);
        QCOMPARE(fees(), (QStringList{"CIELO-0411 21.25", "REDE-0411 18.00"}));
        // Booked on the day, a debit of the day's totals.
        QCOMPARE(value(QStringLiteral("select valor_debito from orvex_fin.saldo_conta"
                                      " where sequencial_conta_corrente = 11 and data = ?"),
                       {m_host->isPostgres() ? QVariant(day(4))
                                             : QVariant(day(4).toString(Qt::ISODate))})
                     .toDouble(),
                 39.25);
        // Nothing proposed again, the fee movements included.
        QVERIFY(agrupamentosSugeridos(*m_dataBase, 11, day(4)).propostas.isEmpty());

        const ResultadoConciliacao run = concilia(*m_dataBase, 11, day(4));
        QCOMPARE(run.situacao, QStringLiteral("C"));
        QCOMPARE(value(QStringLiteral("select count(*) from orvex_fin.movimento_bancario"
                                      " where sequencial_conta_corrente = 11 and situacao = 'C'"))
                     .toInt(),
                 7);

        const Desfeito desfeito = desfazConciliacao(*m_dataBase, dia.extrato);
        QCOMPARE(desfeito.avisos, QStringList());
        QCOMPARE(fees(), QStringList());
        QCOMPARE(situacaoExtrato(*m_dataBase, 11, day(4)), std::optional(QStringLiteral("A")));
        QCOMPARE(value(QStringLiteral("select count(*) from orvex_fin.movimento_taxa_conciliacao"))
                     .toInt(),
                 0);
        // Proposed again as before.
        QCOMPARE(agrupamentosSugeridos(*m_dataBase, 11, day(4)).propostas.size(), 2);
    });
}

void tst_CardFees::theFeeBoundsOfTheRule_data() {
    // Both limits include their own value, and the tighter one decides. The first two rows have no
    // amount limit, so the percentage alone counts: 5.99% of 500,00 is 29,95, five cents short of
    // the 30,00 fee. In the last two, 10% would allow 50,00, so the amount decides: 30,00 passes
    // and 29,99 does not.
    QTest::addColumn<double>("percentual");
    QTest::addColumn<QVariant>("maximo");
    QTest::addColumn<bool>("proposed");
    // 30,00 of 500,00 is 6%.
    QTest::newRow("6% allows it") << 6.00 << QVariant() << true;
    QTest::newRow("5.99% does not") << 5.99 << QVariant() << false;
    QTest::newRow("the amount to the cent") << 10.0 << QVariant(30.00) << true;
    QTest::newRow("a cent less") << 10.0 << QVariant(29.99) << false;
}

// Changes the demo's rule 1 and reads the day three days ago, whose settlement the unchanged rule
// rejects. An invalid `maximo` stands for "no amount limit" and is bound as a null of type double,
// so that the parameter keeps a numeric type. When proposed, the fee is 50000 - 47000 = 3000
// cents.
void tst_CardFees::theFeeBoundsOfTheRule() {
    QFETCH(double, percentual);
    QFETCH(QVariant, maximo);
    QFETCH(bool, proposed);
    ORVEX_TRY({
        exec(QStringLiteral("update orvex_fin.taxa_cartao set percentual_maximo = ?,"
                            " valor_maximo = ? where id_taxa_cartao = 1"),
             {percentual, maximo.isValid() ? maximo : QVariant(QMetaType::fromType<double>())});
        const AgrupamentosDoDia dia = agrupamentosSugeridos(*m_dataBase, 11, day(3));
        QCOMPARE(dia.propostas.size(), proposed ? 1 : 0);
        if (proposed)
            QCOMPARE(dia.propostas.first().taxas, QList<qint64>{3000});
    });
}

// The missing right does not hide the proposal; it is refused on accepting. The single accept
// returns the message, the accept of all unambiguous ones counts 0, and neither may leave anything
// behind: a group without its fee would not add up to the statement entry, so the group table must
// stay empty too.
void tst_CardFees::withoutTheRightTheFeeIsNotBooked() {
    ORVEX_TRY({
        exec(QStringLiteral(
            "insert into orvex.direito_movimento_usuario (usuario, no_insert_movimento)"
            " select usuario(), 1 from dual"));
        QVERIFY(!podeIncluirMovimento(*m_dataBase));
        const AgrupamentosDoDia dia = agrupamentosSugeridos(*m_dataBase, 11, day(4));
        const Agrupamento p = proposal(dia, QStringLiteral("CIELO-0411"));
        QCOMPARE(aceitaAgrupamento(*m_dataBase, dia.extrato, p, p.alternativas.first()),
                 mensagemSemDireitoMovimento());
        QCOMPARE(aceitaAgrupamentosUnicos(*m_dataBase, dia), 0);
        QCOMPARE(fees(), QStringList());
        QCOMPARE(
            value(QStringLiteral("select count(*) from orvex_fin.agrupamento_conciliacao")).toInt(),
            0);
    });
}

// Undo removes a fee only while it is still as booked. Here 21.25 becomes 22.00 in between, so the
// group is dissolved without a refusal, but the movement stays and one warning names its key. The
// group is found through the fee movement, which is itself a member of it. Since that group is
// gone afterwards, a second undo is refused, and the later undo of the day has nothing to warn
// about and takes back only Rede's fee.
void tst_CardFees::undoLeavesAFeeTheErpChanged() {
    ORVEX_TRY({
        const AgrupamentosDoDia dia = agrupamentosSugeridos(*m_dataBase, 11, day(4));
        QCOMPARE(aceitaAgrupamentosUnicos(*m_dataBase, dia), 2);
        exec(QStringLiteral("update orvex_fin.movimento_bancario set valor = 22.00"
                            " where documento = 'CIELO-0411' and codigo_historico = 110"));
        const qint64 changed =
            value(QStringLiteral("select sequencial_movimento_bancario from"
                                 " orvex_fin.movimento_bancario where documento = 'CIELO-0411'"
                                 " and codigo_historico = 110"))
                .toLongLong();
        const QVariant group =
            value(QStringLiteral("select id_agrupamento from orvex_fin.agrupamento_conciliacao"
                                 " where sequencial_movimento_bancario = ?"),
                  {changed});
        const Desfeito undone = desfazAgrupamento(*m_dataBase, dia.extrato, group.toLongLong());
        QCOMPARE(undone.recusa, QString());
        QCOMPARE(undone.avisos.size(), 1);
        QVERIFY2(undone.avisos.first().contains(QString::number(changed)),
                 qPrintable(undone.avisos.first()));
        // The ERP's now: kept, and the other group's fee untouched.
        QCOMPARE(fees(), (QStringList{"CIELO-0411 22.00", "REDE-0411 18.00"}));
        QCOMPARE(desfazAgrupamento(*m_dataBase, dia.extrato, group.toLongLong()).recusa,
                 Texto::tr("Este agrupamento não existe mais."));
        // The day's undo takes the other one back.
        QCOMPARE(desfazConciliacao(*m_dataBase, dia.extrato).avisos, QStringList());
        QCOMPARE(fees(), QStringList{"CIELO-0411 22.00"});
    });
}

// Deletes the statement straight after accepting, with no undo in between, so the deletion itself
// has to take back both fees and their records. The day then has no status at all, not an open
// one.
void tst_CardFees::deletingTheStatementTakesItsFeesBack() {
    ORVEX_TRY({
        const AgrupamentosDoDia dia = agrupamentosSugeridos(*m_dataBase, 11, day(4));
        QCOMPARE(aceitaAgrupamentosUnicos(*m_dataBase, dia), 2);
        QCOMPARE(excluiExtrato(*m_dataBase, dia.extrato).avisos, QStringList());
        QCOMPARE(fees(), QStringList());
        QVERIFY(!situacaoExtrato(*m_dataBase, 11, day(4)));
        QCOMPARE(value(QStringLiteral("select count(*) from orvex_fin.movimento_taxa_conciliacao"))
                     .toInt(),
                 0);
    });
}

// The same mechanism on the debit side, where the bank takes more than the payments add up to:
// 120,00 + 80,00 = 200,00 against 203,50 leaves a charge of 350 cents. That is 1.75% of the
// payments, within the 2% of the rule stored here. The charge is booked under the rule's own
// history 101, hence the separate count at the end instead of `fees`.
void tst_CardFees::aBatchDebitLeavesTheBankCharge() {
    ORVEX_TRY({
        // Two supplier payments of 120,00 and 80,00 debited as 203,50.
        const qint64 next = value(QStringLiteral("select max(sequencial_movimento_bancario) + 1"
                                                 " from orvex_fin.movimento_bancario"))
                                .toLongLong();
        const QVariant dia4 =
            m_host->isPostgres() ? QVariant(day(4)) : QVariant(day(4).toString(Qt::ISODate));
        for (const auto& [key, document, amount] :
             {std::tuple{next, "PG1", 120.00}, std::tuple{next + 1, "PG2", 80.00}})
            exec(QStringLiteral("insert into orvex_fin.movimento_bancario"
                                " (sequencial_movimento_bancario, sequencial_conta_corrente,"
                                " codigo_especie_movimento, codigo_historico, documento, situacao,"
                                " data, valor) values (?, 11, 'DEB', 104, ?, 'A', ?, ?)"),
                 {key, QString::fromLatin1(document), dia4, amount});
        exec(QStringLiteral("insert into orvex_fin.extrato_bancario_item (id_extrato_bancario_item,"
                            " id_extrato_bancario, codigo_historico_bancario, documento, valor,"
                            " codigo_especie_movimento) select 9999, id_extrato_bancario, 104,"
                            " 'LOTE90', 203.50, 'DEB' from orvex_fin.extrato_bancario"
                            " where sequencial_conta_corrente = 11 and data_movimento = ?"),
             {dia4});
        RegraTaxa regra;
        regra.conta = 11;
        regra.adquirente = QStringLiteral("Banco do Brasil");
        regra.texto = QStringLiteral("Pagamento");
        regra.prefixo = true;
        regra.percentualMaximo = 2;
        regra.historico = 101;
        QCOMPARE(gravaRegraTaxa(*m_dataBase, regra), QString());

        const AgrupamentosDoDia dia = agrupamentosSugeridos(*m_dataBase, 11, day(4));
        const Agrupamento p = proposal(dia, QStringLiteral("LOTE90"));
        QVERIFY(p.comTaxa());
        QVERIFY(!p.credito);
        QCOMPARE(p.bruto(0), 20000);
        QCOMPARE(p.taxas, QList<qint64>{350});
        QCOMPARE(aceitaAgrupamento(*m_dataBase, dia.extrato, p, p.alternativas.first()), QString());
        QCOMPARE(value(QStringLiteral("select count(*) from orvex_fin.movimento_bancario"
                                      " where documento = 'LOTE90' and codigo_historico = 101"
                                      " and valor = 3.5"))
                     .toInt(),
                 1);
    });
}

// The first clerk accepts inside a transaction that stays open while a second one, in another
// thread, accepts the same proposal. The half second gives the second time to get to the accept
// before the first commits. Whichever way it is turned down, by a returned message or an
// exception, `second` must hold a text and only one fee may exist.
void tst_CardFees::twoClerksAcceptingAtOnceBookOneFee() {
    ORVEX_TRY({
        const AgrupamentosDoDia dia = agrupamentosSugeridos(*m_dataBase, 11, day(4));
        const Agrupamento p = proposal(dia, QStringLiteral("CIELO-0411"));
        m_dataBase->startTransaction();
        QCOMPARE(aceitaAgrupamento(*m_dataBase, dia.extrato, p, p.alternativas.first()), QString());

        const hostdb::ConnectionSpec spec = m_host->spec();
        QString second;
        const auto secondClerk = [&] {
            const QString name = QStringLiteral("second clerk");
            {
                // An exception must not leave the thread's function, as that would end the
                // program; its text is kept as the second clerk's outcome. `second` needs no lock,
                // because the test reads it only after waiting for the thread to finish.
                try {
                    // Opened inside the thread because Qt allows a connection to be used only from
                    // the thread that created it.
                    QSqlDatabase other = hostdb::open(spec, name);
                    // Declared before `database`, so the bytes whose pointer is bound outlive the
                    // object they are bound to.
                    QByteArray handle = name.toUtf8();
                    db::Database database(QStringLiteral("SecondClerk"));
                    database.bindHandle(handle.data());
                    second = aceitaAgrupamento(database, dia.extrato, p, p.alternativas.first());
                } catch (const std::exception& failure) {
                    second = QString::fromUtf8(failure.what());
                }
            }
            // Comes after the inner block has closed: Qt wants no `QSqlDatabase` or query of that
            // name alive when the connection is removed.
            QSqlDatabase::removeDatabase(name);
        };
        const JoinedThread clerk(QThread::create(secondClerk), [&] { m_dataBase->rollback(); });
        QTest::qWait(500);
        m_dataBase->commit();
        QVERIFY(clerk->wait(20000));
        QVERIFY2(!second.isEmpty(), "the second clerk's accept went through");
        QCOMPARE(fees(), QStringList{"CIELO-0411 21.25"});
    });
}

// Each refusal starts from a valid rule and spoils one field, so the message can only come from
// that field. The call that changes nothing proves the starting point valid, and it comes last
// because it really stores the rule, raising the count from 2 to 3; earlier, its text would
// already be taken for the cases after it.
void tst_CardFees::rulesAreCheckedBeforeTheyAreStored() {
    ORVEX_TRY({
        const QList<RegraTaxa> demo = regrasTaxa(*m_dataBase, 11);
        QCOMPARE(demo.size(), 2);
        QVERIFY(demo.at(1).reconhece(QStringLiteral("  venda CARTÃO rede antecipada")));
        QVERIFY(!demo.at(0).reconhece(QStringLiteral("Venda cartão Cielo antecipada")));

        const auto refusal = [&](auto change) {
            // A copy of a demo rule with `id` 0, to be stored as a new one, and a text of its own,
            // so that it does not clash with the rule it was copied from.
            RegraTaxa regra = demo.first();
            regra.id = 0;
            regra.texto = QStringLiteral("Outro histórico");
            change(regra);
            return gravaRegraTaxa(*m_dataBase, regra);
        };
        QCOMPARE(refusal([](RegraTaxa& r) { r.adquirente.clear(); }),
                 Texto::tr("Informe o nome da adquirente."));
        QCOMPARE(refusal([](RegraTaxa& r) { r.percentualMaximo = 100; }),
                 Texto::tr("A taxa máxima deve ser maior que 0% e menor que 100%."));
        QCOMPARE(refusal([](RegraTaxa& r) { r.valorMaximo = 0.0; }),
                 Texto::tr("O valor máximo da taxa deve ser maior que zero."));
        // A credit history cannot book a fee.
        QCOMPARE(refusal([](RegraTaxa& r) { r.historico = 108; }),
                 Texto::tr("O histórico da taxa deve ter uma espécie de débito."));
        QCOMPARE(refusal([&](RegraTaxa& r) { r.texto = demo.first().texto; }),
                 Texto::tr("Já existe uma taxa de cartão com este histórico nesta conta."));
        QCOMPARE(refusal([](RegraTaxa&) {}), QString());
        QCOMPARE(regrasTaxa(*m_dataBase, 11).size(), 3);
        QCOMPARE(excluiRegraTaxa(*m_dataBase, demo.first().id), QString());
        QCOMPARE(excluiRegraTaxa(*m_dataBase, demo.first().id),
                 Texto::tr("Esta taxa de cartão não existe mais."));
    });
}

// A database of before the fees: the step's tables and routines gone, the
// version one back. Opened again, it gets them and keeps every movement.
void tst_CardFees::anOlderDatabaseGetsTheFeesAndKeepsItsDays() {
    // Counted before anything is dropped, to compare after the upgrade.
    const int movements =
        value(QStringLiteral("select count(*) from orvex_fin.movimento_bancario")).toInt();
    QStringList older{QStringLiteral("drop table orvex_fin.taxa_cartao"),
                      QStringLiteral("drop table orvex_fin.movimento_taxa_conciliacao"),
                      QStringLiteral("drop table orvex.direito_movimento_usuario"),
                      QStringLiteral("delete from orvex.mensagem_erro_padrao where ordem > 20405"),
                      // The database as it was before the fees' step (the 8th).
                      QStringLiteral("update orvex_fin.versao_conciliacao set versao = 7")};
    // These routines are dropped separately only on PostgreSQL; the upgrade has to bring them back
    // along with the tables.
    if (m_host->isPostgres())
        older << QStringLiteral("drop function public.inclui_movimento")
              << QStringLiteral("drop function public.exclui_movimento")
              << QStringLiteral("drop function public.get_no_insert_movimento");
    // Not prepared: PostgreSQL prepares no DDL.
    for (const QString& sql : std::as_const(older)) {
        QSqlQuery query(m_host->database());
        QVERIFY2(query.exec(sql), qPrintable(sql + query.lastError().text()));
    }
    // A named copy to pass to `upgrade`; copies of a `QSqlDatabase` share one connection, so this
    // works on the same database the statements above changed.
    QSqlDatabase database = m_host->database();
    hostdb::upgrade(database);
    QCOMPARE(value(QStringLiteral("select count(*) from orvex_fin.movimento_bancario")).toInt(),
             movements);
    QCOMPARE(value(QStringLiteral("select count(*) from orvex.mensagem_erro_padrao"
                                  " where ordem in (20406, 20407)"))
                 .toInt(),
             2);
    // The tables return without the demo's rules. With no rule for the account, no difference
    // counts as a fee, so the day that otherwise yields two proposals yields none. An empty rights
    // table must not block anyone: the user may still book movements.
    ORVEX_TRY({
        QVERIFY(regrasTaxa(*m_dataBase, 11).isEmpty());
        QVERIFY(podeIncluirMovimento(*m_dataBase));
        // The day's groups without fees: the settlements left divergent.
        QVERIFY(agrupamentosSugeridos(*m_dataBase, 11, day(4)).propostas.isEmpty());
        QCOMPARE(concilia(*m_dataBase, 11, day(4)).situacao, QStringLiteral("D"));
    });
}

// Runs with a `QCoreApplication`, so no display is needed; the event loop that `qWait` uses is
// still there.
QTEST_GUILESS_MAIN(tst_CardFees)
#include "tst_cardfees.moc"
