/*
 * Proposes, stores and lists groups in which one item on one side matches several on the other.
 * agrupamentosSugeridos reads the statement's entries and the book's movements, takes out what the
 * rounds pair and what accepted groups hold, and gives the rest to GroupSearch. aceitaAgrupamento
 * checks a proposal again under a lock on the statement's row and writes its members in one
 * transaction. gruposAceitos reads the stored rows back as text for the screen and the report.
 * Values are compared in whole cents, and item ids and movement ids are kept in separate sets
 * throughout.
 */
#include "reconciliation/core/Agrupamentos.h"
#include "reconciliation/core/Conciliacao.h"

#include "db/Database.h"
#include "db/Query.h"
#include "db/RowLock.h"
#include "db/Transaction.h"
#include "reconciliation/core/MovimentoTaxa.h"
#include "reconciliation/core/Rodadas.h"
#include "reconciliation/core/TaxasCartao.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <cmath>

namespace reconciliation {

namespace {

// The same candidates the run reads, with the direction and value the
// groups need.
const QStringList itensSql{
    QStringLiteral("select i.id_extrato_bancario_item id, e.tipo, i.valor, i.documento,"),
    QStringLiteral("       i.codigo_historico_bancario historico"),
    QStringLiteral("from orvex_fin.extrato_bancario_item i"),
    QStringLiteral("left join orvex_fin.historico_bancario h"),
    QStringLiteral("  on h.codigo_historico_bancario = i.codigo_historico_bancario"),
    QStringLiteral("left join orvex_fin.especie_movimento e on e.codigo_especie_movimento ="),
    QStringLiteral("  coalesce(i.codigo_especie_movimento, h.codigo_especie_movimento)"),
    QStringLiteral("where i.id_extrato_bancario = :extrato"),
    QStringLiteral("order by i.id_extrato_bancario_item"),
};
// Kinds with compensacao = 1 stay candidates from any earlier day, the others only on the day
// itself: for day 10, a movement of day 7 is read only if its kind has compensacao = 1. trunc
// drops the time of day. A null situacao also fails the <> test, so that row is left out.
const QStringList movimentosSql{
    QStringLiteral("select m.sequencial_movimento_bancario id, e.tipo, m.valor, m.documento,"),
    QStringLiteral("       m.codigo_historico historico, m.data"),
    QStringLiteral("from orvex_fin.movimento_bancario m"),
    QStringLiteral("join orvex_fin.especie_movimento e"),
    QStringLiteral("  on e.codigo_especie_movimento = m.codigo_especie_movimento"),
    QStringLiteral("where m.sequencial_conta_corrente = :conta and m.situacao <> 'C'"),
    QStringLiteral("and trunc(m.data) <= :dia and (e.compensacao = 1 or trunc(m.data) = :dia)"),
    QStringLiteral("order by m.data, m.sequencial_movimento_bancario"),
};
// Movements of the earlier days the company lets groups reach: out of the
// rounds, which pair the day's own.
const QStringList anterioresSql{
    QStringLiteral("select m.sequencial_movimento_bancario id, e.tipo, m.valor, m.documento,"),
    QStringLiteral("       m.codigo_historico historico, m.data"),
    QStringLiteral("from orvex_fin.movimento_bancario m"),
    QStringLiteral("join orvex_fin.especie_movimento e"),
    QStringLiteral("  on e.codigo_especie_movimento = m.codigo_especie_movimento"),
    QStringLiteral("where m.sequencial_conta_corrente = :conta and m.situacao <> 'C'"),
    QStringLiteral("and e.compensacao = 0 and trunc(m.data) >= :de and trunc(m.data) < :dia"),
    QStringLiteral("order by m.data, m.sequencial_movimento_bancario"),
};
// The setting belongs to the company, so it is reached through the account's codigo_empresa.
const QStringList diasSql{
    QStringLiteral("select p.dias_agrupamento from orvex_fin.parametro_conciliacao p"),
    QStringLiteral("join orvex_fin.conta_corrente c on c.codigo_empresa = p.codigo_empresa"),
    QStringLiteral("where c.sequencial_conta_corrente = :conta"),
};
// trunc lets a statement stored with a time of day still match the plain date.
const QStringList extratoSql{
    QStringLiteral("select id_extrato_bancario from orvex_fin.extrato_bancario"),
    QStringLiteral("where sequencial_conta_corrente = :conta and trunc(data_movimento) = :dia"),
};
// aceitaAgrupamento fills one of the two ids in each row and leaves the other null, so readers
// must test for null before using either.
const QStringList aceitosSql{
    QStringLiteral("select id_extrato_bancario_item, sequencial_movimento_bancario"),
    QStringLiteral("from orvex_fin.agrupamento_conciliacao where id_extrato_bancario = :extrato"),
};

// These queries are local and have no owner, so they are given the database by name before they
// get their SQL.
void prepara(db::Query& query, db::Database& database, const QStringList& sql) {
    query.setDatabaseName(database.databaseName());
    query.setSql(sql);
}

// Rounds instead of truncating, because a decimal value may sit just under its cents as a double:
// 0.29 * 100 gives 28.999999999999996, which a cast would turn into 28 and llround turns into 29.
qint64 centavos(const db::Field& valor) {
    return std::llround(valor.asFloat() * 100);
}

// The lines of a query, each also described for the clerk in `itens`
// (dated `dia` when the query has no date).
QVector<LinhaConciliavel> linhas(db::Query& query, QHash<qint64, ItemDoDia>& itens,
                                 const QDate& dia = {}) {
    QVector<LinhaConciliavel> lidas;
    // itensSql selects no date, so statement entries get the day passed in; the movement queries
    // bring their own, which may be earlier.
    const bool datado = query.findField(QStringLiteral("DATA")) != nullptr;
    for (query.first(); !query.eof(); query.next()) {
        const db::Field& valor = query.fieldByName(QStringLiteral("VALOR"));
        // For display a missing value counts as 0 and the document is only trimmed. The hash is
        // added to, not replaced, so the movements of the day and those of earlier days can share
        // one.
        itens.insert(query.fieldByName(QStringLiteral("ID")).asInteger(),
                     {query.fieldByName(QStringLiteral("DOCUMENTO")).asString().trimmed(),
                      datado ? query.fieldByName(QStringLiteral("DATA")).asDate() : dia,
                      valor.isNull() ? 0 : centavos(valor)});
        LinhaConciliavel linha;
        linha.id = query.fieldByName(QStringLiteral("ID")).asInteger();
        linha.tipo = query.fieldByName(QStringLiteral("TIPO")).asString();
        // A null value leaves centavos unset instead of 0, and livres uses that to keep the line
        // out of the groups.
        if (!query.fieldByName(QStringLiteral("VALOR")).isNull())
            linha.centavos = centavos(query.fieldByName(QStringLiteral("VALOR")));
        // The normalised form is for matching only; the clerk sees the trimmed text stored above.
        linha.documento =
            documentoComparado(query.fieldByName(QStringLiteral("DOCUMENTO")).asString());
        if (!query.fieldByName(QStringLiteral("HISTORICO")).isNull())
            linha.historico = query.fieldByName(QStringLiteral("HISTORICO")).asInteger();
        lidas.append(linha);
    }
    return lidas;
}

// The unpaired lines with a direction and a value, outside accepted groups.
QList<ItemAgrupavel> livres(const QVector<LinhaConciliavel>& linhas, const QVector<bool>& pareada,
                            const QSet<qint64>& aceitos) {
    // pareada runs parallel to linhas, flag i belonging to line i, so both must have the same size
    // and order.
    QList<ItemAgrupavel> itens;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const LinhaConciliavel& linha = linhas[i];
        // Tests whether a value is present, not whether it is zero: a line of 0 cents passes, one
        // without a value doesn't.
        if (pareada[i] || !linha.centavos || aceitos.contains(linha.id))
            continue;
        // The outer joins in itensSql let entries without a known kind through; they have no
        // direction and can't be summed with others.
        if (linha.tipo != QLatin1String("C") && linha.tipo != QLatin1String("D"))
            continue;
        itens.append({linha.id, linha.tipo == QLatin1String("C"), *linha.centavos});
    }
    return itens;
}

// Why the group may not be stored: its statement is gone or reconciled,
// or one of its items is in a group accepted meanwhile. Holds the
// statement's row until the transaction ends.
QString recusaAgrupamento(db::Database& database, qint64 extrato, const Agrupamento& proposta,
                          const QList<qint64>& membros) {
    // The lock comes before any check. Read earlier, the status or the accepted groups could
    // change before the insert.
    if (!db::lockRow(database, QStringLiteral("orvex_fin.extrato_bancario"),
                     QStringLiteral("id_extrato_bancario"), extrato))
        return Texto::tr("O extrato deste agrupamento não existe mais.");
    db::Query situacao;
    prepara(situacao, database,
            {QStringLiteral("select situacao from orvex_fin.extrato_bancario"),
             QStringLiteral("where id_extrato_bancario = :extrato")});
    situacao.setParam(QStringLiteral("extrato"), extrato);
    situacao.open();
    // Only C refuses the group; a statement in any other status may still take one.
    if (situacao.field(0).asString() == QLatin1String("C"))
        return Texto::tr("O extrato deste agrupamento já está conciliado.");
    db::Query aceitos;
    prepara(aceitos, database, aceitosSql);
    aceitos.setParam(QStringLiteral("extrato"), extrato);
    aceitos.open();
    // Two sets, because the ids come from different tables and can be equal: entry 7 and movement
    // 7 are different things. For entry 5 against movements 11 and 12, itens holds 5 and
    // movimentos holds 11 and 12.
    QSet<qint64> itens;
    QSet<qint64> movimentos;
    (proposta.unicoNoExtrato ? itens : movimentos).insert(proposta.unico);
    for (qint64 membro : membros)
        (proposta.unicoNoExtrato ? movimentos : itens).insert(membro);
    for (aceitos.first(); !aceitos.eof(); aceitos.next()) {
        // One shared id is enough to refuse, so no entry or movement ends up in two groups of the
        // same statement.
        if ((!aceitos.field(0).isNull() && itens.contains(aceitos.field(0).asInteger())) ||
            (!aceitos.field(1).isNull() && movimentos.contains(aceitos.field(1).asInteger())))
            return Texto::tr("Um item deste agrupamento já está em outro agrupamento aceito.");
    }
    // An empty text means the group may be stored.
    return {};
}

// The fee rule of each statement entry whose history an account's rule
// recognises.
QHash<qint64, RegraTaxa> regrasDasLinhas(db::Database& database, double conta, qint64 extrato) {
    // Keyed by entry id, the same id that ItemAgrupavel and Agrupamento::unico carry, so that
    // agrupamentosSugeridos can look the rule up at both ends of the search.
    QHash<qint64, RegraTaxa> porLinha;
    const QList<RegraTaxa> regras = regrasTaxa(database, conta);
    // Accounts without fee rules skip the query on the histories.
    if (regras.isEmpty())
        return porLinha;
    db::Query query;
    prepara(query, database,
            {QStringLiteral("select i.id_extrato_bancario_item, h.descricao"),
             QStringLiteral("from orvex_fin.extrato_bancario_item i"),
             QStringLiteral("join orvex_fin.historico_bancario h"),
             QStringLiteral("  on h.codigo_historico_bancario = i.codigo_historico_bancario"),
             QStringLiteral("where i.id_extrato_bancario = :extrato")});
    query.setParam(QStringLiteral("extrato"), extrato);
    query.open();
    for (query.first(); !query.eof(); query.next()) {
        // The pointer is null when no rule fits the description. The rule is copied into the hash,
        // because the list it was found in ends with this function.
        if (const RegraTaxa* regra = regraDaLinha(regras, query.field(1).asString()))
            porLinha.insert(query.field(0).asInteger(), *regra);
    }
    return porLinha;
}

} // namespace

