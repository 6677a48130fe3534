-- The balance query of an old day: the post-dated cheques reconciled after
-- it, among the few movements with a due date, instead of every movement
-- reconciled since.
create index if not exists orvex_fin.ix_movimento_bancario_vencimento
    on movimento_bancario (sequencial_conta_corrente, substr(data_conciliacao, 1, 10))
    where data_vencimento is not null;
