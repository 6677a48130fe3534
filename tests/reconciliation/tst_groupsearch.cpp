/*
 * Checks the search that pairs one item of a bank statement or of the books with a group of items
 * from the other side adding up to the same amount. Tests build both lists with credito, debito
 * and comTaxa, pass them to GroupSearch::busca and compare the proposals it returns. A proposal
 * names the single item, its side and the alternative member sets, and tells whether the search
 * was complete and whether it may be accepted without a person choosing. Amounts are whole cents,
 * so sums are compared exactly. Two tests are driven by tables; the others build their own lists.
 */
#include "reconciliation/core/GroupSearch.h"

#include <QRandomGenerator>
#include <QTest>

using reconciliation::Agrupamento;
using reconciliation::GroupSearch;
using reconciliation::ItemAgrupavel;

using Itens = QList<ItemAgrupavel>;
using Membros = QList<QList<qint64>>;

// Lets addColumn and QFETCH carry the list inside a QVariant. The macro specialises a template of
// the global namespace, so it has to stand outside the anonymous one below.
Q_DECLARE_METATYPE(Itens)

namespace {

// The flag is the direction, true for a credit. Amounts are given positive for both directions, so
// a debit is not a negative number.
ItemAgrupavel credito(qint64 id, qint64 centavos) {
    return {id, true, centavos};
}
ItemAgrupavel debito(qint64 id, qint64 centavos) {
    return {id, false, centavos};
}
// A settlement whose fee may be up to `taxaMaxima` cents.
ItemAgrupavel comTaxa(ItemAgrupavel item, qint64 taxaMaxima) {
    // `item` is a copy, so the caller's item keeps its own allowance.
    item.taxaMaxima = taxaMaxima;
    return item;
}

} // namespace

class tst_GroupSearch : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row
    // that one adds.
    void propostas_data();
    void propostas();
    void alternativasNuncaEscolhidas();
    void itemDisputadoNaoEhAceitoSozinho();
    void limiteDePassosDeixaIncompleta();
    void gruposPlantadosEntreMilItens();
    void taxas_data();
    void taxas();
};

void tst_GroupSearch::propostas_data() {
    // `unicoNoExtrato` tells which side holds the single item: when true, `unico` is a statement
    // id and the members are movements; when false it is the reverse. An empty `alternativas`
    // stands for no proposal at all.
    QTest::addColumn<Itens>("extrato");
    QTest::addColumn<Itens>("movimentos");
    QTest::addColumn<bool>("unicoNoExtrato");
    QTest::addColumn<qint64>("unico");
    QTest::addColumn<Membros>("alternativas");

    // A card acquirer's net credit against three receipts of the day.
    QTest::newRow("one credit, three receipts")
        << Itens{credito(1, 150000)}
        << Itens{credito(10, 40000), credito(11, 60000), credito(12, 50000), debito(13, 1)} << true
        << qint64(1) << Membros{{10, 11, 12}};
    // A payment batch: one book debit, several bank lines.
    QTest::newRow("one book debit, two bank lines")
        << Itens{debito(1, 12345), debito(2, 7655), credito(3, 20000)} << Itens{debito(10, 20000)}
        << false << qint64(10) << Membros{{1, 2}};
    // Six is the largest group size, and here 100 + 200 + ... + 600 = 2100 needs all six.
    QTest::newRow("six members") << Itens{credito(1, 2100)}
                                 << Itens{credito(11, 100), credito(12, 200), credito(13, 300),
                                          credito(14, 400), credito(15, 500), credito(16, 600)}
                                 << true << qint64(1) << Membros{{11, 12, 13, 14, 15, 16}};
    // Equal members are different subsets, and the same value twice a valid one.
    QTest::newRow("members of equal value")
        << Itens{credito(1, 1000)} << Itens{credito(10, 500), credito(11, 500)} << true << qint64(1)
        << Membros{{10, 11}};
    // The receipts add up to 150000, one cent under the credit. Without an allowance there is no
    // tolerance.
    QTest::newRow("a cent short") << Itens{credito(1, 150001)}
                                  << Itens{credito(10, 40000), credito(11, 60000),
                                           credito(12, 50000)}
                                  << true << qint64(1) << Membros{};
    // 40000 + 60000 would match the amount, but debits cannot make up a credit.
    QTest::newRow("other direction")
        << Itens{credito(1, 100000)} << Itens{debito(10, 40000), debito(11, 60000)} << true
        << qint64(1) << Membros{};
    // 30000 - 10000 = 20000 would fit if debits were subtracted. They are not: members must share
    // the direction of the single item.
    QTest::newRow("mixed directions do not add up")
        << Itens{credito(1, 20000)} << Itens{credito(10, 30000), debito(11, 10000)} << true
        << qint64(1) << Membros{};
    // Any six of these reach only 600, so 700 would take all seven.
    QTest::newRow("seven members are too many")
        << Itens{credito(1, 700)}
        << Itens{credito(11, 100), credito(12, 100), credito(13, 100), credito(14, 100),
                 credito(15, 100), credito(16, 100), credito(17, 100)}
        << true << qint64(1) << Membros{};
    // An equal pair is a one-to-one match, which this search leaves alone; a group has at least
    // two members.
    QTest::newRow("one member is no group")
        << Itens{credito(1, 700)} << Itens{credito(11, 700)} << true << qint64(1) << Membros{};
    // If zero were allowed as a member, 700 + 0 would turn a plain pair into a group of two.
    QTest::newRow("zero and empty values are left out")
        << Itens{credito(1, 700), credito(2, 0)} << Itens{credito(11, 700), credito(12, 0)} << true
        << qint64(1) << Membros{};
}