int diasAgrupamento(db::Database& database, double conta) {
    db::Query query;
    prepara(query, database, diasSql);
    query.setParam(QStringLiteral("conta"), conta);
    query.open();
    // A company without parameters gives 0, which keeps the search to the day's own candidates.
    return query.isEmpty() ? 0 : int(query.field(0).asInteger());
}

// Only reads: nothing is stored until aceitaAgrupamento is called with one of the proposals. The
// lines read are also kept in the result by id, so that the caller can describe the members.
AgrupamentosDoDia agrupamentosSugeridos(db::Database& database, double conta, const QDate& dia) {
    AgrupamentosDoDia resultado;
    db::Query extrato;
    prepara(extrato, database, extratoSql);
    extrato.setParam(QStringLiteral("conta"), conta);
    extrato.setParam(QStringLiteral("dia"), dia);
    extrato.open();
    // No statement on the day means no proposals; the result goes back with its defaults.
    if (extrato.isEmpty())
        return resultado;
    resultado.extrato = extrato.field(0).asInteger();

    db::Query itens;
    prepara(itens, database, itensSql);
    itens.setParam(QStringLiteral("extrato"), resultado.extrato);
    itens.open();
    resultado.dia = dia;
    const QVector<LinhaConciliavel> lancamentos = linhas(itens, resultado.lancamentos, dia);
    db::Query movimentos;
    prepara(movimentos, database, movimentosSql);
    movimentos.setParam(QStringLiteral("conta"), conta);
    movimentos.setParam(QStringLiteral("dia"), dia);
    movimentos.open();
    const QVector<LinhaConciliavel> candidatos = linhas(movimentos, resultado.movimentos);

    // Items of accepted groups are the clerk's: not proposed again.
    db::Query aceitos;
    prepara(aceitos, database, aceitosSql);
    aceitos.setParam(QStringLiteral("extrato"), resultado.extrato);
    aceitos.open();
    // Collected separately for each side, since each stored row names either an entry or a
    // movement.
    QSet<qint64> itensAceitos;
    QSet<qint64> movimentosAceitos;
    for (aceitos.first(); !aceitos.eof(); aceitos.next()) {
        if (!aceitos.field(0).isNull())
            itensAceitos.insert(aceitos.field(0).asInteger());
        if (!aceitos.field(1).isNull())
            movimentosAceitos.insert(aceitos.field(1).asInteger());
    }

    // The flags come back in the order of the two lists passed in, which livres relies on; neither
    // list may be sorted or filtered in between.
    const Pareamento pareamento = pareiaNasRodadas(lancamentos, candidatos);
    // The pair of a document and another value is a divergence of its own;
    // its items stay out of the groups.
    QList<ItemAgrupavel> membros = livres(candidatos, pareamento.movimentos, movimentosAceitos);
    if (const int dias = diasAgrupamento(database, conta); dias > 0) {
        db::Query anteriores;
        prepara(anteriores, database, anterioresSql);
        anteriores.setParam(QStringLiteral("conta"), conta);
        // The lower limit is included and the day itself is not: with 3 days and day 10, days 7, 8
        // and 9 are read. Together with the compensacao = 0 condition this keeps a movement from
        // being read by both queries.
        anteriores.setParam(QStringLiteral("de"), dia.addDays(-dias));
        anteriores.setParam(QStringLiteral("dia"), dia);
        anteriores.open();
        const QVector<LinhaConciliavel> lidos = linhas(anteriores, resultado.movimentos);
        // These lines took no part in the rounds, so none of them is marked as paired.
        membros += livres(lidos, QVector<bool>(lidos.size(), false), movimentosAceitos);
    }
    QList<ItemAgrupavel> doExtrato = livres(lancamentos, pareamento.extrato, itensAceitos);
    const QHash<qint64, RegraTaxa> regras = regrasDasLinhas(database, conta, resultado.extrato);
    // Sets how much fee each entry may bear before the search starts, from the entry's own value
    // and direction. Entries without a rule keep the default.
    for (ItemAgrupavel& item : doExtrato) {
        if (const auto regra = regras.constFind(item.id); regra != regras.cend())
            item.taxaMaxima = regra->taxaMaxima(item.centavos, item.credito);
    }
    resultado.propostas = GroupSearch().busca(doExtrato, membros);
    for (Agrupamento& proposta : resultado.propostas) {
        if (!proposta.comTaxa())
            continue;
        // regras is keyed by statement entry, so a proposal with a fee is traced back to its rule
        // through its single item.
        const RegraTaxa& regra = regras[proposta.unico];
        proposta.regraTaxa = regra.id;
        proposta.adquirente = regra.adquirente;
    }
    return resultado;
}

