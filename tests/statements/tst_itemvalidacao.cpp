/*
 * Checks the rules for statement entries without a window: the rows of the lookup queries, the
 * checks run on leaving a column, and the validation before writing. The tests are table driven,
 * with a _data function for the cases and a test that runs once for each. A case takes an entry
 * row from item(), fills it from a text of assignments through set(), calls the check and compares
 * message, focus and the fields left in the row. The rows are cancelled and not posted, so the
 * cases can share one database created in initTestCase().
 */
#include "TestConnection.h"
#include "TestHostDatabase.h"
#include "WindowTexts.h"

#include "db/Query.h"
#include "host/Errors.h"
#include "statements/ItemLookups.h"
#include "statements/core/ItemSql.h"
#include "statements/core/ItemValidacao.h"

#include <QSqlQuery>
#include <QTest>

using namespace statements;

// Lets the enum be a column type of the test tables and be read back with QFETCH. It has to stand
// outside any namespace and before the first use.
Q_DECLARE_METATYPE(statements::ColunaItem)

// The entry checks on the demo data: commitments 3101 to 3106, cost
// objects 10 and 20 (30 inactive), accounting accounts 11 to 14 under the
// parent 1, customers 1 and 2, histories 101 to 107 (102 gives an undefined
// credit). A stored entry 990001 has history 102.
class TstItemValidacao : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHostDatabase> m_host;
    // Bound from m_host and therefore released before it, both in cleanupTestCase() and by the
    // order of these members.
    std::unique_ptr<db::Database> m_dataBase;

    // The entry query over the stored test entry, in edit state, or a new
    // row of it.
    std::unique_ptr<db::Query> item(bool novo) {
        // Statement 990000 holds the single entry 990001, so after open() the row to edit is that
        // one. Callers wrap the call in ORVEX_TRY and end with cancel().
        auto q = std::make_unique<db::Query>();
        q->setSql(itemSelectSql());
        q->setParam(QStringLiteral("ID_EXTRATO_BANCARIO"), 990000);
        q->open();
        if (novo) {
            q->insert();
            // A new row starts as a manual entry; a case that needs an imported one overwrites
            // this with ORIGEM=A.
            q->setFieldValue(QStringLiteral("ORIGEM"), QStringLiteral("M"));
        } else {
            // Keeps the stored history 102 as the previous value, which the history check compares
            // with the new one.
            q->edit();
        }
        return q;
    }

    // Applies "FIELD=value" pairs from left to right. Empty parts are skipped, so a text may end
    // in a semicolon and be extended. The word null clears a field, while "FIELD=" sets an empty
    // text. Values are handed over as strings.
    static void set(db::Query& q, const QString& assignments) {
        for (const QString& pair : assignments.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString name = pair.section(QLatin1Char('='), 0, 0).trimmed();
            // Takes everything after the first equals sign, so a value may contain further ones.
            const QString value = pair.section(QLatin1Char('='), 1).trimmed();
            q.setFieldValue(name, value == QLatin1String("null") ? QVariant() : QVariant(value));
        }
    }