void tst_GroupSearch::propostas() {
    QFETCH(Itens, extrato);
    QFETCH(Itens, movimentos);
    QFETCH(bool, unicoNoExtrato);
    QFETCH(qint64, unico);
    QFETCH(Membros, alternativas);

    const QList<Agrupamento> propostas = GroupSearch().busca(extrato, movimentos);
    // Leaves early because first() must not be called on an empty list. Below, the size check
    // plays the same part, since a failing QCOMPARE returns.
    if (alternativas.isEmpty()) {
        QCOMPARE(propostas.size(), 0);
        return;
    }
    QCOMPARE(propostas.size(), 1);
    const Agrupamento& proposta = propostas.first();
    QCOMPARE(proposta.unicoNoExtrato, unicoNoExtrato);
    QCOMPARE(proposta.unico, unico);
    QCOMPARE(proposta.alternativas, alternativas);
    QVERIFY(proposta.completa);
    // Holds here because the search was complete, found one set of members, and no other proposal
    // wants them.
    QVERIFY(proposta.aceitavelSozinho());
}

void tst_GroupSearch::alternativasNuncaEscolhidas() {
    // 100.00 = 30 + 70 = 40 + 60 = 10 + 20 + 70 ...: every subset is listed,
    // none is accepted alone.
    const Itens movimentos{credito(10, 3000), credito(11, 7000), credito(12, 4000),
                           credito(13, 6000), credito(14, 1000), credito(15, 2000)};
    const QList<Agrupamento> propostas = GroupSearch().busca({credito(1, 10000)}, movimentos);
    QCOMPARE(propostas.size(), 1);
    const Agrupamento& proposta = propostas.first();
    QVERIFY(proposta.completa);
    QVERIFY(!proposta.aceitavelSozinho());
    // In full: 30+70, 40+60, 70+10+20, 30+40+10+20 and 30+60+10. With the sizes equal, finding
    // each of these proves there is nothing else. The order of the sets is left open, but the ids
    // inside a set must be in the order of the input.
    const Membros esperadas{{10, 11}, {12, 13}, {11, 14, 15}, {10, 12, 14, 15}, {10, 13, 14}};
    QCOMPARE(proposta.alternativas.size(), esperadas.size());
    for (const QList<qint64>& alternativa : esperadas)
        QVERIFY2(proposta.alternativas.contains(alternativa),
                 qPrintable(QStringLiteral("%1 alternatives").arg(proposta.alternativas.size())));
}

void tst_GroupSearch::itemDisputadoNaoEhAceitoSozinho() {
    // Two equal credits want the same two receipts; a third credit's group
    // is its own.
    const Itens extrato{credito(1, 1000), credito(2, 1000), credito(3, 5000)};
    const Itens movimentos{credito(10, 400), credito(11, 600), credito(12, 2100),
                           credito(13, 2900)};
    const QList<Agrupamento> propostas = GroupSearch().busca(extrato, movimentos);
    // Proposals come in the order of the statement items, which is what the indexes below rely on.
    QCOMPARE(propostas.size(), 3);
    QCOMPARE(propostas[0].alternativas, (Membros{{10, 11}}));
    // Both rivals lose the right to be accepted alone; the one that comes first gets no
    // preference, even though its search found a single set.
    QVERIFY(!propostas[0].aceitavelSozinho());
    QVERIFY(!propostas[1].aceitavelSozinho());
    QCOMPARE(propostas[2].unico, qint64(3));
    QCOMPARE(propostas[2].alternativas, (Membros{{12, 13}}));
    // 2100 + 2900 = 5000 uses no receipt that the other two want, so the dispute does not spread
    // to it.
    QVERIFY(propostas[2].aceitavelSozinho());
}

