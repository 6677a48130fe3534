-- The company's own holidays, beside the national ones the module computes:
-- no statement is due for them.
create table if not exists orvex_fin.feriado_empresa (
    codigo_empresa integer not null,
    data           date not null,
    descricao      varchar(60) not null,
    primary key (codigo_empresa, data)
);

