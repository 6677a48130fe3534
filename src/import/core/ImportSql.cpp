#include "import/core/ImportSql.h"

#include <QHash>

namespace importcore {

// Each staged line takes the active rules of its bank that match its
// upper-cased history: exact rules, and prefix rules unless an exact rule
// of the bank (active or not) has that very text. A line whose rules all
// give a history of the other direction keeps them, so that the species
// check reports it; a line without any rule stays unmatched. No staged line
// is left out. Empty texts count as null, as on Oracle.
QStringList matchedViewSql() {
    return {
        QStringLiteral("with t as materialized ("),
        QStringLiteral(
            "  select row_number() over () linha, s.banco, s.agencia, s.digito_agencia,"),
        QStringLiteral("         s.conta, s.digito_conta, s.data_lancamento, s.valor, s.tipo,"),
        QStringLiteral("         upper(s.historico) historico, s.numero_documento,"),
        QStringLiteral("         s.saldo_inicial, s.total_debito, s.total_credito"),
        QStringLiteral("    from orvex_fin.temp_extrato_bancario s),"),
        QStringLiteral("regra as materialized ("),
        QStringLiteral("  select t.linha, hc.forma_busca_hist_bancario forma,"),
        QStringLiteral("         case when t.tipo = 'C' then hc.codigo_historico_bancario"),
        QStringLiteral("              else hc.codigo_historico_bancario_deb end codigo_historico"),
        QStringLiteral("    from t"),
        QStringLiteral("    join orvex_fin.historico_conciliacao_extrato hc"),
        QStringLiteral("      on hc.codigo_banco = t.banco"),
        QStringLiteral("   where coalesce(hc.atualiza_extrato, 1) = 1"),
        QStringLiteral("     and hc.historico_correspondente is not null"),
        QStringLiteral("     and ((hc.forma_busca_hist_bancario = 0"),
        QStringLiteral("           and t.historico = hc.historico_correspondente)"),
        QStringLiteral("       or (hc.forma_busca_hist_bancario = 1"),
        QStringLiteral("           and t.historico like (hc.historico_correspondente || '%')"),
        QStringLiteral("           and not exists (select 1"),
        QStringLiteral("                 from orvex_fin.historico_conciliacao_extrato he"),
        QStringLiteral("                where he.codigo_banco = t.banco"),
        QStringLiteral("                  and he.forma_busca_hist_bancario = 0"),
        QStringLiteral("                  and he.historico_correspondente = t.historico)))),"),
        QStringLiteral("casado as ("),
        QStringLiteral("  select r.linha, r.codigo_historico, hb.codigo_especie_movimento,"),
        QStringLiteral("         hb.codigo_objeto_custo, hb.codigo_empenho, e.tipo tipo_especie,"),
        QStringLiteral(
            "         case when (r.forma = 0 and hb.codigo_especie_movimento is not null)"),
        QStringLiteral("                or r.forma = 1 then 'S' else 'N' end marca,"),
        QStringLiteral(
            "         case when e.tipo is null or e.tipo = t.tipo then 1 else 0 end confere"),
        QStringLiteral("    from regra r"),
        QStringLiteral("    join t on t.linha = r.linha"),
        QStringLiteral("    left join orvex_fin.historico_bancario hb"),
        QStringLiteral("      on hb.codigo_historico_bancario = r.codigo_historico"),
        QStringLiteral("    left join orvex_fin.especie_movimento e"),
        QStringLiteral("      on e.codigo_especie_movimento = hb.codigo_especie_movimento),"),
        QStringLiteral("escolhido as ("),
        QStringLiteral("  select c.*, max(c.confere) over (partition by c.linha) algum_confere"),
        QStringLiteral("    from casado c),"),
        QStringLiteral("linha as ("),
        QStringLiteral("  select t.*, c.codigo_historico, c.codigo_especie_movimento,"),
        QStringLiteral("         c.codigo_objeto_custo, c.codigo_empenho, c.tipo_especie, c.marca"),
        QStringLiteral("    from t join escolhido c on c.linha = t.linha"),
        QStringLiteral("   where c.confere = 1 or c.algum_confere = 0"),
        QStringLiteral("  union all"),
        QStringLiteral("  select t.*, null, null, null, null, null, 'S'"),
        QStringLiteral("    from t"),
        QStringLiteral("   where not exists (select 1 from regra r where r.linha = t.linha)),"),
        QStringLiteral("com_agencia as ("),
        QStringLiteral("  select l.*,"),
        QStringLiteral("         (select min(a.sequencial_agencia)"),
        QStringLiteral("            from orvex_fin.agencia a"),
        QStringLiteral("           where a.codigo_banco = l.banco"),
        QStringLiteral("             and ltrim(a.codigo_agencia, '0') = ltrim(l.agencia, '0')"),
        QStringLiteral("             and coalesce(nullif(l.digito_agencia, ''), '0') ="),
        QStringLiteral("                 coalesce(nullif(a.digito, ''), '0')) sequencial_agencia"),
        QStringLiteral("    from linha l),"),
        QStringLiteral("com_conta as ("),
        QStringLiteral("  select g.*,"),
        QStringLiteral("         (select min(cc.sequencial_conta_corrente)"),
        QStringLiteral("            from orvex_fin.conta_corrente cc"),
        QStringLiteral("           where cc.sequencial_agencia = g.sequencial_agencia"),
        QStringLiteral("             and ltrim(cc.numero_conta, '0') = ltrim(g.conta, '0')"),
        QStringLiteral("             and coalesce(nullif(cc.digito, ''), '0') ="),
        QStringLiteral("                 coalesce(nullif(trim(g.digito_conta), ''), '0'))"),
        QStringLiteral("         sequencial_conta_corrente"),
        QStringLiteral("    from com_agencia g)"),
        QStringLiteral("select t.banco,"),
        QStringLiteral("       t.agencia || coalesce('-' || t.digito_agencia, '') agencia,"),
        QStringLiteral("       t.conta || coalesce('-' || t.digito_conta, '') conta,"),
        QStringLiteral("       t.saldo_inicial, t.total_debito, t.total_credito,"),
        QStringLiteral("       t.sequencial_agencia, t.sequencial_conta_corrente,"),
        QStringLiteral("       t.data_lancamento, t.numero_documento, t.tipo,"),
        QStringLiteral("       round(sum(t.valor), 2) valor,"),
        QStringLiteral("       case t.tipo when 'D' then 'Débito' when 'C' then 'Crédito'"),
        QStringLiteral("            else t.tipo end desc_tipo,"),
        QStringLiteral("       t.historico,"),
        QStringLiteral("       t.codigo_historico codigo_historico_bancario,"),
        QStringLiteral(
            "       t.codigo_especie_movimento, t.codigo_objeto_custo, t.codigo_empenho,"),
        QStringLiteral("       t.tipo_especie tipo_especie_movimento,"),
        QStringLiteral("       case t.tipo_especie when 'D' then 'Débito' when 'C' then 'Crédito'"),
        QStringLiteral("            end desc_tipo_especie_movimento,"),
        QStringLiteral("       case when t.marca = 'N' then"),
        QStringLiteral("            case t.tipo when 'C' then 'Histórico Bancário Crédito'"),
        QStringLiteral("                        when 'D' then 'Histórico Bancário Débito' end"),
        QStringLiteral("       end ContaDebitoCredito"),
        QStringLiteral("  from com_conta t"),
        QStringLiteral(" group by t.banco, t.agencia, t.digito_agencia, t.conta, t.digito_conta,"),
        QStringLiteral("       t.saldo_inicial, t.total_debito, t.total_credito,"),
        QStringLiteral("       t.sequencial_agencia, t.sequencial_conta_corrente,"),
        QStringLiteral("       t.data_lancamento, t.numero_documento, t.tipo, t.historico,"),
        QStringLiteral(
            "       t.codigo_historico, t.codigo_especie_movimento, t.codigo_objeto_custo,"),
        QStringLiteral("       t.codigo_empenho, t.tipo_especie, t.marca"),
        QStringLiteral(
            " order by case when t.sequencial_conta_corrente is null then 1 else 0 end,"),
        QStringLiteral("       t.sequencial_conta_corrente, t.data_lancamento, t.tipo,"),
        QStringLiteral("       t.numero_documento, t.historico"),
    };
}

QStringList extratoBancarioSql() {
    return {
        QStringLiteral("SELECT /*PRG# 8738*/  e.id_extrato_bancario"),
        QStringLiteral("  FROM orvex_fin.extrato_bancario e"),
        QStringLiteral(" WHERE e.sequencial_conta_corrente = :sequencial_conta_corrente"),
        QStringLiteral("   AND e.data_movimento = :data_movimento"),
    };
}

QStringList inconsistenciasSql() {
    return {
        QStringLiteral("select distinct erro, solucao,"),
        QStringLiteral("       case tipo when 'B' then 'Banco' when 'A' then 'Agência'"),
        QStringLiteral(
            "                 when 'C' then 'Conta' when 'E' then 'Espécie de Movimento'"),
        QStringLiteral("                 when 'H' then 'Histórico' when 'S' then 'Saldo' end tipo"),
        QStringLiteral("  from orvex_fin.temp_erro_extrato_bancario"),
        QStringLiteral(" order by 3, 1, 2"),
    };
}

QString tipoInconsistencia(const QString& letter) {
    static const QHash<QString, QString> words = {
        {QStringLiteral("B"), QStringLiteral("Banco")},
        {QStringLiteral("A"), QStringLiteral("Agência")},
        {QStringLiteral("C"), QStringLiteral("Conta")},
        {QStringLiteral("E"), QStringLiteral("Espécie de Movimento")},
        {QStringLiteral("H"), QStringLiteral("Histórico")},
        {QStringLiteral("S"), QStringLiteral("Saldo")},
    };
    return words.value(letter);
}

} // namespace importcore
