-- The balance query of an old day: the post-dated cheques reconciled after
-- it, among the few movements with a due date, instead of every movement
-- reconciled since; the index holds every column the query reads of them,
-- so that no row is read.
create index if not exists orvex_fin.ix_movimento_bancario_vencimento
    on movimento_bancario (sequencial_conta_corrente, substr(data_conciliacao, 1, 10),
                           data_conciliacao, data, situacao, data_vencimento,
                           codigo_especie_movimento, valor)
    where data_vencimento is not null;