void tst_GroupSearch::limiteDePassosDeixaIncompleta() {
    // Forty equal values: the first subsets come quickly, the rest are
    // beyond the bounds; what was found is offered, never accepted alone.
    Itens movimentos;
    for (qint64 id = 10; id < 50; ++id)
        movimentos.append(credito(id, 100));
    GroupSearch::Limites limites;
    // Three out of forty can be chosen in 9880 ways, so a cap of three sets is reached long before
    // the end.
    limites.maximoAlternativas = 3;
    const QList<Agrupamento> porAlternativas =
        GroupSearch(limites).busca({credito(1, 300)}, movimentos);
    QCOMPARE(porAlternativas.size(), 1);
    QCOMPARE(porAlternativas.first().alternativas.size(), 3);
    QVERIFY(!porAlternativas.first().completa);

    // Back to the defaults first, so that the cap of three does not carry over. Raising it to 1000
    // leaves the ten steps as the bound that stops the search among the 3,838,380 ways to choose
    // six of forty.
    limites = {};
    limites.maximoAlternativas = 1000;
    limites.passosPorItem = 10;
    const QList<Agrupamento> porPassos = GroupSearch(limites).busca({credito(1, 600)}, movimentos);
    QCOMPARE(porPassos.size(), 1);
    // Running out of steps must not throw away what was found before.
    QVERIFY(!porPassos.first().alternativas.isEmpty());
    QVERIFY(!porPassos.first().completa);
    QVERIFY(!porPassos.first().aceitavelSozinho());
}

void tst_GroupSearch::gruposPlantadosEntreMilItens() {
    // A thousand items a side and thirty planted groups: every subset
    // offered adds up, a planted group is missing only from a search that
    // says it stopped at its bounds, and the small ones are always found.
    QRandomGenerator gerador(24);
    Itens extrato;
    Itens movimentos;
    QHash<qint64, ItemAgrupavel> porId;
    qint64 proximo = 1;
    // Ids run on across both sides, so porId can look up a member without knowing its side, and
    // items created later get higher ids.
    const auto novo = [&](Itens& lado, bool c, qint64 valor) {
        const ItemAgrupavel item{proximo++, c, valor};
        lado.append(item);
        porId.insert(item.id, item);
        return item.id;
    };
    for (int i = 0; i < 1000; ++i) {
        const bool c = (i % 2) == 0;
        // The upper limit is exclusive. Both arguments are qint64 to select the 64-bit overload.
        novo(extrato, c, gerador.bounded(qint64(1), qint64(100000000)));
        novo(movimentos, c, gerador.bounded(qint64(1), qint64(100000000)));
    }
    QHash<qint64, QList<qint64>> plantados;
    for (int g = 0; g < 30; ++g) {
        // Sizes cycle through 2 to 6, giving six groups of each size.
        const int tamanho = 2 + g % 5;
        qint64 soma = 0;
        QList<qint64> membros;
        for (int m = 0; m < tamanho; ++m) {
            const qint64 valor = gerador.bounded(qint64(1), qint64(1000000));
            membros.append(novo(movimentos, true, valor));
            soma += valor;
        }
        // The matching credit is created last, since its amount is the sum of the members, and its
        // id becomes the key.
        plantados.insert(novo(extrato, true, soma), membros);
    }
    const QList<Agrupamento> propostas = GroupSearch().busca(extrato, movimentos);
    int achados = 0;
    for (const Agrupamento& proposta : propostas) {
        // This applies to chance matches among the random items as well as to planted groups. No
        // item has a fee allowance, so the sum has to be exact.
        for (const QList<qint64>& alternativa : proposta.alternativas) {
            qint64 soma = 0;
            for (qint64 membro : alternativa) {
                QCOMPARE(porId.value(membro).credito, proposta.credito);
                soma += porId.value(membro).centavos;
            }
            QCOMPARE(soma, proposta.centavos);
        }
        if (!proposta.unicoNoExtrato || !plantados.contains(proposta.unico))
            continue;
        const QList<qint64> membros = plantados.value(proposta.unico);
        // Lists are compared in order; `membros` is ascending because the ids were handed out that
        // way.
        if (proposta.alternativas.contains(membros))
            ++achados;
        else
            QVERIFY2(!proposta.completa && membros.size() > 3,
                     qPrintable(QStringLiteral("%1 members").arg(membros.size())));
    }
    // Twelve is the number of planted groups with two or three members, six of each. The loop sees
    // only proposals that exist, so this count is what notices groups that got none.
    QVERIFY2(achados >= 12, qPrintable(QString::number(achados)));
}

