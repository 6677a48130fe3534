-- Reconciliation and balance objects on SQLite (rules in hostdb/ROUTINES.md).
-- Runs after schema.sql, on a connection with the routines registered.

-- Which movements a reconciled statement marked, and what they held before,
-- so that undoing it restores exactly that. Only the routines write it (no
-- foreign keys: a run records thousands of rows at once).
create table orvex_fin.conciliacao_movimento (
    sequencial_movimento_bancario integer primary key,
    id_extrato_bancario           integer not null,
    situacao_anterior             text not null,
    data_conciliacao_anterior     text
);
create index orvex_fin.ix_conciliacao_movimento_extrato
    on conciliacao_movimento (id_extrato_bancario);

-- Daily change of the amount not yet cleared: a clearing movement adds its
-- signed value (debit +, credit -) on its date and takes it off again on
-- the day it cleared. valor_nao_compensado is a prefix sum of this table.
create table orvex_fin.saldo_nao_compensado (
    sequencial_conta_corrente integer not null,
    data                      text not null,
    valor                     numeric not null default 0,
    primary key (sequencial_conta_corrente, data)
);

-- Index expressions use built-in functions only: a connection without our
-- routines (the sqlite3 shell, a script) computes the same keys when it
-- writes a movement. Its own trunc() would not: SQLite's built-in trunc()
-- gives null for a date text. substr(x, 1, 10) is the day of an ISO date
-- or date-time text, as our trunc() gives it.
-- Candidates of a run: movements not yet reconciled, by account and day.
create index orvex_fin.ix_movimento_bancario_pendente
    on movimento_bancario (sequencial_conta_corrente, substr(data, 1, 10))
    where situacao <> 'C';
-- Movements by the day of their date and of the day they were reconciled.
create index orvex_fin.ix_movimento_bancario_dia
    on movimento_bancario (sequencial_conta_corrente, substr(data, 1, 10));
create index orvex_fin.ix_movimento_bancario_conciliacao
    on movimento_bancario (sequencial_conta_corrente, substr(data_conciliacao, 1, 10));
create index orvex_fin.ix_estorno_pagamento_movimento on estorno_pagamento (id_movimento_estornado);

-- Divergences of the last run, one set per connection (sessao_conciliacao()
-- names this connection).
drop table orvex_fin.log_conciliacao;
create table orvex_fin.log_conciliacao_sessao (
    sessao                     text not null,
    registro                   text not null default (datetime('now')),
    codigo_historico_extrato   integer,
    codigo_historico_movimento integer,
    valor_extrato              numeric,
    valor_movimento            numeric,
    documento_extrato          text,
    documento_movimento        text
);
create index orvex_fin.ix_log_conciliacao_sessao on log_conciliacao_sessao (sessao);
create view orvex_fin.log_conciliacao as
    select codigo_historico_extrato, codigo_historico_movimento, valor_extrato,
           valor_movimento, documento_extrato, documento_movimento
      from log_conciliacao_sessao
     where sessao = sessao_conciliacao()
     order by rowid;

-- Saldo tables follow movimento_bancario ---------------------------------

-- Inserting a row here adds what one movement contributes to both daily
-- tables (sinal 1) or takes it out (sinal -1).
create view orvex_fin.movimento_saldo as
    select sequencial_conta_corrente, data, data_conciliacao, situacao, valor,
           '' tipo, 0 compensacao, 0 sinal
      from movimento_bancario where 0;

create trigger orvex_fin.tg_movimento_saldo instead of insert on movimento_saldo
begin
    insert into saldo_conta (sequencial_conta_corrente, data, valor_debito, valor_credito)
    values (new.sequencial_conta_corrente, substr(new.data, 1, 10),
            case when new.tipo = 'D' then new.sinal * new.valor else 0 end,
            case when new.tipo = 'C' then new.sinal * new.valor else 0 end)
    on conflict (sequencial_conta_corrente, data) do update
       set valor_debito = valor_debito + excluded.valor_debito,
           valor_credito = valor_credito + excluded.valor_credito;
    insert into saldo_nao_compensado (sequencial_conta_corrente, data, valor)
    select new.sequencial_conta_corrente, substr(new.data, 1, 10),
           new.sinal * case new.tipo when 'D' then new.valor else -new.valor end
     where new.compensacao = 1
    on conflict (sequencial_conta_corrente, data) do update
       set valor = valor + excluded.valor;
    insert into saldo_nao_compensado (sequencial_conta_corrente, data, valor)
    select new.sequencial_conta_corrente,
           substr(max(new.data, coalesce(new.data_conciliacao, new.data)), 1, 10),
           -new.sinal * case new.tipo when 'D' then new.valor else -new.valor end
     where new.compensacao = 1 and new.situacao = 'C'
    on conflict (sequencial_conta_corrente, data) do update
       set valor = valor + excluded.valor;
end;

create trigger orvex_fin.tg_movimento_saldo_ins after insert on movimento_bancario
begin
    insert into movimento_saldo
    select new.sequencial_conta_corrente, new.data, new.data_conciliacao, new.situacao,
           new.valor, e.tipo, e.compensacao, 1
      from especie_movimento e where e.codigo_especie_movimento = new.codigo_especie_movimento;
end;

create trigger orvex_fin.tg_movimento_saldo_del after delete on movimento_bancario
begin
    insert into movimento_saldo
    select old.sequencial_conta_corrente, old.data, old.data_conciliacao, old.situacao,
           old.valor, e.tipo, e.compensacao, -1
      from especie_movimento e where e.codigo_especie_movimento = old.codigo_especie_movimento;
end;

create trigger orvex_fin.tg_movimento_saldo_upd after update of
    sequencial_conta_corrente, codigo_especie_movimento, situacao, data, data_conciliacao, valor
    on movimento_bancario
begin
    insert into movimento_saldo
    select old.sequencial_conta_corrente, old.data, old.data_conciliacao, old.situacao,
           old.valor, e.tipo, e.compensacao, -1
      from especie_movimento e where e.codigo_especie_movimento = old.codigo_especie_movimento;
    insert into movimento_saldo
    select new.sequencial_conta_corrente, new.data, new.data_conciliacao, new.situacao,
           new.valor, e.tipo, e.compensacao, 1
      from especie_movimento e where e.codigo_especie_movimento = new.codigo_especie_movimento;
end;

-- A species that changes its type or clearing flag takes its movements'
-- contributions out under the old values and back in under the new ones.
create trigger orvex_fin.tg_especie_saldo after update of tipo, compensacao on especie_movimento
when old.tipo is not new.tipo or old.compensacao is not new.compensacao
begin
    insert into movimento_saldo
    select sequencial_conta_corrente, data, data_conciliacao, situacao, valor,
           old.tipo, old.compensacao, -1
      from movimento_bancario where codigo_especie_movimento = new.codigo_especie_movimento;
    insert into movimento_saldo
    select sequencial_conta_corrente, data, data_conciliacao, situacao, valor,
           new.tipo, new.compensacao, 1
      from movimento_bancario where codigo_especie_movimento = new.codigo_especie_movimento;
end;

insert or ignore into orvex.mensagem_erro_padrao (ordem, padrao, mensagem) values
    (20401, 'ORVEX-20401', 'O Extrato Bancário ainda não foi lançado para esta conta nesta data!'),
    (20402, 'ORVEX-20402', 'Este extrato bancário já está conciliado!'),
    (20403, 'ORVEX-20403', 'Extrato bancário não encontrado! Ele pode ter sido excluído por outro usuário.'),
    (20404, 'ORVEX-20404', 'Não é possível excluir um extrato bancário conciliado! Desfaça a conciliação primeiro.');
