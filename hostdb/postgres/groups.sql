-- Groups the clerk accepted: one item of a side against the sum of several
-- of the other. One row per item; the direction and value it had when
-- accepted, so that a run honours the group only while they still hold.
create table if not exists orvex_fin.agrupamento_conciliacao (
    id_agrupamento                bigint not null,
    id_extrato_bancario           bigint not null,
    id_extrato_bancario_item      bigint,
    sequencial_movimento_bancario bigint,
    tipo                          varchar(1) not null,
    valor                         numeric(15, 2) not null
);
create index if not exists ix_agrupamento_conciliacao_extrato
    on orvex_fin.agrupamento_conciliacao (id_extrato_bancario);

-- After the rounds: the accepted groups of the statement whose every item
-- is still a candidate, unpaired, with its direction and value, count as
-- paired (marca 'G'); the others are left as the rounds left them.
create or replace function public.aplica_agrupamentos(p_extrato bigint)
returns void language plpgsql as $$
begin
    with a as (
        select a.id_agrupamento,
               coalesce(case when a.id_extrato_bancario_item is not null
                             then i.dir = a.tipo and i.centavos = round(a.valor * 100)
                             else m.dir = a.tipo and m.centavos = round(a.valor * 100) end,
                        false) vale
          from orvex_fin.agrupamento_conciliacao a
          left join pg_temp.conc_item i on i.id = a.id_extrato_bancario_item and i.par is null
          left join pg_temp.conc_mov m
            on m.id = a.sequencial_movimento_bancario and m.par is null
         where a.id_extrato_bancario = p_extrato
    ), g as (
        select id_agrupamento from a group by id_agrupamento having bool_and(vale)
    ), u as (
        update pg_temp.conc_mov c set par = -a.id_agrupamento, marca = 'G'
          from orvex_fin.agrupamento_conciliacao a join g using (id_agrupamento)
         where a.id_extrato_bancario = p_extrato and c.id = a.sequencial_movimento_bancario
    )
    update pg_temp.conc_item c set par = -a.id_agrupamento, marca = 'G'
      from orvex_fin.agrupamento_conciliacao a join g using (id_agrupamento)
     where a.id_extrato_bancario = p_extrato and c.id = a.id_extrato_bancario_item;
end;
$$;

create or replace function public.gera_conciliacao(p_conta double precision, p_dia timestamp)
returns void language plpgsql as $$
declare
    v_conta integer := p_conta;
    v_dia date := p_dia::date;
    v_extrato bigint;
    v_situacao varchar(1);
    v_divergencias bigint;
