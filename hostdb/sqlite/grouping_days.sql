-- The company's own settings of the reconciliation. dias_agrupamento: how
-- many days before the statement's day a book movement may be dated and
-- still join a group (0: the day's own movements only).
create table if not exists orvex_fin.parametro_conciliacao (
    codigo_empresa   integer not null primary key,
    dias_agrupamento integer not null default 0
                     check (dias_agrupamento between 0 and 31)
);
