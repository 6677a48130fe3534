/*
 * Stores the card fee rules of an account, matches statement descriptions against them and
 * computes the largest fee a net amount allows. Rules are read through one column list and one row
 * reader, and gravaRegraTaxa validates a rule before it inserts or updates it. A caller typically
 * loads the list with regrasTaxa, finds a line's rule with regraDaLinha and then asks that rule
 * for taxaMaxima. Refusals come back as messages for the user, with empty text meaning success.
 */
#include "reconciliation/core/TaxasCartao.h"
#include "reconciliation/core/Conciliacao.h"

#include "db/Database.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <cmath>

namespace reconciliation {

namespace {

void prepara(db::Query& query, db::Database& database, const QStringList& sql) {
    query.setDatabaseName(database.databaseName());
    query.setSql(sql);
}

// regraDe reads these columns by position, so a change in their order or number must be made there
// too.
const QStringList colunasSql{
    QStringLiteral("select id_taxa_cartao, sequencial_conta_corrente, adquirente,"),
    QStringLiteral(" historico_correspondente, forma_busca, percentual_maximo, valor_maximo,"),
    QStringLiteral(" codigo_historico_bancario from orvex_fin.taxa_cartao"),
};

RegraTaxa regraDe(db::Query& query) {
    RegraTaxa regra;
    regra.id = query.field(0).asInteger();
    regra.conta = query.field(1).asFloat();
    regra.adquirente = query.field(2).asString();
    regra.texto = query.field(3).asString();
    // The stored search form is 1 for a prefix; other values read as an exact match.
    regra.prefixo = query.field(4).asInteger() == 1;
    regra.percentualMaximo = query.field(5).asFloat();
    // A null limit must stay absent: read as zero, it would cap the fee at nothing in taxaMaxima.
    if (!query.field(6).isNull())
        regra.valorMaximo = query.field(6).asFloat();
    regra.historico = query.field(7).asInteger();
    return regra;
}

// Why the rule may not be stored as it stands.
QString recusaRegra(db::Database& database, const RegraTaxa& regra) {
    // The first failure is the one reported, and the checks that need the database come after
    // those on the fields alone.
    if (regra.adquirente.trimmed().isEmpty())
        return Texto::tr("Informe o nome da adquirente.");
    if (regra.texto.trimmed().isEmpty())
        return Texto::tr("Informe o histórico dos lançamentos da adquirente.");
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well. At
    // 100% the credit divisor in taxaMaxima would be zero.
    if (!(regra.percentualMaximo > 0 && regra.percentualMaximo < 100))
        return Texto::tr("A taxa máxima deve ser maior que 0% e menor que 100%.");
    if (regra.valorMaximo && !(*regra.valorMaximo > 0))
        return Texto::tr("O valor máximo da taxa deve ser maior que zero.");
    if (especieDaTaxa(database, regra.historico).isEmpty())
        return Texto::tr("O histórico da taxa deve ter uma espécie de débito.");
    // The same text may exist once as exact and once as prefix on an account, since the search
    // form is part of the comparison. The text is trimmed here as it is when stored.
    db::Query repetida;
    prepara(repetida, database,
            {QStringLiteral("select count(*) from orvex_fin.taxa_cartao"),
             QStringLiteral("where sequencial_conta_corrente = :conta"),
             QStringLiteral("and historico_correspondente = :texto and forma_busca = :forma"),
             QStringLiteral("and id_taxa_cartao <> :id")});
    repetida.setParam(QStringLiteral("conta"), regra.conta);
    repetida.setParam(QStringLiteral("texto"), regra.texto.trimmed());
    repetida.setParam(QStringLiteral("forma"), regra.prefixo ? 1 : 0);
    // Leaves the rule itself out, so saving it unchanged is not a duplicate. A new rule carries 0
    // here, as its key is assigned only after this check.
    repetida.setParam(QStringLiteral("id"), regra.id);
    repetida.open();
    if (repetida.field(0).asInteger() > 0)
        return Texto::tr("Já existe uma taxa de cartão com este histórico nesta conta.");
    return {};
}

} // namespace

bool RegraTaxa::reconhece(const QString& descricao) const {
    const QString linha = descricao.trimmed();
    const QString regra = texto.trimmed();
    // An empty text is a prefix of every string, so without this a blank prefix rule would claim
    // all lines.
    if (regra.isEmpty())
        return false;
    return prefixo ? linha.startsWith(regra, Qt::CaseInsensitive)
                   : linha.compare(regra, Qt::CaseInsensitive) == 0;
}

// At 3%, a credit of 9700 cents net allows 9700 * 300 / 9700 = 300, the fee on a gross of 10000. A
// debit of 10300 allows 10300 * 300 / 10300 = 300, again on a gross of 10000. The integer division
// rounds down, so the result never exceeds the percentage.
qint64 RegraTaxa::taxaMaxima(qint64 liquido, bool credito) const {
    // fee <= p * gross with gross = net + fee (a credit) or net - fee (a
    // debit), in hundredths of a percent so the bound is exact.
    const qint64 pontos = std::llround(percentualMaximo * 100);
    const qint64 divisor = credito ? 10000 - pontos : 10000 + pontos;
    // No fee is allowed for an amount that is zero or negative, nor for a percentage that rounds
    // to zero hundredths; this also keeps the division below from a zero divisor.
    if (pontos <= 0 || divisor <= 0 || liquido <= 0)
        return 0;
    qint64 maxima = liquido * pontos / divisor;
    // The amount can only tighten the bound: with a limit of 2.50, a percentage bound of 300 cents
    // becomes 250.
    if (valorMaximo)
        maxima = std::min(maxima, std::llround(*valorMaximo * 100));
    return maxima;
}

QList<RegraTaxa> regrasTaxa(db::Database& database, double conta) {
    db::Query query;
    prepara(query, database,
            colunasSql + QStringList{QStringLiteral("where sequencial_conta_corrente = :conta"),
                                     QStringLiteral("order by adquirente, historico_correspondente,"
                                                    " forma_busca")});
    query.setParam(QStringLiteral("conta"), conta);
    query.open();
    QList<RegraTaxa> regras;
    for (query.first(); !query.eof(); query.next())
        regras.append(regraDe(query));
    return regras;
}

std::optional<RegraTaxa> regraTaxa(db::Database& database, qint64 id) {
    db::Query query;
    prepara(query, database,
            colunasSql + QStringList{QStringLiteral("where id_taxa_cartao = :id")});
    query.setParam(QStringLiteral("id"), id);
    query.open();
    if (query.isEmpty())
        return std::nullopt;
    return regraDe(query);
}

// When several rules match, list order decides, which for regrasTaxa is acquirer, then text, then
// exact before prefix. The pointer refers into the caller's list and is valid only while that list
// lives and is not modified.
const RegraTaxa* regraDaLinha(const QList<RegraTaxa>& regras, const QString& descricao) {
    for (const RegraTaxa& regra : regras) {
        if (regra.reconhece(descricao))
            return &regra;
    }
    return nullptr;
}

// Validation and write share one transaction, and a refusal returns before the commit with nothing
// written. For a new rule, the key is also written back into the caller's object, so a later save
// of it becomes an update.
QString gravaRegraTaxa(db::Database& database, RegraTaxa& regra) {
    db::Transaction transacao(database);
    if (const QString recusa = recusaRegra(database, regra); !recusa.isEmpty())
        return recusa;
    db::Query grava;
    // Zero marks a rule not stored yet; it gets the highest key plus one, or 1 when the table is
    // empty.
    if (regra.id == 0) {
        db::Query chave;
        prepara(chave, database,
                {QStringLiteral("select coalesce(max(id_taxa_cartao), 0) + 1"),
                 QStringLiteral("from orvex_fin.taxa_cartao")});
        chave.open();
        regra.id = chave.field(0).asInteger();
        prepara(
            grava, database,
            {QStringLiteral("insert into orvex_fin.taxa_cartao (id_taxa_cartao,"),
             QStringLiteral(" sequencial_conta_corrente, adquirente, historico_correspondente,"),
             QStringLiteral(" forma_busca, percentual_maximo, valor_maximo,"),
             QStringLiteral(" codigo_historico_bancario) values (:id, :conta, :adquirente,"),
             QStringLiteral(" :texto, :forma, :percentual, :maximo, :historico)")});
    } else {
        prepara(grava, database,
                {QStringLiteral("update orvex_fin.taxa_cartao set sequencial_conta_corrente ="),
                 QStringLiteral(" :conta, adquirente = :adquirente, historico_correspondente ="),
                 QStringLiteral(" :texto, forma_busca = :forma, percentual_maximo = :percentual,"),
                 QStringLiteral(" valor_maximo = :maximo, codigo_historico_bancario = :historico"),
                 QStringLiteral("where id_taxa_cartao = :id")});
    }
    // Both statements use the same parameter names, so this one block binds either of them; a
    // column added to one must be added to the other.
    grava.setParam(QStringLiteral("id"), regra.id);
    grava.setParam(QStringLiteral("conta"), regra.conta);
    grava.setParam(QStringLiteral("adquirente"), regra.adquirente.trimmed());
    grava.setParam(QStringLiteral("texto"), regra.texto.trimmed());
    grava.setParam(QStringLiteral("forma"), regra.prefixo ? 1 : 0);
    grava.setParam(QStringLiteral("percentual"), regra.percentualMaximo);
    // An absent limit is bound as a null of type double, which regraDe reads back as no limit.
    grava.setParam(QStringLiteral("maximo"), regra.valorMaximo
                                                 ? QVariant(*regra.valorMaximo)
                                                 : QVariant(QMetaType::fromType<double>()));
    grava.setParam(QStringLiteral("historico"), regra.historico);
    grava.execSQL();
    transacao.commit();
    return {};
}

QString excluiRegraTaxa(db::Database& database, qint64 id) {
    db::Transaction transacao(database);
    // Looked up first because a delete that matches no row would otherwise pass for a success.
    if (!regraTaxa(database, id))
        return Texto::tr("Esta taxa de cartão não existe mais.");
    db::Query exclui;
    prepara(exclui, database,
            {QStringLiteral("delete from orvex_fin.taxa_cartao where id_taxa_cartao = :id")});
    exclui.setParam(QStringLiteral("id"), id);
    exclui.execSQL();
    transacao.commit();
    return {};
}

// The inner join and the debit filter make an unknown history, one without a species and one with
// a non-debit species all return empty, which recusaRegra turns into a refusal.
QString especieDaTaxa(db::Database& database, qint64 historico) {
    db::Query query;
    prepara(
        query, database,
        {QStringLiteral("select e.codigo_especie_movimento from orvex_fin.historico_bancario h"),
         QStringLiteral("join orvex_fin.especie_movimento e"),
         QStringLiteral("  on e.codigo_especie_movimento = h.codigo_especie_movimento"),
         QStringLiteral("where h.codigo_historico_bancario = :historico and e.tipo = 'D'")});
    query.setParam(QStringLiteral("historico"), historico);
    query.open();
    return query.isEmpty() ? QString() : query.field(0).asString();
}

bool podeIncluirMovimento(db::Database& database) {
    db::Query query;
    prepara(query, database,
            {QStringLiteral("select coalesce(get_no_insert_movimento(), 0) from dual")});
    query.open();
    // The database function answers whether inserting is denied, so the sense is inverted here: 1
    // forbids, while null, read as 0, allows.
    return query.field(0).asFloat() != 1;
}

QString mensagemSemDireitoMovimento() {
    return Texto::tr("Você não tem permissão para incluir movimentos bancários: a taxa deste "
                     "agrupamento não pode ser lançada.");
}

} // namespace reconciliation
