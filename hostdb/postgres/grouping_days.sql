-- The company's own settings of the reconciliation. dias_agrupamento: how
-- many days before the statement's day a book movement may be dated and
-- still join a group (0: the day's own movements only).
create table if not exists orvex_fin.parametro_conciliacao (
    codigo_empresa   integer not null primary key,
    dias_agrupamento integer not null default 0
                     check (dias_agrupamento between 0 and 31)
);

-- After the rounds: the accepted groups of the statement whose every item
-- is still a candidate, unpaired, with its direction and value, count as
-- paired (marca 'G'); the others are left as the rounds left them. A
-- group's movements of the earlier days the company allows join the
-- candidates here, out of the rounds, and waiting as clearing ones do: left
-- unpaired, they are divergences of their own day, not of this one.
create or replace function public.aplica_agrupamentos(p_extrato bigint)
returns void language plpgsql as $$
begin
    insert into pg_temp.conc_mov (id, dir, centavos, doc, hist, valor, documento, data,
                                  compensacao, situacao, data_conciliacao)
    select m.sequencial_movimento_bancario, e.tipo, round(m.valor * 100)::bigint,
           public.documento_conciliacao(m.documento), m.codigo_historico, m.valor,
           m.documento, m.data, 1, m.situacao, m.data_conciliacao
      from orvex_fin.extrato_bancario x
      join orvex_fin.conta_corrente c
        on c.sequencial_conta_corrente = x.sequencial_conta_corrente
      join orvex_fin.parametro_conciliacao p on p.codigo_empresa = c.codigo_empresa
      join orvex_fin.movimento_bancario m
        on m.sequencial_conta_corrente = x.sequencial_conta_corrente
      join orvex_fin.especie_movimento e
        on e.codigo_especie_movimento = m.codigo_especie_movimento
     where x.id_extrato_bancario = p_extrato and m.situacao <> 'C' and e.compensacao = 0
       and m.data < x.data_movimento and m.data >= x.data_movimento - p.dias_agrupamento
       and m.sequencial_movimento_bancario in
           (select a.sequencial_movimento_bancario from orvex_fin.agrupamento_conciliacao a
             where a.id_extrato_bancario = p_extrato);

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
