-- Each imported line keeps its identity, so that a file whose days are
-- already stored adds only what is new: the bank's transaction id where
-- the file has one, otherwise a fingerprint of the line.
create table if not exists orvex_fin.extrato_bancario_linha (
    id_extrato_bancario       bigint not null
        references orvex_fin.extrato_bancario (id_extrato_bancario) on delete cascade,
    sequencial_conta_corrente integer not null,
    chave                     varchar(300) not null,
    unique (sequencial_conta_corrente, chave)
);
create index if not exists ix_extrato_bancario_linha_extrato
    on orvex_fin.extrato_bancario_linha (id_extrato_bancario);
-- Statements imported before the keys existed: the module computes theirs
-- from each one's stored file before it next imports into the account.
create table if not exists orvex_fin.extrato_bancario_chave_pendente (
    id_extrato_bancario bigint primary key
        references orvex_fin.extrato_bancario (id_extrato_bancario) on delete cascade
);
insert into orvex_fin.extrato_bancario_chave_pendente (id_extrato_bancario)
    select e.id_extrato_bancario from orvex_fin.extrato_bancario e
     where e.arquivo_importado is not null
       and not exists (select 1 from orvex_fin.extrato_bancario_linha l
                        where l.id_extrato_bancario = e.id_extrato_bancario)
    on conflict do nothing;
alter table orvex_fin.temp_extrato_bancario_sessao add column if not exists chave varchar(300);
create or replace view orvex_fin.temp_extrato_bancario as
    select banco, agencia, digito_agencia, conta, digito_conta, data_lancamento, valor, tipo,
           historico, numero_documento, saldo_inicial, total_debito, total_credito, chave
      from orvex_fin.temp_extrato_bancario_sessao
     where sessao = pg_backend_pid();
