-- Each imported line keeps its identity, so that a file whose days are
-- already stored adds only what is new: the bank's transaction id where
-- the file has one, otherwise a fingerprint of the line.
create table if not exists orvex_fin.extrato_bancario_linha (
    id_extrato_bancario       integer not null
        references extrato_bancario (id_extrato_bancario) on delete cascade,
    sequencial_conta_corrente integer not null,
    chave                     text not null
);
create unique index if not exists orvex_fin.ux_extrato_bancario_linha
    on extrato_bancario_linha (sequencial_conta_corrente, chave);
create index if not exists orvex_fin.ix_extrato_bancario_linha_extrato
    on extrato_bancario_linha (id_extrato_bancario);
-- Statements imported before the keys existed: the module computes theirs
-- from each one's stored file before it next imports into the account.
create table if not exists orvex_fin.extrato_bancario_chave_pendente (
    id_extrato_bancario integer primary key
        references extrato_bancario (id_extrato_bancario) on delete cascade
);
insert into orvex_fin.extrato_bancario_chave_pendente (id_extrato_bancario)
    select e.id_extrato_bancario from orvex_fin.extrato_bancario e
     where e.arquivo_importado is not null
       and not exists (select 1 from orvex_fin.extrato_bancario_linha l
                        where l.id_extrato_bancario = e.id_extrato_bancario)
       and not exists (select 1 from orvex_fin.extrato_bancario_chave_pendente p
                        where p.id_extrato_bancario = e.id_extrato_bancario);