private Q_SLOTS:
    // Builds the demo database once for all tests and adds an open statement with one entry. The
    // statement is inserted first because the entry refers to its id.
    void initTestCase() {
        m_host = std::make_unique<TestHostDatabase>(TestHostDatabase::Content::Demo);
        ORVEX_CREATE_HOST_DB(*m_host);
        m_dataBase = m_host->bindDataBase();
        QSqlQuery q(m_host->database());
        QVERIFY(
            q.exec(QStringLiteral("insert into orvex_fin.extrato_bancario (id_extrato_bancario,"
                                  " sequencial_conta_corrente, data_movimento, situacao, origem)"
                                  " values (990000, 1, '2001-01-01', 'A', 'M')")));
        // The species CRE and document D1 are what the case "same history again" expects to find
        // unchanged.
        QVERIFY(q.exec(QStringLiteral(
            "insert into orvex_fin.extrato_bancario_item (id_extrato_bancario_item,"
            " id_extrato_bancario, codigo_historico_bancario, documento, valor,"
            " codigo_especie_movimento, origem) values (990001, 990000, 102, 'D1', 10, 'CRE',"
            " 'M')")));
    }

    void cleanupTestCase() {
        // The binding is released before the host database it was made from.
        m_dataBase.reset();
        m_host.reset();
    }

    // The lookups' rows: the account lookup offers the company's active,
    // financial leaf accounts in a unified chart, every active financial
    // commitment otherwise; cost objects follow the commitment.
    void lookupRows_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("codigos");
        // Of the demo commitments 3101 to 3106, the inactive 3104 and the non-financial 3105 are
        // left out.
        QTest::newRow("commitments")
            << pesquisaEmpenhoSql(false, 1) << QStringList{"3101", "3102", "3103", "3106"};
        // Under the unified chart 3106 drops out as well; preWriteValidation refuses the same
        // commitment because of its accounting account.
        QTest::newRow("unified accounts")
            << pesquisaEmpenhoSql(true, 1) << QStringList{"3101", "3102", "3103"};
        QTest::newRow("objects of a commitment")
            << pesquisaObjetoCustoSql(true, 0, 3102) << QStringList{"10", "20"};
        // Commitment 3101 with account 11 leaves only object 10, which is why object 20 is refused
        // for 3101 in the checks further down.
        QTest::newRow("unified: objects of the account's cost table")
            << pesquisaObjetoCustoSql(true, 1, 3101, 11) << QStringList{"10"};
        // Commitment 0 means no restriction by commitment; the inactive object 30 is still
        // missing.
        QTest::newRow("active objects")
            << pesquisaObjetoCustoSql(false, 0, 0) << QStringList{"10", "20"};
    }

    // Compares the first column of the result as a sorted list, so the order the query gives is
    // not tested.
    void lookupRows() {
        QFETCH(QString, sql);
        QFETCH(QStringList, codigos);
        db::Query q;
        q.setSql(sql);
        ORVEX_TRY(q.open());
        QStringList vistos;
        for (int r = 0; r < q.recordCount(); ++r)
            vistos << QString::number(q.value(r, 0).toLongLong());
        // Sorts as text, so expected codes must be written in text order. Codes of equal length,
        // as here, sort the same as numbers.
        vistos.sort();
        QCOMPARE(vistos, codigos);
    }

    // One table serves four checks, and the letter in "coluna" picks which one runs. An empty
    // message together with Nenhuma means the check passes.
    void columnExitChecks_data() {
        QTest::addColumn<bool>("novo");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<int>("plano");
        QTest::addColumn<QString>("valores");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<statements::ColunaItem>("foco");
        QTest::addColumn<QString>("depois"); // field=value the row holds afterwards
        const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
        using C = ColunaItem;
        row("empty history") << true << "H"
                             << "A" << 0 << "CODIGO_HISTORICO_BANCARIO=null"
                             << "" << C::Nenhuma << "";
        // The statement is reconciled here, yet nothing is refused: history 0 counts as no
        // history, whereas 101 in the next case is stopped by the status.
        row("history 0") << true << "H"
                         << "C" << 0 << "CODIGO_HISTORICO_BANCARIO=0"
                         << "" << C::Nenhuma << "";
        row("history on reconciled")
            << true << "H"
            << "C" << 0 << "CODIGO_HISTORICO_BANCARIO=101"
            << "O Extrato Bancário não está em aberto. O Histórico não pode ser alterado. !"
            << C::Historico << "";
        // Status D does not block a change of history, so the check gets as far as looking up 999.
        // The commitment must be empty afterwards.
        row("unknown history") << true << "H"
                               << "D" << 0 << "CODIGO_HISTORICO_BANCARIO=999"
                               << "Histórico Bancário inexistente !" << C::Historico
                               << "CODIGO_EMPENHO=";
        // Only the history is entered; the species, document, commitment, cost object and
        // description expected afterwards are all filled in by the check.
        row("new entry takes defaults")
            << true << "H"
            << "A" << 0 << "CODIGO_HISTORICO_BANCARIO=104"
            << "" << C::Nenhuma
            << "CODIGO_ESPECIE_MOVIMENTO=DEB;DOCUMENTO=.;CODIGO_EMPENHO=3102;"
               "CODIGO_OBJETO_CUSTO=10;DESCRICAO=Pagamento a fornecedor";
        // Species and document were already entered and survive, unlike in the case before, where
        // they were empty and took the defaults.
        row("species kept, account replaced")
            << true << "H"
            << "A" << 0 << "CODIGO_ESPECIE_MOVIMENTO=CRE;DOCUMENTO=X;CODIGO_HISTORICO_BANCARIO=103"
            << "" << C::Nenhuma << "CODIGO_ESPECIE_MOVIMENTO=CRE;DOCUMENTO=X;CODIGO_EMPENHO=";
        // Edits the stored entry: 102 gives an undefined credit and 101 does not, so the change is
        // refused. The row must hold 102 again afterwards, with that history's description.
        row("credit history to plain")
            << false << "H"
            << "A" << 0 << "CODIGO_HISTORICO_BANCARIO=101"
            << "O Histórico não pode ser alterado pois o novo historico Não Gera Crédito "
               "Indefinido, divergindo do anterior! Faça um novo lançamento"
            << C::Historico << "CODIGO_HISTORICO_BANCARIO=102;DESCRICAO=Tarifa bancária";
        // Entering the stored history once more is no change of kind, so it passes and leaves CRE
        // and D1 alone.
        row("same history again") << false << "H"
                                  << "A" << 0 << "CODIGO_HISTORICO_BANCARIO=102"
                                  << "" << C::Nenhuma
                                  << "CODIGO_ESPECIE_MOVIMENTO=CRE;DOCUMENTO=D1";
        row("unknown commitment") << true << "E"
                                  << "A" << 0 << "CODIGO_EMPENHO=9999"
                                  << "Empenho não encontrado!!" << C::Empenho << "";
        row("inactive commitment") << true << "E"
                                   << "A" << 0 << "CODIGO_EMPENHO=3104"
                                   << "Empenho Desativado!!" << C::Empenho << "";
        row("commitment not financial")
            << true << "E"
            << "A" << 0 << "CODIGO_EMPENHO=3105"
            << "Empenho não ativado para Financeiro!!" << C::Empenho << "";
        row("good commitment") << true << "E"
                               << "A" << 0 << "CODIGO_EMPENHO=3101"
                               << "" << C::Nenhuma << "";
        // Object 20 exists and is active but is not among those of 3101. The next case pairs it
        // with 3102, where it is accepted.
        row("object not of the commitment")
            << true << "O"
            << "A" << 0 << "CODIGO_EMPENHO=3101;CODIGO_OBJETO_CUSTO=20"
            << "Objeto de Custo não cadastrado ou não pertence a Conta Contábil informada !"
            << C::ObjetoCusto << "";
        row("object of the commitment") << true << "O"
                                        << "A" << 0 << "CODIGO_EMPENHO=3102;CODIGO_OBJETO_CUSTO=20"
                                        << "" << C::Nenhuma << "";
        // Without a commitment there is nothing the object has to belong to, so object 20 passes.
        row("object without account") << true << "O"
                                      << "A" << 0 << "CODIGO_OBJETO_CUSTO=20"
                                      << "" << C::Nenhuma << "";
        row("unknown customer") << true << "C"
                                << "A" << 0 << "CODIGO_CLIENTE=77"
                                << "Cliente não encontrado!" << C::Cliente << "";
        row("customer") << true << "C"
                        << "A" << 0 << "CODIGO_CLIENTE=2"
                        << "" << C::Nenhuma << "";
    }

    // A check's message is in the session's language.
    void messageInTheSessionsLanguage() {
        // Created before the check runs, since the message text is compared as the check returns
        // it.
        windowtexts::SessionLanguage english(3);
        std::unique_ptr<db::Query> q;
        ORVEX_TRY(q = item(true));
        set(*q, QStringLiteral("CODIGO_HISTORICO_BANCARIO=999"));
        Verificacao r;
        ORVEX_TRY(r = saidaHistorico(*q, ContextoItem{0, 1, QStringLiteral("D")}));
        // An empty result means no objection, so it is tested before the text is read through it.
        QVERIFY(r);
        QCOMPARE(r->texto, QStringLiteral("Bank History does not exist!"));
        q->cancel();
    }

    // Runs one case of the table: prepare the row, call the check for its column, then compare the
    // answer and what the row holds.
    void columnExitChecks() {
        QFETCH(bool, novo);
        QFETCH(QString, coluna);
        QFETCH(QString, situacao);
        QFETCH(int, plano);
        QFETCH(QString, valores);
        QFETCH(QString, mensagem);
        QFETCH(statements::ColunaItem, foco);
        QFETCH(QString, depois);
        std::unique_ptr<db::Query> q;
        ORVEX_TRY(q = item(novo));
        set(*q, valores);
        const ContextoItem contexto{plano, 1, situacao};
        Verificacao r;
        // Any letter other than H, E and O ends in the customer check, so a mistyped letter in the
        // table would silently test that one.
        ORVEX_TRY(r = coluna == QLatin1String("H")   ? saidaHistorico(*q, contexto)
                      : coluna == QLatin1String("E") ? saidaEmpenho(*q)
                      : coluna == QLatin1String("O") ? saidaObjetoCusto(*q, contexto)
                                                     : saidaCliente(*q));
        // An empty result is mapped to an empty text and Nenhuma, which lets passing and refusing
        // cases share the same two comparisons.
        QCOMPARE(r ? r->texto : QString(), mensagem);
        QCOMPARE(r ? r->foco : ColunaItem::Nenhuma, foco);
        // Unlike set(), this does not trim, so the pairs must be written without blanks around
        // names and values. "CODIGO_EMPENHO=" demands an empty field.
        for (const QString& pair : depois.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            QCOMPARE(q->fieldByName(pair.section(QLatin1Char('='), 0, 0)).asString(),
                     pair.section(QLatin1Char('='), 1));
        // Drops the changes, so the stored entry still has history 102 when the next case edits
        // it.
        q->cancel();
    }

    // The last column tells which cost object the row must hold after the check, because
    // validation may clear it.
    void preWriteValidation_data() {
        QTest::addColumn<int>("plano");
        QTest::addColumn<QString>("valores");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("objetoDepois");
        const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
        // Ends in a semicolon so that cases can append their own assignments directly.
        const char* base = "CODIGO_HISTORICO_BANCARIO=107;CODIGO_ESPECIE_MOVIMENTO=DEB;";
        // A missing value is refused but an entered 0 is accepted in the next case, so null and
        // zero must not be treated alike.
        row("no value") << 0 << QString::fromLatin1(base) << "Valor inválido. !"
                        << "";
        row("value 0") << 0 << QString::fromLatin1(base) + "VALOR=0"
                       << ""
                       << "";
        // ORIGEM=A replaces the M that item() puts into a new row, and so makes this an imported
        // entry. History 101 together with CRE is then refused.
        row("imported, other species")
            << 0 << "ORIGEM=A;VALOR=1;CODIGO_HISTORICO_BANCARIO=101;CODIGO_ESPECIE_MOVIMENTO=CRE"
            << "Quando a Origem foi Automático, Só é pemitido alterar o Histórico para o mesmo "
               "tipo de Espécie do Histórico anterior. Verifique!"
            << "";
        // The carriage return is part of the expected message and is compared with the rest.
        row("commitment forbids movement")
            << 0
            << "VALOR=1;CODIGO_HISTORICO_BANCARIO=101;CODIGO_ESPECIE_MOVIMENTO=DEB;"
               "CODIGO_EMPENHO=3106"
            << "Empenho não permitido!\rO Histórico informado gera Movimento Bancário porém o "
               "Empenho não permite essa geração."
            << "";
        // The same entry as before except for the commitment: 3103 has no permission stored at
        // all, and that does not forbid the movement.
        row("null permission passes")
            << 0
            << "VALOR=1;CODIGO_HISTORICO_BANCARIO=101;CODIGO_ESPECIE_MOVIMENTO=DEB;"
               "CODIGO_EMPENHO=3103"
            << ""
            << "";
        // A refused object stays in the row, here 20, so the clerk can see and correct it.
        row("object not of the commitment")
            << 0 << QString::fromLatin1(base) + "VALOR=1;CODIGO_EMPENHO=3101;CODIGO_OBJETO_CUSTO=20"
            << "Objeto de Custo não cadastrado ou não pertence ao empenho informado !"
            << "20";
        // The values are those of the case before; only the chart setting changes from 0 to 1, and
        // with it the rule and the message.
        row("unified: other object than the account's one")
            << 1 << QString::fromLatin1(base) + "VALOR=1;CODIGO_EMPENHO=3101;CODIGO_OBJETO_CUSTO=20"
            << "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de "
               "Rateio! "
            << "20";
        // Leaving the object out is refused as well, since the account of 3101 has a cost object
        // of its own.
        row("unified: no object for an account with one")
            << 1 << QString::fromLatin1(base) + "VALOR=1;CODIGO_EMPENHO=3101"
            << "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de "
               "Rateio! "
            << "";
        // Passes without a message but changes the row: object 20 goes in and an empty field comes
        // out.
        row("unified: object cleared for an account without costs")
            << 1 << QString::fromLatin1(base) + "VALOR=1;CODIGO_EMPENHO=3103;CODIGO_OBJETO_CUSTO=20"
            << ""
            << "";
        row("unified: account of another company")
            << 1 << QString::fromLatin1(base) + "VALOR=1;CODIGO_EMPENHO=3106"
            << "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
               "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "
            << "";
        // Object 20 fits the account of 3102, so here it is neither refused nor cleared.
        row("unified: good") << 1
                             << QString::fromLatin1(base) +
                                    "VALOR=1;CODIGO_EMPENHO=3102;CODIGO_OBJETO_CUSTO=20"
                             << ""
                             << "20";
    }

    // Each case starts from a new row of an open statement, so only the chart setting and the
    // entered values differ.
    void preWriteValidation() {
        QFETCH(int, plano);
        QFETCH(QString, valores);
        QFETCH(QString, mensagem);
        QFETCH(QString, objetoDepois);
        std::unique_ptr<db::Query> q;
        ORVEX_TRY(q = item(true));
        set(*q, valores);
        Verificacao r;
        ORVEX_TRY(r = validaItem(*q, ContextoItem{plano, 1, QStringLiteral("A")}));
        QCOMPARE(r ? r->texto : QString(), mensagem);
        // Compared for refused cases as well, which shows that a refusal leaves the entered object
        // as it was.
        QCOMPARE(q->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asString(), objetoDepois);
        q->cancel();
    }
};

QTEST_MAIN(TstItemValidacao)
#include "tst_itemvalidacao.moc"