// Groups that leave a fee: the net credit below the receipts' sum, the
// batch debit above the payments' sum, by no more than the allowance.
void tst_GroupSearch::taxas_data() {
    QTest::addColumn<Itens>("extrato");
    QTest::addColumn<Itens>("movimentos");
    QTest::addColumn<Membros>("alternativas");
    QTest::addColumn<QList<qint64>>("taxas");

    // Together 41230 + 28765 + 15005 = 85000, the sum most rows below start from. Fees are 85000 -
    // 82875 = 2125 for the three receipts and 69995 - 68000 = 1995 for the first two.
    const Itens vendas{credito(10, 41230), credito(11, 28765), credito(12, 15005)};
    QTest::newRow("three receipts less the fee")
        << Itens{comTaxa(credito(1, 82875), 2563)} << vendas << Membros{{10, 11, 12}}
        << QList<qint64>{2125};
    QTest::newRow("two receipts less the fee") << Itens{comTaxa(credito(1, 68000), 2000)} << vendas
                                               << Membros{{10, 11}} << QList<qint64>{1995};
    // The allowance is inclusive: a fee of 2125 passes with 2125 and, in the next row, fails with
    // 2124.
    QTest::newRow("the fee at the allowance") << Itens{comTaxa(credito(1, 82875), 2125)} << vendas
                                              << Membros{{10, 11, 12}} << QList<qint64>{2125};
    QTest::newRow("a cent beyond it")
        << Itens{comTaxa(credito(1, 82875), 2124)} << vendas << Membros{} << QList<qint64>{};
    QTest::newRow("no allowance, no fee")
        << Itens{credito(1, 82875)} << vendas << Membros{} << QList<qint64>{};
    // An exact group wins: no fee is proposed beside it.
    QTest::newRow("an exact group first") << Itens{comTaxa(credito(1, 85000), 5000)} << vendas
                                          << Membros{{10, 11, 12}} << QList<qint64>{};
    // For a debit the fee counts the other way: the bank takes more than the payments, 20350 -
    // 20000 = 350.
    QTest::newRow("the payments plus the bank's charge")
        << Itens{comTaxa(debito(1, 20350), 400)} << Itens{debito(10, 12000), debito(11, 8000)}
        << Membros{{10, 11}} << QList<qint64>{350};
    // Several sets within the allowance: all shown, each with its fee.
    QTest::newRow("several sets of receipts")
        << Itens{comTaxa(credito(1, 9700), 400)}
        << Itens{credito(10, 5000), credito(11, 5000), credito(12, 4900)}
        << Membros{{10, 12}, {11, 12}, {10, 11}} << QList<qint64>{200, 200, 300};
}

void tst_GroupSearch::taxas() {
    QFETCH(Itens, extrato);
    QFETCH(Itens, movimentos);
    QFETCH(Membros, alternativas);
    QFETCH(QList<qint64>, taxas);
    const QList<Agrupamento> propostas = GroupSearch().busca(extrato, movimentos);
    QCOMPARE(propostas.size(), alternativas.isEmpty() ? 0 : 1);
    if (alternativas.isEmpty())
        return;
    // Both lists are compared in order, because taxas[i] is the fee of alternativas[i]. The row
    // with several sets expects the smallest fee first: 9900 - 9700 = 200 twice, then 10000 - 9700
    // = 300. An exact group has an empty fee list, not a zero.
    QCOMPARE(propostas.first().alternativas, alternativas);
    QCOMPARE(propostas.first().taxas, taxas);
}

// The search works on plain values, so no GUI application is started.
QTEST_GUILESS_MAIN(tst_GroupSearch)
#include "tst_groupsearch.moc"
