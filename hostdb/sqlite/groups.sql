-- Groups the clerk accepted: one item of a side against the sum of several
-- of the other. One row per item; the direction and value it had when
-- accepted, so that a run honours the group only while they still hold.
create table if not exists orvex_fin.agrupamento_conciliacao (
    id_agrupamento                integer not null,
    id_extrato_bancario           integer not null,
    id_extrato_bancario_item      integer,
    sequencial_movimento_bancario integer,
    tipo                          varchar(1) not null,
    valor                         numeric(15, 2) not null
);
create index if not exists orvex_fin.ix_agrupamento_conciliacao_extrato
    on agrupamento_conciliacao (id_extrato_bancario);
