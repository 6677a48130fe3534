-- One active rule per bank, text and form. Of rules that repeat one,
-- the oldest stays active (no column dates a rule: the first the table
-- stores) and the later ones are deactivated, not lost.
update orvex_fin.historico_conciliacao_extrato r
   set atualiza_extrato = 0
 where coalesce(r.atualiza_extrato, 1) = 1
   and exists (select 1
                 from orvex_fin.historico_conciliacao_extrato o
                where o.codigo_banco = r.codigo_banco
                  and o.historico_correspondente = r.historico_correspondente
                  and o.forma_busca_hist_bancario = r.forma_busca_hist_bancario
                  and coalesce(o.atualiza_extrato, 1) = 1
                  and o.ctid < r.ctid);
create unique index if not exists ux_historico_conciliacao_ativa
    on orvex_fin.historico_conciliacao_extrato (codigo_banco, historico_correspondente,
                                                forma_busca_hist_bancario)
    where coalesce(atualiza_extrato, 1) = 1;
