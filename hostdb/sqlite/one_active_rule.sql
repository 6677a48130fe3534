-- One active rule per bank, text and form. Of rules that repeat one,
-- the oldest stays active and the later ones are deactivated, not lost.
update orvex_fin.historico_conciliacao_extrato
   set atualiza_extrato = 0
 where coalesce(atualiza_extrato, 1) = 1
   and exists (select 1
                 from orvex_fin.historico_conciliacao_extrato o
                where o.codigo_banco = historico_conciliacao_extrato.codigo_banco
                  and o.historico_correspondente =
                      historico_conciliacao_extrato.historico_correspondente
                  and o.forma_busca_hist_bancario =
                      historico_conciliacao_extrato.forma_busca_hist_bancario
                  and coalesce(o.atualiza_extrato, 1) = 1
                  and o.rowid < historico_conciliacao_extrato.rowid);
create unique index if not exists orvex_fin.ux_historico_conciliacao_ativa
    on historico_conciliacao_extrato (codigo_banco, historico_correspondente,
                                      forma_busca_hist_bancario)
    where coalesce(atualiza_extrato, 1) = 1;
