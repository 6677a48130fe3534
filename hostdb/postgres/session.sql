-- Scratch rows outlive a connection that ended without clearing them (a
-- client killed, a network gone). Whoever opens a connection drops the
-- rows of every pid no connection holds now, and those of its own pid,
-- which an ended connection may have held before.
create or replace function public.limpa_sessao() returns void language plpgsql as $$
declare
    vivas integer[] := array(select pid from pg_stat_activity where pid <> pg_backend_pid());
begin
    delete from orvex.orvex_session_sessao where sessao <> all (vivas);
    delete from orvex.clausula_in_sessao where sessao <> all (vivas);
    delete from orvex_fis.inconsistencia_contabilizacao_sessao where sessao <> all (vivas);
    delete from orvex_fis.inconsistencia_pendente_sessao where sessao <> all (vivas);
    delete from orvex_fin.log_conciliacao_sessao where sessao <> all (vivas);
    delete from orvex_fin.temp_extrato_bancario_sessao where sessao <> all (vivas);
    delete from orvex_fin.temp_erro_extrato_bancario_sessao where sessao <> all (vivas);
end $$;
