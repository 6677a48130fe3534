-- Reconciliation and balance routines (rules in hostdb/ROUTINES.md).
-- Runs after schema.sql and routines.sql.

-- Which movements a reconciled statement marked, and what they held before,
-- so that undoing it restores exactly that. Only the routines write it (no
-- foreign keys: a run records thousands of rows at once).
create table orvex_fin.conciliacao_movimento (
    sequencial_movimento_bancario bigint primary key,
    id_extrato_bancario           bigint not null,
    situacao_anterior             varchar(1) not null,
    data_conciliacao_anterior     date
);
create index ix_conciliacao_movimento_extrato
    on orvex_fin.conciliacao_movimento (id_extrato_bancario);

-- Daily change of the amount not yet cleared: a clearing movement adds its
-- signed value (debit +, credit -) on its date and takes it off again on
-- the day it cleared. valor_nao_compensado is a prefix sum of this table.
create table orvex_fin.saldo_nao_compensado (
    sequencial_conta_corrente integer not null,
    data                      date not null,
    valor                     numeric(15, 2) not null default 0,
    primary key (sequencial_conta_corrente, data)
);

-- Candidates of a run: movements not yet reconciled, by account and date.
create index ix_movimento_bancario_pendente
    on orvex_fin.movimento_bancario (sequencial_conta_corrente, data)
    where situacao <> 'C';
-- The balance query looks movements up by the day they were reconciled;
-- with the date beside it, payments outstanding on an old day are found in
-- the index alone.
create index ix_movimento_bancario_conciliacao
    on orvex_fin.movimento_bancario (sequencial_conta_corrente, data_conciliacao, data);
create index ix_estorno_pagamento_movimento
    on orvex_fin.estorno_pagamento (id_movimento_estornado);

-- Saldo tables follow movimento_bancario ---------------------------------

-- The statement that adds what a set of movement rows contributes to both
-- daily tables. p_fonte yields conta, data, data_conciliacao, situacao,
-- valor, tipo, compensacao and sinal (1 adds the rows, -1 takes them out).
create function public.sql_aplica_saldos(p_fonte text) returns text
language sql immutable as $$
    select format($f$
    with l as (%s), s as (
        insert into orvex_fin.saldo_conta as s
               (sequencial_conta_corrente, data, valor_debito, valor_credito)
        select conta, data,
               sum(case when tipo = 'D' then sinal * valor else 0 end),
               sum(case when tipo = 'C' then sinal * valor else 0 end)
          from l group by conta, data
        on conflict (sequencial_conta_corrente, data) do update
           set valor_debito = s.valor_debito + excluded.valor_debito,
               valor_credito = s.valor_credito + excluded.valor_credito
    )
    insert into orvex_fin.saldo_nao_compensado as n (sequencial_conta_corrente, data, valor)
    select conta, dia, sum(v)
      from (select conta, data dia, sinal * case tipo when 'D' then valor else -valor end v
              from l where compensacao = 1
            union all
            select conta, greatest(data, coalesce(data_conciliacao, data)),
                   -sinal * case tipo when 'D' then valor else -valor end
              from l where compensacao = 1 and situacao = 'C') c
     group by conta, dia
    on conflict (sequencial_conta_corrente, data) do update
       set valor = n.valor + excluded.valor
    $f$, p_fonte);
$$;

-- Statement-level triggers: a bulk insert touches each day once.
create function public.tg_movimento_saldo() returns trigger language plpgsql as $$
declare
    colunas constant text := 'm.sequencial_conta_corrente conta, m.data, m.data_conciliacao, '
        'm.situacao, m.valor, e.tipo, e.compensacao';
    juncao constant text := ' m join orvex_fin.especie_movimento e '
        'on e.codigo_especie_movimento = m.codigo_especie_movimento';
    fonte text;
begin
    fonte := case tg_op
        when 'INSERT' then format('select %s, 1 sinal from novo%s', colunas, juncao)
        when 'DELETE' then format('select %s, -1 sinal from velho%s', colunas, juncao)
        else format('select %s, 1 sinal from novo%s union all select %s, -1 from velho%s',
                    colunas, juncao, colunas, juncao)
    end;
    execute public.sql_aplica_saldos(fonte);
    return null;
end;
$$;

create trigger tg_movimento_saldo_ins after insert on orvex_fin.movimento_bancario
    referencing new table as novo
    for each statement execute function public.tg_movimento_saldo();
create trigger tg_movimento_saldo_upd after update on orvex_fin.movimento_bancario
    referencing old table as velho new table as novo
    for each statement execute function public.tg_movimento_saldo();
create trigger tg_movimento_saldo_del after delete on orvex_fin.movimento_bancario
    referencing old table as velho
    for each statement execute function public.tg_movimento_saldo();

-- A species that changes its type or clearing flag takes its movements'
-- contributions out under the old values and back in under the new ones.
create function public.tg_especie_saldo() returns trigger language plpgsql as $$
declare
    colunas constant text := 'sequencial_conta_corrente conta, data, data_conciliacao, '
        'situacao, valor';
