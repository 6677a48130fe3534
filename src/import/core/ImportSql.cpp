#include "import/core/ImportSql.h"

#include <QHash>

namespace importcore {

// Each staged line takes the active rules of its bank that match its
// upper-cased history: exact rules, and prefix rules unless an exact rule
// of the bank (active or not) has that very text. A line whose rules all
// give a history of the other direction keeps them, so that the species
// check reports it; a line without any rule stays unmatched. No staged line
// is left out. Empty texts count as null, as on Oracle. Staged lines that
// agree in every column are summed first, and agency and account keys are
// looked up once per account the file names; a line that several rules
// give the same history counts once per rule.
QStringList matchedViewSql() {
    return {
        QStringLiteral("with t as materialized ("),
        QStringLiteral("  select row_number() over () linha, s.*"),
        QStringLiteral("    from (select banco, agencia, digito_agencia, conta, digito_conta,"),
        QStringLiteral("                 data_lancamento, tipo, upper(historico) historico,"),
        QStringLiteral(
            "                 numero_documento, saldo_inicial, total_debito, total_credito,"),
        QStringLiteral("                 sum(valor) valor"),
        QStringLiteral("            from orvex_fin.temp_extrato_bancario"),
        QStringLiteral("           group by banco, agencia, digito_agencia, conta, digito_conta,"),
        QStringLiteral(
            "                 data_lancamento, tipo, upper(historico), numero_documento,"),
        QStringLiteral("                 saldo_inicial, total_debito, total_credito) s),"),
        QStringLiteral("regra as ("),
        QStringLiteral("  select t.*, hc.forma_busca_hist_bancario forma,"),
        QStringLiteral("         case when t.tipo = 'C' then hc.codigo_historico_bancario"),
        QStringLiteral("              else hc.codigo_historico_bancario_deb end codigo_historico"),
        QStringLiteral("    from t"),
        QStringLiteral("    left join orvex_fin.historico_conciliacao_extrato hc"),
        QStringLiteral("      on hc.codigo_banco = t.banco"),
        QStringLiteral("     and coalesce(hc.atualiza_extrato, 1) = 1"),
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
        QStringLiteral("  select r.*, hb.codigo_especie_movimento, hb.codigo_objeto_custo,"),
        QStringLiteral("         hb.codigo_empenho, e.tipo tipo_especie,"),
        QStringLiteral("         case when r.forma = 0 and hb.codigo_especie_movimento is null"),
        QStringLiteral("              then 'N' else 'S' end marca,"),
        QStringLiteral(
            "         case when e.tipo is null or e.tipo = r.tipo then 1 else 0 end confere"),
        QStringLiteral("    from regra r"),
        QStringLiteral("    left join orvex_fin.historico_bancario hb"),
        QStringLiteral("      on hb.codigo_historico_bancario = r.codigo_historico"),
        QStringLiteral("    left join orvex_fin.especie_movimento e"),
        QStringLiteral("      on e.codigo_especie_movimento = hb.codigo_especie_movimento),"),
        QStringLiteral("janela as ("),
        QStringLiteral("  select c.*,"),
        QStringLiteral("         max(c.confere) over (partition by c.linha) algum_confere,"),
        QStringLiteral(
            "         count(*) over (partition by c.linha, c.forma, c.codigo_historico) vezes,"),
        QStringLiteral(
            "         row_number() over (partition by c.linha, c.forma, c.codigo_historico"),
        QStringLiteral("                            order by c.linha) ordem"),
        QStringLiteral("    from casado c),"),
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
        QStringLiteral("                     and coalesce(nullif(d.digito_agencia, ''), '0') ="),
        QStringLiteral("                         coalesce(nullif(a.digito, ''), '0'))"),
        QStringLiteral("                 sequencial_agencia"),
        QStringLiteral("            from (select distinct banco, agencia, digito_agencia, conta,"),
        QStringLiteral("                         digito_conta"),
        QStringLiteral("                    from t) d) k)"),
        QStringLiteral("select l.banco,"),
        QStringLiteral("       l.agencia || coalesce('-' || l.digito_agencia, '') agencia,"),
        QStringLiteral("       l.conta || coalesce('-' || l.digito_conta, '') conta,"),
        QStringLiteral("       l.saldo_inicial, l.total_debito, l.total_credito,"),
        QStringLiteral("       k.sequencial_agencia, k.sequencial_conta_corrente,"),
        QStringLiteral("       l.data_lancamento, l.numero_documento, l.tipo,"),
        QStringLiteral("       round(l.valor * l.vezes, 2) valor,"),
        QStringLiteral("       case l.tipo when 'D' then 'Débito' when 'C' then 'Crédito'"),
        QStringLiteral("            else l.tipo end desc_tipo,"),
        QStringLiteral("       l.historico,"),
        QStringLiteral("       l.codigo_historico codigo_historico_bancario,"),
        QStringLiteral(
            "       l.codigo_especie_movimento, l.codigo_objeto_custo, l.codigo_empenho,"),
        QStringLiteral("       l.tipo_especie tipo_especie_movimento,"),
        QStringLiteral("       case l.tipo_especie when 'D' then 'Débito' when 'C' then 'Crédito'"),
        QStringLiteral("            end desc_tipo_especie_movimento,"),
        QStringLiteral("       case when l.marca = 'N' then"),
        QStringLiteral("            case l.tipo when 'C' then 'Histórico Bancário Crédito'"),
        QStringLiteral("                        when 'D' then 'Histórico Bancário Débito' end"),
        QStringLiteral("       end ContaDebitoCredito"),
        QStringLiteral("  from janela l"),
        QStringLiteral("  join chave k"),
        QStringLiteral("    on k.banco is not distinct from l.banco"),
        QStringLiteral("   and k.agencia is not distinct from l.agencia"),
        QStringLiteral("   and k.digito_agencia is not distinct from l.digito_agencia"),
        QStringLiteral("   and k.conta is not distinct from l.conta"),
        QStringLiteral("   and k.digito_conta is not distinct from l.digito_conta"),
        QStringLiteral(" where l.ordem = 1"),
        QStringLiteral("   and (l.confere = 1 or l.algum_confere = 0)"),
        QStringLiteral(
            " order by case when k.sequencial_conta_corrente is null then 1 else 0 end,"),
        QStringLiteral("       k.sequencial_conta_corrente, l.data_lancamento, l.tipo,"),
        QStringLiteral("       l.numero_documento, l.historico, l.codigo_historico"),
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