// Returns an empty text when the group is stored, otherwise the reason for the clerk. Every
// refusal comes before the first insert, so a refused group leaves no rows behind.
QString aceitaAgrupamento(db::Database& database, qint64 extrato, const Agrupamento& proposta,
                          const QList<qint64>& membros) {
    db::Transaction transacao(database);
    // Clerks accepting on one statement, and its run, take turns: each
    // reads the groups and the status the one before left.
    const QString recusa = recusaAgrupamento(database, extrato, proposta, membros);
    if (!recusa.isEmpty())
        return recusa;
    // The lists are compared in order as well: 11, 12 is not found where the alternative reads 12,
    // 11. membros must therefore come unchanged from the proposal.
    const qsizetype alternativa = proposta.alternativas.indexOf(membros);
    // The fee is posted for one particular alternative, so without its index lancaTaxa would have
    // nothing to work from.
    if (proposta.comTaxa() && alternativa < 0)
        return Texto::tr("Estes movimentos não são uma alternativa deste agrupamento.");
    // Storing a fee group adds a movement to the book, so the user needs the right for that too;
    // groups without a fee skip the check.
    if (proposta.comTaxa() && !podeIncluirMovimento(database))
        return mensagemSemDireitoMovimento();
    // Numbers groups within the statement: the first gets 1, and after 1 and 2 comes 3. The lock
    // taken in recusaAgrupamento keeps two clerks from computing the same number.
    db::Query chave;
    prepara(chave, database,
            {QStringLiteral("select coalesce(max(id_agrupamento), 0) + 1"),
             QStringLiteral("from orvex_fin.agrupamento_conciliacao"),
             QStringLiteral("where id_extrato_bancario = :extrato")});
    chave.setParam(QStringLiteral("extrato"), extrato);
    chave.open();
    const qint64 grupo = chave.field(0).asInteger();
    // The value is selected from the source row, so the table gets what is stored there now and
    // not the rounded cents of the proposal.
    db::Query item;
    prepara(item, database,
            {QStringLiteral("insert into orvex_fin.agrupamento_conciliacao (id_agrupamento,"),
             QStringLiteral(" id_extrato_bancario, id_extrato_bancario_item,"),
             QStringLiteral(" sequencial_movimento_bancario, tipo, valor)"),
             QStringLiteral("select :grupo, :extrato, i.id_extrato_bancario_item, null,"),
             QStringLiteral(" :tipo, i.valor from orvex_fin.extrato_bancario_item i"),
             QStringLiteral("where i.id_extrato_bancario_item = :item")});
    db::Query movimento;
    prepara(movimento, database,
            {QStringLiteral("insert into orvex_fin.agrupamento_conciliacao (id_agrupamento,"),
             QStringLiteral(" id_extrato_bancario, id_extrato_bancario_item,"),
             QStringLiteral(" sequencial_movimento_bancario, tipo, valor)"),
             QStringLiteral("select :grupo, :extrato, null, m.sequencial_movimento_bancario,"),
             QStringLiteral(" :tipo, m.valor from orvex_fin.movimento_bancario m"),
             QStringLiteral("where m.sequencial_movimento_bancario = :movimento")});
    // The single item and its members share the proposal's direction; only the fee row differs.
    const QString tipo = proposta.credito ? QStringLiteral("C") : QStringLiteral("D");
    // Picks the statement that suits the side of the id; the two differ in the name of the last
    // parameter, item or movimento.
    const auto grava = [&](bool doExtrato, qint64 id, const QString& direcao) {
        db::Query& query = doExtrato ? item : movimento;
        query.setParam(QStringLiteral("grupo"), grupo);
        query.setParam(QStringLiteral("extrato"), extrato);
        query.setParam(QStringLiteral("tipo"), direcao);
        query.setParam(doExtrato ? QStringLiteral("item") : QStringLiteral("movimento"), id);
        query.execSQL();
    };
    // The single item goes to its own side and the members to the opposite one. For entry 5
    // against movements 11 and 12 this writes one entry row and two movement rows under the same
    // group number.
    grava(proposta.unicoNoExtrato, proposta.unico, tipo);
    for (qint64 membro : membros)
        grava(!proposta.unicoNoExtrato, membro, tipo);
    // The fee is a debit of the book, a member like the others.
    if (proposta.comTaxa())
        grava(false, lancaTaxa(database, extrato, grupo, proposta, alternativa),
              QStringLiteral("D"));
    // Committed only after the last row, so that a failure part of the way can't leave half a
    // group or a fee without its group.
    transacao.commit();
    return {};
}