begin
    execute public.sql_aplica_saldos(format(
        'select %1$s, %2$L::varchar tipo, %3$s compensacao, -1 sinal '
        'from orvex_fin.movimento_bancario where codigo_especie_movimento = %6$L '
        'union all select %1$s, %4$L, %5$s, 1 '
        'from orvex_fin.movimento_bancario where codigo_especie_movimento = %6$L',
        colunas, old.tipo, old.compensacao, new.tipo, new.compensacao,
        new.codigo_especie_movimento));
    return new;
end;
$$;

create trigger tg_especie_saldo after update of tipo, compensacao
    on orvex_fin.especie_movimento for each row
    when (old.tipo is distinct from new.tipo or old.compensacao is distinct from new.compensacao)
    execute function public.tg_especie_saldo();

-- Balances ----------------------------------------------------------------

-- Book balance before the day: credits less debits of every earlier day.
create function public.saldo_anterior(p_conta double precision, p_dia timestamp)
returns numeric language sql stable as $$
    select coalesce(sum(valor_credito - valor_debito), 0)
      from orvex_fin.saldo_conta
     where sequencial_conta_corrente = p_conta::integer and data < p_dia::date;
$$;

-- Clearing movements dated before the day and not cleared before it:
-- debits add, credits subtract.
create function public.valor_nao_compensado(p_conta double precision, p_dia timestamp)
returns numeric language sql stable as $$
    select coalesce(sum(valor), 0)
      from orvex_fin.saldo_nao_compensado
     where sequencial_conta_corrente = p_conta::integer and data < p_dia::date;
$$;

-- Reconciliation -------------------------------------------------------------

-- A document as the matching compares it: trimmed, upper case, and without
-- leading zeros when it is a number; empty means none.
create function public.documento_conciliacao(p_documento text) returns text
language sql immutable as $$
    select case
        when nullif(btrim(p_documento), '') is null then null
        when btrim(p_documento) ~ '^[0-9]+$'
            then coalesce(nullif(ltrim(btrim(p_documento), '0'), ''), '0')
        else upper(btrim(p_documento))
    end;
$$;

-- Serialises every reconciliation change of one account.
create function public.trava_conciliacao(p_conta integer) returns void
language sql as $$
    select pg_advisory_xact_lock(hashtext('orvex_fin.conciliacao'), p_conta);
$$;

-- Pairs the still unpaired entries and movements that pass the two filters
-- and agree on p_chave: the k-th entry (by id) with the k-th movement (by
-- date, then id) of each key. p_marca tells a match ('M') from a pair that
-- agrees on the document only ('V').
-- The pairs are found by hashing: the planner's estimates of these scratch
-- tables would have it merge or loop over thousands of rows per key.
create function public.emparelha_conciliacao(p_filtro_item text, p_filtro_mov text,
                                            p_chave text, p_marca text)
returns void language plpgsql
set enable_mergejoin = off set enable_nestloop = off as $$
begin
    execute format($f$
        with i as (select id, %3$s, row_number() over (partition by %3$s order by id) rn
                     from pg_temp.conc_item where par is null and %1$s),
             m as (select id, %3$s,
                          row_number() over (partition by %3$s order by data, id) rn
                     from pg_temp.conc_mov where par is null and %2$s),
             p as (select i.id item, m.id mov from i join m using (%3$s, rn)),
             u as (update pg_temp.conc_mov c set par = p.item, marca = %4$L
                     from p where c.id = p.mov)
        update pg_temp.conc_item c set par = p.mov, marca = %4$L from p where c.id = p.item
        $f$, p_filtro_item, p_filtro_mov, p_chave, p_marca);
end;
$$;

-- gera_conciliacao, desfazer_conciliacao and exclui_extrato_bancario are in
-- groups.sql, which the upgrade runs.

-- Locks the statement (after its account) and answers its account and
-- status; an unknown statement is refused.
create function public.trava_extrato(p_extrato bigint, out conta integer, out situacao varchar)
language plpgsql as $$
begin
    select e.sequencial_conta_corrente into conta
      from orvex_fin.extrato_bancario e where e.id_extrato_bancario = p_extrato;
    if found then
        perform public.trava_conciliacao(conta);
        select e.sequencial_conta_corrente, e.situacao into conta, situacao
          from orvex_fin.extrato_bancario e where e.id_extrato_bancario = p_extrato
           for update;
    end if;
    if not found then
        raise exception 'ORVEX-20403: extrato bancario % inexistente', p_extrato;
    end if;
end;
$$;

insert into orvex.mensagem_erro_padrao (ordem, padrao, mensagem) values
    (20401, 'ORVEX-20401', 'O Extrato Bancário ainda não foi lançado para esta conta nesta data!'),
    (20402, 'ORVEX-20402', 'Este extrato bancário já está conciliado!'),
    (20403, 'ORVEX-20403', 'Extrato bancário não encontrado! Ele pode ter sido excluído por outro usuário.'),
    (20404, 'ORVEX-20404', 'Não é possível excluir um extrato bancário conciliado! Desfaça a conciliação primeiro.')
on conflict (ordem) do nothing;
