#include "import/core/ImportSql.h"
#include "import/core/Texto.h"

#include <QHash>

namespace importcore {

const QString RulesTable = QStringLiteral("orvex_fin.historico_conciliacao_extrato");

QString stagedLinesTable(const db::Dialect& dialect) {
    return dialect.ownTable(QStringLiteral("orvex_fin.temp_extrato_bancario"));
}

QString stagingErrorsTable(const db::Dialect& dialect) {
    return dialect.ownTable(QStringLiteral("orvex_fin.temp_erro_extrato_bancario"));
}

QString keyListTable(const db::Dialect& dialect) {
    return dialect.ownTable(QStringLiteral("orvex.clausula_in"));
}

// The rule each row of `h` (k_banco, k_tipo, k_historico, banco, tipo and
// the upper-cased historico) takes, as `escolha`: one row per row of `h`,
// its rule's forma, texto and codigo_historico null when none matches.
// The import's view and every question about rules share it, so they
// never disagree on which rule a text takes.
QStringList ruleChoiceCtes(const QString& tail, const QString& rules) {
    return {
        QStringLiteral("regra as ("),
        QStringLiteral("  select h.*, hc.forma_busca_hist_bancario forma,"),
        QStringLiteral("         hc.historico_correspondente texto,"),
        QStringLiteral("         case when h.tipo = 'C' then hc.codigo_historico_bancario"),
        QStringLiteral("              else hc.codigo_historico_bancario_deb end codigo_historico"),
        QStringLiteral("    from h"),
        QStringLiteral("    left join ") + rules + QStringLiteral(" hc"),
        QStringLiteral("      on hc.codigo_banco = h.banco"),
        QStringLiteral("     and coalesce(hc.atualiza_extrato, 1) = 1"),
        QStringLiteral("     and hc.historico_correspondente is not null"),
        QStringLiteral("     and ((hc.forma_busca_hist_bancario = 0"),
        QStringLiteral("           and h.historico = hc.historico_correspondente)"),
        QStringLiteral("       or (hc.forma_busca_hist_bancario = 1"),
        // A prefix compares text: "%" and "_" in a rule are characters.
        QStringLiteral("           and substr(h.historico, 1,"),
        QStringLiteral("                      length(hc.historico_correspondente))"),
        QStringLiteral("               = hc.historico_correspondente"),
        QStringLiteral("           and not exists (select 1"),
        QStringLiteral("                 from ") + rules + QStringLiteral(" he"),
        QStringLiteral("                where he.codigo_banco = h.banco"),
        QStringLiteral("                  and he.forma_busca_hist_bancario = 0"),
        QStringLiteral("                  and he.historico_correspondente = h.historico)))),"),
        QStringLiteral("casado as ("),
        QStringLiteral("  select r.*, hb.codigo_especie_movimento, hb.codigo_objeto_custo,"),
        QStringLiteral("         hb.codigo_empenho, e.tipo tipo_especie,"),
        QStringLiteral("         case when r.forma = 0 and hb.codigo_especie_movimento is null"),
        QStringLiteral("              then 'N' else 'S' end marca,"),
        QStringLiteral("         row_number() over ("),
        QStringLiteral("           partition by r.k_banco, r.k_tipo, r.k_historico"),
        QStringLiteral(
            "           order by case when e.tipo is null or e.tipo = r.tipo then 0 else 1 end,"),
        QStringLiteral("                    length(r.texto) desc, r.codigo_historico) ordem"),
        QStringLiteral("    from regra r"),
        QStringLiteral("    left join orvex_fin.historico_bancario hb"),
        QStringLiteral("      on hb.codigo_historico_bancario = r.codigo_historico"),
        QStringLiteral("    left join orvex_fin.especie_movimento e"),
        QStringLiteral("      on e.codigo_especie_movimento = hb.codigo_especie_movimento),"),
        QStringLiteral("escolha as materialized ("),
        QStringLiteral("  select * from casado where ordem = 1)") + tail,
    };
}

namespace {

// Each staged line takes the active rules of its bank that match its
// upper-cased history: exact rules, and prefix rules unless an exact rule
// of the bank (active or not) has that very text. Of several, one applies:
// one whose history has the line's direction, then the longest text, then
// the lowest history code; so a line is never counted twice, and a line
// whose rules all give the other direction keeps one, for the species
// check to report. A line without any rule stays unmatched. No staged line
// is left out. Empty texts count as null, as on Oracle (so they share a
// key below). Rules and register keys are looked up once per distinct
// history and account of the file: `linha` holds those (a distinct set,
// which both databases build without sorting the whole file).
QStringList matchCtes(const db::Dialect& dialect) {
    return QStringList{
               QStringLiteral("with linha as materialized ("),
               QStringLiteral(
                   "  select distinct banco, tipo, upper(historico) historico, agencia,"),
               QStringLiteral("         digito_agencia, conta, digito_conta"),
               QStringLiteral("    from ") + stagedLinesTable(dialect) + QStringLiteral("),"),
               QStringLiteral("h as materialized ("),
               QStringLiteral("  select coalesce(banco, -1) k_banco, coalesce(tipo, '') k_tipo,"),
               QStringLiteral("         coalesce(historico, '') k_historico, min(banco) banco,"),
               QStringLiteral("         min(tipo) tipo, min(historico) historico"),
               QStringLiteral("    from linha"),
               QStringLiteral("   group by coalesce(banco, -1), coalesce(tipo, ''),"),
               QStringLiteral("         coalesce(historico, '')),"),
           } +
           ruleChoiceCtes(QStringLiteral(","), RulesTable) +
           QStringList{
               QStringLiteral("chave as materialized ("),
               QStringLiteral("  select k.*,"),
               QStringLiteral("         (select min(cc.sequencial_conta_corrente)"),
               QStringLiteral("            from orvex_fin.conta_corrente cc"),
               QStringLiteral("           where cc.sequencial_agencia = k.sequencial_agencia"),
               QStringLiteral("             and ltrim(cc.numero_conta, '0') = ltrim(k.conta, '0')"),
               QStringLiteral("             and coalesce(nullif(cc.digito, ''), '0') ="),
               QStringLiteral("                 coalesce(nullif(trim(k.digito_conta), ''), '0'))"),
               QStringLiteral("         sequencial_conta_corrente"),
               QStringLiteral("    from (select d.*,"),
               QStringLiteral("                 (select min(a.sequencial_agencia)"),
               QStringLiteral("                    from orvex_fin.agencia a"),
               QStringLiteral("                   where a.codigo_banco = d.banco"),
               QStringLiteral(
                   "                     and ltrim(a.codigo_agencia, '0') = ltrim(d.agencia, '0')"),
               QStringLiteral(
                   "                     and coalesce(nullif(d.digito_agencia, ''), '0') ="),
               QStringLiteral("                         coalesce(nullif(a.digito, ''), '0'))"),
               QStringLiteral("                 sequencial_agencia"),
               QStringLiteral("            from (select coalesce(banco, -1) k_banco,"),
               QStringLiteral("                         coalesce(agencia, '') k_agencia,"),
               QStringLiteral(
                   "                         coalesce(digito_agencia, '') k_digito_agencia,"),
               QStringLiteral("                         coalesce(conta, '') k_conta,"),
               QStringLiteral(
                   "                         coalesce(digito_conta, '') k_digito_conta,"),
               QStringLiteral("                         min(banco) banco, min(agencia) agencia,"),
               QStringLiteral("                         min(digito_agencia) digito_agencia,"),
               QStringLiteral(
                   "                         min(conta) conta, min(digito_conta) digito_conta"),
               QStringLiteral("                    from linha"),
               QStringLiteral(
                   "                   group by coalesce(banco, -1), coalesce(agencia, ''),"),
               QStringLiteral(
                   "                         coalesce(digito_agencia, ''), coalesce(conta, ''),"),
               QStringLiteral("                         coalesce(digito_conta, '')) d) k)"),
           };
}

// Agency and account as text: number, and "-" and digit when there is one.
QString agencyText() {
    return QStringLiteral("t.agencia || coalesce('-' || t.digito_agencia, '')");
}

QString accountText() {
    return QStringLiteral("t.conta || coalesce('-' || t.digito_conta, '')");
}

// The view's columns over a source `t` with the staged line's bank, type,
// agency and account, joined to its rule `m` and keys `k`; without the
// columns of the line itself (date, document, amounts) for a source of
// distinct keys.
QStringList matchedColumns(bool lineColumns) {
    QStringList lines = {
        QStringLiteral("select t.banco,"),
        QStringLiteral("       ") + agencyText() + QStringLiteral(" agencia,"),
        QStringLiteral("       ") + accountText() + QStringLiteral(" conta,"),
    };
    if (lineColumns)
        lines << QStringLiteral("       t.saldo_inicial, t.total_debito, t.total_credito,");
    lines << QStringLiteral("       k.sequencial_agencia, k.sequencial_conta_corrente,");
    if (lineColumns)
        lines << QStringLiteral("       t.data_lancamento, t.numero_documento,");
    lines << QStringLiteral("       t.tipo,");
    if (lineColumns)
        lines << QStringLiteral("       round(sum(t.valor), 2) valor,");
    return lines +
           QStringList{
               QStringLiteral("       ") + tipoPorExtenso(QStringLiteral("t.tipo")),
               QStringLiteral("            else t.tipo end desc_tipo,"),
               QStringLiteral("       m.historico,"),
               QStringLiteral("       m.codigo_historico codigo_historico_bancario,"),
               QStringLiteral("       m.codigo_especie_movimento, m.codigo_objeto_custo,"),
               QStringLiteral("       m.codigo_empenho,"),
               QStringLiteral("       m.tipo_especie tipo_especie_movimento,"),
               QStringLiteral("       ") + tipoPorExtenso(QStringLiteral("m.tipo_especie")),
               QStringLiteral("            end desc_tipo_especie_movimento,"),
               QStringLiteral("       case when m.marca = 'N' then"),
               QStringLiteral("            case t.tipo when 'C' then ") +
                   sqlTexto(Texto::tr("Histórico Bancário Crédito")),
               QStringLiteral("                        when 'D' then ") +
                   sqlTexto(Texto::tr("Histórico Bancário Débito")) + QStringLiteral(" end"),
               QStringLiteral("       end ContaDebitoCredito"),
           };
}

// Every line has exactly one row of `escolha` and one of `chave`, and
// every row of those has its lines, so an inner and a full join give the
// same rows, and the database's fastest form of them serves.
QString joinTo(const db::Dialect& dialect) {
    return QStringLiteral("  ") + dialect.matchingJoin() + QLatin1Char(' ');
}

QStringList matchedJoins(const db::Dialect& dialect, const QString& source,
                         const QString& historyKey) {
    return {
        QStringLiteral("  from ") + source + QStringLiteral(" t"),
        joinTo(dialect) + QStringLiteral("escolha m"),
        QStringLiteral("    on m.k_banco = coalesce(t.banco, -1)"),
        QStringLiteral("   and m.k_tipo = coalesce(t.tipo, '')"),
        QStringLiteral("   and m.k_historico = ") + historyKey,
        joinTo(dialect) + QStringLiteral("chave k"),
        QStringLiteral("    on k.k_banco = coalesce(t.banco, -1)"),
        QStringLiteral("   and k.k_agencia = coalesce(t.agencia, '')"),
        QStringLiteral("   and k.k_digito_agencia = coalesce(t.digito_agencia, '')"),
        QStringLiteral("   and k.k_conta = coalesce(t.conta, '')"),
        QStringLiteral("   and k.k_digito_conta = coalesce(t.digito_conta, '')"),
    };
}

// The view over the staged lines: their columns and sums, grouped.
QStringList viewSelect(const db::Dialect& dialect) {
    return matchedColumns(true) + matchedJoins(dialect, stagedLinesTable(dialect),
                                               QStringLiteral("coalesce(upper(t.historico), '')"));
}

// The view's groups in the order of its rows (account key, none last;
// date; type; document; history): the order lists every term, so that
// SQLite sorts once for both.
const QStringList& groupTerms() {
    static const QStringList terms = {
        QStringLiteral("case when k.sequencial_conta_corrente is null then 1 else 0 end"),
        QStringLiteral("k.sequencial_conta_corrente"),
        QStringLiteral("t.data_lancamento"),
        QStringLiteral("t.tipo"),
        QStringLiteral("t.numero_documento"),
        QStringLiteral("m.historico"),
        QStringLiteral("m.codigo_historico"),
        QStringLiteral("t.banco"),
        QStringLiteral("t.agencia"),
        QStringLiteral("t.digito_agencia"),
        QStringLiteral("t.conta"),
        QStringLiteral("t.digito_conta"),
        QStringLiteral("t.saldo_inicial"),
        QStringLiteral("t.total_debito"),
        QStringLiteral("t.total_credito"),
        QStringLiteral("k.sequencial_agencia"),
        QStringLiteral("m.codigo_especie_movimento"),
        QStringLiteral("m.codigo_objeto_custo"),
        QStringLiteral("m.codigo_empenho"),
        QStringLiteral("m.tipo_especie"),
        QStringLiteral("m.marca"),
    };
    return terms;
}

QStringList viewGroupBy() {
    return {QStringLiteral(" group by ") + groupTerms().join(QStringLiteral(", "))};
}

// Both databases put nulls at opposite ends of an ascending and a
// descending order, so the descending order is the view's exact reverse.
QStringList viewOrderBy(bool reverse) {
    return {QStringLiteral(" order by ") +
            groupTerms().join(reverse ? QStringLiteral(" desc, ") : QStringLiteral(", ")) +
            (reverse ? QStringLiteral(" desc") : QString())};
}

} // namespace

QStringList matchedViewSql(const db::Dialect& dialect) {
    return matchCtes(dialect) + viewSelect(dialect) + viewGroupBy() + viewOrderBy(false);
}

QStringList matchedViewLastRowSql(const db::Dialect& dialect) {
    return matchCtes(dialect) + viewSelect(dialect) + viewGroupBy() + viewOrderBy(true) +
           QStringList{QStringLiteral(" limit 1")};
}

QStringList matchedViewCheckSql(const db::Dialect& dialect) {
    // The condition has "is null" alternatives, so it keeps rows that lack
    // a side of the full join; one that dropped them would let PostgreSQL
    // make the full join one-sided again, which it may run as a nested
    // loop.
    return matchCtes(dialect) + viewSelect(dialect) +
           QStringList{
               QStringLiteral(" where (:banco_exigido <> 0 and coalesce(t.banco, 0) <> "
                              ":banco_exigido)"),
               QStringLiteral("    or k.sequencial_conta_corrente is null"),
               QStringLiteral("    or k.sequencial_conta_corrente <> cast(:conta as numeric)"),
               QStringLiteral("    or k.sequencial_agencia is null or m.codigo_historico is null"),
               QStringLiteral("    or m.tipo_especie is null or t.tipo is null"),
               QStringLiteral("    or t.tipo <> m.tipo_especie or m.marca = 'N'"),
           } +
           viewGroupBy() + viewOrderBy(false);
}

QStringList matchedKeysSql(const db::Dialect& dialect) {
    return matchCtes(dialect) + matchedColumns(false) +
           matchedJoins(dialect, QStringLiteral("linha"),
                        QStringLiteral("coalesce(t.historico, '')"));
}

QStringList matchedLineKeysSql(const db::Dialect& dialect) {
    return matchCtes(dialect) +
           QStringList{
               QStringLiteral("select t.banco, t.tipo, t.historico, t.agencia, t.digito_agencia,"),
               QStringLiteral("       t.conta, t.digito_conta, k.sequencial_agencia,"),
               QStringLiteral("       k.sequencial_conta_corrente, m.historico m_historico,"),
               QStringLiteral("       m.codigo_historico, m.codigo_especie_movimento,"),
               QStringLiteral("       m.codigo_objeto_custo, m.codigo_empenho, m.tipo_especie,"),
               QStringLiteral("       m.marca"),
           } +
           matchedJoins(dialect, QStringLiteral("linha"),
                        QStringLiteral("coalesce(t.historico, '')"));
}

QStringList lineKeyColumns() {
    return {
        QStringLiteral("       t.banco key_banco, t.tipo key_tipo,"),
        QStringLiteral("       upper(t.historico) key_historico,"),
        QStringLiteral("       ") + agencyText() + QStringLiteral(" key_agencia,"),
        QStringLiteral("       ") + accountText() + QStringLiteral(" key_conta"),
    };
}

QStringList stagedLinesSql(const db::Dialect& dialect) {
    return {
        QStringLiteral("select banco, tipo, upper(historico), agencia, digito_agencia, conta,"),
        QStringLiteral("       digito_conta, data_lancamento, numero_documento, valor,"),
        QStringLiteral("       saldo_inicial, total_debito, total_credito"),
        QStringLiteral("  from ") + stagedLinesTable(dialect),
    };
}

QStringList stagedLineSql(const db::Dialect& dialect) {
    return {QStringLiteral("select 1 from ") + stagedLinesTable(dialect) +
            QStringLiteral(" limit 1")};
}

QStringList extratoBancarioSql() {
    return {
        QStringLiteral("SELECT /*PRG# 8738*/  e.id_extrato_bancario"),
        QStringLiteral("  FROM orvex_fin.extrato_bancario e"),
        QStringLiteral(" WHERE e.sequencial_conta_corrente = :sequencial_conta_corrente"),
        QStringLiteral("   AND e.data_movimento = :data_movimento"),
    };
}

QString tipoPorExtenso(const QString& column) {
    return QStringLiteral("case %1 when 'D' then %2 when 'C' then %3")
        .arg(column, sqlTexto(Texto::tr("Débito")), sqlTexto(Texto::tr("Crédito")));
}

QStringList inconsistenciasSql(const db::Dialect& dialect) {
    return {
        QStringLiteral("select distinct erro, solucao,"),
        QStringLiteral("       case tipo when 'B' then %1 when 'A' then %2")
            .arg(sqlTexto(tipoInconsistencia(QStringLiteral("B"))),
                 sqlTexto(tipoInconsistencia(QStringLiteral("A")))),
        QStringLiteral("                 when 'C' then %1 when 'E' then %2")
            .arg(sqlTexto(tipoInconsistencia(QStringLiteral("C"))),
                 sqlTexto(tipoInconsistencia(QStringLiteral("E")))),
        QStringLiteral("                 when 'H' then %1 when 'S' then %2 end tipo")
            .arg(sqlTexto(tipoInconsistencia(QStringLiteral("H"))),
                 sqlTexto(tipoInconsistencia(QStringLiteral("S")))),
        QStringLiteral("  from ") + stagingErrorsTable(dialect),
        QStringLiteral(" order by 3, 1, 2"),
    };
}

QString tipoInconsistencia(const QString& letter) {
    static const QHash<QString, const char*> words = {
        {QStringLiteral("B"), QT_TRANSLATE_NOOP("importcore", "Banco")},
        {QStringLiteral("A"), QT_TRANSLATE_NOOP("importcore", "Agência")},
        {QStringLiteral("C"), QT_TRANSLATE_NOOP("importcore", "Conta")},
        {QStringLiteral("E"), QT_TRANSLATE_NOOP("importcore", "Espécie de Movimento")},
        {QStringLiteral("H"), QT_TRANSLATE_NOOP("importcore", "Histórico")},
        {QStringLiteral("S"), QT_TRANSLATE_NOOP("importcore", "Saldo")},
    };
    const char* word = words.value(letter);
    return word ? Texto::tr(word) : QString();
}

} // namespace importcore
