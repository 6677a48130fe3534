/*
 * Fills the demo's card account with gross sales in the books and the net amounts the bank credits
 * for them. Two tables drive it, vendas for the movements and liquidacoes for the statement
 * entries, linked by day and history code. The inserts run from account, histories and fee rules
 * to statements, then movements and entries, because an entry is attached by looking up its
 * statement.
 */
#include "hostdb/DemoCards.h"

#include "hostdb/Rows.h"

#include <QSqlQuery>

namespace hostdb {

namespace {

constexpr int conta = cardAccount;
// History codes that follow on from 101 to 107, which the rest of the demo data takes.
constexpr int cielo = 108;
constexpr int rede = 109;
constexpr int taxa = 110;

// A row of either table: valor is gross for a sale and net for a settlement.
struct Linha {
    int daysAgo;
    int historico;
    const char* documento;
    double valor;
};

// The sales the books hold, dated on the day the acquirer pays them.
const Linha vendas[] = {
    {4, cielo, "CV2001", 412.30}, {4, cielo, "CV2002", 287.65}, {4, cielo, "CV2003", 150.05},
    {4, rede, "RD3001", 610.40},  {4, rede, "RD3002", 389.60},  {3, cielo, "CV2004", 300.00},
    {3, cielo, "CV2005", 200.00},
};

// What the bank credits: 850,00 less 2,5% for Cielo and 1.000,00 less
// 1,8% for Rede; then 500,00 less 6%, beyond Cielo's 3%.
const Linha liquidacoes[] = {
    {4, cielo, "CIELO-0411", 828.75},
    {4, rede, "REDE-0411", 982.00},
    {3, cielo, "CIELO-0412", 470.00},
};

} // namespace

void insertCardDemo(QSqlDatabase& db, const QDate& today) {
    Rows conta_(db, QStringLiteral("insert into orvex_fin.conta_corrente"
                                   " (sequencial_conta_corrente, sequencial_agencia,"
                                   " codigo_empresa, numero_conta, digito, nome, ativa)"
                                   " values (?, 1, 1, '13579', '1', 'BB Recebíveis Cartão', 'S')"));
    conta_.add({conta});

    Rows historico(
        db, QStringLiteral("insert into orvex_fin.historico_bancario (codigo_historico_bancario,"
                           " descricao, gerar_movimento_bancario, codigo_especie_movimento,"
                           " codigo_empenho, codigo_objeto_custo) values (?, ?, 0, ?, ?, ?)"));
    historico.add(
        {cielo, QStringLiteral("Venda cartão Cielo"), QStringLiteral("CRE"), 3103, QVariant()});
    historico.add(
        {rede, QStringLiteral("Venda cartão Rede"), QStringLiteral("CRE"), 3103, QVariant()});
    // Unlike the two sales histories, the fee carries a cost object. Codes 3101, 3103 and 10 are
    // inserted by insertBudget(), which runs earlier.
    historico.add({taxa, QStringLiteral("Taxa de cartão"), QStringLiteral("DEB"), 3101, 10});

    Rows regra(db, QStringLiteral("insert into orvex_fin.taxa_cartao (id_taxa_cartao,"
                                  " sequencial_conta_corrente, adquirente,"
                                  " historico_correspondente, forma_busca, percentual_maximo,"
                                  " valor_maximo, codigo_historico_bancario)"
                                  " values (?, ?, ?, ?, ?, ?, ?, ?)"));
    // A 3% limit and no limit in money: 21.25 off 850.00 is 2.5% and fits, while 30.00 off 500.00
    // is 6% and does not.
    regra.add({1, conta, QStringLiteral("Cielo"), QStringLiteral("Venda cartão Cielo"), 0, 3.00,
               QVariant(), taxa});
    // Limits of both kinds, and the settlement is within each: 18.00 off 1000.00 is 1.8%, and
    // below 50.00.
    regra.add({2, conta, QStringLiteral("Rede"), QStringLiteral("Venda cartão Rede"), 1, 2.00,
               50.00, taxa});

    Rows extrato(
        db, QStringLiteral("insert into orvex_fin.extrato_bancario (id_extrato_bancario,"
                           " sequencial_conta_corrente, data_movimento, situacao, origem)"
                           " values (nextval('ORVEX_FIN.SQ_EXTRATO_BANCARIO'), ?, ?, 'A', 'M')"));
    // Must cover every daysAgo used in liquidacoes, or that settlement finds no statement to join.
    for (int daysAgo : {4, 3})
        extrato.add({conta, extrato.day(today.addDays(-daysAgo))});

    QSqlQuery ultimo(db);
    // The keys of this table are numbered by hand, so they go on from the highest one present; on
    // an empty table the first is 1.
    ultimo.exec(QStringLiteral("select coalesce(max(sequencial_movimento_bancario), 0)"
                               " from orvex_fin.movimento_bancario"));
    qint64 key = ultimo.next() ? ultimo.value(0).toLongLong() : 0;
    Rows movimento(db,
                   QStringLiteral("insert into orvex_fin.movimento_bancario"
                                  " (sequencial_movimento_bancario, sequencial_conta_corrente,"
                                  " codigo_especie_movimento, codigo_historico, documento,"
                                  " situacao, data, valor) values (?, ?, 'CRE', ?, ?, 'A', ?, ?)"));
    for (const Linha& v : vendas)
        movimento.add({++key, conta, v.historico, QString::fromLatin1(v.documento),
                       movimento.day(today.addDays(-v.daysAgo)), v.valor});

    // The statement's id came from a sequence, so it is looked up by account and day. When no
    // statement matches, the select yields nothing and no entry is inserted.
    Rows item(
        db, QStringLiteral("insert into orvex_fin.extrato_bancario_item (id_extrato_bancario_item,"
                           " id_extrato_bancario, codigo_historico_bancario, documento, valor,"
                           " codigo_especie_movimento)"
                           " select nextval('ORVEX_FIN.SQ_EXTRATO_BANCARIO_ITEM'),"
                           " e.id_extrato_bancario, ?, ?, ?, 'CRE'"
                           " from orvex_fin.extrato_bancario e"
                           " where e.sequencial_conta_corrente = ? and e.data_movimento = ?"));
    // The values follow the order of the placeholders: three for the entry itself, then the
    // account and day that find its statement.
    for (const Linha& l : liquidacoes)
        item.add({l.historico, QString::fromLatin1(l.documento), l.valor, conta,
                  item.day(today.addDays(-l.daysAgo))});
}

} // namespace hostdb