// The result has one row per member, sorted by group, and is folded into one line of text per
// group.
QList<AgrupamentoAceito> gruposAceitos(db::Database& database, double conta, const QDate& dia) {
    db::Query query;
    prepara(query, database,
            {QStringLiteral("select a.id_agrupamento, a.id_extrato_bancario_item,"),
             QStringLiteral(" a.sequencial_movimento_bancario, a.valor"),
             QStringLiteral("from orvex_fin.agrupamento_conciliacao a"),
             QStringLiteral("join orvex_fin.extrato_bancario e"),
             QStringLiteral("  on e.id_extrato_bancario = a.id_extrato_bancario"),
             QStringLiteral("where e.sequencial_conta_corrente = :conta"),
             QStringLiteral("and trunc(e.data_movimento) = :dia"),
             QStringLiteral("order by a.id_agrupamento, a.id_extrato_bancario_item,"),
             QStringLiteral(" a.sequencial_movimento_bancario")});
    query.setParam(QStringLiteral("conta"), conta);
    query.setParam(QStringLiteral("dia"), dia);
    query.open();
    // Only the entries are summed. The movements of a group with a fee include the fee's debit, so
    // adding them up would not give the amount on the statement.
    struct Grupo {
        QStringList extrato, movimentos;
        qint64 extratoCentavos = 0;
    };
    // Keeps the order of the query, since a QHash has no order of its own.
    QList<qint64> ordem;
    QHash<qint64, Grupo> grupos;
    for (query.first(); !query.eof(); query.next()) {
        const qint64 id = query.field(0).asInteger();
        if (!grupos.contains(id))
            ordem.append(id);
        // Creates the group at its first row. The test above has to come first, or contains()
        // would be true already and the id would never reach ordem.
        Grupo& grupo = grupos[id];
        // A null entry id means that the row belongs to a movement.
        if (!query.field(1).isNull()) {
            grupo.extrato << QString::number(query.field(1).asInteger());
            grupo.extratoCentavos += centavos(query.field(3));
        } else {
            grupo.movimentos << QString::number(query.field(2).asInteger());
        }
    }
    // A fixed locale, so the text is the same on any system: 123456 cents reads 1.234,56.
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    QList<AgrupamentoAceito> aceitos;
    for (qint64 id : std::as_const(ordem)) {
        const Grupo& grupo = grupos.value(id);
        // For entry 5 of 150.00 against movements 11 and 12 the untranslated text is "Extrato 5 =
        // Movimentos 11 + 12 (150,00)". Each side turns plural on its own count.
        aceitos.append(
            {id, QStringLiteral("%1 %2 = %3 %4 (%5)")
                     .arg(grupo.extrato.size() > 1 ? Texto::tr("Lançamentos do extrato")
                                                   : Texto::tr("Extrato"),
                          grupo.extrato.join(QStringLiteral(" + ")),
                          grupo.movimentos.size() > 1 ? Texto::tr("Movimentos")
                                                      : Texto::tr("Movimento"),
                          grupo.movimentos.join(QStringLiteral(" + ")),
                          brasil.toString(double(grupo.extratoCentavos) / 100, 'f', 2))});
    }
    return aceitos;
}

// Keeps just the texts, which is all the divergence report needs.
QStringList agrupamentosAceitos(db::Database& database, double conta, const QDate& dia) {
    QStringList linhas;
    for (const AgrupamentoAceito& grupo : gruposAceitos(database, conta, dia))
        linhas << grupo.texto;
    return linhas;
}

// Each proposal is stored in its own transaction, so one that is refused leaves those already
// accepted in place. If two proposals share an item, the first is stored and the second is refused
// by the check on accepted groups.
int aceitaAgrupamentosUnicos(db::Database& database, const AgrupamentosDoDia& dia) {
    int aceitos = 0;
    for (const Agrupamento& proposta : dia.propostas) {
        // The test comes first, so only proposals that qualify reach the store, with their first
        // alternative. A non-empty answer is a refusal: it isn't counted, and its reason is not
        // passed on.
        if (proposta.aceitavelSozinho() &&
            aceitaAgrupamento(database, dia.extrato, proposta, proposta.alternativas.first())
                .isEmpty())
            ++aceitos;
    }
    return aceitos;
}

} // namespace reconciliation