begin
    perform public.trava_conciliacao(v_conta);
    select id_extrato_bancario, situacao into v_extrato, v_situacao
      from orvex_fin.extrato_bancario
     where sequencial_conta_corrente = v_conta and data_movimento = v_dia
       for update;
    if not found then
        raise exception 'ORVEX-20401: extrato bancario inexistente (conta %, dia %)',
            v_conta, to_char(v_dia, 'DD/MM/YYYY');
    end if;
    if v_situacao = 'C' then
        raise exception 'ORVEX-20402: extrato bancario ja conciliado (conta %, dia %)',
            v_conta, to_char(v_dia, 'DD/MM/YYYY');
    end if;

    -- A second run in one transaction finds the tables of the first.
    if to_regclass('pg_temp.conc_item') is not null then
        drop table pg_temp.conc_item;
        drop table pg_temp.conc_mov;
    end if;
    create temp table conc_item on commit drop as
        select i.id_extrato_bancario_item id, e.tipo dir, round(i.valor * 100)::bigint centavos,
               public.documento_conciliacao(i.documento) doc, i.codigo_historico_bancario hist,
               i.valor, i.documento, null::bigint par, null::varchar(1) marca
          from orvex_fin.extrato_bancario_item i
          left join orvex_fin.historico_bancario h
            on h.codigo_historico_bancario = i.codigo_historico_bancario
          left join orvex_fin.especie_movimento e on e.codigo_especie_movimento =
               coalesce(i.codigo_especie_movimento, h.codigo_especie_movimento)
         where i.id_extrato_bancario = v_extrato;
    -- Clearing movements wait for the bank from their date on; the others
    -- reach it on their own day.
    create temp table conc_mov on commit drop as
        select m.sequencial_movimento_bancario id, e.tipo dir,
               round(m.valor * 100)::bigint centavos,
               public.documento_conciliacao(m.documento) doc, m.codigo_historico hist,
               m.valor, m.documento, m.data, e.compensacao, m.situacao, m.data_conciliacao,
               null::bigint par, null::varchar(1) marca
          from orvex_fin.movimento_bancario m
          join orvex_fin.especie_movimento e
            on e.codigo_especie_movimento = m.codigo_especie_movimento
         where m.sequencial_conta_corrente = v_conta and m.situacao <> 'C'
           and m.data <= v_dia and (e.compensacao = 1 or m.data = v_dia);
    analyze pg_temp.conc_item;
    analyze pg_temp.conc_mov;

    perform public.emparelha_conciliacao('doc is not null', 'doc is not null',
                                         'dir, centavos, doc', 'M');
    perform public.emparelha_conciliacao('doc is null', 'true', 'dir, centavos, hist', 'M');
    perform public.emparelha_conciliacao('doc is not null', 'doc is null',
                                         'dir, centavos, hist', 'M');
    perform public.emparelha_conciliacao('doc is not null', 'doc is not null', 'dir, doc', 'V');
    perform public.aplica_agrupamentos(v_extrato);

    delete from orvex_fin.log_conciliacao_sessao where sessao = pg_backend_pid();
    insert into orvex_fin.log_conciliacao_sessao
           (codigo_historico_extrato, codigo_historico_movimento, valor_extrato,
            valor_movimento, documento_extrato, documento_movimento)
    select hist_e, hist_m, valor_e, valor_m, doc_e, doc_m
      from (select 1 lado, i.id ordem, i.hist hist_e, m.hist hist_m, i.valor valor_e,
                   m.valor valor_m, i.documento doc_e, m.documento doc_m
              from pg_temp.conc_item i left join pg_temp.conc_mov m on m.id = i.par
             where i.par is null or i.marca = 'V'
            union all
            select 2, m.id, null, m.hist, null, m.valor, null, m.documento
              from pg_temp.conc_mov m where m.par is null and m.compensacao = 0) d
     order by lado, ordem;
    get diagnostics v_divergencias = row_count;

    if v_divergencias > 0 then
        update orvex_fin.extrato_bancario
           set situacao = 'D', data_conciliacao = null, usuario_conciliacao = null
         where id_extrato_bancario = v_extrato;
        return;
    end if;

    insert into orvex_fin.conciliacao_movimento
           (sequencial_movimento_bancario, id_extrato_bancario, situacao_anterior,
            data_conciliacao_anterior)
    select id, v_extrato, situacao, data_conciliacao from pg_temp.conc_mov where par is not null;
    update orvex_fin.movimento_bancario set situacao = 'C', data_conciliacao = v_dia
     where sequencial_movimento_bancario
           = any(array(select id from pg_temp.conc_mov where par is not null));
    update orvex_fin.extrato_bancario
       set situacao = 'C', data_conciliacao = date_trunc('second', localtimestamp),
           usuario_conciliacao = public.usuario()
     where id_extrato_bancario = v_extrato;
end;
$$;

create or replace function public.desfazer_conciliacao(p_extrato double precision)
returns void language plpgsql as $$
declare
    v_extrato bigint := p_extrato;
begin
    perform public.trava_extrato(v_extrato);
    update orvex_fin.movimento_bancario m
       set situacao = c.situacao_anterior, data_conciliacao = c.data_conciliacao_anterior
      from orvex_fin.conciliacao_movimento c
     where c.id_extrato_bancario = v_extrato
       and m.sequencial_movimento_bancario = c.sequencial_movimento_bancario;
    delete from orvex_fin.conciliacao_movimento where id_extrato_bancario = v_extrato;
    delete from orvex_fin.agrupamento_conciliacao where id_extrato_bancario = v_extrato;
    update orvex_fin.extrato_bancario
       set situacao = 'A', data_conciliacao = null, usuario_conciliacao = null
     where id_extrato_bancario = v_extrato;
end;
$$;

create or replace function public.exclui_extrato_bancario(p_extrato double precision)
returns void language plpgsql as $$
declare
    v_extrato bigint := p_extrato;
begin
    if (public.trava_extrato(v_extrato)).situacao = 'C' then
        raise exception 'ORVEX-20404: extrato bancario % conciliado nao pode ser excluido',
            v_extrato;
    end if;
    delete from orvex_fin.agrupamento_conciliacao where id_extrato_bancario = v_extrato;
    delete from orvex_fin.extrato_bancario_item where id_extrato_bancario = v_extrato;
    delete from orvex_fin.extrato_bancario where id_extrato_bancario = v_extrato;
end;
$$;

